// zbtool roster-move refuses what it cannot do with a clear message and exit code 1, and then
// leaves the game folder byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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
