// zbtool coaches refuses unknown ids, roles, money and contract lengths with a clear message and
// exit code 1, and never writes the game folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

TEST(ZbtoolCoaches, refusals_say_why_and_exit_1_and_no_run_writes_the_game) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("coaches_tool");
    const std::string game = folder + "/staff.lg";
    ASSERT_EQ(zb_test::run_zbtool("make-game '" + game + "' --players 60 --teams 2 --seed 5").exit_code, 0);
    const auto stamp = std::filesystem::last_write_time(game + "/world.dat");
    struct ROW {
        const char* arguments;
        const char* says;
    };
    const ROW rows[] = {
        {"--team 999", "no team with that id"},
        {"--coach 99999", "no coach with that id"},
        {"--demand 999", "no team with the --demand id"},
        {"--demand 1:14", "a role runs from 1 to 13"},
        {"--demand 1:x", "--demand takes TEAM or TEAM:ROLE"},
        {"--offer 1:2:1000:1", "--offer needs --coach"},
        {"--coach 1 --offer 1:0:1000:1", "a role runs from 1 to 13"},
        {"--coach 1 --offer 1:2:-5:1", "a salary is a sum of money from 0 on"},
        {"--coach 1 --offer 1:2:1000", "--offer takes TEAM:ROLE:SALARY:YEARS"},
        {"--days 3", "--days goes with --offer"},
        {"--mid-season", "--mid-season goes with --owner-goals"},
    };
    for (const ROW& row : rows) {
        const zb_test::TOOL_RUN run = zb_test::run_zbtool("coaches '" + game + "' " + row.arguments, true);
        EXPECT_EQ(run.exit_code, 1) << row.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(std::string("zbtool coaches: ") + row.says), std::string::npos)
            << row.arguments << "\n"
            << run.output;
    }
    const zb_test::TOOL_RUN all = zb_test::run_zbtool("coaches '" + game + "' --demand 1:2", true);
    EXPECT_EQ(all.exit_code, 0) << all.output;
    EXPECT_TRUE(std::filesystem::last_write_time(game + "/world.dat") == stamp) << "the game was written";
}
