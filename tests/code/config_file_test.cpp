#include "config_file.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "file_faults.h"
#include "folder.h"
#include "qelm_string.h"
#include "test_support.h"

namespace {

// Global folders made before the test main set ZANTHE_ROOT have fixed the folder roots
// elsewhere; find them again below this process's own root.
void use_test_root() {
    static bool done = (reset_folder_macros(), true);
    (void)done;
}

FOLDER fresh_folder() {
    use_test_root();
    static int counter = 0;
    FOLDER folder("$USERPREFS");
    std::string name = "config_test_" + std::to_string(counter++);
    EXPECT_TRUE(folder.enter(name.c_str(), true));
    return folder;
}

std::string bytes_of(const FOLDER& folder, const char* name) {
    return zb_test::read_file_bytes(folder.file_path(name));
}

const char* const sample = "# window\r\n"
                           "width\r\n"
                           "\t800\r\n"
                           "\r\n"
                           "# who\r\n"
                           "name\r\n"
                           "\tM\xC3\xBCller\r\n"
                           "empty\r\n"
                           "height\r\n"
                           "\t-600\r\n";

TEST(ConfigFile, reads_entries_and_typed_values) {
    FOLDER folder = fresh_folder();
    zb_test::write_file_bytes(folder.file_path("app.cfg"), sample);
    for (bool cached : {false, true}) {
        config_file config(&folder, "app.cfg", cached);
        char value[CONFIG_VALUE_SIZE];
        ASSERT_TRUE(config.read("name", value));
        EXPECT_STREQ(value, "M\xFCller"); // UTF-8 on disk, Latin-1 inside
        ASSERT_TRUE(config.read("empty", value));
        EXPECT_STREQ(value, "");
        EXPECT_FALSE(config.read("# window", value));
        EXPECT_FALSE(config.read("missing", value));
        EXPECT_EQ(config.last_error, CONFIG_ERROR_NO_KEY);

        int32_t width = 0;
        int16_t height = 0;
        uint8_t byte = 7;
        EXPECT_TRUE(config.read_int("width", width));
        EXPECT_EQ(width, 800);
        EXPECT_TRUE(config.read_short("height", height));
        EXPECT_EQ(height, -600);
        EXPECT_FALSE(config.read_byte("width", byte)); // out of range keeps the default
        EXPECT_FALSE(config.read_byte("name", byte));
        EXPECT_EQ(byte, 7);
        QELM_STRING text("kept");
        EXPECT_FALSE(config.read_string("missing", text));
        EXPECT_STREQ(text.c_str(), "kept");
    }
}

TEST(ConfigFile, missing_file_reads_nothing_and_write_creates_it) {
    FOLDER folder = fresh_folder();
    config_file config(&folder);
    EXPECT_STREQ(config.get_file_name(), "settings");
    char value[CONFIG_VALUE_SIZE];
    EXPECT_FALSE(config.read("a", value));
    EXPECT_EQ(config.last_error, CONFIG_ERROR_NO_FILE);
    ASSERT_TRUE(config.write("a", "1"));
    ASSERT_TRUE(config.write_int("b", -2));
    EXPECT_EQ(bytes_of(folder, "settings"), "a\r\n\t1\r\nb\r\n\t-2\r\n");
    EXPECT_FALSE(folder.file_exists("settings.tmp"));
}

TEST(ConfigFile, write_replaces_in_place_keeps_comments_and_appends_new_keys) {
    FOLDER folder = fresh_folder();
    zb_test::write_file_bytes(folder.file_path("app.cfg"), sample);
    config_file config(&folder, "app.cfg", true);
    char value[CONFIG_VALUE_SIZE];
    ASSERT_TRUE(config.read("width", value)); // fills the cache before the writes
    ASSERT_TRUE(config.write("width", "1024"));
    ASSERT_TRUE(config.write("empty", "now set"));
    ASSERT_TRUE(config.write("new_key", "line\none")); // a line break cannot start an entry
    EXPECT_FALSE(config.write("\tkey", "x"));
    EXPECT_FALSE(config.write("#comment", "x"));
    EXPECT_FALSE(config.write("", "x"));
    EXPECT_EQ(bytes_of(folder, "app.cfg"), "# window\r\n"
                                           "width\r\n"
                                           "\t1024\r\n"
                                           "\r\n"
                                           "# who\r\n"
                                           "name\r\n"
                                           "\tM\xC3\xBCller\r\n"
                                           "empty\r\n"
                                           "\tnow set\r\n"
                                           "height\r\n"
                                           "\t-600\r\n"
                                           "new_key\r\n"
                                           "\tline one\r\n");
    // The cache follows the writes.
    ASSERT_TRUE(config.read("width", value));
    EXPECT_STREQ(value, "1024");
    ASSERT_TRUE(config.read("new_key", value));
    EXPECT_STREQ(value, "line one");
}

TEST(ConfigFile, long_values_are_cut_to_the_buffer) {
    FOLDER folder = fresh_folder();
    config_file config(&folder, "long.cfg");
    std::string long_value(3000, 'v');
    ASSERT_TRUE(config.write("k", long_value.c_str()));
    char value[CONFIG_VALUE_SIZE];
    ASSERT_TRUE(config.read("k", value));
    EXPECT_EQ(std::string(value), std::string(1023, 'v'));
    char small[4];
    ASSERT_TRUE(config.read("k", small, sizeof small));
    EXPECT_STREQ(small, "vvv");
}

TEST(ConfigFile, failed_write_leaves_the_old_file_whole) {
    FOLDER folder = fresh_folder();
    zb_test::write_file_bytes(folder.file_path("app.cfg"), sample);
    // The temporary cannot be created where a folder of that name stands.
    ASSERT_EQ(mkdir(folder.file_path("app.cfg.tmp"), 0700), 0);
    config_file config(&folder, "app.cfg", true);
    EXPECT_FALSE(config.write("width", "1"));
    EXPECT_EQ(config.last_error, CONFIG_ERROR_WRITE);
    EXPECT_EQ(bytes_of(folder, "app.cfg"), sample);
    int32_t width = 0;
    EXPECT_TRUE(config.read_int("width", width));
    EXPECT_EQ(width, 800);
}

TEST(ConfigFile, write_failing_at_any_step_keeps_the_old_file) {
    FOLDER folder = fresh_folder();
    zb_test::write_file_bytes(folder.file_path("app.cfg"), sample);
    config_file config(&folder, "app.cfg");
    file_fault_reset_count();
    ASSERT_TRUE(config.write("width", "800")); // same value: the file's bytes stay the same
    const int64_t steps = file_fault_operations();
    ASSERT_GE(steps, 3); // write, flush, close, rename
    std::string before = bytes_of(folder, "app.cfg");
    for (FILE_FAULT_KIND kind : {FILE_FAULT_NO_SPACE, FILE_FAULT_IO_ERROR, FILE_FAULT_SHORT_WRITE}) {
        for (int64_t step = 1; step <= steps; ++step) {
            file_fault_arm(step, kind);
            EXPECT_FALSE(config.write("width", "1")) << "step " << step << " kind " << kind;
            file_fault_disarm();
            EXPECT_EQ(bytes_of(folder, "app.cfg"), before) << "step " << step;
            EXPECT_FALSE(folder.file_exists("app.cfg.tmp")) << "step " << step;
        }
    }
    EXPECT_TRUE(config.write("width", "1"));
}

TEST(ConfigFile, for_each_entry_walks_file_or_sorted_order) {
    FOLDER folder = fresh_folder();
    zb_test::write_file_bytes(folder.file_path("app.cfg"), sample);
    using PAIRS = std::vector<std::pair<std::string, std::string>>;
    auto collect = [](const char* key, const char* value, void* user) {
        static_cast<PAIRS*>(user)->emplace_back(key, value);
    };
    PAIRS in_file, sorted;
    config_file plain(&folder, "app.cfg", false);
    ASSERT_TRUE(plain.for_each_entry(collect, &in_file));
    EXPECT_EQ(in_file, (PAIRS{{"width", "800"}, {"name", "M\xFCller"}, {"empty", ""}, {"height", "-600"}}));
    config_file cached(&folder, "app.cfg", true);
    ASSERT_TRUE(cached.for_each_entry(collect, &sorted));
    EXPECT_EQ(sorted, (PAIRS{{"empty", ""}, {"height", "-600"}, {"name", "M\xFCller"}, {"width", "800"}}));
    config_file missing(&folder, "none.cfg");
    EXPECT_FALSE(missing.for_each_entry(collect, &sorted));
}

} // namespace
