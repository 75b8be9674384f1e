// The built zbtool's game commands end to end: make-game with generated players, dump with the
// game's names, and the refusals of arguments that are not numbers or not known.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "test_support.h"

namespace {

using RUN_RESULT = zb_test::TOOL_RUN;

// The exit code and the standard output, with `with_errors` the error output too.
RUN_RESULT run(const std::string& arguments, bool with_errors = false) {
    return zb_test::run_zbtool(arguments, with_errors);
}

size_t count_lines(const std::string& text) {
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

} // namespace

TEST(ZbtoolGameCommands, makes_a_generated_game_and_dumps_it_with_names) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("zbtool");
    const std::string game = folder + "/cli.lg";
    RUN_RESULT made = run("make-game '" + game + "' --players 40 --teams 3 --seed 11");
    ASSERT_EQ(made.exit_code, 0) << made.output;
    EXPECT_NE(made.output.find("with 40 players and 3 teams"), std::string::npos) << made.output;
    // The tool says how many of them are retired (they are kept in a file of their own).
    size_t said = made.output.find(" of the players are retired\n");
    ASSERT_NE(said, std::string::npos) << made.output;
    const int said_retired = std::stoi(made.output.substr(made.output.rfind(' ', said - 1) + 1));

    RUN_RESULT plain = run("dump '" + game + "/players.dat'");
    EXPECT_EQ(plain.exit_code, 0);
    RUN_RESULT named = run("dump '" + game + "/players.dat' --game '" + game + "'");
    ASSERT_EQ(named.exit_code, 0) << named.output;
    const std::string plain_table = plain.output.substr(plain.output.find("\n\n") + 2);
    const std::string named_table = named.output.substr(named.output.find("\n\n") + 2);
    // The same rows, the named ones with the name columns.
    EXPECT_EQ(count_lines(plain_table), count_lines(named_table));
    EXPECT_GT(count_lines(plain_table), 20u);
    EXPECT_EQ(plain_table.find(",first_name,"), std::string::npos);
    EXPECT_NE(named_table.find("first_name_id,first_name,last_name_id,last_name,"), std::string::npos);
    EXPECT_GT(named_table.size(), plain_table.size());

    RUN_RESULT retired = run("dump '" + game + "/retired.dat'");
    EXPECT_EQ(retired.exit_code, 0);
    const size_t retired_rows = count_lines(retired.output.substr(retired.output.find("\n\n") + 2)) - 1;
    EXPECT_EQ(count_lines(plain_table) - 1 + retired_rows, 40u);
    EXPECT_EQ(size_t(said_retired), retired_rows);

    // Each team plays in a park of its own, which the dump names.
    RUN_RESULT teams = run("dump '" + game + "/teams.dat' --game '" + game + "'");
    ASSERT_EQ(teams.exit_code, 0) << teams.output;
    const std::string team_table = teams.output.substr(teams.output.find("\n\n") + 2);
    EXPECT_EQ(count_lines(team_table), 3u + 1u);
    EXPECT_NE(team_table.find(" Park,"), std::string::npos) << team_table;
    RUN_RESULT parks = run("dump '" + game + "/parks.dat'");
    ASSERT_EQ(parks.exit_code, 0) << parks.output;
    EXPECT_GE(count_lines(parks.output.substr(parks.output.find("\n\n") + 2)), 3u + 1u);
}

TEST(ZbtoolGameCommands, refuses_arguments_it_does_not_know) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string game = zb_test::make_temp_folder("zbtool") + "/bad.lg";
    const char* refused[] = {
        "make-game",
        "make-game '%s' --players",
        "make-game '%s' --players many",
        "make-game '%s' --players -3",
        "make-game '%s' --players 5x",
        "make-game '%s' --seed 99999999999",
        "make-game '%s' --teams 20000",
        "make-game '%s' --colour red",
        "dump",
        "dump a.dat --game",
        "dump a.dat b.dat",
    };
    for (const char* pattern : refused) {
        char arguments[512];
        std::snprintf(arguments, sizeof arguments, pattern, game.c_str());
        EXPECT_EQ(run(arguments).exit_code, 2) << arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(game + "/world.dat"));
    EXPECT_EQ(run("dump '" + game + "/players.dat'").exit_code, 1); // no such file
}

TEST(ZbtoolGameCommands, a_game_path_that_is_a_file_or_not_there_is_refused_and_left_alone) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    namespace fs = std::filesystem;
    const std::string folder = zb_test::make_temp_folder("zbtool");
    const std::string game = folder + "/kept.lg";
    ASSERT_EQ(run("make-game '" + game + "'").exit_code, 0);
    const std::string plain = folder + "/plain.lg";
    ASSERT_TRUE(zb_test::write_file_bytes(plain, "not a game"));

    // A file in the place of the game folder: the game would land in the folder around it.
    for (const std::string& arguments : {"make-game '" + plain + "'", "resave '" + game + "' '" + plain + "'",
                                         "resave '" + plain + "' '" + folder + "/copy.lg'"}) {
        SCOPED_TRACE(arguments);
        RUN_RESULT refused = run(arguments, true);
        EXPECT_EQ(refused.exit_code, 1);
        EXPECT_NE(refused.output.find(plain + " exists and is not a game folder"), std::string::npos)
            << refused.output;
        EXPECT_EQ(zb_test::read_file_bytes(plain), "not a game");
        EXPECT_FALSE(fs::exists(folder + "/world.dat"));
        EXPECT_FALSE(fs::exists(folder + "/settings"));
        EXPECT_FALSE(fs::exists(folder + "/copy.lg"));
    }
    // A parent folder that is not there is not made.
    RUN_RESULT no_parent = run("make-game '" + folder + "/missing/dir/x.lg'", true);
    EXPECT_EQ(no_parent.exit_code, 1);
    EXPECT_FALSE(fs::exists(folder + "/missing"));
    // A game that is not there is not made by looking at it.
    RUN_RESULT no_game = run("dump '" + game + "/players.dat' --game '" + folder + "/nogame.lg'", true);
    EXPECT_EQ(no_game.exit_code, 1);
    EXPECT_NE(no_game.output.find("no game at " + folder + "/nogame.lg"), std::string::npos)
        << no_game.output;
    EXPECT_FALSE(fs::exists(folder + "/nogame.lg"));
    RUN_RESULT no_source = run("resave '" + folder + "/nogame.lg' '" + folder + "/copy.lg'", true);
    EXPECT_EQ(no_source.exit_code, 1);
    EXPECT_FALSE(fs::exists(folder + "/nogame.lg"));
    EXPECT_FALSE(fs::exists(folder + "/copy.lg"));
    // The game beside them is whole.
    EXPECT_EQ(run("dump '" + game + "/world.dat'").exit_code, 0);
}

TEST(ZbtoolGameCommands, dumps_the_world_file_with_its_versions_and_tables) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string game = zb_test::make_temp_folder("zbtool") + "/world.lg";
    ASSERT_EQ(run("make-game '" + game + "' --players 10 --teams 1 --seed 3").exit_code, 0);
    RUN_RESULT dumped = run("dump '" + game + "/world.dat'", true);
    ASSERT_EQ(dumped.exit_code, 0) << dumped.output;
    const std::string& out = dumped.output;
    EXPECT_NE(out.find("file name: world.dat\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\ngame date: "), std::string::npos) << out;
    // The version table in file order.
    const int expected[] = {82, 2, 10, 2, 14, 32, 5, 2, 7, 5,  8, 59, 7, 50, 4, 2, 106, 8, 6, 2,
                            2,  3, 6,  5, 2,  2,  2, 5, 9, 11, 6, 2,  2, 2,  3, 3, 2,   4, 7};
    size_t at = out.find("version table:\n");
    ASSERT_NE(at, std::string::npos) << out;
    for (int version : expected) {
        at = out.find(": ", at + 1);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(std::stoi(out.substr(at + 2)), version) << out.substr(at - 30, 40);
        at = out.find('\n', at);
    }
    for (const char* table :
         {"\nleagues\nleague_id,name,", "\ngames\ngame_id,league_id,date,",
          "\nevents\nevent_id,league_id,date,type,", "\nassociations\nassociation_id,name,"})
        EXPECT_NE(out.find(table), std::string::npos) << table;
    EXPECT_EQ(out.find("does not read"), std::string::npos) << out;
}
