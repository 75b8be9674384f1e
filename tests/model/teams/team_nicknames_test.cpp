#include "team_nicknames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "folder.h"
#include "random.h"
#include "test_support.h"

namespace {

struct CLUB {
    QELM_STRING nickname;
    QELM_STRING saved;
    int32_t identity[2] = {0, 0};
    TEAM_NICKNAME_SLOT slot() { return TEAM_NICKNAME_SLOT{&nickname, &saved, identity}; }
};

FOLDER fixture(const std::string& lines) {
    std::string dir = zb_test::make_temp_folder("nicks");
    zb_test::write_file_bytes(dir + "/team_nick_names.txt", lines);
    FOLDER folder;
    EXPECT_TRUE(folder.set_existing_path(dir.c_str()));
    return folder;
}

} // namespace

TEST(TeamNicknames, a_league_gets_distinct_nicknames_and_real_clubs_keep_theirs) {
    FOLDER folder = fixture("Miners\nOtters\n\nComets\n");
    CLUB clubs[4];
    clubs[0].nickname = "Old";
    clubs[2].nickname = "Yankees";
    clubs[2].identity[0] = TEAM_IDENTITY_KEEP_FIRST;
    TEAM_NICKNAME_SLOT slots[4] = {clubs[0].slot(), clubs[1].slot(), clubs[2].slot(), clubs[3].slot()};
    TEAM_NICKNAME_POOL pool;
    ASSERT_TRUE(pool.load(&folder, nullptr, 0));
    EXPECT_EQ(pool.count(), 3); // the empty line is no nickname
    qelm_srand(11);
    EXPECT_EQ(give_teams_nicknames(slots, 4, pool), 3);

    std::set<std::string> given = {clubs[0].nickname.c_str(), clubs[1].nickname.c_str(),
                                   clubs[3].nickname.c_str()};
    EXPECT_EQ(given, (std::set<std::string>{"Miners", "Otters", "Comets"}));
    EXPECT_STREQ(clubs[0].saved.c_str(), "Old");
    EXPECT_STREQ(clubs[2].nickname.c_str(), "Yankees");
    EXPECT_EQ(clubs[2].identity[0], 0);
    EXPECT_EQ(clubs[2].identity[1], 0);
    EXPECT_EQ(pool.count(), 0);
}

TEST(TeamNicknames, nicknames_in_use_are_never_drawn_and_an_empty_pool_changes_nothing) {
    zb_test::WITHOUT_INSTALLED_DATA no_installation;
    FOLDER folder = fixture("Miners\r\nOtters\r\n");
    const char* used[] = {"Miners", nullptr};
    TEAM_NICKNAME_POOL pool;
    ASSERT_TRUE(pool.load(&folder, used, 2));
    QELM_STRING drawn;
    for (int32_t i = 0; i < 20; ++i) {
        ASSERT_TRUE(pool.draw(drawn));
        EXPECT_STREQ(drawn.c_str(), "Otters");
    }
    // More clubs than nicknames: the last ones keep what they have.
    CLUB clubs[3];
    clubs[1].nickname = "Keep";
    clubs[2].nickname = "Also";
    TEAM_NICKNAME_SLOT slots[3] = {clubs[0].slot(), clubs[1].slot(), clubs[2].slot()};
    EXPECT_EQ(give_teams_nicknames(slots, 3, pool), 1);
    EXPECT_STREQ(clubs[1].nickname.c_str(), "Keep");
    EXPECT_STREQ(clubs[2].nickname.c_str(), "Also");
    QELM_STRING untouched("same");
    EXPECT_FALSE(pool.draw(untouched));
    EXPECT_STREQ(untouched.c_str(), "same");

    TEAM_NICKNAME_POOL missing;
    EXPECT_FALSE(missing.load(nullptr, nullptr, 0));
    EXPECT_EQ(missing.count(), 0);
}

TEST(TeamNicknames, shipped_file_has_a_few_hundred_distinct_nicknames) {
    FOLDER data;
    ASSERT_TRUE(data.set_existing_path(zb_test::source_path("data/database").c_str()));
    TEAM_NICKNAME_POOL pool;
    ASSERT_TRUE(pool.load(&data, nullptr, 0));
    EXPECT_GE(pool.count(), 300);
    std::set<std::string> seen;
    for (int32_t i = 0; i < pool.count(); ++i)
        EXPECT_TRUE(seen.insert(pool.candidates.get_as<QELM_STRING>(i)->c_str()).second);
}
