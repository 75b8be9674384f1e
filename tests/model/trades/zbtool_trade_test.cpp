// zbtool trade prints a trade's checks and both verdicts word for word; bad input says why,
// exits 1 and leaves the game folder byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "test_support.h"

namespace {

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

TEST(ZbtoolTrade, bad_input_says_why_exits_1_and_changes_nothing) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("trade_tool");
    const std::string game = folder + "/trades.lg";
    ASSERT_EQ(zb_test::run_zbtool("make-game '" + game + "' --fictional 1x1x2 --seed 3").exit_code, 0);
    const auto before = snapshot(game);
    struct ROW {
        const char* arguments;
        const char* says;
    };
    const ROW rows[] = {
        {"--team 1", "--with needs a team id from 1 on"},
        {"--team 1 --with 1", "a club cannot trade with itself"},
        {"--team 1 --with 99", "both clubs must exist"},
        {"--team 1 --with 2 --give 99999", "player 99999 does not exist"},
        {"--team 1 --with 2 --give x", "--give and --get take player ids"},
        {"--team 1 --with 2 --give 1", "player 1 is not of that club's organisation"},
        {"--team 1 --with 2 --give-rounds 0", "--give-rounds and --get-rounds take draft rounds"},
        {"--team 1 --with 2 --give-cash -5", "--give-cash"},
        {"--team 1 --with 2 --difficulty 3", "--difficulty"},
        {"--team 1 --with 2 --give-cash 1 --execute", "the trade is not valid and was not carried out"},
    };
    for (const ROW& row : rows) {
        const zb_test::TOOL_RUN run = zb_test::run_zbtool("trade '" + game + "' " + row.arguments, true);
        EXPECT_EQ(run.exit_code, 1) << row.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(row.says), std::string::npos) << row.arguments << "\n" << run.output;
    }
    EXPECT_TRUE(snapshot(game) == before) << "the game folder changed";

    const zb_test::TOOL_RUN gift =
        zb_test::run_zbtool("trade '" + game + "' --team 1 --with 2 --get-cash 1000", true);
    EXPECT_EQ(gift.exit_code, 0) << gift.output;
    EXPECT_NE(gift.output.find("not valid: a side that gives nothing"), std::string::npos) << gift.output;
    EXPECT_NE(gift.output.find("Result ( if > 1.0 then trade accepted):\n"), std::string::npos)
        << gift.output;
    EXPECT_NE(gift.output.find("score 5"), std::string::npos) << gift.output;
    EXPECT_TRUE(snapshot(game) == before) << "a trade without --execute changes nothing";

    // Seed 3 gives club 1 player 48 and club 2 player 1.
    const zb_test::TOOL_RUN done =
        zb_test::run_zbtool("trade '" + game + "' --team 1 --with 2 --give 48 --get 1 --execute", true);
    EXPECT_EQ(done.exit_code, 0) << done.output;
    EXPECT_NE(done.output.find("valid\n"), std::string::npos) << done.output;
    EXPECT_NE(done.output.find("file 14/48: "), std::string::npos) << "his history line\n" << done.output;
    EXPECT_NE(done.output.find("file 4/"), std::string::npos) << "the league's line\n" << done.output;
    EXPECT_NE(done.output.find("history entry: The <"), std::string::npos) << done.output;
    EXPECT_FALSE(snapshot(game) == before) << "the game was saved";
    const zb_test::TOOL_RUN again =
        zb_test::run_zbtool("trade '" + game + "' --team 1 --with 2 --give 48", true);
    EXPECT_EQ(again.exit_code, 1) << "he plays for club 2 now\n" << again.output;
}
