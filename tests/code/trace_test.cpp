#include "trace_log.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "debug_stream.h"
#include "folder.h"
#include "processing_status.h"
#include "test_support.h"

namespace {

// Global folders made before the test main set ZANTHE_ROOT have fixed the folder roots
// elsewhere; find them again below this process's own root.
void use_test_root() {
    static bool done = (reset_folder_macros(), true);
    (void)done;
}

std::string debug_folder() {
    use_test_root();
    std::string path;
    EXPECT_TRUE(DEBUG_STREAM::debug_folder_path(path, true));
    return path;
}

std::string unique_name(const char* base) {
    use_test_root();
    static int counter = 0;
    return std::string(base) + "_" + std::to_string(counter++);
}

std::string stream_file(const std::string& file_name) {
    return zb_test::read_file_bytes(debug_folder() + "/" + file_name);
}

// Trace mode on and a file stream of its own for one test; both undone afterwards.
class TraceTest : public ::testing::Test {
protected:
    std::string name = unique_name("trace_test");
    DEBUG_STREAM* stream = nullptr;

    void SetUp() override {
        trace_mode = true;
        set_trace_stream(nullptr);
        stream = new DEBUG_STREAM(name.c_str());
        set_debug_stream_level(stream, true);
    }
    void TearDown() override {
        set_trace_stream(nullptr);
        set_system_box_handler(nullptr);
        trace_mode = false;
        delete stream;
    }
    std::string written() { return stream_file(name + ".txt"); }
};

TEST_F(TraceTest, lines_before_the_stream_are_kept_and_written_when_it_comes) {
    trace_log("first", "load_game", "a", nullptr, "c");
    trace_mode = false;
    trace_log("dropped while tracing is off", "x");
    trace_mode = true;
    trace_log("second");
    EXPECT_EQ(written(), ""); // nothing reaches a file before the stream is set
    set_trace_stream(stream);
    trace_log("third", "after");
    std::string text = written();
    const std::regex line_form("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)\r\n");
    std::vector<std::string> bodies;
    for (std::sregex_iterator it(text.begin(), text.end(), line_form), end; it != end; ++it)
        bodies.push_back((*it)[1]);
    EXPECT_EQ(bodies, (std::vector<std::string>{"load_game: first a c", "second", "after: third"}));
    EXPECT_EQ(text.find("dropped"), std::string::npos);
}

TEST_F(TraceTest, error_boxes_reach_the_handler_and_the_trace) {
    struct BOX {
        SYSTEM_BOX_KIND kind;
        std::string title, text;
    };
    static std::vector<BOX> boxes;
    boxes.clear();
    set_system_box_handler([](SYSTEM_BOX_KIND kind, const char* title, const char* text) {
        boxes.push_back({kind, title, text});
    });
    set_trace_stream(stream);
    error_msgbox_printf("cannot open %s", "teams.dat");
    info_msgbox_printf("%d saved", 3);
    visible_error_msg("bad record");
    silent_error_msg("quiet", "detail");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].kind, SYSTEM_BOX_ERROR);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].text, "cannot open teams.dat");
    EXPECT_EQ(boxes[1].title, "Info");
    EXPECT_EQ(boxes[2].text, "bad record");
    std::string text = written();
    for (const char* expected : {"error_msgbox: cannot open teams.dat\r\n", "ERROR: bad record\r\n",
                                 "error_msgbox: bad record\r\n", "ERROR: quiet detail\r\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST_F(TraceTest, storyline_lines_wait_for_their_stream) {
    gs_sl_trace_mode = true;
    sl_trace("4/1/2031", "trigger", "Rookie hazing");
    sl_trace(nullptr, "import_from_xml", "Imported 3");
    set_sl_trace_stream(stream);
    gs_sl_trace_mode = false;
    sl_trace(nullptr, "off", "not written");
    set_sl_trace_stream(nullptr);
    EXPECT_EQ(written(), "4/1/2031 trigger - Rookie hazing\r\nimport_from_xml - Imported 3\r\n");
}

TEST(DebugStream, settings_file_sets_outputs_and_file_name) {
    std::string name = unique_name("configured");
    zb_test::write_file_bytes(debug_folder() + "/" + name + "_release.cfg",
                              "filename\n\t../escaped.log\nwrite_to_file\n\t1\nwrite_stream_name\n\ttrue\n"
                              "write_file_header\n\t0\nfile_rolling_limit\n\t2\n");
    {
        DEBUG_STREAM stream(name.c_str());
        EXPECT_EQ(stream.get_flags(), DEBUG_TO_FILE | DEBUG_STREAM_NAME);
        EXPECT_EQ(stream.get_rolling_limit(), 2);
        // A file name from the settings never leads out of the debug folder.
        EXPECT_EQ(stream.get_file_name(), ".._escaped.log");
        debug_stream_printf(&stream, "value %d", 5);
        debug_stream_printf(&stream, "line two\n");
    }
    EXPECT_EQ(stream_file(".._escaped.log"), "[" + name + "] value 5\r\n[" + name + "] line two\r\n");

    std::string disabled = unique_name("disabled");
    zb_test::write_file_bytes(debug_folder() + "/" + disabled + "_release.cfg",
                              "disabled\n\t1\nwrite_to_file\n\t1\n");
    DEBUG_STREAM off(disabled.c_str());
    EXPECT_EQ(off.get_flags(), 0);
    DEBUG_STREAM unconfigured(unique_name("plain").c_str());
    EXPECT_EQ(unconfigured.get_flags(), 0);
    EXPECT_EQ(unconfigured.get_rolling_limit(), DEBUG_ROLLING_LIMIT_DEFAULT);
}

TEST(DebugStream, rolling_moves_a_full_file_aside) {
    std::string name = unique_name("rolling");
    DEBUG_STREAM stream(name.c_str());
    stream.set_flags(DEBUG_TO_FILE | DEBUG_ROLLING_BACKUP);
    stream.set_rolling_limit(2);
    for (const char* text : {"1", "2", "3"})
        stream.write(text);
    EXPECT_EQ(stream_file(name + "_old.txt"), "1\r\n2\r\n");
    EXPECT_EQ(stream_file(name + ".txt"), "3\r\n");
}

TEST(DebugStream, truncates_on_first_write_only_and_cuts_long_texts) {
    std::string name = unique_name("truncating");
    zb_test::write_file_bytes(debug_folder() + "/" + name + ".txt", "old run\r\n");
    DEBUG_STREAM stream(name.c_str());
    set_debug_stream_level(&stream, true);
    EXPECT_EQ(stream.get_flags(), DEBUG_STREAM_ON);
    std::string long_text(5000, 'x');
    debug_stream_printf(&stream, "%s", long_text.c_str());
    stream.write("next");
    EXPECT_EQ(stream_file(name + ".txt"), std::string(DEBUG_PRINTF_SIZE - 1, 'x') + "\r\nnext\r\n");
    EXPECT_FALSE(set_debug_stream_level(nullptr, true));
}

TEST(DebugStream, registry_lists_channels_and_save_on_close_keeps_settings) {
    ASSERT_NE(find_debug_stream("Shows HTTP protocol debug"), nullptr);
    ASSERT_NE(find_debug_stream("Default Path Trace"), nullptr);
    int32_t before = debug_stream_count();
    std::string name = unique_name("saved");
    {
        DEBUG_STREAM stream(name.c_str());
        EXPECT_EQ(debug_stream_count(), before + 1);
        EXPECT_EQ(find_debug_stream(name.c_str()), &stream);
        stream.set_flags(DEBUG_TO_CONSOLE | DEBUG_KEEP_FILE_OPEN | DEBUG_SAVE_ON_CLOSE);
    }
    EXPECT_EQ(debug_stream_count(), before);
    EXPECT_EQ(find_debug_stream(name.c_str()), nullptr);
    DEBUG_STREAM again(name.c_str());
    EXPECT_EQ(again.get_flags(), DEBUG_TO_CONSOLE | DEBUG_KEEP_FILE_OPEN); // 1024 is not stored

    DEBUG_STREAM unnamed("");
    EXPECT_EQ(std::string(unnamed.get_name()).rfind("Debug Stream 0x", 0), 0u);
}

TEST(FatalExit, closes_the_window_prints_and_ends_with_code_1) {
    EXPECT_EXIT(
        {
            set_fatal_exit_hook([] { fputs("window closed\n", stderr); });
            fatal_exit_printf("FATAL ERROR %s: %d - %s\n", "page.cpp", 12, "no page");
        },
        ::testing::ExitedWithCode(1), "FATAL ERROR page.cpp: 12 - no page.*window closed");
}

TEST(ProcessingStatus, first_reason_stays_until_reset) {
    set_processing_status(false, 0, nullptr);
    set_processing_status(true, 4, "Injury needs attention", 77);
    set_processing_status(true, "Trade offer", 9); // already set: kept
    PROCESSING_STATUS status = get_processing_status();
    EXPECT_TRUE(processing_status_set());
    EXPECT_EQ(status.code, 4);
    EXPECT_EQ(status.text, "Injury needs attention");
    EXPECT_EQ(status.data, 77);
    set_processing_status(false, 0, nullptr);
    EXPECT_FALSE(processing_status_set());
    set_processing_status("Roster illegal");
    status = get_processing_status();
    EXPECT_EQ(status.text, "Roster illegal");
    EXPECT_EQ(status.code, 0);
    set_processing_status(false, 0, nullptr);
}

} // namespace
