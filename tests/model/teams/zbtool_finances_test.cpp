// zbtool finances refuses unknown clubs and malformed numbers with a clear message and exit
// code 1, and never writes the game folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

TEST(ZbtoolFinances, refusals_say_why_and_exit_1_and_no_run_writes_the_game) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("finances_tool");
    const std::string game = folder + "/money.lg";
    ASSERT_EQ(zb_test::run_zbtool("make-game '" + game + "' --players 60 --teams 2 --seed 5").exit_code, 0);
    const auto stamp = std::filesystem::last_write_time(game + "/world.dat");
    struct ROW {
        const char* arguments;
        const char* says;
    };
    const ROW rows[] = {
        {"--team 999", "zbtool finances: no team with that id"},
        {"--trade-check 1,2:3", "zbtool finances: --trade-check takes ten salaries"},
        {"--trade-check 1,2,3,4,5,6,7,8,9,x:0", "zbtool finances: --trade-check takes ten salaries"},
        {"--trade-check 1,2,3,4,5,6,7,8,9,10", "zbtool finances: --trade-check takes ten salaries"},
        {"--ahead 12", "--ahead"},
        {"--days 0", "--days"},
    };
    for (const ROW& row : rows) {
        const zb_test::TOOL_RUN run = zb_test::run_zbtool("finances '" + game + "' " + row.arguments, true);
        EXPECT_EQ(run.exit_code, 1) << row.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(row.says), std::string::npos) << row.arguments << "\n" << run.output;
    }
    const zb_test::TOOL_RUN run = zb_test::run_zbtool("finances '" + game + "' --days 2", true);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("day 2 (2015-01-03):"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::last_write_time(game + "/world.dat") == stamp) << "the game was written";
}
