// The bookmarks dialog: deleting, renaming, writing back only after OK, and the grid's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bookmarks_dialog.h"
#include "scripted_screen.h"
#include "style_catalogue.h"

namespace {

// The grid's layout as the skin gives it.
int32_t skin_columns() {
    return std::max<int32_t>(1, zant_constant::BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS);
}
int32_t skin_rows() {
    return std::max<int32_t>(1, zant_constant::BOOKMARKS_DIALOG_NUMBER_OF_ROWS);
}

class Bookmarks : public SCRIPTED_SCREEN {
protected:
    void SetUp() override {
        SCRIPTED_SCREEN::SetUp();
        clear_bookmark_page_links();
    }
    void TearDown() override {
        clear_bookmark_page_links();
        SCRIPTED_SCREEN::TearDown();
    }
    static void add_bookmarks(std::initializer_list<const char*> titles) {
        int32_t id = 1;
        for (const char* title : titles) {
            PAGE_LINK link;
            link.page_id = id++;
            link.write_int(link.page_id * 100); // the page's own field
            link.set_title_string(title);
            add_bookmark_page_link(link);
        }
    }
    static std::vector<std::string> titles() {
        std::vector<std::string> list;
        for (int32_t i = 0; i < bookmark_page_link_count(); ++i) {
            PAGE_LINK link;
            get_bookmark_page_link(i, link);
            list.push_back(link.title.c_str());
        }
        return list;
    }
    // The opening page: OK writes the changes back, both buttons close and delete the dialog.
    static int32_t page_handle(WM_SCREEN_OBJECT*, int32_t id, void*) {
        if (id == BOOKMARKS_DIALOG_OK) BOOKMARKS_DIALOG::action_changes();
        return WM_RESULT_DELETE;
    }
    BOOKMARKS_DIALOG* open() {
        auto* dialog = new BOOKMARKS_DIALOG(page_handle);
        content().add_global_object(dialog);
        frame(2);
        return dialog;
    }
    WM_BUTTON* bookmark_button(BOOKMARKS_DIALOG* dialog, int32_t index) {
        int32_t rows = BOOKMARKS_DIALOG::grid_rows(dialog->count, skin_columns(), skin_rows());
        return static_cast<WM_BUTTON*>(dialog->grid->get_cell(index / rows, index % rows));
    }
};

// The scripted check: select, delete, rename through the rename dialog, then CANCEL leaves the
// application's bookmarks alone and OK writes the edits back.
TEST_F(Bookmarks, deletes_and_renames_copies_and_writes_back_only_after_ok) {
    add_bookmarks({"Roster", "Standings", "Schedule"});
    BOOKMARKS_DIALOG* dialog = open();
    EXPECT_EQ(dialog->dialog_id, 1002);
    EXPECT_EQ(dialog->get_title(), std::string("EDIT BOOKMARKS"));
    if (skinned) {
        EXPECT_EQ(dialog->width, 450 + 150);
    }
    EXPECT_FALSE(dialog->delete_button->enabled);
    click(bookmark_button(dialog, 2));
    EXPECT_EQ(dialog->selection, 2);
    EXPECT_TRUE(dialog->delete_button->enabled);
    click(dialog->delete_button);
    EXPECT_EQ(dialog->count, 2);
    EXPECT_EQ(dialog->selection, 1); // the new last one
    click(dialog->rename_button);
    ASSERT_NE(open_bookmark_rename_dialog, nullptr);
    EXPECT_EQ(std::string(open_bookmark_rename_dialog->get_text()), "Standings");
    run({"key CTRL+A", "text League Table", "snap bookmarks_1_rename.png", "key ENTER"});
    frame(12);
    EXPECT_EQ(open_bookmark_rename_dialog, nullptr);
    EXPECT_EQ(std::string(dialog->copies[1].title.c_str()), "League Table");
    EXPECT_EQ(dialog->copies[1].page_id, 2);
    run({"snap bookmarks_2_edited.png"});
    EXPECT_EQ(titles(), (std::vector<std::string>{"Roster", "Standings", "Schedule"}));
    run({"key ESC"});
    frame(12);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Roster", "Standings", "Schedule"}));

    dialog = open();
    click(bookmark_button(dialog, 0));
    click(dialog->delete_button);
    click(dialog->find_button(BOOKMARKS_DIALOG_OK));
    frame(12);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Standings", "Schedule"}));
    PAGE_LINK kept;
    ASSERT_TRUE(get_bookmark_page_link(0, kept));
    EXPECT_EQ(kept.page_id, 2);
    int32_t field = 0;
    kept.seek(0, false);
    kept.read_int(field);
    EXPECT_EQ(field, 200); // the page's own bytes came through the copies
}

TEST_F(Bookmarks, deleting_the_only_bookmark_clears_the_list_on_ok) {
    add_bookmarks({"Home"});
    BOOKMARKS_DIALOG* dialog = open();
    click(bookmark_button(dialog, 0));
    click(dialog->delete_button);
    EXPECT_EQ(dialog->count, 0);
    EXPECT_EQ(dialog->selection, -1);
    EXPECT_FALSE(dialog->delete_button->enabled);
    EXPECT_FALSE(dialog->rename_button->enabled);
    EXPECT_EQ(dialog->grid->get_row_count(), 0);
    click(dialog->find_button(BOOKMARKS_DIALOG_OK));
    EXPECT_EQ(bookmark_page_link_count(), 0);
}

TEST_F(Bookmarks, ok_without_edits_does_not_rewrite_the_list) {
    add_bookmarks({"Home", "Mail"});
    BOOKMARKS_DIALOG* dialog = open();
    add_bookmarks({"Added meanwhile"});
    click(dialog->find_button(BOOKMARKS_DIALOG_OK));
    EXPECT_EQ(bookmark_page_link_count(), 3);
}

TEST_F(Bookmarks, the_grid_grows_rows_when_the_columns_cannot_hold_the_bookmarks) {
    const struct {
        int32_t count, columns, rows, want;
    } cases[] = {{30, 5, 4, 6},  {31, 5, 4, 7},   {3, 4, 10, 10},
                 {0, 4, 10, 10}, {40, 4, 10, 10}, {41, 4, 10, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(BOOKMARKS_DIALOG::grid_rows(c.count, c.columns, c.rows), c.want) << c.count;
    // Every one of 45 bookmarks gets its button (none falls outside the columns).
    std::vector<std::string> many;
    for (int32_t i = 0; i < 45; ++i)
        many.push_back("Page " + std::to_string(i));
    for (const std::string& title : many) {
        PAGE_LINK link;
        link.set_title_string(title.c_str());
        add_bookmark_page_link(link);
    }
    BOOKMARKS_DIALOG* dialog = open();
    int32_t buttons = 0;
    for (int32_t r = 0; r < dialog->grid->get_row_count(); ++r)
        for (int32_t c = 0; c < dialog->grid->column_count_of(r); ++c)
            if (dialog->grid->get_cell(c, r)) ++buttons;
    EXPECT_EQ(buttons, 45);
}

} // namespace
