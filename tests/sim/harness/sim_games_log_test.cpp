// The built zbtool's sim-games keeps every game's log, the same seed writes the same bytes, and
// the first game of seed 1 is kept as a golden file: any change to how a game is played or
// logged shows here and is taken on purpose. To take a new log as the golden one, run
//   ZB_BLESS_GAME_LOG=1 build/test/test_sim --gtest_filter='SimGamesLog.*'
// and read the diff before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

constexpr const char* GOLDEN = "tests/sim/harness/golden/sim_games_log_1.txt";

bool built() {
    return std::filesystem::exists(zb_test::build_path("zbtool"));
}

std::string play(const std::string& folder, int games) {
    const auto run = zb_test::run_zbtool("sim-games --fixture --rates injected --seed 1 --games " +
                                         std::to_string(games) + " --log '" + folder + "'");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("unbalanced games 0\n"), std::string::npos) << run.output;
    return run.output;
}

TEST(SimGamesLog, the_same_seed_writes_the_same_logs_and_the_first_is_the_golden_one) {
    if (!built()) GTEST_SKIP() << "zbtool is not built";
    const std::string first = zb_test::make_temp_folder("sim_games_a");
    const std::string second = zb_test::make_temp_folder("sim_games_b");
    const std::string printed = play(first, 2);
    EXPECT_EQ(play(second, 2), printed);
    for (const char* name : {"/log_1.txt", "/log_2.txt"}) {
        const std::string log = zb_test::read_file_bytes(first + name);
        EXPECT_FALSE(log.empty()) << name;
        EXPECT_EQ(zb_test::read_file_bytes(second + name), log) << name;
    }
    const std::string log = zb_test::read_file_bytes(first + "/log_1.txt");
    const std::string golden_path = zb_test::source_path(GOLDEN);
    if (const char* bless = std::getenv("ZB_BLESS_GAME_LOG"); bless && *bless == '1') {
        ASSERT_TRUE(zb_test::write_file_bytes(golden_path, log));
        return;
    }
    EXPECT_TRUE(log == zb_test::read_file_bytes(golden_path))
        << "the game log differs from " << GOLDEN << "; bless a deliberate change with ZB_BLESS_GAME_LOG=1";
}

TEST(SimGamesLog, writes_a_csv_row_a_game_and_refuses_wrong_arguments) {
    if (!built()) GTEST_SKIP() << "zbtool is not built";
    const std::string csv = zb_test::make_temp_folder("sim_games_csv") + "/games.csv";
    const auto run =
        zb_test::run_zbtool("sim-games --fixture --rates inverted --games 3 --csv '" + csv + "'");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const std::string rows = zb_test::read_file_bytes(csv);
    EXPECT_EQ(rows.rfind("game,away,home,", 0), 0u) << rows;
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 4) << rows;
    for (const char* label :
         {"\nbatting PA ", "\npitching ERA ", "\nfielding E/TG ", "\nrunning SBA/TG ", "\ngames G 3 ",
          "\ntypes fly outs ", "\nlocation row 35 ", "\nfielding SS PO ", "\nreports "})
        EXPECT_NE(run.output.find(label), std::string::npos) << label;
    for (const char* arguments :
         {"sim-games", "sim-games --fixture", "sim-games --rates injected", "sim-games --fixture --rates own",
          "sim-games --fixture --rates injected --world x.lg",
          "sim-games --fixture --rates injected --games 0", "sim-games --world nowhere.lg"})
        EXPECT_EQ(zb_test::run_zbtool(arguments, true).exit_code, 2) << arguments;
}

} // namespace
