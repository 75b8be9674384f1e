// The program-wide message boxes and progress calls without a window: their checks, default
// answers, trace lines and the dialog state they keep, and how they hand over to a front end.
#include "message_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug_stream.h"
#include "folder.h"
#include "progress_dialog.h"
#include "test_support.h"
#include "trace_log.h"

namespace {

struct BOX {
    SYSTEM_BOX_KIND kind;
    std::string title, text;
};
std::vector<BOX> boxes;

struct SHOWN {
    std::string title, text, second, topic;
    int32_t kind, seconds;
};
std::vector<SHOWN> shown;

int32_t front_end_answer(const char* title, const char* text, int32_t kind, const char* second,
                         const char* topic, int32_t seconds) {
    shown.push_back({title, text, second ? second : "", topic ? topic : "", kind, seconds});
    return MSGBOX_YES;
}

int32_t hook_answer(const char* title, const char* text, int32_t kind, const char*, const char*) {
    shown.push_back({title, text, "", "", kind, 0});
    return MSGBOX_NO;
}

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        boxes.clear();
        shown.clear();
        set_system_box_handler([](SYSTEM_BOX_KIND kind, const char* title, const char* text) {
            boxes.push_back({kind, title, text});
        });
    }
    void TearDown() override {
        set_system_box_handler(nullptr);
        set_msgbox_handler(nullptr);
        set_msgbox_front_end(nullptr);
    }
};

} // namespace

TEST_F(MessageBoxes, without_a_window_boxes_go_to_the_system_box_with_the_default_answer) {
    const int32_t expected[] = {MSGBOX_OK, MSGBOX_OK, MSGBOX_NO, MSGBOX_CANCEL};
    for (int32_t kind = 0; kind < 4; ++kind)
        EXPECT_EQ(msgbox("Question", "Go on?", kind, "Details"), expected[kind]) << kind;
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].kind, SYSTEM_BOX_INFO);
    EXPECT_EQ(boxes[0].title, "Question");
    EXPECT_EQ(boxes[0].text, "Go on?\nDetails");
}

TEST_F(MessageBoxes, an_empty_title_or_text_is_refused_with_no_answer) {
    set_msgbox_front_end(front_end_answer);
    EXPECT_EQ(msgbox("", "text", MSGBOX_KIND_OK), MSGBOX_NO_ANSWER);
    EXPECT_EQ(msgbox("title", nullptr, MSGBOX_KIND_OK), MSGBOX_NO_ANSWER);
    error_msgbox("");
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "msgbox() called with invalid parameters!");
    EXPECT_EQ(boxes[2].text, "error_msgbox() called with invalid parameters!");
}

TEST_F(MessageBoxes, the_front_end_gets_every_argument_and_a_test_hook_comes_first) {
    set_msgbox_front_end(front_end_answer);
    EXPECT_EQ(msgbox("Save", "Restore?", MSGBOX_KIND_YES_NO_CANCEL, "Second", "db_save_flag_is_set", 3),
              MSGBOX_YES);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Save");
    EXPECT_EQ(shown[0].second, "Second");
    EXPECT_EQ(shown[0].topic, "db_save_flag_is_set");
    EXPECT_EQ(shown[0].seconds, 3);
    set_msgbox_handler(hook_answer);
    EXPECT_EQ(msgbox("Save", "Restore?", MSGBOX_KIND_YES_NO), MSGBOX_NO);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MessageBoxes, error_msgbox_shows_error_and_writes_one_trace_line_per_text) {
    reset_folder_macros();
    std::string path;
    ASSERT_TRUE(DEBUG_STREAM::debug_folder_path(path, true));
    trace_mode = true;
    auto* stream = new DEBUG_STREAM("message_boxes_test");
    set_debug_stream_level(stream, true);
    set_trace_stream(stream);
    set_msgbox_front_end(front_end_answer);
    error_msgbox("DATABASE::save_database - failed", "ZANT tries to roll back the transaction");
    error_msgbox("only one", "");
    set_trace_stream(nullptr);
    trace_mode = false;
    delete stream;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Error");
    EXPECT_EQ(shown[0].kind, MSGBOX_KIND_OK);
    EXPECT_EQ(shown[0].seconds, -1);
    std::string text = zb_test::read_file_bytes(path + "/message_boxes_test.txt");
    for (const char* line :
         {"error_msgbox: DATABASE::save_database - failed\r\n",
          "error_msgbox: ZANT tries to roll back the transaction\r\n", "error_msgbox: only one\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
    size_t lines = 0;
    for (size_t at = text.find("error_msgbox:"); at != std::string::npos;
         at = text.find("error_msgbox:", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u);
}

// ---- The progress calls ----

namespace {

struct CALLS {
    int32_t opens = 0, updates = 0, forced = 0, closes = 0, pumps = 0;
    bool cancel = false;
};
CALLS calls;

const PROGRESS_FRONT_END counting_front_end = {
    [](const PROGRESS_DIALOG_STATE&) { ++calls.opens; },
    [](const PROGRESS_DIALOG_STATE&, bool force) {
        ++calls.updates;
        if (force) ++calls.forced;
    },
    [] { ++calls.closes; },
    [] { ++calls.pumps; },
    [] {
        bool cancel = calls.cancel;
        calls.cancel = false;
        return cancel;
    },
};

class ProgressCalls : public ::testing::Test {
protected:
    void SetUp() override { calls = CALLS(); }
    void TearDown() override {
        close_progress_dialog();
        set_progress_front_end(nullptr);
        set_progress_dialog_server_mode(false);
        set_progress_hint_source(nullptr);
    }
};

} // namespace

TEST_F(ProgressCalls, steps_are_capped_and_a_second_open_restarts_the_bar) {
    open_progress_dialog("Please wait, saving database...", "Initializing", 3, true, 1);
    const PROGRESS_DIALOG_STATE& state = progress_dialog_state();
    EXPECT_TRUE(progress_dialog_is_open());
    EXPECT_EQ(state.title, "PLEASE WAIT, SAVING DATABASE...");
    EXPECT_EQ(state.position, 1);
    for (int32_t i = 0; i < 5; ++i)
        step_progress_dialog();
    EXPECT_EQ(state.position, 3);
    set_progress_dialog_message("Saving news", true);
    EXPECT_EQ(state.message, "Saving news");
    open_progress_dialog("Loading", "Nations", 10, false, 7);
    EXPECT_EQ(state.title, "LOADING");
    EXPECT_EQ(state.message, "Nations");
    EXPECT_EQ(state.maximum, 10);
    EXPECT_EQ(state.position, 0);      // the position of a second open is not taken
    EXPECT_TRUE(state.cancel_allowed); // nor its cancel setting
    set_progress_dialog_message("Sorting", true);
    EXPECT_EQ(state.position, 1);
    close_progress_dialog();
    EXPECT_FALSE(progress_dialog_is_open());
    step_progress_dialog(); // nothing open: nothing happens
    EXPECT_EQ(state.position, 1);
}

TEST_F(ProgressCalls, a_dialog_opened_without_a_second_text_keeps_none) {
    open_progress_dialog("Export World Data", nullptr, 5);
    set_progress_dialog_message("Ignored");
    EXPECT_EQ(progress_dialog_state().message, "");
    open_progress_dialog("Export", "Also ignored", 5);
    EXPECT_EQ(progress_dialog_state().message, "");
}

TEST_F(ProgressCalls, the_front_end_is_told_and_forced_only_by_a_second_open) {
    set_progress_front_end(&counting_front_end);
    open_progress_dialog("One", "Line", 4, true);
    EXPECT_EQ(calls.opens, 1);
    EXPECT_EQ(calls.pumps, 1);
    step_progress_dialog();
    set_progress_dialog_position(2);
    EXPECT_EQ(calls.forced, 0);
    open_progress_dialog("Two", "Other", 4);
    EXPECT_EQ(calls.opens, 1);
    EXPECT_EQ(calls.forced, 1);
    EXPECT_FALSE(progress_dialog_cancel_requested());
    calls.cancel = true;
    EXPECT_TRUE(progress_dialog_cancel_requested());
    close_progress_dialog();
    EXPECT_EQ(calls.closes, 1);
    calls.cancel = true;
    EXPECT_FALSE(progress_dialog_cancel_requested()); // nothing open
}

TEST_F(ProgressCalls, the_hosted_server_mode_opens_nothing) {
    set_progress_front_end(&counting_front_end);
    set_progress_dialog_server_mode(true);
    open_progress_dialog("Server", "Line", 4);
    step_progress_dialog();
    EXPECT_FALSE(progress_dialog_is_open());
    EXPECT_EQ(calls.opens + calls.updates + calls.pumps, 0);
}

TEST_F(ProgressCalls, hints_come_from_the_hint_source) {
    set_progress_hint_source([] { return "Press F1 for help."; });
    open_progress_dialog("Hints", "Line", 4);
    EXPECT_EQ(progress_dialog_state().hint, "Press F1 for help.");
}
