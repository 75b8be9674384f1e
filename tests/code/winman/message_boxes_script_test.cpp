// The window's message boxes and progress dialog in a headless run: answered by scripted keys
// and clicks, sized to their texts, and drawn from the default skin (frames kept as PNGs when
// MESSAGE_BOX_SNAP_FOLDER names a folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "blocking_msg_box.h"
#include "input_state.h"
#include "key_codes.h"
#include "message_box.h"
#include "platform_window.h"
#include "progress_dialog.h"
#include "scripted_screen.h"
#include "skin_fixture.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "test_support.h"
#include "wm_page_manager.h"
#include "wm_progress_bar_dialog.h"
#include "zant_progress_dialog.h"

namespace {

const char* const long_text =
    "The league files could not be written because the disk is full. ZANT kept the last saved state of "
    "every team, player and schedule, so nothing of the season is lost. Free some room on the disk and "
    "save again; until then the game goes on in memory only. If the problem stays, look at the trace "
    "log in the debug folder for the names of the files that failed and the reason the system gave "
    "for each of them, and send it along with your report.";

BLOCKING_MSG_BOX* last_help_caller = nullptr;
std::string last_help_topic;
std::string last_help_title;

const char* rotating_hint() {
    return "Hint: double-click a player's name anywhere to open his profile.";
}

void record_help(WM_SCREEN_OBJECT* caller, const char* topic) {
    last_help_caller = static_cast<BLOCKING_MSG_BOX*>(caller);
    last_help_topic = topic ? topic : "";
    last_help_title = last_help_caller->get_title();
}

class MessageBoxScript : public ::testing::Test {
protected:
    void SetUp() override {
        const char* env = std::getenv("MESSAGE_BOX_SNAP_FOLDER");
        folder = env && *env ? env : zb_test::make_temp_folder("boxes");
    }
    // A headless window of 800 x 500 fed by the script, with the page manager, a skin and the
    // window's boxes behind the global calls. Behaviour needs only a small skin; the pictures
    // take the default one (slow to build, so each is loaded once per process).
    void open(const std::string& script, const char* skin = "boxes") {
        std::string path = folder + "/script.txt";
        ASSERT_TRUE(zb_test::write_file_bytes(path, script));
        reset_input_state();
        ASSERT_TRUE(select_headless_backend(800, 500, path.c_str()));
        PLATFORM_WINDOW_SETTINGS settings;
        ASSERT_TRUE(open_platform_window(settings));
        acquire_typed_char_queue();
        manager = std::make_unique<WM_PAGE_MANAGER>();
        manager->background_images[0].setup(screen_image.width, screen_image.height);
        manager->background_images[0].clear(0xFF203048, true);
        skin_screen_image = &screen_image;
        WM_PAGE_TOOL_MANAGER& skins = page_tool_manager();
        if (std::string(skin) == "zant default") {
            ASSERT_TRUE(use_default_skin());
        } else if (!skins.skin_loaded || std::string(skins.current_skin_name) != skin) {
            skin_fixture::make_small_skin(skin);
            ASSERT_TRUE(skins.load_skin(skin, 0, false, nullptr, nullptr));
            load_zant_style_sets();
        }
        install_window_message_boxes();
        set_msgbox_help_handler(record_help);
        manager->monitor();
    }
    void TearDown() override {
        remove_window_message_boxes();
        set_msgbox_help_handler(nullptr);
        set_progress_hint_source(nullptr);
        close_progress_dialog();
        manager.reset();
        close_platform_window();
        clear_platform_quit_request();
        set_headless_idle_exit(true);
        while (typed_char_queue_exists())
            release_typed_char_queue();
        use_real_clock();
        last_help_caller = nullptr;
    }
    std::string snap(const char* name) { return "snap " + folder + "/" + name + "\n"; }
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string folder;
};

} // namespace

TEST_F(MessageBoxScript, keys_answer_each_kind_as_its_table_says) {
    struct CASE {
        int32_t kind;
        const char* key;
        int32_t answer;
    } cases[] = {
        {MSGBOX_KIND_OK, "ENTER", MSGBOX_OK},
        {MSGBOX_KIND_OK, "ESC", MSGBOX_OK},
        {MSGBOX_KIND_OK_CANCEL, "ENTER", MSGBOX_OK},
        {MSGBOX_KIND_OK_CANCEL, "ESC", MSGBOX_CANCEL},
        {MSGBOX_KIND_YES_NO, "ENTER", MSGBOX_YES},
        {MSGBOX_KIND_YES_NO, "ESC", MSGBOX_NO},
        {MSGBOX_KIND_YES_NO_CANCEL, "ENTER", MSGBOX_YES},
        {MSGBOX_KIND_YES_NO_CANCEL, "ESC", MSGBOX_CANCEL},
    };
    for (const CASE& c : cases) {
        open(std::string("wait 3\nkey ") + c.key + "\n");
        EXPECT_EQ(msgbox("Question", "Go on?", c.kind), c.answer) << c.kind << " " << c.key;
        EXPECT_FALSE(platform_quit_requested());
        TearDown();
    }
}

TEST_F(MessageBoxScript, f1_opens_help_and_keeps_the_box_until_a_button_answers) {
    open("wait 2\nkey F1\nwait 2\nkey ESC\n");
    EXPECT_EQ(msgbox("save problem", "Really?", MSGBOX_KIND_YES_NO_CANCEL, nullptr, "db_save_flag_is_set"),
              MSGBOX_CANCEL);
    ASSERT_NE(last_help_caller, nullptr);
    EXPECT_EQ(last_help_topic, "db_save_flag_is_set");
    EXPECT_EQ(last_help_title, "SAVE PROBLEM");
}

TEST_F(MessageBoxScript, a_click_on_no_answers_no) {
    open("");
    auto* box = new BLOCKING_MSG_BOX(MSGBOX_KIND_YES_NO, "QUESTION", "Trade him?", nullptr, -1);
    ASSERT_NE(box->second_button, nullptr);
    int32_t cx = box->second_button->x + box->second_button->width / 2;
    int32_t cy = box->second_button->y + box->second_button->height / 2;
    delete box;
    TearDown();
    open("wait 2\nmove " + std::to_string(cx) + " " + std::to_string(cy) + "\ndown left\nup left\n");
    EXPECT_EQ(msgbox("Question", "Trade him?", MSGBOX_KIND_YES_NO), MSGBOX_NO);
}

TEST_F(MessageBoxScript, closes_by_itself_after_the_seconds_with_ok) {
    open("wait 2\n");
    set_headless_idle_exit(false);
    uint32_t start = get_tick_count();
    EXPECT_EQ(msgbox("Notice", "Closing soon", MSGBOX_KIND_YES_NO, nullptr, nullptr, 3), MSGBOX_OK);
    EXPECT_GE(get_tick_count() - start, 3000u);
    EXPECT_LT(get_tick_count() - start, 3200u);
}

TEST_F(MessageBoxScript, an_exhausted_script_ends_the_run_with_the_text_on_standard_error) {
    open("wait 2\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(msgbox("Warning", "Nobody will answer", MSGBOX_KIND_OK_CANCEL, "second part"),
              MSGBOX_NO_ANSWER);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("WARNING: Nobody will answer"), std::string::npos) << err;
    EXPECT_NE(err.find("second part"), std::string::npos) << err;
    EXPECT_TRUE(platform_quit_requested());
}

TEST_F(MessageBoxScript, a_long_text_grows_the_box_in_steps_of_eight_and_keeps_it_centred) {
    open("wait 3\n" + snap("msgbox_long_text.png") + "key ENTER\n", "zant default");
    EXPECT_EQ(msgbox("Disk full", long_text, MSGBOX_KIND_OK_CANCEL, "Nothing was lost."), MSGBOX_OK);

    auto* box = new BLOCKING_MSG_BOX(MSGBOX_KIND_OK_CANCEL, "DISK FULL", long_text, nullptr, -1);
    EXPECT_GT(box->width, BLOCKING_MSG_BOX::BASE_WIDTH);
    EXPECT_EQ((box->width - BLOCKING_MSG_BOX::BASE_WIDTH) % 8, 0);
    EXPECT_EQ(box->x, (screen_image.width - box->width) / 2);
    EXPECT_EQ(box->y, (screen_image.height - box->height) / 2);
    ASSERT_NE(box->message_box->grid, nullptr);
    EXPECT_FALSE(box->message_box->shows_scroll_bar());
    // The buttons sit right of the text box's left edge, on one row below the text.
    EXPECT_EQ(box->first_button->y, box->second_button->y);
    EXPECT_GE(box->first_button->y, box->message_box->y + box->message_box->height);
    EXPECT_LE(box->second_button->x + box->second_button->width, box->x + box->width);
    delete box;

    auto* small = new BLOCKING_MSG_BOX(MSGBOX_KIND_OK, "NOTE", "Short.", nullptr, -1);
    EXPECT_EQ(small->width, BLOCKING_MSG_BOX::BASE_WIDTH);
    EXPECT_EQ(small->height, BLOCKING_MSG_BOX::BASE_HEIGHT + 12 + small->first_button->height);
    delete small;
}

TEST_F(MessageBoxScript, growth_stops_at_two_thirds_of_the_screen) {
    open("");
    std::string huge;
    for (int32_t i = 0; i < 80; ++i)
        huge += "Line of a report that will never fit into any box at all. ";
    auto* box = new BLOCKING_MSG_BOX(MSGBOX_KIND_OK, "REPORT", huge.c_str(), nullptr, -1);
    EXPECT_LE(box->width - BLOCKING_MSG_BOX::BASE_WIDTH, (800 / 3) * 2 + 8);
    EXPECT_LE(box->height, 500 + 200);
    delete box;
}

TEST_F(MessageBoxScript, a_message_longer_than_any_box_opens_at_its_first_line_and_shows_whole_lines) {
    open("", "zant default");
    std::string report;
    for (int32_t i = 1; i <= 60; ++i)
        report += "Line " + std::to_string(i) + " of the report.\n";
    auto opens_at_the_top = [](const char* name, const TEXT_BOX_BASE* text) {
        SCOPED_TRACE(name);
        ASSERT_NE(text->grid, nullptr);
        ASSERT_TRUE(text->shows_scroll_bar());
        EXPECT_EQ(text->grid->scroll_offset(), 0);
        EXPECT_EQ(text->first_shown_line(), 0);
        // No line is cut by the lower edge.
        EXPECT_EQ(text->grid->height % text->line_height(), 0);
    };
    auto blocking = std::make_unique<BLOCKING_MSG_BOX>(MSGBOX_KIND_OK, "REPORT", report.c_str(), nullptr, -1);
    opens_at_the_top("BLOCKING_MSG_BOX", blocking->message_box);
    auto sized =
        std::make_unique<MESSAGE_BOX>(nullptr, "REPORT", report.c_str(), "OK", 1, 0, ROLE_POSITIVE, nullptr);
    opens_at_the_top("MESSAGE_BOX", sized->message_box);
}

TEST_F(MessageBoxScript, error_msgbox_shows_error_with_one_ok_button) {
    open("wait 2\n" + snap("error_msgbox.png") + "key ENTER\n", "zant default");
    error_msgbox("DATABASE::save_database - Could not open saved games folder!", "Check the folder rights.");
    EXPECT_FALSE(platform_quit_requested());
}

TEST_F(MessageBoxScript, without_a_skin_the_box_goes_to_the_system_box) {
    open("");
    page_tool_manager().skin_loaded = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(msgbox("Early", "Before the skin", MSGBOX_KIND_OK), MSGBOX_NO_ANSWER);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Before the skin"), std::string::npos) << err;
    page_tool_manager().skin_loaded = true;
}

TEST_F(MessageBoxScript, the_sized_message_box_takes_the_skin_size_and_grows_to_fit) {
    open("", "zant default");
    auto* one = new MESSAGE_BOX(nullptr, "Note", "Saved.", "OK", -104, 0, ROLE_POSITIVE, nullptr);
    EXPECT_EQ(one->width, 460);
    EXPECT_EQ(one->height, 120 + one->slots[0].button->height);
    EXPECT_EQ(one->x, (800 - one->width) / 2);
    EXPECT_EQ(one->y, (500 - one->height) / 2);
    EXPECT_EQ(one->dialog_id, MESSAGE_BOX::DIALOG_ID);
    delete one;
    auto* grown = new MESSAGE_BOX(nullptr, "Note", long_text, "Yes", 1, 0, ROLE_POSITIVE, "No", 2, 0,
                                  ROLE_NEGATIVE, "HELP", 3, 0, ROLE_HELP, nullptr);
    EXPECT_GT(grown->width, 460);
    EXPECT_EQ((grown->width - 460) % 8, 0);
    EXPECT_EQ(grown->x, (800 - grown->width) / 2);
    EXPECT_FALSE(grown->message_box->shows_scroll_bar());
    EXPECT_EQ(grown->skin_manager, &page_tool_manager());
    manager->area(AREA_CONTENT).manager.add_global_object(grown);
    wm_invalidate_screen();
    manager->monitor();
    EXPECT_TRUE(write_frame_png((folder + "/message_box.png").c_str()));
    delete grown;
}

TEST_F(MessageBoxScript, the_progress_dialog_shows_two_lines_and_redraws_at_most_every_300_ms) {
    open("", "zant default");
    set_headless_idle_exit(false);
    open_progress_dialog("Please wait, saving database...", "Saving players", 17, true, 0);
    ZANT_PROGRESS_BAR_DIALOG* dialog = open_progress_bar_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title_shown, "PLEASE WAIT, SAVING DATABASE...");
    ASSERT_NE(dialog->bar, nullptr);
    ASSERT_NE(dialog->second_line, nullptr);
    ASSERT_NE(dialog->cancel_button, nullptr);

    // Updates inside 300 ms only record; the next refresh shows the last values.
    uint32_t refreshes = progress_refresh_counter;
    for (int32_t i = 0; i < 5; ++i)
        step_progress_dialog();
    set_progress_dialog_message("Saving teams");
    EXPECT_EQ(progress_refresh_counter, refreshes);
    EXPECT_EQ(dialog->position_pending, 5);
    advance_virtual_clock(320);
    step_progress_dialog();
    EXPECT_EQ(progress_refresh_counter, refreshes + 1);
    EXPECT_EQ(dialog->position_shown, 6);
    EXPECT_EQ(dialog->line_shown, "Saving teams");
    EXPECT_EQ(dialog->bar->position, 6);
    for (int32_t i = 0; i < 30; ++i)
        step_progress_dialog();
    EXPECT_EQ(progress_dialog_state().position, 17);
    set_progress_hint_source(rotating_hint);
    set_progress_dialog_position(11);
    advance_virtual_clock(320);
    set_progress_dialog_message("Saving teams and finances");
    EXPECT_EQ(dialog->bar->position, 11);
    EXPECT_NE(dialog->hint_shown.find("double-click"), std::string::npos);
    EXPECT_TRUE(write_frame_png((folder + "/progress_dialog.png").c_str()));

    // ESC cancels once; the cancel button does the same.
    EXPECT_FALSE(progress_dialog_cancel_requested());
    last_key_code = VK_ESCAPE;
    advance_virtual_clock(320);
    EXPECT_TRUE(progress_dialog_cancel_requested());
    EXPECT_FALSE(progress_dialog_cancel_requested());
    dialog->cancel_button->activate();
    EXPECT_TRUE(progress_dialog_cancel_requested());
    EXPECT_FALSE(progress_dialog_cancel_requested());

    // A second open re-titles the dialog and restarts the bar.
    open_progress_dialog("Loading", "Nations", 40);
    EXPECT_EQ(open_progress_bar_dialog(), dialog);
    EXPECT_EQ(dialog->title_shown, "LOADING");
    EXPECT_EQ(dialog->line_shown, "Nations");
    close_progress_dialog();
    EXPECT_EQ(open_progress_bar_dialog(), nullptr);
    EXPECT_TRUE(floating_objects.empty());
}

TEST_F(MessageBoxScript, a_progress_dialog_without_maximum_or_second_text_leaves_those_parts_out) {
    open("");
    open_progress_dialog("Working", "", 0);
    ZANT_PROGRESS_BAR_DIALOG* dialog = open_progress_bar_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->bar, nullptr);
    EXPECT_EQ(dialog->second_line, nullptr);
    EXPECT_EQ(dialog->cancel_button, nullptr);
    set_progress_dialog_message("Ignored");
    set_progress_dialog_position(3);
    advance_virtual_clock(400);
    step_progress_dialog();
    EXPECT_EQ(dialog->line_pending, "");
    last_key_code = VK_ESCAPE;
    EXPECT_FALSE(progress_dialog_cancel_requested()); // cancelling was not allowed
    close_progress_dialog();
}

TEST_F(MessageBoxScript, the_skinned_framework_progress_dialog_shows_its_bar_at_once) {
    open("", "zant default");
    int64_t presented = presented_frame_count();
    auto* dialog = new PROGRESS_BAR_DIALOG();
    EXPECT_GT(presented_frame_count(), presented);
    manager->area(AREA_CONTENT).manager.add_global_object(dialog);
    EXPECT_STREQ(dialog->get_title(), "Please wait");
    EXPECT_EQ(dialog->width, 420);
    EXPECT_EQ(dialog->bar->maximum, 20);
    dialog->set_message("Loading Skin...");
    dialog->bar->set_text("Working...");
    dialog->set_position(10);
    EXPECT_EQ(dialog->bar->position, 10);
    dialog->set_position(25);
    EXPECT_EQ(dialog->bar->position, 10);
    EXPECT_TRUE(write_frame_png((folder + "/skin_progress_dialog.png").c_str()));
    delete dialog;
}
