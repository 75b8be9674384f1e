// zbtool game-file on the major-league world: the game suspended by rain in the chosen inning is
// the game read back from its file, and played to its end every plate appearance is credited
// once to a batter and once to a pitcher.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "test_support.h"

TEST(ZbtoolGameFile, a_game_suspended_in_the_fifth_reads_back_equal_and_plays_to_its_end) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string game = zb_test::make_temp_folder("gamefile") + "/major.lg";
    ASSERT_EQ(zb_test::run_zbtool("make-game '" + game + "' --major-league --seed 1").exit_code, 0);

    const zb_test::TOOL_RUN run =
        zb_test::run_zbtool("game-file '" + game + "' --game 1 --suspend-inning 5 --seed 3");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_NE(out.find("game_1.gam written; before the write:\ninning 5 "), std::string::npos) << out;
    EXPECT_NE(out.find("states equal\n"), std::string::npos) << out;
    // The two descriptions are the same text.
    const size_t before = out.find("before the write:\n"), after = out.find("after the read:\n");
    ASSERT_NE(after, std::string::npos);
    EXPECT_EQ(out.substr(before + 18, after - before - 18),
              out.substr(after + 16, out.find("states ") - after - 16));
    const size_t totals = out.find("plate appearances ");
    ASSERT_NE(totals, std::string::npos);
    int batting = 0, faced = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + totals, "plate appearances %d, batters faced %d", &batting, &faced),
              2);
    EXPECT_EQ(batting, faced);
    EXPECT_GT(batting, 60);
    EXPECT_TRUE(std::filesystem::exists(game + "/replays/game_1.gam"));

    // The tool leaves the saved game as it was: the same seed plays the same game again.
    EXPECT_EQ(zb_test::run_zbtool("game-file '" + game + "' --game 1 --suspend-inning 5 --seed 3").output,
              out);
    EXPECT_EQ(zb_test::run_zbtool("game-file '" + game + "' --game 0 --suspend-inning 5").exit_code, 2);
    EXPECT_EQ(zb_test::run_zbtool("game-file '" + game + "' --game 2").exit_code, 2);
}
