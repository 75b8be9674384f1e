#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "folder.h"
#include "system_integration.h"
#include "test_support.h"

namespace {

// A stand-in for xdg-open that writes its arguments, one a line, into a file.
std::string make_recorder(const std::string& folder) {
    std::string script = folder + "/recorder";
    std::string record = folder + "/opened.txt";
    zb_test::write_file_bytes(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" +
                                          record + "'\n");
    chmod(script.c_str(), 0700);
    return script;
}

std::string opened(const std::string& folder) {
    return zb_test::read_file_bytes(folder + "/opened.txt");
}

class Opener : public ::testing::Test {
protected:
    void SetUp() override {
        folder = zb_test::make_temp_folder("open");
        recorder = make_recorder(folder);
        shell_open_program = recorder.c_str();
    }
    void TearDown() override { shell_open_program = "xdg-open"; }
    std::string folder;
    std::string recorder;
};

} // namespace

TEST(SingleInstance, a_second_holder_is_refused_until_the_first_lets_go) {
    std::string path = single_instance_lock_path();
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.find("/run/ZANT_16_Mutex.lock"), std::string::npos) << path;
    ASSERT_TRUE(acquire_single_instance_lock());
    EXPECT_TRUE(single_instance_lock_held());
    EXPECT_TRUE(acquire_single_instance_lock()) << "the holder asking again keeps its lock";

    // Another opener of the file (as a second copy of the program would be) cannot lock it.
    int other = open(path.c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    release_single_instance_lock();
    EXPECT_FALSE(single_instance_lock_held());
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    // ... and while it holds the lock, this process is the second copy.
    EXPECT_FALSE(acquire_single_instance_lock());
    close(other);
    EXPECT_TRUE(acquire_single_instance_lock());
    release_single_instance_lock();

    struct stat info {};
    ASSERT_EQ(stat(path.substr(0, path.rfind('/')).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u) << "the lock folder is private";
}

TEST(RegistryValues, are_kept_in_a_settings_file_of_the_user) {
    EXPECT_TRUE(set_registry_value("app_path", "/opt/zanthe"));
    EXPECT_TRUE(set_registry_value("user_data", "/home/u/data"));
    EXPECT_TRUE(set_registry_value("app_path", "/usr/games/zanthe"));
    std::string value;
    ASSERT_TRUE(get_registry_value("app_path", value));
    EXPECT_EQ(value, "/usr/games/zanthe");
    ASSERT_TRUE(get_registry_value("user_data", value));
    EXPECT_EQ(value, "/home/u/data");
    EXPECT_FALSE(get_registry_value("missing", value));
    EXPECT_FALSE(set_registry_value("", "x"));
    FOLDER prefs("$USERPREFS");
    EXPECT_TRUE(prefs.file_exists(REGISTRY_FILE));
}

TEST(DesktopServices, without_a_counterpart_succeed) {
    EXPECT_TRUE(set_shutdown_block_reason("Saving the game"));
    EXPECT_TRUE(set_shutdown_block_reason(nullptr));
    EXPECT_TRUE(write_game_explorer_saved_game_file("League", "/tmp/p.png", "a", "b", "c"));
    EXPECT_TRUE(add_to_windows_recent_files_list("My League.lg"));
    bool denied = true;
    EXPECT_TRUE(verify_access("/opt/zanthe/zanthe", denied));
    EXPECT_FALSE(denied);
}

TEST_F(Opener, opens_a_file_of_a_folder_and_the_folder_itself) {
    FOLDER target;
    ASSERT_TRUE(goto_absolute_path(folder.c_str(), target));
    ASSERT_TRUE(shell_open_file(target, "report \xE9t\xE9.html")); // Latin-1 name
    std::string first = opened(folder);
    EXPECT_EQ(first, folder + "/report \xC3\xA9t\xC3\xA9.html\n") << "one argument, in disk form";
    ASSERT_TRUE(shell_open_file(&target, nullptr));
    EXPECT_EQ(opened(folder), first + folder + "\n");
}

TEST_F(Opener, passes_text_as_one_argument_never_through_a_shell) {
    const char* tricky = "http://example.com/a b;touch pwned$(id)";
    ASSERT_TRUE(open_url(tricky));
    EXPECT_EQ(opened(folder), std::string(tricky) + "\n");
    EXPECT_FALSE(zb_test::read_file_bytes(folder + "/pwned").size() > 0);
}

TEST_F(Opener, network_addresses_open_only_as_web_or_mail) {
    struct CASE {
        const char* address;
        bool opens;
    };
    const CASE cases[] = {
        {"http://example.com/news", true}, {"HTTPS://example.com", true},  {"mailto:gm@example.com", true},
        {"file:///etc/passwd", false},     {"javascript:alert(1)", false}, {"/usr/bin/xterm", false},
        {"ftp://example.com", false},      {"httpx://example.com", false}, {"", false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(open_url(c.address, true), c.opens) << c.address;
    EXPECT_FALSE(open_url(nullptr, true));
    EXPECT_EQ(opened(folder), "http://example.com/news\nHTTPS://example.com\nmailto:gm@example.com\n");
    // An address the program made itself may use any form the desktop knows, and Latin-1 text
    // reaches the opener as UTF-8.
    EXPECT_TRUE(open_url("file:///tmp/r\xE9sum\xE9.html"));
    EXPECT_TRUE(open_url("--help"));
    EXPECT_NE(opened(folder).find("file:///tmp/r\xC3\xA9sum\xC3\xA9.html\n./--help\n"), std::string::npos)
        << "a target that reads as an option is not taken for one";
}

TEST_F(Opener, reports_an_opener_that_cannot_start) {
    shell_open_program = "no-such-opener-program";
    EXPECT_FALSE(open_url("https://example.com"));
    EXPECT_FALSE(shell_open_file(nullptr, nullptr));
}
