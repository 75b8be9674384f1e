// Thirty days of the major-league world's regular season: every player's game lines add up to
// his regular-season records with each club, and his records against left- and right-handers
// share out the season's plate appearances and batters faced; the league's batting by position
// is filled and the hot and cold search marks someone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

TEST(ZbtoolStatLines, thirty_days_of_games_sum_to_the_season_records) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("stat-lines");
    const std::string game = folder + "/thirty.lg";
    // Opening Day is 6 April: 125 days from 1 January leave thirty of the regular season.
    const zb_test::TOOL_RUN season =
        zb_test::run_zbtool("season --major-league --seed 5 --days 125 --save '" + game + "'");
    ASSERT_EQ(season.exit_code, 0) << season.output;
    ASSERT_NE(season.output.find("end 2015-05-06 days 125"), std::string::npos) << season.output;
    const zb_test::TOOL_RUN check = zb_test::run_zbtool("stat-lines '" + game + "'");
    EXPECT_EQ(check.exit_code, 0) << check.output;
    EXPECT_NE(check.output.find("lines ok"), std::string::npos) << check.output;
    // The check compared real lines: several hundred players, tens of thousands of plate appearances.
    EXPECT_EQ(check.output.find("plate appearances 0\n"), std::string::npos) << check.output;
    // The same thirty days fill the league's batting by position, and the hot and cold search
    // finds batters on a tear against it.
    const zb_test::TOOL_RUN streaks = zb_test::run_zbtool("hot-cold '" + game + "'");
    ASSERT_EQ(streaks.exit_code, 0) << streaks.output;
    EXPECT_NE(streaks.output.find(" position 0 ab "), std::string::npos) << streaks.output;
    EXPECT_NE(streaks.output.find(" position 6 ab "), std::string::npos) << streaks.output;
    EXPECT_EQ(streaks.output.find(" hot 0 "), std::string::npos) << streaks.output;
    const zb_test::TOOL_RUN no_game = zb_test::run_zbtool("stat-lines '" + folder + "/none.lg'", true);
    EXPECT_EQ(no_game.exit_code, 2) << no_game.output;
    std::filesystem::remove_all(folder);
}
