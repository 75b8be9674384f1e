// Runs the built program: headless with a script, twice at once, as a web server, and under a
// virtual X display when one can be had.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "image.h"
#include "test_support.h"

namespace {

std::string program_path() {
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return "";
    std::string path(buffer, size_t(length));
    return path.substr(0, path.rfind('/')) + "/zanthe";
}

bool program_in_path(const char* name) {
    const char* path = getenv("PATH");
    std::string folders = path ? path : "";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A child process with its output in files of the folder.
struct CHILD {
    pid_t pid = -1;
    std::string out_path;
    std::string err_path;
    std::string out() const { return zb_test::read_file_bytes(out_path); }
    std::string err() const { return zb_test::read_file_bytes(err_path); }
    // The exit code, or 128 + the signal.
    int wait() {
        int status = 0;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

CHILD start(const std::string& folder, const std::vector<std::string>& arguments, const char* label,
            const std::vector<std::string>& environment = {}) {
    CHILD child;
    child.out_path = folder + "/" + label + ".out";
    child.err_path = folder + "/" + label + ".err";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        int out = open(child.out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(child.err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        for (const std::string& setting : environment)
            putenv(strdup(setting.c_str()));
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    child.pid = pid;
    return child;
}

int run(const std::string& folder, const std::vector<std::string>& arguments, const char* label,
        CHILD* finished = nullptr, const std::vector<std::string>& environment = {}) {
    CHILD child = start(folder, arguments, label, environment);
    int code = child.wait();
    if (finished) *finished = child;
    return code;
}

// Waits until the child's standard output holds `text` (or it ends, or 20 s pass).
bool wait_for_output(CHILD& child, const char* text) {
    for (int i = 0; i < 400; ++i) {
        if (child.out().find(text) != std::string::npos) return true;
        int status = 0;
        if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
            child.pid = -1;
            return child.out().find(text) != std::string::npos;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool load_png(const std::string& path, IMAGE& image) {
    std::string bytes = zb_test::read_file_bytes(path);
    return !bytes.empty() && image.decode_png(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool same_pixels(const IMAGE& a, const IMAGE& b) {
    return a.width == b.width && a.height == b.height &&
           memcmp(a.pixels, b.pixels, size_t(a.width) * size_t(a.height) * 4u) == 0;
}

// One HTTP GET to 127.0.0.1; the body, empty on failure.
std::string http_get(uint16_t port, const std::string& path) {
    int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        if (send(connection, request.data(), request.size(), 0) == ssize_t(request.size())) {
            char buffer[65536];
            ssize_t got = 0;
            while ((got = recv(connection, buffer, sizeof(buffer), 0)) > 0)
                reply.append(buffer, size_t(got));
        }
    }
    close(connection);
    size_t body = reply.find("\r\n\r\n");
    return body == std::string::npos ? "" : reply.substr(body + 4);
}

} // namespace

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

TEST(ZantheRun, headless_run_without_a_script_ends_after_one_idle_second) {
    std::string folder = zb_test::make_temp_folder("run");
    CHILD child;
    EXPECT_EQ(run(folder,
                  {program_path(), "--headless", "--snap-at-exit=end.png", "--sound-capture", "run.wav"},
                  "idle", &child),
              0)
        << child.err();
    IMAGE end;
    ASSERT_TRUE(load_png(folder + "/end.png", end));
    EXPECT_EQ(end.width, 1280);
    EXPECT_EQ(end.height, 800);
    // The sound capture follows the virtual clock: 50 frames of 20 ms, 44,100 stereo 16-bit
    // samples a second, after the 44-byte header.
    EXPECT_EQ(zb_test::read_file_bytes(folder + "/run.wav").size(), 44u + 44100u * 4u);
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

TEST(ZantheRun, second_copy_ends_while_the_first_runs) {
    std::string folder = zb_test::make_temp_folder("run");
    // A web server run goes on until it is told to stop, holding the lock all the while.
    CHILD first = start(folder, {program_path(), "--headless", "web_server_mode", "--http-port=0"}, "first");
    ASSERT_TRUE(wait_for_output(first, "Remote view at")) << first.err();
    CHILD second;
    EXPECT_EQ(run(folder, {program_path(), "--headless"}, "second", &second), 1);
    EXPECT_NE(second.err().find("Zanthe Baseball is already running..."), std::string::npos) << second.err();
    kill(first.pid, SIGTERM);
    EXPECT_EQ(first.wait(), 0) << first.err();
    // With the first gone, a new copy runs.
    EXPECT_EQ(run(folder, {program_path(), "--headless"}, "third"), 0);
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

    // A click on the start page's button (centred, just below the middle) is counted on screen.
    EXPECT_NE(http_get(port, "/index.html?400,330").find("ISMap"), std::string::npos);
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
