// The storyline list dialog over a stand-in engine whose starts and imports a test decides.
#include <string>
#include <vector>

#include "database.h"
#include "folder.h"
#include "input_state.h"
#include "key_codes.h"
#include "message_boxes.h"
#include "platform_window.h"
#include "standin_app_settings.h"
#include "standin_storylines.h"
#include "storylines_list_dialog.h"
#include "ui_fixture.h"
#include "wm_grid.h"
#include "world.h"

namespace {

struct BOX {
    std::string title, text, second;
};
std::vector<BOX> boxes;
int32_t record_box(const char* title, const char* text, int32_t, const char* second, const char*) {
    boxes.push_back({title ? title : "", text ? text : "", second ? second : ""});
    return MSGBOX_OK;
}
int32_t folders_opened = 0;
bool record_folder(const FOLDER&) {
    ++folders_opened;
    return true;
}

// An engine whose start succeeds only for the chosen ids, and only with conditions ignored
// when asked.
class TEST_ENGINE : public STORYLINE_ENGINE {
public:
    std::string starts_with_conditions;
    std::string starts_without_conditions;
    bool import_ok = false;
    STORYLINE_IMPORT_COUNTS import_counts;
    int32_t attempts = 0;
    bool try_start_forced(WORLD*, bool ignore_all) override {
        ++attempts;
        if (!forced) return false;
        const std::string& id = ignore_all ? starts_without_conditions : starts_with_conditions;
        return id == forced->id.c_str();
    }
    bool import_from_clipboard(STORYLINE_IMPORT_COUNTS& counts) override {
        counts = import_counts;
        return import_ok;
    }
};

class StorylineDialog : public UiScreen {
protected:
    void SetUp() override {
        UiScreen::SetUp();
        boxes.clear();
        folders_opened = 0;
        set_msgbox_handler(record_box);
        open_folder_hook = record_folder;
        database = std::make_unique<DATABASE>("stories.lg");
        database->world = new WORLD(database.get());
        database->storyline_engine = &engine;
        current_database = database.get();
        storyline_trace_on = 0;
    }
    void TearDown() override {
        wm_close_all_global_objects();
        database->storyline_engine = nullptr;
        current_database = nullptr;
        database.reset();
        set_msgbox_handler(nullptr);
        open_folder_hook = nullptr;
        storyline_trace_on = 0;
        UiScreen::TearDown();
    }
    STORYLINES_LIST_DIALOG* open() {
        auto* dialog = new STORYLINES_LIST_DIALOG();
        content().add_global_object(dialog);
        frame();
        return dialog;
    }
    std::string cell(STORYLINES_LIST_DIALOG* dialog, int32_t column, int32_t row) {
        WM_SCREEN_OBJECT* object = dialog->grid->get_cell(column, row);
        if (auto* button = dynamic_cast<WM_BUTTON*>(object)) return button->caption;
        if (auto* label = dynamic_cast<WM_SCRIPT*>(object)) return label->text;
        return "<none>";
    }
    int32_t press(STORYLINES_LIST_DIALOG* dialog, int32_t value) {
        return STORYLINES_LIST_DIALOG::handle_callback(dialog, value, dialog);
    }
    TEST_ENGINE engine;
    std::unique_ptr<DATABASE> database;
};

} // namespace

TEST_F(StorylineDialog, lists_live_storylines_by_id_with_their_figures) {
    STORYLINE* b = engine.add_storyline("TRADE_REQUEST");
    b->trigger = 1;
    b->last_used.set_date(3, 5, 2016);
    b->required_data_objects = 2;
    b->article_count = 4;
    b->times_started = 12;
    engine.add_storyline("CONTRACT_HOLDOUT")->article_count = 1;
    engine.add_storyline("OLD_ONE")->deleted = 1;
    engine.ongoing_ids.add(new QELM_STRING("TRADE_REQUEST"));
    engine.ongoing_ids.add(new QELM_STRING("TRADE_REQUEST"));

    STORYLINES_LIST_DIALOG* dialog = open();
    EXPECT_EQ(dialog->dialog_id, STORYLINES_LIST_DIALOG_ID);
    EXPECT_EQ(dialog->width, 980);
    EXPECT_EQ(dialog->height, 600);
    ASSERT_EQ(dialog->grid->get_row_count(), 3); // the header and two storylines
    EXPECT_EQ(cell(dialog, 0, 0), "Storyline ID");
    EXPECT_EQ(cell(dialog, 8, 0), "Cei");
    const char* want_holdout[] = {"CONTRACT_HOLDOUT", "", "never", "", "0", "1", "", "", ""};
    const char* want_trade[] = {
        "TRADE_REQUEST", "X", b->last_used.get_date_text(2), "2", "2", "4", "12", "", ""};
    for (int32_t c = 0; c < STORYLINES_COLUMN_COUNT; ++c) {
        EXPECT_EQ(cell(dialog, c, 1), want_holdout[c]) << c;
        EXPECT_EQ(cell(dialog, c, 2), want_trade[c]) << c;
    }
    EXPECT_FALSE(dialog->find_button(STORYLINES_START)->enabled);
    EXPECT_FALSE(dialog->find_button(STORYLINES_START_IGNORING_CONDITIONS)->enabled);
    EXPECT_EQ(dialog->find_button(STORYLINES_TRACE)->caption, "Start trace");

    // Arrows do nothing without a selection; a click selects; arrows stop at the ends.
    last_key_code = VK_DOWN;
    frame();
    EXPECT_EQ(dialog->selection, -1);
    press(dialog, 1);
    frame();
    EXPECT_EQ(dialog->selection, 1);
    EXPECT_TRUE(dialog->find_button(STORYLINES_START)->enabled);
    last_key_code = VK_DOWN;
    frame();
    EXPECT_EQ(dialog->selection, 1);
    last_key_code = VK_UP;
    frame();
    EXPECT_EQ(dialog->selection, 0);
    last_key_code = VK_UP;
    frame();
    EXPECT_EQ(dialog->selection, 0);
    EXPECT_TRUE(snap("STORYLINES_LIST_DIALOG.png"));
}

TEST_F(StorylineDialog, starting_falls_back_to_ignoring_all_conditions_only_when_asked) {
    engine.add_storyline("A_STORY");
    engine.starts_without_conditions = "A_STORY";
    STORYLINES_LIST_DIALOG* dialog = open();
    press(dialog, 0);
    frame();

    EXPECT_EQ(press(dialog, STORYLINES_START), 0);
    ASSERT_GE(boxes.size(), 2u); // the trace is switched on first
    EXPECT_EQ(boxes[0].text, "Storyline trace activated");
    EXPECT_EQ(boxes.back().title, "Failure");
    EXPECT_EQ(boxes.back().text, "Could not start storyline. Probably the conditions did not match.");
    EXPECT_EQ(engine.attempts, 1);

    boxes.clear();
    press(dialog, STORYLINES_START_IGNORING_CONDITIONS);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Success");
    EXPECT_EQ(boxes[0].text.substr(0, 59), "Successfully started storyline, but ZANT ignored all condit");
    EXPECT_EQ(engine.attempts, 3);
    EXPECT_EQ(database->ignore_storyline_conditions, 0);
    EXPECT_EQ(engine.forced, nullptr);

    engine.starts_with_conditions = "A_STORY";
    boxes.clear();
    press(dialog, STORYLINES_START);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Successfully started storyline.");
}

TEST_F(StorylineDialog, the_trace_button_switches_the_trace_on_then_opens_its_folder) {
    STORYLINES_LIST_DIALOG* dialog = open();
    EXPECT_EQ(press(dialog, STORYLINES_TRACE), WM_RESULT_REBUILD_AREA);
    EXPECT_EQ(storyline_trace_on, 1);
    frame();
    EXPECT_EQ(dialog->find_button(STORYLINES_TRACE)->caption, "Open trace");
    EXPECT_EQ(press(dialog, STORYLINES_TRACE), 0);
    EXPECT_EQ(folders_opened, 1);
    EXPECT_TRUE(engine.trace_written);
}

TEST_F(StorylineDialog, imports_report_their_counts_and_delete_all_empties_the_list) {
    EXPECT_EQ(STORYLINES_LIST_DIALOG::import_summary(2, 0, 0, 1).c_str(),
              std::string("added 2 new SLs,  overwrote 1 articles"));
    EXPECT_EQ(STORYLINES_LIST_DIALOG::import_summary(0, 0, 0, 0).c_str(), std::string());

    engine.add_storyline("ONE");
    STORYLINES_LIST_DIALOG* dialog = open();
    engine.import_ok = true;
    engine.import_counts.new_storylines = 2;
    engine.import_counts.replaced_articles = 1;
    press(dialog, STORYLINES_IMPORT);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Importing storylines");
    EXPECT_EQ(boxes[0].text, "Successfully imported storyline data:");
    EXPECT_EQ(boxes[0].second, "added 2 new SLs,  overwrote 1 articles");
    engine.import_ok = false;
    press(dialog, STORYLINES_IMPORT);
    EXPECT_EQ(boxes.back().text, "Importing storylines failed.");

    press(dialog, STORYLINES_DELETE_ALL);
    frame();
    EXPECT_EQ(dialog->grid->get_row_count(), 1);
    EXPECT_EQ(press(dialog, STORYLINES_CLOSE), WM_RESULT_DELETE);
}
