// zbtool coaches refuses unknown ids, roles, money and contract lengths with a clear message and
// exit code 1, and never writes the game folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "game_change.h"
#include "team.h"
#include "test_support.h"

namespace {

// True when every byte sequence of `text` is well-formed UTF-8 (no lone Latin-1 byte).
bool is_utf8(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) continue;
        size_t extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
        if (extra == 0 || i + extra >= text.size()) return false;
        for (; extra > 0; --extra)
            if ((static_cast<unsigned char>(text[++i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

} // namespace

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

// Names are Latin-1 inside the game; what the tools print is UTF-8, as every other edge is.
// (Octal escapes: a hex escape would swallow the letters after it.)
TEST(ZbtoolCoaches, coach_and_club_names_print_as_utf8) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("coaches_names");
    const std::string game = folder + "/names.lg";
    ASSERT_EQ(zb_test::run_zbtool("make-game '" + game + "' --fictional 1x1x2 --seed 1").exit_code, 0);
    ASSERT_TRUE(change_game(game, [](DATABASE& database) {
        if (COACH* coach = database.get_coach(1)) coach->set_last_name("Gayt\341n");
        for (TEAM* team : records_of<TEAM>(database.teams))
            team->name = "Montr\351al";
    }));
    const zb_test::TOOL_RUN coaches = zb_test::run_zbtool("coaches '" + game + "' --coach 1");
    ASSERT_EQ(coaches.exit_code, 0);
    EXPECT_NE(coaches.output.find("Gayt\303\241n"), std::string::npos) << coaches.output;
    EXPECT_TRUE(is_utf8(coaches.output));
    const zb_test::TOOL_RUN finances = zb_test::run_zbtool("finances '" + game + "'");
    ASSERT_EQ(finances.exit_code, 0);
    EXPECT_NE(finances.output.find("Montr\303\251al"), std::string::npos) << finances.output;
    EXPECT_TRUE(is_utf8(finances.output));
}
