// The local user's profile file: its exact size, a faithful round trip, and files that are
// missing, cut short or lie about a text's length.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "folder.h"
#include "local_user_file.h"
#include "local_user_profile.h"
#include "standin_local_user.h"
#include "test_support.h"

namespace {

std::string user_file_path() {
    FOLDER folder;
    EXPECT_TRUE(folder.set("$MYPREFDATA", true));
    return folder.file_path(LOCAL_USER_FILE_NAME);
}

class LocalUserFile : public ::testing::Test {
protected:
    void SetUp() override {
        local_user = LOCAL_USER();
        std::filesystem::remove(user_file_path());
    }
    void TearDown() override { local_user = LOCAL_USER(); }
};

// Order byte, record version, two texts of 3, nation, date, league and list setting, 19 finance
// pairs, 22 dashboard boxes, three layout tables of 13 shorts, and the trailing small fields.
constexpr size_t expected_size =
    1 + 4 + (4 + 3) + (4 + 3) + 4 + 7 + 4 + 4 + 19 * 8 + 22 * 4 + 3 * 13 * 2 + 2 + 1 + 1 + 1 + 4 + 1;

} // namespace

TEST_F(LocalUserFile, saves_a_fixed_layout_that_reads_back_equal) {
    local_user.first_name.assign("Ann");
    local_user.last_name.assign("Lee");
    local_user.nation_id = 42;
    local_user.birth_date.set_date(14, 7, 1981);
    local_user.current_league_id = 3;
    local_user.owner_finance_panels[18] = -7;
    local_user.dashboard_box_types[21] = 9;
    local_user.widget_size[2] = 3;
    local_user.widget_y[12] = -300;
    local_user.hide_scores = 1;
    save_local_user();

    std::string bytes = zb_test::read_file_bytes(user_file_path());
    ASSERT_EQ(bytes.size(), expected_size);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes.substr(1, 4), std::string("\x01\x00\x00\x00", 4)); // little-endian version

    local_user = LOCAL_USER();
    int32_t resets = local_user.cached_index_resets;
    local_user.cached_team_index = 5;
    load_local_user();
    EXPECT_STREQ(local_user.first_name.c_str(), "Ann");
    EXPECT_STREQ(local_user.last_name.c_str(), "Lee");
    EXPECT_EQ(local_user.nation_id, 42);
    EXPECT_EQ(local_user.birth_date.year, 1981);
    EXPECT_EQ(local_user.birth_date.day, 14);
    EXPECT_EQ(local_user.current_league_id, 3);
    EXPECT_EQ(local_user.owner_finance_panels[18], -7);
    EXPECT_EQ(local_user.owner_finance_panels[0], 4);
    EXPECT_EQ(local_user.dashboard_box_types[21], 9);
    EXPECT_EQ(local_user.widget_size[2], 3);
    EXPECT_EQ(local_user.widget_y[12], -300);
    EXPECT_EQ(local_user.hide_scores, 1);
    EXPECT_EQ(local_user.cached_index_resets, resets + 1);
    EXPECT_EQ(local_user.cached_team_index, -1);
}

TEST_F(LocalUserFile, without_a_file_the_profile_and_its_cached_indices_stay) {
    local_user.first_name.assign("Kept");
    local_user.cached_league_index = 4;
    load_local_user();
    EXPECT_STREQ(local_user.first_name.c_str(), "Kept");
    EXPECT_EQ(local_user.cached_league_index, 4);
    EXPECT_EQ(local_user.cached_index_resets, 0);
}

TEST_F(LocalUserFile, a_damaged_file_keeps_what_was_read_before_the_damage) {
    struct CASE {
        const char* what;
        size_t cut;            // keep this many bytes of a good file
        int32_t forged_length; // else: replace the first name's length with this
    };
    const CASE cases[] = {
        {"cut inside the finance panels", 1 + 4 + 7 + 7 + 4 + 7 + 8 + 20, 0},
        {"a name longer than the file", 0, 1 << 30},
        {"a negative name length", 0, -5},
    };
    for (const CASE& c : cases) {
        local_user = LOCAL_USER();
        local_user.first_name.assign("Ann");
        local_user.last_name.assign("Lee");
        local_user.nation_id = 42;
        local_user.summary_finance_panels[0] = 77;
        save_local_user();
        std::string bytes = zb_test::read_file_bytes(user_file_path());
        if (c.cut) bytes.resize(c.cut);
        if (c.forged_length) {
            uint32_t v = uint32_t(c.forged_length);
            for (int i = 0; i < 4; ++i)
                bytes[size_t(5 + i)] = char((v >> (8 * i)) & 0xFF);
        }
        ASSERT_TRUE(zb_test::write_file_bytes(user_file_path(), bytes));
        local_user = LOCAL_USER();
        local_user.nation_id = 1;
        load_local_user();
        EXPECT_EQ(local_user.cached_index_resets, 1) << c.what;
        if (c.cut) {
            EXPECT_STREQ(local_user.last_name.c_str(), "Lee") << c.what;
            EXPECT_EQ(local_user.nation_id, 42) << c.what;
            EXPECT_EQ(local_user.summary_finance_panels[0], 77) << c.what;
        } else {
            EXPECT_EQ(local_user.nation_id, 1) << c.what; // nothing after the bad length was read
        }
    }
}

TEST_F(LocalUserFile, an_unknown_controls_size_reads_as_the_first) {
    local_user.widget_size[2] = 9;
    save_local_user();
    local_user = LOCAL_USER();
    local_user.widget_size[2] = 2;
    load_local_user();
    EXPECT_EQ(local_user.widget_size[2], 1);
}

TEST_F(LocalUserFile, a_new_game_takes_its_default_manager_from_the_profile) {
    local_user.first_name = "Ada";
    local_user.last_name = "Quinn";
    local_user.nation_id = 7;
    local_user.birth_date.set_date(29, 2, 1980);
    auto* saved = read_local_user_profile;
    install_local_user_profile_hook();
    ASSERT_NE(read_local_user_profile, nullptr);
    LOCAL_USER_PROFILE profile;
    read_local_user_profile(profile);
    read_local_user_profile = saved;
    EXPECT_STREQ(profile.first_name.c_str(), "Ada");
    EXPECT_STREQ(profile.last_name.c_str(), "Quinn");
    EXPECT_EQ(profile.nation_id, 7);
    EXPECT_TRUE(profile.date_of_birth == local_user.birth_date);
}
