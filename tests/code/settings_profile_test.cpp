#include "settings_profile.h"

#include <gtest/gtest.h>

#include <string>

#include "folder.h"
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
    std::string name = "profile_test_" + std::to_string(counter++);
    EXPECT_TRUE(folder.enter(name.c_str(), true));
    return folder;
}

TEST(SettingsProfile, save_writes_the_exact_file) {
    FOLDER folder = fresh_folder();
    SETTINGS_PROFILE profile;
    EXPECT_FALSE(profile.set_file(folder, "export.cfg"));
    profile.header[0].assign("zb_");
    profile.add_setting(3, "Teams", 1);
    profile.add_setting(-1, "Caf\xE9 stats", 0, 3);
    ASSERT_TRUE(profile.save());
    EXPECT_EQ(zb_test::read_file_bytes(folder.file_path("export.cfg")), "-zb_\r\n"
                                                                        "-\r\n"
                                                                        "-\r\n"
                                                                        "3\t1\tTeams\r\n"
                                                                        "-1\t0\tCaf\xC3\xA9 stats\r\n");
    EXPECT_TRUE(profile.set_file(folder, "export.cfg"));
}

TEST(SettingsProfile, load_reads_headers_and_entries_in_file_order) {
    FOLDER folder = fresh_folder();
    zb_test::write_file_bytes(folder.file_path("p.cfg"), "-prefix\n"
                                                         "-\n"
                                                         "-third\n"
                                                         "-late header is ignored\n"
                                                         "\n"
                                                         "7\t1\tInclude pages for retired players\n"
                                                         "not an entry\n"
                                                         "2\t0\tTwo\n");
    SETTINGS_PROFILE profile;
    ASSERT_TRUE(profile.set_file(folder, "p.cfg"));
    ASSERT_TRUE(profile.load());
    EXPECT_STREQ(profile.header[0].c_str(), "prefix");
    EXPECT_STREQ(profile.header[1].c_str(), "");
    EXPECT_STREQ(profile.header[2].c_str(), "third");
    ASSERT_EQ(profile.get_count(), 2);
    EXPECT_STREQ(profile.get_entry(0)->get_name().c_str(), "Include pages for retired players");
    EXPECT_EQ(profile.get_entry(1)->id, 2);
    // Read entries are not registered yet: get_option ignores them, get_state does not.
    EXPECT_EQ(profile.get_state(7), 1);
    EXPECT_EQ(profile.get_option(7), 0);
    // Registering keeps the stored name and state, refreshes the links, adds the missing.
    profile.add_option(7, "New name", 0, 2, -1);
    profile.add_option(9, "Nine", 1);
    EXPECT_EQ(profile.get_option(7), 1);
    EXPECT_STREQ(profile.find(7)->name.c_str(), "Include pages for retired players");
    EXPECT_EQ(profile.find(7)->linked[0], 2);
    EXPECT_EQ(profile.find(7)->linked[2], -1);
    EXPECT_EQ(profile.get_state(9), 1);
    EXPECT_EQ(profile.get_count(), 3);

    SETTINGS_PROFILE missing;
    missing.set_file(folder, "none.cfg");
    missing.add_setting(1, "kept", 1);
    EXPECT_FALSE(missing.load());
    EXPECT_EQ(missing.get_count(), 1);
}

TEST(SettingsProfile, switching_on_switches_linked_settings_off) {
    SETTINGS_PROFILE profile;
    profile.add_setting(1, "a", 0, 2, 3);
    profile.add_setting(2, "b", 1);
    profile.add_setting(3, "c", 1);
    profile.set_state(1, 1, true); // no links
    EXPECT_EQ(profile.get_state(2), 1);
    profile.set_state(1, 0);
    profile.set_state(1, 1);
    EXPECT_EQ(profile.get_state(1), 1);
    EXPECT_EQ(profile.get_state(2), 0);
    EXPECT_EQ(profile.get_state(3), 0);
    EXPECT_EQ(profile.get_state(42), 0);
}

} // namespace
