// Runs the built program: headless with a script, twice at once, as a web server, and under a
// virtual X display when one can be had.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "image.h"
#include "program_runner.h"
#include "system_integration.h"
#include "test_support.h"

using namespace program_runner;

TEST(ZantheRun, headless_script_snaps_frames_that_follow_the_input) {
    std::string folder = zb_test::make_temp_folder("run");
    // The start page centres a "Start" button 40 pixels high just below the middle; each click
    // counts in the label under it.
    // The loading screen runs the rest of the start-up and stays until the clock's next second;
    // the first page then comes in with a transition: let both finish first.
    zb_test::write_file_bytes(folder + "/input.txt", "wait 100\n"
                                                     "snap start.png\n"
                                                     "wait 5\n"
                                                     "snap still.png\n"
                                                     "move 512 404\n"
                                                     "wait 1\n"
                                                     "snap hover.png\n"
                                                     "down left\n"
                                                     "snap pressed.png\n"
                                                     "up left\n"
                                                     "wait 1\n"
                                                     "snap clicked.png\n"
                                                     "move 10 10\n"
                                                     "down left\n"
                                                     "up left\n"
                                                     "wait 1\n"
                                                     "snap outside.png\n"
                                                     "quit\n");
    CHILD child;
    int code =
        run(folder, {program_path(), "--headless=1024x768", "--script", "input.txt"}, "script", &child);
    ASSERT_EQ(code, 0) << child.err();

    IMAGE start, still, hover, pressed, clicked, outside;
    ASSERT_TRUE(load_png(folder + "/start.png", start));
    ASSERT_TRUE(load_png(folder + "/still.png", still));
    ASSERT_TRUE(load_png(folder + "/hover.png", hover));
    ASSERT_TRUE(load_png(folder + "/pressed.png", pressed));
    ASSERT_TRUE(load_png(folder + "/clicked.png", clicked));
    ASSERT_TRUE(load_png(folder + "/outside.png", outside));
    EXPECT_EQ(start.width, 1024);
    EXPECT_EQ(start.height, 768);
    EXPECT_TRUE(same_pixels(start, still)) << "no input, no change";
    EXPECT_FALSE(same_pixels(still, hover)) << "the button lights up under the mouse";
    EXPECT_FALSE(same_pixels(hover, pressed)) << "and shows the press";
    // The label under the button (rows 454..484) counts clicks on the button only.
    auto label_differs = [](const IMAGE& a, const IMAGE& b) {
        for (int32_t y = 454; y <= 484; ++y)
            for (int32_t x = 0; x < 1024; ++x) {
                uint32_t pa = 0, pb = 0;
                a.get_pixel(x, y, pa);
                b.get_pixel(x, y, pb);
                if (pa != pb) return true;
            }
        return false;
    };
    EXPECT_TRUE(label_differs(still, clicked)) << "the click is counted";
    EXPECT_FALSE(label_differs(clicked, outside)) << "a click beside the button is not";
}

TEST(ZantheRun, a_run_without_a_script_ends_at_exit_after_and_shows_the_first_page) {
    std::string folder = zb_test::make_temp_folder("run");
    // The settled start page, as a script sees it.
    zb_test::write_file_bytes(folder + "/settle.txt", "wait 150\nsnap page.png\nquit\n");
    CHILD child;
    ASSERT_EQ(run(folder, {program_path(), "--headless", "--script", "settle.txt"}, "settle", &child), 0)
        << child.err();
    // No script: no idle end; the run lasts the 150 frames asked for.
    ASSERT_EQ(run(folder,
                  {program_path(), "--headless", "--exit-after=150", "--snap-at-exit=end.png",
                   "--sound-capture", "run.wav"},
                  "plain", &child),
              0)
        << child.err();
    IMAGE page, end;
    ASSERT_TRUE(load_png(folder + "/page.png", page));
    ASSERT_TRUE(load_png(folder + "/end.png", end));
    EXPECT_EQ(end.width, 1280);
    EXPECT_EQ(end.height, 800);
    EXPECT_TRUE(same_pixels(page, end)) << "the run ended on the start page, not the loading screen";
    // The sound capture follows the virtual clock: 150 frames of 20 ms, 44,100 stereo 16-bit
    // samples a second, after the 44-byte header.
    EXPECT_EQ(zb_test::read_file_bytes(folder + "/run.wav").size(), 44u + 44100u * 4u * 3u);
}

TEST(ZantheRun, a_finished_script_ends_the_run_only_after_the_first_page_is_up) {
    std::string folder = zb_test::make_temp_folder("run");
    zb_test::write_file_bytes(folder + "/settle.txt", "wait 150\nsnap page.png\nquit\n");
    zb_test::write_file_bytes(folder + "/short.txt", "wait 1\n");
    CHILD child;
    ASSERT_EQ(run(folder, {program_path(), "--headless", "--script", "settle.txt"}, "settle", &child), 0)
        << child.err();
    ASSERT_EQ(run(folder, {program_path(), "--headless", "--script", "short.txt", "--snap-at-exit=end.png"},
                  "short", &child),
              0)
        << child.err();
    IMAGE page, end;
    ASSERT_TRUE(load_png(folder + "/page.png", page));
    ASSERT_TRUE(load_png(folder + "/end.png", end));
    EXPECT_TRUE(same_pixels(page, end)) << "the idle second counts from the first page";
}

TEST(ZantheRun, a_headless_size_is_the_size_asked_for) {
    std::string folder = zb_test::make_temp_folder("run");
    for (const char* size : {"1920x1080", "640x480"}) {
        CHILD child;
        std::string shot = std::string(size) + ".png";
        ASSERT_EQ(run(folder,
                      {program_path(), std::string("--headless=") + size, "--exit-after=3",
                       "--snap-at-exit=" + shot},
                      size, &child),
                  0)
            << child.err();
        IMAGE frame;
        ASSERT_TRUE(load_png(folder + "/" + shot, frame)) << size;
        EXPECT_EQ(std::to_string(frame.width) + "x" + std::to_string(frame.height), size);
    }
}

TEST(ZantheRun, bad_script_or_option_ends_before_the_window) {
    std::string folder = zb_test::make_temp_folder("run");
    zb_test::write_file_bytes(folder + "/bad.txt", "move 1 2\njump\n");
    CHILD child;
    EXPECT_EQ(run(folder, {program_path(), "--headless", "--script", "bad.txt"}, "bad", &child), 2);
    EXPECT_NE(child.err().find("bad.txt:2: unknown command 'jump'"), std::string::npos) << child.err();
    EXPECT_EQ(run(folder, {program_path(), "--headless=big"}, "option", &child), 2);
    EXPECT_NE(child.err().find("--headless=WxH"), std::string::npos);
    EXPECT_EQ(run(folder, {program_path(), "--sound-capture=x.wav"}, "capture", &child), 2);
    EXPECT_NE(child.err().find("it needs --headless"), std::string::npos);
    EXPECT_EQ(run(folder, {program_path(), "--qelm-version"}, "version", &child), 0);
    EXPECT_NE(child.out().find("QELM platform"), std::string::npos);
}

TEST(ZantheRun, help_and_version_answer_and_an_unknown_option_is_named) {
    std::string folder = zb_test::make_temp_folder("run");
    struct CASE {
        const char* argument;
        int code;
        const char* out;
        const char* err;
    };
    const CASE cases[] = {
        {"--help", 0, "usage: zanthe", ""},         {"-h", 0, "--headless[=WxH]", ""},
        {"--version", 0, "Zanthe Baseball 16", ""}, {"--headles", 2, "", "unknown option '--headles'"},
        {"-x", 2, "", "unknown option '-x'"},
    };
    for (const CASE& c : cases) {
        CHILD child;
        // Each of these ends before any window: no display is needed, and no run starts.
        EXPECT_EQ(run(folder, {program_path(), c.argument}, "option", &child, {"DISPLAY", "WAYLAND_DISPLAY"}),
                  c.code)
            << c.argument << ": " << child.err();
        EXPECT_NE(child.out().find(c.out), std::string::npos) << c.argument << ": " << child.out();
        EXPECT_NE(child.err().find(c.err), std::string::npos) << c.argument << ": " << child.err();
        if (c.code == 0) {
            EXPECT_EQ(child.err(), "") << c.argument;
        }
    }
}

TEST(ZantheRun, without_a_display_it_says_so_and_ends_at_once) {
    std::string folder = zb_test::make_temp_folder("run");
    // A display number nobody serves.
    int unserved = 90;
    while (unserved < 200 && access(("/tmp/.X11-unix/X" + std::to_string(unserved)).c_str(), F_OK) == 0)
        ++unserved;
    // Libraries the display stack loads keep some memory to the end; that is not ours to mend.
    const std::vector<std::vector<std::string>> environments = {
        {"DISPLAY", "WAYLAND_DISPLAY", "ASAN_OPTIONS=detect_leaks=0"},
        {"DISPLAY=:" + std::to_string(unserved), "WAYLAND_DISPLAY", "ASAN_OPTIONS=detect_leaks=0"},
        {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"},
    };
    for (const auto& environment : environments) {
        CHILD child = start(folder, {program_path()}, "nodisplay", environment);
        // A bound for a loaded machine; the run ends well within a second.
        EXPECT_EQ(child.wait_at_most(30), 1) << environment[0] << ": " << child.err();
        EXPECT_NE(child.err().find("No display found; use --headless ("), std::string::npos)
            << environment[0] << ": " << child.err();
    }
    // The lock was never taken: a headless run goes ahead.
    EXPECT_EQ(run(folder, {program_path(), "--headless", "--exit-after=3"}, "headless"), 0);
}

TEST(ZantheRun, a_second_copy_brings_the_first_forward_and_ends_quietly) {
    std::string folder = zb_test::make_temp_folder("run");
    // A run without a script goes on until it is told to stop, holding the lock all the while.
    CHILD first = start(folder, {program_path(), "--headless"}, "first");
    std::string lock = single_instance_lock_path();
    std::string request = raise_request_path();
    ASSERT_FALSE(request.empty());
    auto lock_held = [&] { return zb_test::read_file_bytes(lock) == std::to_string(first.pid) + "\n"; };
    for (int i = 0; i < 400 && !lock_held(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(lock_held()) << first.err();
    CHILD second;
    EXPECT_EQ(run(folder, {program_path(), "--headless"}, "second", &second), 0);
    EXPECT_EQ(second.err(), "");
    EXPECT_NE(second.out().find("already running"), std::string::npos) << second.out();
    // The first copy took the request (and raised its window).
    bool taken = false;
    for (int i = 0; i < 400 && !taken; ++i) {
        taken = access(request.c_str(), F_OK) != 0;
        if (!taken) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(taken) << "the request file is still there";
    kill(first.pid, SIGTERM);
    EXPECT_EQ(first.wait_at_most(60), 0) << first.err();
    // With the first gone, a new copy runs.
    EXPECT_EQ(run(folder, {program_path(), "--headless", "--exit-after=3"}, "third"), 0);
}

TEST(ZantheRun, a_lock_that_cannot_be_made_is_not_reported_as_a_second_copy) {
    std::string folder = zb_test::make_temp_folder("run");
    // A lock folder that others may write to is refused, so no lock can be taken there.
    std::string root = folder + "/open_root";
    ASSERT_EQ(mkdir(root.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((root + "/run").c_str(), 0777), 0);
    ASSERT_EQ(chmod((root + "/run").c_str(), 0777), 0);
    CHILD child;
    EXPECT_EQ(run(folder, {program_path(), "--headless", "--exit-after=5"}, "open", &child,
                  {"ZANTHE_ROOT=" + root}),
              1);
    EXPECT_EQ(child.err().find("already running"), std::string::npos) << child.err();
    EXPECT_NE(child.err().find("cannot create its lock file"), std::string::npos) << child.err();
    // A root that does not exist yet is made, and the program runs.
    EXPECT_EQ(run(folder, {program_path(), "--headless", "--exit-after=5"}, "fresh", nullptr,
                  {"ZANTHE_ROOT=" + folder + "/fresh_root"}),
              0);
}

TEST(ZantheRun, without_a_private_temporary_folder_it_does_not_start) {
    std::string folder = zb_test::make_temp_folder("run");
    // The user's own places, as without ZANTHE_ROOT, and a temporary folder that does not exist.
    std::vector<std::string> environment = {"ZANTHE_ROOT",
                                            "HOME=" + folder,
                                            "XDG_DATA_HOME=" + folder + "/share",
                                            "XDG_CONFIG_HOME=" + folder + "/config",
                                            "XDG_CACHE_HOME=" + folder + "/cache",
                                            "XDG_RUNTIME_DIR=" + folder,
                                            "TMPDIR=" + folder + "/missing"};
    CHILD child;
    EXPECT_EQ(run(folder, {program_path(), "--headless", "--exit-after=3"}, "notemp", &child, environment),
              1);
    EXPECT_NE(child.err().find("Zanthe Baseball cannot start: cannot make a private folder in " + folder +
                               "/missing: No such file or directory"),
              std::string::npos)
        << child.err();
}

TEST(ZantheRun, web_server_mode_serves_the_screen_and_takes_clicks) {
    std::string folder = zb_test::make_temp_folder("run");
    CHILD server =
        start(folder, {program_path(), "--headless=800x600", "web_server_mode", "--http-port=0"}, "web");
    ASSERT_TRUE(wait_for_output(server, "Remote view at")) << server.err();
    std::string line = server.out();
    uint16_t port = uint16_t(atoi(line.c_str() + line.find("127.0.0.1:") + 10));
    ASSERT_GT(port, 0);

    std::string page = http_get(port, "/index.html");
    EXPECT_NE(page.find("ISMap"), std::string::npos) << page;
    // The start page slides in first; wait until the screen holds still.
    std::string before = http_get(port, "/screen.jpg");
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::string now = http_get(port, "/screen.jpg");
        if (now == before) break;
        before = now;
    }
    IMAGE shown;
    ASSERT_TRUE(shown.decode_jpeg(reinterpret_cast<const uint8_t*>(before.data()), before.size()));
    EXPECT_EQ(shown.width, 800);
    EXPECT_EQ(shown.height, 600);

    EXPECT_NE(http_reply(port, "/screen.jpg").find("\r\nContent-Type: image/jpeg\r\n"), std::string::npos);
    // The page fetches new pictures by itself.
    EXPECT_NE(page.find("setTimeout"), std::string::npos) << page;

    // A click on the start page's button (centred, just below the middle) is counted on screen,
    // and the answer sends the browser back to the address without the click.
    std::string click = http_reply(port, "/index.html?400,330");
    EXPECT_EQ(click.substr(0, 13), "HTTP/1.0 303 ") << click;
    EXPECT_NE(click.find("\r\nLocation: /index.html\r\n"), std::string::npos) << click;
    // The click is pressed in one frame and released in the next; give the frames time.
    std::string after;
    for (int i = 0; i < 100 && (after.empty() || after == before); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        after = http_get(port, "/screen.jpg");
    }
    EXPECT_NE(after, before) << "the click reached the button";
    kill(server.pid, SIGTERM);
    EXPECT_EQ(server.wait(), 0) << server.err();
}

TEST(ZantheRun, web_server_mode_on_a_taken_port_names_it_and_fails) {
    std::string folder = zb_test::make_temp_folder("run");
    int taken = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(taken, 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::string port = std::to_string(ntohs(address.sin_port));
    CHILD child =
        start(folder, {program_path(), "--headless", "web_server_mode", "--http-port=" + port}, "taken");
    EXPECT_EQ(child.wait_at_most(60), 1) << child.err();
    EXPECT_NE(child.err().find("127.0.0.1:" + port + ": Address already in use"), std::string::npos)
        << child.err();
    close(taken);
}

TEST(ZantheRun, real_window_opens_and_presents_under_a_virtual_display) {
    if (!program_in_path("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    std::string folder = zb_test::make_temp_folder("run");
    // Libraries the display stack loads keep some memory to the end; that is not ours to mend.
    std::vector<std::string> environment = {"ASAN_OPTIONS=detect_leaks=0"};
    struct CASE {
        const char* label;
        std::vector<std::string> extra;
    };
    const CASE cases[] = {{"opengl", {}}, {"renderer", {"do_not_use_opengl"}}};
    for (const CASE& c : cases) {
        std::string shot = std::string(c.label) + ".png";
        std::vector<std::string> arguments = {"xvfb-run",
                                              "-a",
                                              "-s",
                                              "-screen 0 1600x1000x24",
                                              program_path(),
                                              "--exit-after=30",
                                              "--snap-at-exit=" + shot};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        CHILD child;
        ASSERT_EQ(run(folder, arguments, c.label, &child, environment), 0) << c.label << ": " << child.err();
        // The picture is read back from the display, so it shows what was presented.
        IMAGE window;
        ASSERT_TRUE(load_png(folder + "/" + shot, window)) << c.label << ": " << child.err();
        EXPECT_EQ(window.width, 1440) << c.label;
        EXPECT_EQ(window.height, 900) << c.label;
        // The skin's dark backdrop behind a light title.
        auto channels_below = [](uint32_t colour, uint32_t limit) {
            return ((colour >> 16) & 255) < limit && ((colour >> 8) & 255) < limit && (colour & 255) < limit;
        };
        uint32_t corner = 0;
        ASSERT_TRUE(window.get_pixel(2, 2, corner));
        EXPECT_TRUE(channels_below(corner, 0x40)) << c.label << std::hex << ": corner " << corner;
        uint32_t title = 0;
        bool has_title_ink = false;
        for (int32_t x = 400; x < 1040 && !has_title_ink; ++x)
            if (window.get_pixel(x, 395, title) && !channels_below(title, 0xC0)) has_title_ink = true;
        EXPECT_TRUE(has_title_ink) << c.label << ": the title is drawn";
    }
}

TEST(ZantheRun, test_card_in_a_real_window_shows_what_the_software_frame_holds) {
    if (!program_in_path("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    std::string folder = zb_test::make_temp_folder("card");
    std::vector<std::string> environment = {"ASAN_OPTIONS=detect_leaks=0"};
    std::string tool = program_path();
    tool = tool.substr(0, tool.rfind('/')) + "/zbtool";
    CHILD child;
    ASSERT_EQ(run(folder,
                  {"xvfb-run", "-a", "-s", "-screen 0 1600x1000x24", tool, "testcard", "card.png", "--window",
                   "shot.png"},
                  "card", &child, environment),
              0)
        << child.err();
    IMAGE card, shot;
    ASSERT_TRUE(load_png(folder + "/card.png", card));
    ASSERT_TRUE(load_png(folder + "/shot.png", shot)) << child.err();
    ASSERT_GE(shot.width, card.width);
    ASSERT_GE(shot.height, card.height);
    int32_t differing = 0;
    for (int32_t y = 0; y < card.height; ++y)
        for (int32_t x = 0; x < card.width; ++x) {
            uint32_t a = 0, b = 0;
            card.get_pixel(x, y, a);
            shot.get_pixel(x, y, b);
            if ((a & 0xFFFFFF) != (b & 0xFFFFFF)) ++differing;
        }
    EXPECT_EQ(differing, 0) << "the window shows the card pixel for pixel";
}
