#include <gtest/gtest.h>

#include <string>

#include "composite_fixture.h"
#include "date_selector.h"
#include "wm_grid.h"
#include "wm_list_box.h"

namespace {

class DateSelector : public CompositeTest {
protected:
    DATE_SELECTOR* make(const CALENDAR_DATE& date, int32_t first, int32_t last) {
        auto* selector =
            new DATE_SELECTOR(nullptr, 20, 20, 319, 47, 0, date, first, last, 0, count_changes, 0, &changes);
        content().add_object(selector, false);
        frame();
        return selector;
    }
    static int32_t count_changes(WM_SCREEN_OBJECT*, int32_t, void* data) {
        ++*static_cast<int32_t*>(data);
        return 0;
    }
    // Picks an item of a list as the user does: the item's callback, then the frame that reports.
    void pick(WM_LIST_BOX* list, int32_t value) {
        for (int32_t i = 0; i < list->item_count; ++i)
            if (WM_BUTTON* item = list->popup->get_item(i))
                if (item->callback_value == value) {
                    item->activate();
                    frame();
                    return;
                }
        FAIL() << "no item " << value;
    }
    static std::string item_text(WM_LIST_BOX* list, int32_t index) {
        WM_BUTTON* item = list->popup->get_item(index);
        return item ? item->caption : "";
    }
    int32_t changes = 0;
};

} // namespace

TEST_F(DateSelector, an_unset_date_shows_the_first_of_january_of_the_last_year) {
    DATE_SELECTOR* selector = make(CALENDAR_DATE(), 1990, 2015);
    EXPECT_EQ(selector->date.day, 1);
    EXPECT_EQ(selector->date.month, 1);
    EXPECT_EQ(selector->date.year, 2015);
    EXPECT_EQ(selector->day_list->caption, "1st");
    EXPECT_EQ(selector->month_list->caption, "January");
    EXPECT_EQ(selector->year_list->caption, "2015");
    EXPECT_EQ(selector->year_list->item_count, 26);
    EXPECT_EQ(item_text(selector->year_list, 0), "1990");
    EXPECT_EQ(changes, 0); // setting up reports nothing
    EXPECT_TRUE(selector->flags & WM_KIND_COMPOSITE);
    // The lists sit side by side in the grid's cells, widest for the month.
    EXPECT_LT(selector->day_list->x, selector->month_list->x);
    EXPECT_LT(selector->month_list->x, selector->year_list->x);
    EXPECT_GT(selector->month_list->width, selector->year_list->width);
    EXPECT_GT(selector->year_list->width, selector->day_list->width);
}

TEST_F(DateSelector, years_run_downwards_when_the_first_is_larger) {
    DATE_SELECTOR* selector = make(CALENDAR_DATE(4, 7, 2000), 2015, 1990);
    ASSERT_EQ(selector->year_list->item_count, 26);
    EXPECT_EQ(item_text(selector->year_list, 0), "2015");
    EXPECT_EQ(item_text(selector->year_list, 25), "1990");
    EXPECT_EQ(selector->year_list->caption, "2000");
    EXPECT_EQ(selector->day_list->caption, "4th");
    EXPECT_EQ(selector->month_list->caption, "July");
}

TEST_F(DateSelector, days_read_as_ordinals) {
    DATE_SELECTOR* selector = make(CALENDAR_DATE(1, 1, 2001), 2000, 2002);
    const struct {
        int32_t day;
        const char* text;
    } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
                 {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
    ASSERT_EQ(selector->day_list->item_count, 31);
    for (const auto& c : cases)
        EXPECT_EQ(item_text(selector->day_list, c.day - 1), c.text) << c.day;
}

TEST_F(DateSelector, a_new_month_keeps_a_day_that_fits_and_resets_one_that_does_not) {
    struct CASE {
        CALENDAR_DATE start;
        int32_t month;
        int32_t want_day;
        int32_t want_days;
    };
    const CASE cases[] = {
        {CALENDAR_DATE(31, 3, 2012), 2, 1, 29}, // leap year February
        {CALENDAR_DATE(31, 3, 2011), 2, 1, 28},
        {CALENDAR_DATE(15, 3, 2012), 4, 15, 30},
        {CALENDAR_DATE(30, 1, 2012), 12, 30, 31},
    };
    for (const CASE& c : cases) {
        content().delete_children();
        changes = 0;
        DATE_SELECTOR* selector = make(c.start, 2010, 2013);
        pick(selector->month_list, c.month);
        EXPECT_EQ(selector->date.month, c.month);
        EXPECT_EQ(selector->date.day, c.want_day);
        EXPECT_EQ(selector->day_list->item_count, c.want_days);
        EXPECT_EQ(selector->day_list->selected_value, c.want_day);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(DateSelector, picking_a_year_or_a_day_updates_the_date_and_tells_the_owner) {
    DATE_SELECTOR* selector = make(CALENDAR_DATE(29, 2, 2012), 2010, 2013);
    ASSERT_EQ(selector->day_list->item_count, 29);
    pick(selector->year_list, 2013);
    EXPECT_EQ(selector->date.year, 2013);
    EXPECT_EQ(selector->date.day, 1); // 29 February is gone
    EXPECT_EQ(selector->day_list->item_count, 28);
    pick(selector->day_list, 17);
    EXPECT_EQ(selector->date.day, 17);
    EXPECT_EQ(selector->date.month, 2);
    EXPECT_EQ(changes, 2);

    CALENDAR_DATE unset;
    selector->set_date(unset);
    EXPECT_EQ(unset.day, 1); // the argument is made valid too
    EXPECT_EQ(unset.year, 2013);
    EXPECT_EQ(selector->month_list->caption, "January");
    EXPECT_EQ(selector->day_list->item_count, 31);
    EXPECT_EQ(changes, 2); // set_date reports nothing
}

TEST_F(DateSelector, negative_years_count_as_zero) {
    DATE_SELECTOR* selector = make(CALENDAR_DATE(5, 5, 1), -3, 1);
    EXPECT_EQ(selector->first_year, 0);
    EXPECT_EQ(selector->year_list->item_count, 2);
}
