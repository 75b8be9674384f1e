// zbtool player-stats end to end: a generated game's player has empty lines, and arguments the
// command cannot use are refused with exit 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "test_support.h"

TEST(ZbtoolPlayerStats, prints_a_players_lines_and_refuses_what_it_cannot_use) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string game = zb_test::make_temp_folder("zbtool") + "/stats.lg";
    zb_test::TOOL_RUN made = zb_test::run_zbtool("make-game '" + game + "' --players 5 --teams 1 --seed 3");
    ASSERT_EQ(made.exit_code, 0) << made.output;

    zb_test::TOOL_RUN shown = zb_test::run_zbtool("player-stats '" + game + "' --player 1");
    ASSERT_EQ(shown.exit_code, 0) << shown.output;
    EXPECT_EQ(shown.output.rfind("player 1 ", 0), 0u) << shown.output;
    EXPECT_NE(shown.output.find("\nbatting g 0 gs 0 pa 0 "), std::string::npos) << shown.output;
    zb_test::TOOL_RUN career =
        zb_test::run_zbtool("player-stats '" + game + "' --player 1 --career --scope 21");
    ASSERT_EQ(career.exit_code, 0) << career.output;
    EXPECT_NE(career.output.find("\nyears 0-0\n"), std::string::npos) << career.output;

    // Every display scope, alone and combined (road games against left-handers).
    for (const char* scopes : {"--scope 4", "--scope 30", "--scope 74", "--scope 26 --second-scope 2"}) {
        zb_test::TOOL_RUN scoped = zb_test::run_zbtool("player-stats '" + game + "' --player 1 " + scopes);
        ASSERT_EQ(scoped.exit_code, 0) << scopes << "\n" << scoped.output;
        EXPECT_NE(scoped.output.find("\nbatting g 0 gs 0 pa 0 "), std::string::npos) << scoped.output;
    }

    const char* refused[] = {
        "player-stats '%s'",                                   // no player
        "player-stats '%s' --player 0",                        // not an id
        "player-stats '%s' --player 99999",                    // no such player
        "player-stats '%s' --player 1 --scope 75",             // no display scope
        "player-stats '%s' --player 1 --scope 26 --year 2020", // display scopes read this season
        "player-stats '%s' --player 1 --second-scope 80",
        "player-stats '%s' --player 1 --career --projected", // two selections
        "player-stats '%s' --player 1 --year 2020 --career",
        "player-stats '%s.missing.lg' --player 1", // no game there
    };
    for (const char* form : refused) {
        char command[512];
        std::snprintf(command, sizeof command, form, game.c_str());
        EXPECT_EQ(zb_test::run_zbtool(command, true).exit_code, 2) << command;
    }
}
