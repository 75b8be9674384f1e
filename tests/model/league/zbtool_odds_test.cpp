// zbtool odds end to end on the major-league game: every simulated finish fills the ten playoff
// places of its format, so the clubs' odds add up to 10; an unknown league is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

TEST(ZbtoolOdds, the_major_league_odds_sum_to_its_playoff_places) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string game = zb_test::make_temp_folder("zbodds") + "/major.lg";
    const zb_test::TOOL_RUN made =
        zb_test::run_zbtool("make-game '" + game + "' --major-league --seed 5", true);
    ASSERT_EQ(made.exit_code, 0) << made.output;
    const zb_test::TOOL_RUN odds = zb_test::run_zbtool("odds '" + game + "' --league 1 --seed 3");
    ASSERT_EQ(odds.exit_code, 0) << odds.output;
    EXPECT_NE(odds.output.find("league MLB\n"), std::string::npos) << odds.output;
    EXPECT_NE(odds.output.find("\nsum 10.000\n"), std::string::npos) << odds.output;
    EXPECT_NE(odds.output.find("\nSF "), std::string::npos);

    const zb_test::TOOL_RUN unknown = zb_test::run_zbtool("odds '" + game + "' --league 99");
    EXPECT_EQ(unknown.exit_code, 2);
}
