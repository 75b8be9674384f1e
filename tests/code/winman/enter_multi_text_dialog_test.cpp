// The multi-field entry dialog: its form lines, headings, check boxes and read-back.
#include <gtest/gtest.h>

#include <string>

#include "enter_multi_text_dialog.h"
#include "scripted_screen.h"

namespace {

class MultiTextDialog : public SCRIPTED_SCREEN {
protected:
    static int32_t record_button(WM_SCREEN_OBJECT*, int32_t id, void* dialog) {
        last_id = id;
        QELM_STRING text;
        static_cast<ENTER_MULTI_TEXT_DIALOG*>(dialog)->get_entry_value(0, text);
        first_value = text.c_str();
        return WM_RESULT_CLOSE;
    }
    static inline int32_t last_id = 0;
    static inline std::string first_value;
    static std::string value(ENTER_MULTI_TEXT_DIALOG* dialog, int32_t index) {
        QELM_STRING text;
        if (!dialog->get_entry_value(index, text)) return "<none>";
        return text.c_str();
    }
};

TEST_F(MultiTextDialog, builds_the_form_and_reads_the_values_back) {
    auto* dialog = new ENTER_MULTI_TEXT_DIALOG("EDIT CITY", 0, 0, 1, 0, 2, 0, 3, 0, record_button);
    EXPECT_EQ(dialog->width, 500);
    EXPECT_EQ(dialog->height, 400);
    EXPECT_EQ(dialog->dialog_id, 1045);
    dialog->add_entry("Location", "Name", "Springfield", MULTI_TEXT_FIELD);
    dialog->add_entry("Hidden heading", "", "skipped", MULTI_TEXT_FIELD); // no label: not shown
    dialog->add_entry(nullptr, "Population", nullptr, MULTI_TEXT_FIELD);
    dialog->add_entry(nullptr, "Pass", "secret", MULTI_TEXT_PASSWORD);
    dialog->add_entry(nullptr, "Kind one", "1", MULTI_TEXT_CHECK_BOX); // stored as a text field
    add_observes_dst_entry(dialog, true);
    add_observes_dst_entry(nullptr, true); // no dialog: nothing happens
    ASSERT_EQ(dialog->entries.size(), 6u);
    EXPECT_EQ(dialog->entries[4]->kind, MULTI_TEXT_FIELD);
    EXPECT_EQ(dialog->entries[5]->kind, MULTI_TEXT_CHECK_BOX);
    EXPECT_EQ(value(dialog, 0), "<none>"); // not built yet
    ASSERT_TRUE(dialog->build_entry_grid());
    content().add_global_object(dialog);
    frame(2);

    struct CASE {
        int32_t index;
        const char* value;
    } cases[] = {{0, "Springfield"}, {1, "<none>"}, {2, ""},       {3, "secret"},
                 {4, "1"},           {5, "1"},      {6, "<none>"}, {-1, "<none>"}};
    for (const CASE& c : cases)
        EXPECT_EQ(value(dialog, c.index), c.value) << c.index;
    EXPECT_TRUE(dialog->entries[3]->text_field->edit_options & TE_PASSWORD);
    EXPECT_FALSE(dialog->entries[0]->text_field->edit_options & TE_PASSWORD);
    EXPECT_EQ(dialog->entries[1]->text_field, nullptr);
    // Rows: heading, Name, Population, Pass, Kind one, Observes DST.
    EXPECT_EQ(dialog->grid->get_row_count(), 6);
    EXPECT_EQ(dialog->grid->column_count_of(0), 1);
    EXPECT_EQ(dialog->grid->column_count_of(1), 2);

    // Unchecking the check box reads "0"; typing changes the field's value.
    click(dialog->entries[5]->check_box->box);
    EXPECT_EQ(value(dialog, 5), "0");
    click(dialog->entries[2]->text_field);
    run({"text 30000"});
    EXPECT_EQ(value(dialog, 2), "30000");
    run({"snap multi_text_1_form.png"});

    // Building again replaces the grid: one grid, fresh widgets with the initial values.
    WM_GRID* first = dialog->grid;
    ASSERT_TRUE(dialog->build_entry_grid());
    EXPECT_NE(dialog->grid, first);
    int32_t grids = 0;
    for (WM_SCREEN_OBJECT* child : dialog->client->children)
        if (child->flags & WM_KIND_GRID) ++grids;
    EXPECT_EQ(grids, 1);
    EXPECT_EQ(value(dialog, 5), "1");
    frame(2);

    // OK reports to the caller, who reads the values while the dialog still holds them.
    click(dialog->find_button(2));
    EXPECT_EQ(last_id, 2);
    EXPECT_EQ(first_value, "Springfield");
    EXPECT_FALSE(dialog->visible);
}

TEST_F(MultiTextDialog, escape_presses_cancel_and_the_wheel_scrolls_a_long_form) {
    last_id = 0;
    auto* dialog = new ENTER_MULTI_TEXT_DIALOG("MANY", 300, 200, 1, 0, 2, 0, 3, 0, record_button);
    for (int32_t i = 0; i < 30; ++i) {
        std::string label = "Line " + std::to_string(i);
        dialog->add_entry(nullptr, label.c_str(), "", MULTI_TEXT_FIELD);
    }
    dialog->build_entry_grid();
    content().add_global_object(dialog);
    frame(2);
    EXPECT_FALSE(dialog->entries[29]->text_field->visible);
    run_line("move " + std::to_string(dialog->grid->x + 20) + " " + std::to_string(dialog->grid->y + 20));
    run({"wheel -40"});
    EXPECT_GT(dialog->grid->first_visible_row, 0);
    EXPECT_TRUE(dialog->entries[29]->text_field->visible);
    run({"key ESC"});
    EXPECT_EQ(last_id, 3);
}

} // namespace
