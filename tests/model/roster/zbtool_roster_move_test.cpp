// zbtool roster-move refuses what it cannot do with a clear message and exit code 1, and then
// leaves the game folder byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "database.h"
#include "game_change.h"
#include "player.h"
#include "team.h"
#include "test_support.h"

namespace {

// Every file of the folder tree with its bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().string()] = bytes.str();
    }
    return files;
}

} // namespace

TEST(ZbtoolRosterMove, refusals_say_why_exit_1_and_leave_the_game_unchanged) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("roster_move");
    const std::string game = folder + "/moves.lg";
    ASSERT_EQ(zb_test::run_zbtool("make-game '" + game + "' --players 60 --teams 2 --seed 5").exit_code, 0);
    const auto before = snapshot(game);
    struct ROW {
        const char* arguments;
        const char* says;
    };
    const ROW rows[] = {
        {"--team 999 --player 1 --release", "no team with that id"},
        {"--team 1 --player 99999 --release", "no player with that id"},
        {"--team 1 --player 1 --release", "the player belongs to another organisation"},
        {"--team 1 --player 1 --claim", "the player is not on waivers"},
        {"--team 1 --player 1", "name a move"},
        {"--team 1 --player 1 --dl 30", "--dl takes 15 or 60"},
        {"--team 1 --player 1 --release --designate", "name one move only"},
        {"--team 1 --player 1 --designate --irrevocable", "--irrevocable goes with --waivers only"},
    };
    for (const ROW& row : rows) {
        const zb_test::TOOL_RUN run =
            zb_test::run_zbtool("roster-move '" + game + "' " + row.arguments, true);
        EXPECT_EQ(run.exit_code, 1) << row.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(std::string("zbtool roster-move: ") + row.says), std::string::npos)
            << row.arguments << "\n"
            << run.output;
    }
    EXPECT_TRUE(snapshot(game) == before) << "the game folder changed";
    const zb_test::TOOL_RUN missing =
        zb_test::run_zbtool("roster-move '" + folder + "/none.lg' --team 1 --player 1 --release", true);
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_FALSE(std::filesystem::exists(folder + "/none.lg"));
}

TEST(ZbtoolRosterMove, a_release_prints_its_lines_and_lists_and_a_full_list_refuses) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("roster_move_ok");
    const std::string game = folder + "/club.lg";
    ASSERT_EQ(zb_test::run_zbtool("make-game '" + game + "' --players 60 --teams 2 --seed 7").exit_code, 0);
    int32_t released = 0, spare = 0;
    ASSERT_TRUE(change_game(game, [&](DATABASE& database) {
        TEAM* club = database.get_team(1);
        ASSERT_NE(club, nullptr);
        for (int32_t id = 1; id <= database.players.get_length() && (released == 0 || spare == 0); ++id) {
            PLAYER* player = database.get_player(id);
            if (!player || player->retired) continue;
            (released == 0 ? released : spare) = id;
            player->team_id = player->organization_id = 1;
            player->free_agent = 0;
        }
        club->roster[0] = club->active_roster[0] = released;
        club->roster[1] = spare;
        // A 40-man list of 200 others: no room for one more.
        for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
            club->secondary_roster[slot] = 100000 + slot;
    }));
    ASSERT_GT(released, 0);
    ASSERT_GT(spare, 0);

    const auto before = snapshot(game);
    const zb_test::TOOL_RUN full = zb_test::run_zbtool(
        "roster-move '" + game + "' --team 1 --player " + std::to_string(spare) + " --place-40", true);
    EXPECT_EQ(full.exit_code, 1) << full.output;
    EXPECT_NE(full.output.find("zbtool roster-move: the club cannot make that move"), std::string::npos)
        << full.output;
    EXPECT_TRUE(snapshot(game) == before) << "a refused move changed the game folder";

    const zb_test::TOOL_RUN run = zb_test::run_zbtool("roster-move '" + game + "' --team 1 --player " +
                                                      std::to_string(released) + " --release");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("file 9/1: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\tReleased "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("file 14/" + std::to_string(released) + ": "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("mail of team 1, lost: Lost "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("before, "), std::string::npos);
    const size_t after = run.output.find("after, ");
    ASSERT_NE(after, std::string::npos);
    EXPECT_NE(run.output.find("  roster: " + std::to_string(spare) + "\n", after), std::string::npos)
        << run.output;

    // The release was saved: the player is gone from the club when the game opens again.
    ASSERT_TRUE(change_game(game, [&](DATABASE& database) {
        EXPECT_FALSE(database.get_team(1)->is_on_roster(released));
        EXPECT_EQ(database.get_player(released)->free_agent, 1);
    }));
}
