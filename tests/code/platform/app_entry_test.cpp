#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_entry.h"
#include "test_support.h"

namespace {

std::string bytes_of(const std::vector<uint8_t>& data) {
    return std::string(data.begin(), data.end());
}

// A "program" of some bytes with `payload` appended in the documented form.
std::string packaged(const std::string& program, const std::string& payload) {
    std::vector<uint8_t> trailer =
        make_appended_data_trailer(reinterpret_cast<const uint8_t*>(payload.data()), payload.size());
    return program + payload + bytes_of(trailer);
}

} // namespace

TEST(AppendedData, is_found_after_the_program_and_read_back_whole) {
    std::string path = zb_test::make_temp_folder("app") + "/program";
    ASSERT_TRUE(zb_test::write_file_bytes(path, packaged("\x7f"
                                                         "ELF program bytes",
                                                         "package contents")));
    APPENDED_DATA data;
    ASSERT_TRUE(find_appended_data(path.c_str(), data));
    EXPECT_TRUE(data.present);
    EXPECT_EQ(data.offset, 18);
    EXPECT_EQ(data.length, 16);
    std::vector<uint8_t> payload;
    ASSERT_TRUE(read_appended_data(path.c_str(), payload));
    EXPECT_EQ(bytes_of(payload), "package contents");

    // The trailer's layout is fixed: magic, version 1, CRC, length, little-endian.
    std::string file = zb_test::read_file_bytes(path);
    std::string trailer = file.substr(file.size() - APPENDED_DATA_TRAILER_SIZE);
    EXPECT_EQ(trailer.substr(0, 8), "ZBAPPEND");
    EXPECT_EQ(trailer.substr(8, 4), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(trailer.substr(16, 8), std::string("\x10\x00\x00\x00\x00\x00\x00\x00", 8));
}

TEST(AppendedData, an_empty_payload_is_still_a_package) {
    std::string path = zb_test::make_temp_folder("app") + "/program";
    ASSERT_TRUE(zb_test::write_file_bytes(path, packaged("program", "")));
    APPENDED_DATA data;
    ASSERT_TRUE(find_appended_data(path.c_str(), data));
    EXPECT_EQ(data.length, 0);
    std::vector<uint8_t> payload;
    EXPECT_TRUE(read_appended_data(path.c_str(), payload));
    EXPECT_TRUE(payload.empty());
}

TEST(AppendedData, is_none_without_a_sound_trailer) {
    std::string folder = zb_test::make_temp_folder("app");
    std::string good = packaged("program", "payload");
    struct CASE {
        const char* label;
        std::string bytes;
    };
    std::string wrong_version = good;
    wrong_version[wrong_version.size() - 16] = 2;
    std::string too_long = good;
    too_long[too_long.size() - 8] = 100; // claims more bytes than the file holds
    std::string huge = good;
    huge[huge.size() - 1] = char(0x80); // a length near 2^63
    const CASE cases[] = {
        {"plain program", "just a program without anything appended"},
        {"shorter than a trailer", "ZBAPPEND"},
        {"empty file", ""},
        {"wrong version", wrong_version},
        {"length beyond the file", too_long},
        {"huge length", huge},
    };
    for (const CASE& c : cases) {
        std::string path = folder + "/program";
        ASSERT_TRUE(zb_test::write_file_bytes(path, c.bytes));
        APPENDED_DATA data;
        data.present = true;
        EXPECT_FALSE(find_appended_data(path.c_str(), data)) << c.label;
        EXPECT_FALSE(data.present) << c.label;
    }
    APPENDED_DATA data;
    EXPECT_FALSE(find_appended_data((folder + "/missing").c_str(), data));
    EXPECT_FALSE(find_appended_data(nullptr, data));
}

TEST(AppendedData, a_damaged_payload_is_refused) {
    std::string path = zb_test::make_temp_folder("app") + "/program";
    std::string file = packaged("program", "payload");
    file[8] = 'P'; // inside the payload
    ASSERT_TRUE(zb_test::write_file_bytes(path, file));
    APPENDED_DATA data;
    EXPECT_TRUE(find_appended_data(path.c_str(), data)); // the trailer itself is sound
    std::vector<uint8_t> payload;
    EXPECT_FALSE(read_appended_data(path.c_str(), payload));
    EXPECT_TRUE(payload.empty());
}

TEST(ProgramArguments, file_lines_come_after_the_program_and_before_the_command_line) {
    std::string path = zb_test::make_temp_folder("args") + "/qelm_args.txt";
    ASSERT_TRUE(zb_test::write_file_bytes(path, "  tracemode \r\n\r\n\tpath_user_data=/home/x y\nnosound"));
    char program[] = "/opt/zanthe/zanthe";
    char first[] = "web_server_mode";
    char accented[] = "name=Jos\xC3\xA9"; // UTF-8 on the command line
    char* argv[] = {program, first, accented, nullptr};
    std::vector<std::string> arguments = gather_program_arguments(3, argv, path.c_str());
    std::vector<std::string> expected = {"/opt/zanthe/zanthe",       "tracemode",
                                         "path_user_data=/home/x y", "nosound",
                                         "web_server_mode",          "name=Jos\xE9"};
    EXPECT_EQ(arguments, expected);

    // Without the file only the command line counts.
    arguments = gather_program_arguments(2, argv, (path + ".missing").c_str());
    EXPECT_EQ(arguments, (std::vector<std::string>{"/opt/zanthe/zanthe", "web_server_mode"}));
}

TEST(PlatformOptions, are_taken_out_and_the_rest_stays_in_order) {
    std::vector<std::string> arguments = {"zanthe",
                                          "nosound",
                                          "--headless=800x600",
                                          "--script",
                                          "run.txt",
                                          "--qelm-version-continue",
                                          "web_server_mode",
                                          "--exit-after=5",
                                          "--snap-at-exit=end.png",
                                          "--qelm-showdebug=HTTP",
                                          "-"};
    PLATFORM_OPTIONS options;
    ASSERT_TRUE(take_platform_options(arguments, options)) << options.error;
    EXPECT_EQ(arguments, (std::vector<std::string>{"zanthe", "nosound", "web_server_mode", "-"}));
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.headless_width, 800);
    EXPECT_EQ(options.headless_height, 600);
    EXPECT_EQ(options.script_path, "run.txt");
    EXPECT_EQ(options.snap_at_exit_path, "end.png");
    EXPECT_EQ(options.exit_after_frames, 5);
    EXPECT_TRUE(options.show_version);
    EXPECT_TRUE(options.continue_after);
    EXPECT_EQ(options.show_debug, std::vector<std::string>{"HTTP"});
}

TEST(PlatformOptions, reporting_options_end_the_run_and_bad_ones_are_named) {
    struct CASE {
        std::vector<std::string> arguments;
        bool ok;
        bool continue_after;
        const char* error;
    };
    const CASE cases[] = {
        {{"zanthe", "--qelm"}, true, false, ""},
        {{"zanthe", "--qelm-version"}, true, false, ""},
        {{"zanthe", "--qelm-info"}, true, false, ""},
        {{"zanthe", "--qelm-info-continue"}, true, true, ""},
        {{"zanthe", "--qelm-varsz"}, true, false, ""},
        {{"zanthe", "--qelm-listdebug"}, true, false, ""},
        {{"zanthe", "--headless"}, true, true, ""},
        {{"zanthe", "--headless=wide"}, false, true, "--headless=WxH needs a size such as 1280x800"},
        {{"zanthe", "--headless=0x600"}, false, true, "--headless=WxH needs a size such as 1280x800"},
        {{"zanthe", "--script"}, false, true, "--script needs a file name"},
        {{"zanthe", "--script="}, false, true, "--script needs a file name"},
        {{"zanthe", "--exit-after=0"}, false, true, "--exit-after=N needs a number of frames"},
        {{"zanthe", "--help"}, true, false, ""},
        {{"zanthe", "-h"}, true, false, ""},
        {{"zanthe", "--version"}, true, false, ""},
        {{"zanthe", "--headles"},
         false,
         true,
         "unknown option '--headles' (zanthe --help lists the options)"},
        {{"zanthe", "-q"}, false, true, "unknown option '-q' (zanthe --help lists the options)"},
    };
    for (const CASE& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        PLATFORM_OPTIONS options;
        EXPECT_EQ(take_platform_options(arguments, options), c.ok) << c.arguments[1];
        EXPECT_EQ(options.continue_after, c.continue_after) << c.arguments[1];
        EXPECT_EQ(options.error, c.error) << c.arguments[1];
    }
    // The program path is never an option, whatever it is called.
    std::vector<std::string> arguments = {"--headless"};
    PLATFORM_OPTIONS options;
    ASSERT_TRUE(take_platform_options(arguments, options));
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(arguments.size(), 1u);
}
