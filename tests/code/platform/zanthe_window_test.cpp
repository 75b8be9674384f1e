// The built program in a real window on a virtual X display of the test's own: quick clicks
// are all seen, and the first window fits into what the desktop's panels leave free.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "image.h"
#include "program_runner.h"
#include "test_support.h"

using namespace program_runner;

namespace {

// An Xvfb server on a display number nobody uses, ended with the test.
class VIRTUAL_DISPLAY {
public:
    VIRTUAL_DISPLAY(const std::string& folder, const char* screen) {
        if (!program_in_path("Xvfb")) {
            why_not = "Xvfb is not installed";
            return;
        }
        for (int number = 140; number < 240 && name.empty(); ++number) {
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            if (access(socket.c_str(), F_OK) == 0 || access(lock.c_str(), F_OK) == 0) continue;
            // -noreset: the root window's properties must outlive the helper that sets them.
            server = start(folder,
                           {"Xvfb", ":" + std::to_string(number), "-screen", "0", screen, "-nolisten", "tcp",
                            "-noreset"},
                           "xvfb");
            for (int i = 0; i < 200 && access(socket.c_str(), F_OK) != 0 && server_alive(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (access(socket.c_str(), F_OK) == 0 && server_alive()) {
                name = ":" + std::to_string(number);
            } else {
                stop();
            }
        }
        if (name.empty()) why_not = "no virtual display could be started";
    }
    ~VIRTUAL_DISPLAY() { stop(); }
    bool ready() const { return !name.empty(); }
    // The environment of a program that uses this display.
    std::vector<std::string> environment() const {
        // Libraries the display stack loads keep some memory to the end; that is not ours.
        return {"DISPLAY=" + name, "WAYLAND_DISPLAY", "ASAN_OPTIONS=detect_leaks=0"};
    }

    std::string name;
    std::string why_not;

private:
    CHILD server;
    bool server_alive() {
        int status = 0;
        return server.pid > 0 && waitpid(server.pid, &status, WNOHANG) == 0;
    }
    void stop() {
        if (server.pid > 0) {
            kill(server.pid, SIGTERM);
            server.wait_at_most(10);
        }
    }
};

// Runs a helper program on the display; true when it ends with 0.
bool on_display(const VIRTUAL_DISPLAY& display, const std::string& folder,
                const std::vector<std::string>& arguments, std::string* output = nullptr) {
    CHILD child = start(folder, arguments, "helper", display.environment());
    bool ok = child.wait_at_most(60) == 0;
    if (output) *output = child.out();
    return ok;
}

// Rows y0..y1 of two pictures of one size hold the same pixels.
bool same_rows(const IMAGE& a, const IMAGE& b, int32_t y0, int32_t y1) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = 0; x < a.width; ++x) {
            uint32_t pa = 0, pb = 0;
            a.get_pixel(x, y, pa);
            b.get_pixel(x, y, pb);
            if ((pa & 0xFFFFFF) != (pb & 0xFFFFFF)) return false;
        }
    return true;
}

// Waits (bounded) until the window shows the start page at rest: its orange "Start" button
// below the middle (the loading screen before it shows the program's name and nothing there),
// and two looks a moment apart alike (the page has finished sliding in).
bool wait_for_start_page(const VIRTUAL_DISPLAY& display, const std::string& folder,
                         const std::string& window) {
    std::string before;
    for (int i = 0; i < 240; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (!on_display(display, folder, {"import", "-window", window, folder + "/look.png"})) continue;
        std::string now = zb_test::read_file_bytes(folder + "/look.png");
        IMAGE look;
        uint32_t colour = 0;
        if (!load_png(folder + "/look.png", look) ||
            !look.get_pixel(look.width / 2 - 60, look.height / 2 + 15, colour))
            continue;
        bool button = ((colour >> 16) & 255) >= 0xE0 && ((colour >> 8) & 255) >= 0x90 &&
                      ((colour >> 8) & 255) < 0xE8 && (colour & 255) < 0xB0;
        if (button && now == before) return true;
        before = button ? now : std::string();
    }
    return false;
}

} // namespace

TEST(ZantheWindow, quick_clicks_on_the_start_button_are_all_seen) {
    if (!program_in_path("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    if (!program_in_path("import")) GTEST_SKIP() << "ImageMagick's import is not installed";
    std::string folder = zb_test::make_temp_folder("window");
    VIRTUAL_DISPLAY display(folder, "1280x800x24");
    if (!display.ready()) GTEST_SKIP() << display.why_not;

    CHILD program =
        start(folder, {program_path(), "--snap-at-exit=clicked.png"}, "program", display.environment());
    std::string window;
    ASSERT_TRUE(
        on_display(display, folder, {"xdotool", "search", "--sync", "--name", "Zanthe Baseball"}, &window))
        << program.err();
    window = window.substr(0, window.find('\n'));
    // The loading screen stays a second or more; the start page then slides in.
    ASSERT_TRUE(wait_for_start_page(display, folder, window)) << program.err();
    // The window carries the program's icon (the skin's baseball), as the desktop entry does.
    if (program_in_path("xprop")) {
        std::string icon;
        EXPECT_TRUE(on_display(display, folder, {"xprop", "-id", window, "_NET_WM_ICON"}, &icon));
        EXPECT_EQ(icon.rfind("_NET_WM_ICON(CARDINAL) = \tIcon (64 x 64):", 0), 0u) << icon.substr(0, 80);
    }
    // The button is centred just below the middle of the 1280 x 800 window. Each click is a
    // press and a release sent at once, as quick clickers and touchpads give them.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(on_display(display, folder,
                               {"xdotool", "mousemove", "--window", window, "640", "430", "click", "1"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(program.pid, SIGTERM);
    ASSERT_EQ(program.wait_at_most(60), 0) << program.err();

    // The same ten clicks from a headless script, each pressed and released in one frame.
    std::string script = "wait 200\nmove 640 430\nwait 1\n";
    for (int i = 0; i < 10; ++i)
        script += "down left\nup left\nwait 10\n";
    script += "wait 50\nsnap counted.png\nquit\n";
    ASSERT_TRUE(zb_test::write_file_bytes(folder + "/ten.txt", script));
    CHILD reference;
    ASSERT_EQ(
        run(folder, {program_path(), "--headless=1280x800", "--script", "ten.txt"}, "reference", &reference),
        0)
        << reference.err();

    IMAGE clicked, counted;
    ASSERT_TRUE(load_png(folder + "/clicked.png", clicked)) << folder;
    ASSERT_TRUE(load_png(folder + "/counted.png", counted));
    ASSERT_EQ(clicked.width, 1280);
    ASSERT_EQ(clicked.height, 800);
    // The label under the button says how many clicks it counted.
    EXPECT_TRUE(same_rows(clicked, counted, 800 / 2 + 70, 800 / 2 + 100)) << "not every click was counted";
}

TEST(ZantheWindow, the_first_window_fits_into_the_work_area) {
    if (!program_in_path("xprop")) GTEST_SKIP() << "xprop is not installed";
    std::string folder = zb_test::make_temp_folder("window");
    VIRTUAL_DISPLAY display(folder, "1366x768x24");
    if (!display.ready()) GTEST_SKIP() << display.why_not;
    // A panel of 40 pixels at the bottom of a 1366 x 768 screen, as a desktop announces it.
    ASSERT_TRUE(on_display(
        display, folder,
        {"xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", "0, 0, 1366, 728"}));
    CHILD program;
    ASSERT_EQ(run(folder, {program_path(), "--exit-after=30", "--snap-at-exit=fit.png"}, "program", &program,
                  display.environment()),
              0)
        << program.err();
    IMAGE shown;
    ASSERT_TRUE(load_png(folder + "/fit.png", shown));
    EXPECT_EQ(shown.width, 1366);
    EXPECT_EQ(shown.height, 728) << "the window's bottom would be under the panel";
}
