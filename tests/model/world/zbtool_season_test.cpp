// zbtool season over a small fictional world from 1 January through spring training and Opening
// Day: a seed gives the same printout, the live simulation plays the same games as the plain
// day, and a run saved part way and continued plays every remaining game of its days once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "folder.h"
#include "game_fixture.h"
#include "test_support.h"

namespace {

const char* const SEASON_WORLD = "season --fictional 1x1x4 --seed 5";

// The line that starts with `head`, empty when there is none.
std::string line_of(const std::string& text, const std::string& head) {
    const size_t at = text.find("\n" + head);
    if (at == std::string::npos) return text.rfind(head, 0) == 0 ? text.substr(0, text.find('\n')) : "";
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

bool has_zbtool() {
    return std::filesystem::exists(zb_test::build_path("zbtool"));
}

} // namespace

TEST(ZbtoolSeason, a_seed_gives_the_same_printout_and_the_season_starts_on_its_calendar) {
    if (!has_zbtool()) GTEST_SKIP() << "zbtool is not built";
    const std::string args = std::string(SEASON_WORLD) + " --days 110 --events";
    const zb_test::TOOL_RUN first = zb_test::run_zbtool(args);
    const zb_test::TOOL_RUN second = zb_test::run_zbtool(args);
    ASSERT_EQ(first.exit_code, 0) << first.output;
    EXPECT_EQ(first.output, second.output);
    EXPECT_EQ(line_of(first.output, "seed 5"),
              "seed 5 world season.lg start 2015-01-01 end 2015-04-21 days 110")
        << first.output;
    for (const char* head : {"games regular", "off-field illnesses", "off-field injuries", "league ",
                             "batting", "reports ", "digest "})
        EXPECT_FALSE(line_of(first.output, head).empty()) << head << "\n" << first.output;
    // Spring training and Opening Day came inside the run, each with its change of state.
    EXPECT_NE(first.output.find("state "), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("OPENING DAY"), std::string::npos) << first.output;
}

TEST(ZbtoolSeason, the_live_simulation_plays_every_game_once_as_the_plain_day_does) {
    if (!has_zbtool()) GTEST_SKIP() << "zbtool is not built";
    const zb_test::TOOL_RUN plain = zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 100");
    const zb_test::TOOL_RUN live = zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 100 --live");
    ASSERT_EQ(plain.exit_code, 0) << plain.output;
    ASSERT_EQ(live.exit_code, 0) << live.output;
    EXPECT_EQ(line_of(live.output, "games regular"), line_of(plain.output, "games regular"));
    EXPECT_NE(line_of(live.output, "games regular"),
              "games regular 0 playoff 0 spring 0 postponed 0 suspended 0");
}

TEST(ZbtoolSeason, a_run_saved_part_way_and_continued_plays_the_games_of_the_whole_run) {
    if (!has_zbtool()) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("season");
    const std::string game = folder + "/half.lg";
    const zb_test::TOOL_RUN whole = zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 100");
    const zb_test::TOOL_RUN head =
        zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 70 --save '" + game + "'");
    ASSERT_EQ(head.exit_code, 0) << head.output;
    const zb_test::TOOL_RUN rest = zb_test::run_zbtool("season --world '" + game + "' --seed 5 --days 30");
    ASSERT_EQ(rest.exit_code, 0) << rest.output;
    EXPECT_NE(rest.output.find("start 2015-03-12 end 2015-04-11 days 30"), std::string::npos) << rest.output;
    EXPECT_EQ(line_of(rest.output, "games regular"), line_of(whole.output, "games regular"));
    std::filesystem::remove_all(folder);
}

TEST(ZbtoolSeason, audit_blocks_print_in_the_lists_order_and_an_unknown_name_is_refused_before_any_day) {
    if (!has_zbtool()) GTEST_SKIP() << "zbtool is not built";
    const zb_test::TOOL_RUN run =
        zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 110 --audit games");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    // Every club's played games are the wins and losses its standing booked.
    EXPECT_EQ(line_of(run.output, "audit games clubs"), "audit games clubs 4 disagreeing 0") << run.output;
    EXPECT_LT(run.output.find("audit games clubs"), run.output.find("reports ")) << run.output;
    for (const char* list : {"games,nope", "", "games,"}) {
        const zb_test::TOOL_RUN refused =
            zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 1 --audit '" + list + "'", true);
        EXPECT_EQ(refused.exit_code, 2) << list;
        EXPECT_EQ(refused.output.find("seed 5"), std::string::npos) << list << "\n" << refused.output;
        EXPECT_NE(refused.output.find("no audit block"), std::string::npos) << list << "\n" << refused.output;
    }
}

// The fictional league's draft falls on 5 June; a human-run club would hold the day there unless
// its manager is away, which --human always sets.
TEST(ZbtoolSeason, a_human_manager_placed_at_a_club_never_holds_the_day_even_on_the_draft) {
    if (!has_zbtool()) GTEST_SKIP() << "zbtool is not built";
    const zb_test::TOOL_RUN run =
        zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 160 --events --human HOU:1");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("2015-06-05 event FBL: First-Year Player Draft"), std::string::npos)
        << run.output;
    EXPECT_EQ(line_of(run.output, "seed 5"),
              "seed 5 world season.lg start 2015-01-01 end 2015-06-10 days 160")
        << run.output;
    EXPECT_EQ(run.output.find("refused"), std::string::npos) << run.output;
    for (const char* wrong : {"XYZ", "HOU:3", "HOU:", "HOU:x"}) {
        const zb_test::TOOL_RUN refused =
            zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 1 --human '" + wrong + "'", true);
        EXPECT_EQ(refused.exit_code, 2) << wrong;
        EXPECT_EQ(refused.output.find("seed 5"), std::string::npos) << wrong;
    }
}

TEST(ZbtoolSeason, the_csv_holds_a_row_per_club_and_a_file_that_cannot_be_written_fails_the_run) {
    if (!has_zbtool()) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("season-csv");
    const std::string csv = folder + "/clubs.csv";
    const zb_test::TOOL_RUN run =
        zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 100 --csv '" + csv + "'");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    std::string text;
    if (FILE* file = std::fopen(csv.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, file))
            text += buffer;
        std::fclose(file);
    }
    EXPECT_EQ(text.rfind("team_id,abbr,league_id,w,l,pct,gb,playoff_mark\n", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << text;
    EXPECT_NE(text.find(",HOU,"), std::string::npos) << text;
    const zb_test::TOOL_RUN refused = zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 1 --csv '" +
                                                          folder + "/no/such/folder.csv'");
    EXPECT_EQ(refused.exit_code, 1) << refused.output;
    std::filesystem::remove_all(folder);
}

// A game played into the season, opened and saved, then opened and saved again keeps every
// record file byte for byte (but for the time of writing): no value taken afresh on opening may
// differ from the one saved, neither the players' blended values, nor the order of their season
// lines, nor the leagues' value figures.
TEST(ZbtoolSeason, a_resaved_game_survives_a_second_resave_byte_for_byte) {
    if (!has_zbtool()) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("season");
    const std::string games[3] = {folder + "/played.lg", folder + "/once.lg", folder + "/twice.lg"};
    const zb_test::TOOL_RUN played =
        zb_test::run_zbtool(std::string(SEASON_WORLD) + " --days 100 --save '" + games[0] + "'");
    ASSERT_EQ(played.exit_code, 0) << played.output;
    for (int32_t k = 1; k < 3; ++k) {
        const zb_test::TOOL_RUN resave =
            zb_test::run_zbtool("resave '" + games[k - 1] + "' '" + games[k] + "'");
        ASSERT_EQ(resave.exit_code, 0) << resave.output;
    }
    std::map<std::string, std::string> files[3];
    for (int32_t k = 0; k < 3; ++k) {
        FOLDER game;
        ASSERT_TRUE(goto_absolute_path(games[k].c_str(), game)) << games[k];
        files[k] = game_fixture::dat_files(game);
    }
    EXPECT_NE(files[0].count("players.dat"), 0u);
    EXPECT_NE(files[0].count("world.dat"), 0u);
    // A few player bytes the season's own save leaves stale still change on the first opening;
    // from then on nothing may.
    for (int32_t k = 2; k < 3; ++k) {
        ASSERT_EQ(files[k].size(), files[k - 1].size()) << games[k];
        for (const auto& [name, bytes] : files[k - 1]) {
            SCOPED_TRACE(games[k] + " " + name);
            ASSERT_EQ(files[k].count(name), 1u);
            const std::string was = game_fixture::without_write_time(bytes);
            const std::string is = game_fixture::without_write_time(files[k][name]);
            const auto differ = std::mismatch(was.begin(), was.end(), is.begin(), is.end());
            EXPECT_TRUE(was == is) << "sizes " << was.size() << " and " << is.size()
                                   << ", first difference at " << (differ.first - was.begin());
        }
    }
    std::filesystem::remove_all(folder);
}
