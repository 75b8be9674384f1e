#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_loop.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "test_support.h"

namespace {

// What the monitor saw in each frame.
struct FRAME {
    uint32_t tick;
    int16_t x;
    int16_t y;
    uint32_t buttons;
    int32_t key;
    char typed;
};

std::vector<FRAME> frames;
std::vector<std::string> calls;
int32_t monitor_turns_left = -1; // the monitor returns false when it reaches 0
int32_t quit_calls = 0;
int16_t quit_code = 0;
bool quit_answer = true;

bool recording_monitor() {
    calls.push_back("monitor");
    frames.push_back(
        {get_tick_count(), gs_mouse_x, gs_mouse_y, gs_mouse_buttons, last_key_code, pop_typed_char()});
    last_key_code = -1;
    present_frame(-1);
    if (monitor_turns_left > 0) --monitor_turns_left;
    return monitor_turns_left != 0;
}

void recording_service() {
    calls.push_back("http");
}

bool recording_quit(int16_t code) {
    ++quit_calls;
    quit_code = code;
    return quit_answer;
}

class FrameLoop : public ::testing::Test {
protected:
    void open_headless(const char* script = nullptr) {
        reset_input_state();
        ASSERT_TRUE(select_headless_backend(320, 200, script));
        PLATFORM_WINDOW_SETTINGS settings;
        ASSERT_TRUE(open_platform_window(settings));
        acquire_typed_char_queue();
        set_application_monitor(recording_monitor);
    }
    std::string write_script(const char* text) {
        std::string folder = zb_test::make_temp_folder("loop");
        std::string path = folder + "/script.txt";
        zb_test::write_file_bytes(path, text);
        snap_folder = folder;
        return path;
    }
    void TearDown() override {
        close_platform_window();
        while (typed_char_queue_exists())
            release_typed_char_queue();
        set_application_monitor(nullptr);
        set_http_service(nullptr);
        set_http_service_on(false);
        set_window_quit_callback(nullptr);
        set_headless_idle_exit(true);
        frames.clear();
        calls.clear();
        monitor_turns_left = -1;
        quit_calls = 0;
        quit_answer = true;
    }
    std::string snap_folder;
};

} // namespace

TEST_F(FrameLoop, monitor_false_ends_the_loop_before_the_pump) {
    open_headless();
    set_headless_idle_exit(false);
    monitor_turns_left = 3;
    EXPECT_EQ(run_frame_loop(100), 3);
    ASSERT_EQ(frames.size(), 3u);
    // Two pumps ran (after the first and second turn), each one frame of 20 ms.
    EXPECT_EQ(frames[2].tick - frames[0].tick, 40u);
    EXPECT_EQ(get_tick_count() - frames[2].tick, 0u);
}

TEST_F(FrameLoop, http_service_runs_before_the_monitor_only_while_on) {
    open_headless();
    set_headless_idle_exit(false);
    set_http_service(recording_service);
    run_frame_loop(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"monitor", "monitor"}));
    calls.clear();
    set_http_service_on(true);
    run_frame_loop(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"http", "monitor", "http", "monitor"}));
}

TEST_F(FrameLoop, idle_scripted_run_ends_itself_after_one_second) {
    open_headless(write_script("").c_str());
    int64_t turns = run_frame_loop(1000);
    EXPECT_EQ(turns, HEADLESS_IDLE_FRAMES);
    EXPECT_TRUE(platform_quit_requested());
    EXPECT_GE(presented_frame_count(), HEADLESS_IDLE_FRAMES);
}

TEST_F(FrameLoop, a_run_without_a_script_or_before_its_first_page_does_not_end_idle) {
    open_headless();
    EXPECT_EQ(run_frame_loop(200), 200);
    EXPECT_FALSE(platform_quit_requested());
    close_platform_window();

    // Start-up holds the idle end until its first page is up; the idle second counts from then.
    open_headless(write_script("").c_str());
    hold_headless_idle_exit(true);
    EXPECT_EQ(run_frame_loop(120), 120);
    EXPECT_FALSE(platform_quit_requested());
    hold_headless_idle_exit(false);
    EXPECT_EQ(run_frame_loop(1000), HEADLESS_IDLE_FRAMES);
    EXPECT_TRUE(platform_quit_requested());
}

TEST_F(FrameLoop, quit_callback_decides_whether_the_window_ends_the_loop) {
    open_headless(write_script("").c_str());
    set_window_quit_callback(recording_quit);
    quit_answer = false; // the application means to end by itself, then does not
    int64_t turns = run_frame_loop(1000);
    EXPECT_EQ(quit_calls, 1);
    EXPECT_EQ(quit_code, -1) << "the end of a headless run is a forced end";
    // One more idle second later the window layer ends the loop itself.
    EXPECT_EQ(turns, 2 * HEADLESS_IDLE_FRAMES);
}

TEST_F(FrameLoop, script_feeds_one_input_a_frame) {
    std::string script = write_script("move 10 20\n"
                                      "down left\n"
                                      "up left\n"
                                      "key ESC\n"
                                      "text h\xC3\xA9!\n"
                                      "wait 2\n"
                                      "snap one.raw\n"
                                      "wheel 2\n"
                                      "quit\n");
    open_headless(script.c_str());
    set_window_quit_callback(recording_quit);
    run_frame_loop(1000);
    EXPECT_EQ(quit_calls, 1);
    ASSERT_GE(frames.size(), 11u);
    // Frame 0 is before any pump; each later frame shows the effect of one command.
    EXPECT_EQ(frames[1].x, 10);
    EXPECT_EQ(frames[1].y, 20);
    EXPECT_EQ(frames[2].buttons, uint32_t(MOUSE_LEFT));
    EXPECT_EQ(frames[3].buttons, 0u);
    EXPECT_EQ(frames[4].key, VK_ESCAPE);
    EXPECT_EQ(frames[4].typed, 27);
    EXPECT_EQ(frames[5].typed, 'h');
    EXPECT_EQ(frames[6].typed, '\xE9');
    EXPECT_EQ(frames[7].typed, '!');
    EXPECT_EQ(frames[8].typed, 0); // wait
    EXPECT_EQ(frames[9].typed, 0);
    EXPECT_EQ(frames[10].tick - frames[0].tick, 200u);
    EXPECT_FALSE(zb_test::read_file_bytes("one.raw").empty());
    std::remove("one.raw");
}

TEST_F(FrameLoop, a_bad_script_is_refused_before_the_run) {
    std::string script = write_script("move 1 2\nfly away\n");
    reset_input_state();
    EXPECT_FALSE(select_headless_backend(320, 200, script.c_str()));
}

TEST_F(FrameLoop, headless_window_takes_the_desktop_when_asked_for_more) {
    open_headless();
    EXPECT_EQ(get_screen_width(0), 320);
    EXPECT_EQ(get_screen_height(0), 200);
    EXPECT_EQ(get_screen_width(1), 0);
    PLATFORM_WINDOW_SETTINGS smaller;
    smaller.width = 300;
    smaller.height = 150;
    ASSERT_TRUE(open_platform_window(smaller));
    EXPECT_EQ(screen_image.width, 300);
    EXPECT_EQ(gs_window_height, 150);
    PLATFORM_WINDOW_SETTINGS larger;
    larger.width = 2000;
    larger.height = 150;
    ASSERT_TRUE(open_platform_window(larger));
    EXPECT_EQ(screen_image.width, 320);
    EXPECT_EQ(screen_image.height, 200);
    EXPECT_FALSE(open_opengl_context());
    EXPECT_TRUE(set_mouse_cursor(6));
    EXPECT_FALSE(set_mouse_cursor(7));
}

TEST_F(FrameLoop, long_work_pumps_only_every_300_ms) {
    open_headless();
    last_pump_tick = get_tick_count();
    int32_t pumps = 0;
    // Work that checks every 10 ms of its own; each pump is one 20 ms frame on top.
    for (int32_t step = 0; step < 100; ++step) {
        advance_virtual_clock(10);
        if (pump_messages_if_due()) ++pumps;
    }
    // 1000 ms of work: a pump once more than 300 ms have passed, each restarting the count.
    EXPECT_EQ(pumps, 3);
    EXPECT_LE(get_tick_count() - last_pump_tick, PUMP_THROTTLE_MS);
}

TEST(ScreenIndex, follows_the_4096_pixel_grid) {
    EXPECT_EQ(screen_index_of(0, 0), 0);
    EXPECT_EQ(screen_index_of(4095, 4095), 0);
    EXPECT_EQ(screen_index_of(4096, 0), 8);
    EXPECT_EQ(screen_index_of(0, 4096), 1);
    EXPECT_EQ(screen_index_of(8192, 4096), 17);
    EXPECT_EQ(screen_index_of(-1, 5000), 0);
    EXPECT_EQ(screen_index_of(5000, -1), 0);
}
