// zbtool make-game with a world, end to end: the major league's printout, and the refusals of
// options that do not go together or do not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

zb_test::TOOL_RUN run(const std::string& arguments) {
    return zb_test::run_zbtool(arguments, true);
}

} // namespace

TEST(ZbtoolMakeWorld, the_major_league_game_prints_its_league_clubs_and_parks) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string game = zb_test::make_temp_folder("zbworld") + "/major.lg";
    const zb_test::TOOL_RUN made = run("make-game '" + game + "' --major-league --seed 5");
    ASSERT_EQ(made.exit_code, 0) << made.output;
    const std::string& out = made.output;
    for (const char* line :
         {"league 1 \"Major League Baseball\" (MLB) level 1 parent 0 structure 5,5,5 / 5,5,5 dh yes games "
          "162 "
          "scheduled per club 162 schedule ",
          "playoffs mode 1 rounds 4 [1,5,7,7] wild cards 2 custom 1", "club 1 \"Baltimore Orioles\" (BAL)",
          "club 30 \"San Francisco Giants\" (SF)",
          "\"Toronto Blue Jays\" (TOR) league 1 parent 0 nation \"Canada\"",
          "colours #043EA4 #000000 #FFFFFF #043EA4 #043EA4 #EBEBEB #DC2A1C #043EA4 #EBEBEB signed 26 reserve "
          "22",
          "park 31 \"Spring Ballpark\" capacity 5000 type 0 walls 70 70 70 70 70 70 70", "owners 30\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out.substr(0, 2000);
    EXPECT_EQ(out.find("schedule generated"), std::string::npos);

    const zb_test::TOOL_RUN again = run("make-game '" + game + "' --major-league");
    EXPECT_EQ(again.exit_code, 1);
    EXPECT_NE(again.output.find("holds a game already"), std::string::npos);
}

TEST(ZbtoolMakeWorld, refuses_options_that_do_not_go_together_or_do_not_read) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string game = zb_test::make_temp_folder("zbworld") + "/refused.lg";
    for (const char* options :
         {"--major-league --fictional 2x2x4", "--major-league --players 10", "--fictional 2x2x4 --teams 3",
          "--fictional 3x2x4", "--fictional 2x2", "--fictional 2x2x4 --levels 7",
          "--fictional 2x2x4 --levels 10", "--fictional 2x2x4 --levels 2,,3", "--major-league --levels 2",
          "--levels 2", "--fantasy-draft", "--major-league --year 0"}) {
        const zb_test::TOOL_RUN refused = run("make-game '" + game + "' " + options);
        EXPECT_EQ(refused.exit_code, 2) << options << "\n" << refused.output;
    }
    EXPECT_FALSE(std::filesystem::exists(game));
}
