// The built zbtool's lineups over fixture clubs: every club's staff and line-ups are printed,
// the same seed prints the same clubs, and the two sources exclude each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

bool built() {
    return std::filesystem::exists(zb_test::build_path("zbtool"));
}

size_t count_of(const std::string& text, const std::string& word) {
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

} // namespace

TEST(ZbtoolLineups, fixture_clubs_print_their_staff_and_lineups_the_same_for_a_seed) {
    if (!built()) GTEST_SKIP() << "zbtool is not built";
    const auto run = zb_test::run_zbtool("lineups --fixture --clubs 3 --seed 5");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(count_of(run.output, "\nclub ") + (run.output.rfind("club ", 0) == 0 ? 1 : 0), 3u)
        << run.output;
    EXPECT_EQ(count_of(run.output, "  rotation: size 5"), 3u);
    EXPECT_EQ(count_of(run.output, ": Closer (usage 2)"), 3u);
    EXPECT_EQ(count_of(run.output, "    order:"), 12u);
    EXPECT_EQ(count_of(run.output, "  starters, next seven days:"), 3u);
    EXPECT_EQ(zb_test::run_zbtool("lineups --fixture --clubs 3 --seed 5").output, run.output);
}

TEST(ZbtoolLineups, opens_a_game_and_leaves_it_unsaved) {
    if (!built()) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("zbtool_lineups");
    const std::string game = folder + "/t.lg";
    ASSERT_EQ(zb_test::run_zbtool("make-game '" + game + "' --teams 4 --seed 2").exit_code, 0);
    const auto before = std::filesystem::last_write_time(game + "/world.dat");
    EXPECT_EQ(zb_test::run_zbtool("lineups --world '" + game + "'").exit_code, 0);
    EXPECT_EQ(std::filesystem::last_write_time(game + "/world.dat"), before);
}

TEST(ZbtoolLineups, refuses_both_sources_or_none) {
    if (!built()) GTEST_SKIP() << "zbtool is not built";
    for (const char* arguments :
         {"lineups", "lineups --fixture --world x.lg", "lineups --world x.lg --clubs 3",
          "lineups --fixture --clubs 0", "lineups --world nowhere.lg"})
        EXPECT_EQ(zb_test::run_zbtool(arguments, true).exit_code, 2) << arguments;
}
