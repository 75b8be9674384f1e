#include <gtest/gtest.h>

#include "composite_fixture.h"
#include "key_codes.h"
#include "page_selector.h"
#include "rich_text_box.h"

namespace {

struct TABLE_STUB : WM_SCREEN_OBJECT {
    int32_t refreshes = 0;
    int32_t last_page = 0;
};

int32_t table_callback(WM_SCREEN_OBJECT* caller, int32_t, void* data) {
    auto* table = static_cast<TABLE_STUB*>(data);
    ++table->refreshes;
    table->last_page = static_cast<PAGE_SELECTOR*>(caller)->current_page;
    return 0;
}

class PageSelector : public CompositeTest {
protected:
    PAGE_SELECTOR* make(int32_t current, int32_t count) {
        table = new TABLE_STUB();
        table->x = 40;
        table->y = 30;
        table->width = 500;
        table->height = 300;
        table->set_callback(table_callback, 0, table);
        content().add_object(table, false);
        auto* selector = new PAGE_SELECTOR(nullptr, 0, 0, 499, 0, current, count, 0, 0, table, 0);
        table->add_object(selector, true);
        frame();
        return selector;
    }
    void press(WM_BUTTON* button) { click(button->x + button->width / 2, button->y + button->height / 2); }
    TABLE_STUB* table = nullptr;
};

} // namespace

TEST_F(PageSelector, pages_below_one_show_page_one_of_one_with_every_button_off) {
    PAGE_SELECTOR* selector = make(0, 0);
    EXPECT_EQ(selector->current_page, 1);
    EXPECT_EQ(selector->page_count, 1);
    EXPECT_EQ(selector->page_field->get_text(), "1");
    EXPECT_EQ(selector->count_label->text, "of 1");
    EXPECT_EQ(selector->page_label->text, "Page");
    for (WM_BUTTON* button :
         {selector->first_button, selector->back_button, selector->next_button, selector->last_button})
        EXPECT_FALSE(button->enabled);
    // The row ends at the given right x of the table and lies on the table's top.
    EXPECT_EQ(selector->x + selector->width - 1, table->x + 499);
    EXPECT_EQ(selector->y, table->y);
    EXPECT_TRUE(selector->flags & WM_KIND_COMPOSITE);
}

TEST_F(PageSelector, buttons_step_through_the_pages_and_tell_the_table) {
    PAGE_SELECTOR* selector = make(3, 5);
    struct STEP {
        WM_BUTTON* PAGE_SELECTOR::*button;
        int32_t want;
    };
    const STEP steps[] = {{&PAGE_SELECTOR::next_button, 4},
                          {&PAGE_SELECTOR::last_button, 5},
                          {&PAGE_SELECTOR::back_button, 4},
                          {&PAGE_SELECTOR::first_button, 1},
                          {&PAGE_SELECTOR::next_button, 2}};
    int32_t calls = 0;
    for (const STEP& step : steps) {
        press(selector->*step.button);
        ++calls;
        EXPECT_EQ(selector->current_page, step.want);
        EXPECT_EQ(table->last_page, step.want);
        EXPECT_EQ(table->refreshes, calls);
        EXPECT_EQ(selector->page_field->get_text(), std::to_string(step.want));
        bool at_first = step.want == 1, at_last = step.want == 5;
        EXPECT_EQ(selector->first_button->enabled, !at_first);
        EXPECT_EQ(selector->back_button->enabled, !at_first);
        EXPECT_EQ(selector->next_button->enabled, !at_last);
        EXPECT_EQ(selector->last_button->enabled, !at_last);
    }
}

TEST_F(PageSelector, typed_pages_are_kept_within_the_count) {
    PAGE_SELECTOR* selector = make(1, 12);
    TEXT_BOX_BASE* field = selector->page_field;
    click(field->x + 3, field->y + 3);
    run({"key CTRL+A", "text 9x9-9a9", "key ENTER"}); // only three digits get in
    EXPECT_EQ(selector->current_page, 12);
    EXPECT_EQ(field->get_text(), "12");
    EXPECT_EQ(table->last_page, 12);
    EXPECT_FALSE(selector->next_button->enabled);
}

TEST_F(PageSelector, a_smaller_count_moves_to_the_last_page_and_rebuilds_the_row) {
    PAGE_SELECTOR* selector = make(9, 10);
    int32_t right = selector->x + selector->width;
    selector->set_page_count(4);
    EXPECT_EQ(selector->current_page, 4);
    EXPECT_EQ(selector->page_field->get_text(), "4");
    EXPECT_EQ(selector->count_label->text, "of 4");
    EXPECT_EQ(selector->x + selector->width, right); // still right-aligned
    selector->set_current_page(0);
    EXPECT_EQ(selector->current_page, 1);
    selector->set_current_page(99);
    EXPECT_EQ(selector->current_page, 4);
    EXPECT_EQ(table->refreshes, 0); // set by the table: nothing to report
}
