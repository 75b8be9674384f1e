// A league's schedule at a new season: the schedule file it takes (and what it remembers for
// the next season), last season's games reused with each division's clubs shuffled, and the
// helpers that rewind a schedule and find the end of its regular season.
#include <gtest/gtest.h>

#include "random.h"
#include "schedule_file.h"
#include "schedule_test_support.h"
#include "test_support.h"

using schedule_test::BARE_GAME;

namespace {

// A folder of schedule files for a one-division league of four clubs, 12 games.
std::string schedule_folder(const std::vector<std::string>& names) {
    const std::string path = zb_test::make_temp_folder("schedules");
    for (const std::string& name : names)
        zb_test::write_file_bytes(
            path + "/" + name, "<SCHEDULE type=\"ILN_BGY_G12_T4\" balanced_games=\"1\" games_per_team=\"12\">"
                               "<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"2\" />"
                               "<GAME day=\"1\" time=\"1905\" away=\"3\" home=\"4\" /></SCHEDULE>");
    return path;
}

void twelve_games(BARE_GAME& bare) {
    bare.league.rules_schedule_games_per_team = 12;
    bare.league.name.assign("Test League");
}

} // namespace

TEST(DefaultSchedule, a_fitting_file_is_taken_by_its_type_code_and_remembered) {
    BARE_GAME bare(1, 1, 4);
    twelve_games(bare);
    FOLDER folder;
    folder.set_existing_path(
        schedule_folder({"ILN_BGY_G12_T4_c_2014.lsdl", "ILN_BGY_G12_T4_c_2015.lsdl"}).c_str());
    ASSERT_TRUE(bare.league.load_default_schedule(bare.world(), folder, false));
    EXPECT_STREQ(bare.league.schedule_file_1.c_str(), "iln_bgy_g12_t4_c_2014.lsdl");
    EXPECT_EQ(bare.games().size(), 2u);
    // At the next season the alternative search steps on to the next file of the same kind.
    ASSERT_TRUE(bare.league.load_default_schedule(bare.world(), folder, true));
    EXPECT_STREQ(bare.league.schedule_file_1.c_str(), "iln_bgy_g12_t4_c_2015.lsdl");
    EXPECT_EQ(bare.games().size(), 2u);
    // A league of another structure finds nothing, and keeps what it had.
    BARE_GAME other(1, 1, 6);
    twelve_games(other);
    EXPECT_FALSE(other.league.load_default_schedule(other.world(), folder, false));
    EXPECT_TRUE(other.league.schedule_file_1.is_empty());
}

TEST(DefaultSchedule, make_fictional_schedule_prefers_a_file_and_spring_training_never_reads_one) {
    BARE_GAME bare(1, 1, 4);
    twelve_games(bare);
    FOLDER folder;
    folder.set_existing_path(schedule_folder({"ILN_BGY_G12_T4_c_2015.lsdl"}).c_str());
    ASSERT_TRUE(bare.world().make_fictional_schedule(bare.league, 12, bare.league.start_date, 3, 0, 0,
                                                     GT_REGULAR, 1, &folder));
    EXPECT_EQ(bare.games().size(), 2u) << "the file, even for an unbalanced call";
    ASSERT_TRUE(bare.world().make_fictional_schedule(bare.league, 12, CALENDAR_DATE(1, 3, 2015), 3, 1, 0,
                                                     GT_SPRING, 1, &folder));
    EXPECT_EQ(bare.games().size(), 2u);
    EXPECT_EQ(bare.games(GT_SPRING).size(), 24u);
}

TEST(ScheduleAlteration, last_seasons_games_move_to_the_new_start_with_each_division_shuffled) {
    BARE_GAME bare(1, 2, 3);
    for (int32_t i = 0; i < 3; ++i)
        bare.add_game(1 + i, 4 + i % 3, CALENDAR_DATE(10 + 2 * i, 4, 2014));
    SCHEDULED_GAME* solo = bare.add_game(2, 3, CALENDAR_DATE(20, 4, 2014));
    solo->recap.assign("old");
    bare.league.start_date = CALENDAR_DATE(6, 4, 2015);
    qelm_srand(3);
    FOLDER nowhere;
    nowhere.set_existing_path(zb_test::make_temp_folder("empty").c_str());
    bare.league.alter_schedule(bare.world(), nowhere, true, false);
    const auto games = bare.games();
    ASSERT_EQ(games.size(), 4u);
    EXPECT_EQ(games[0]->get_date(), CALENDAR_DATE(6, 4, 2015)) << "the earliest game on the new start";
    EXPECT_EQ(games[2]->get_date(), CALENDAR_DATE(10, 4, 2015)) << "the gaps stay";
    EXPECT_EQ(games[3]->get_date(), CALENDAR_DATE(16, 4, 2015));
    EXPECT_TRUE(games[3]->recap.is_empty());
    for (const SCHEDULED_GAME* g : games) {
        EXPECT_LE(g->home_team, 3);
        EXPECT_EQ((g->home_team - 1) / 3 == (g->away_team - 1) / 3, g == games[3])
            << "clubs stay in their division";
    }
}

TEST(ScheduleAlteration, rewinding_clears_results_and_drops_the_postseason) {
    BARE_GAME bare(1, 1, 4);
    SCHEDULED_GAME* played = bare.add_game(1, 2, CALENDAR_DATE(10, 4, 2015));
    played->played = 1;
    played->runs[1] = 5;
    SCHEDULED_GAME* playoff = bare.add_game(1, 2, CALENDAR_DATE(10, 10, 2015), GT_PLAYOFF);
    SCHEDULED_GAME* moved = bare.add_game(3, 4, CALENDAR_DATE(20, 4, 2015));
    bare.world().rescheduled_games.add(
        new RESCHEDULED_GAME{moved->game_id, bare.league.league_id, 12, 4, 2015, 0});
    EXPECT_EQ(bare.league.get_regular_season_end_date(bare.world()), CALENDAR_DATE(20, 4, 2015));
    bare.league.rewind_schedule(bare.world(), false);
    EXPECT_EQ(played->played, 0);
    EXPECT_EQ(played->runs[1], 0);
    EXPECT_TRUE(playoff->deleted);
    EXPECT_EQ(moved->get_date(), CALENDAR_DATE(12, 4, 2015)) << "back on its first date";
    EXPECT_EQ(bare.world().rescheduled_games.length, 0);
    BARE_GAME empty(1, 1, 2);
    EXPECT_EQ(empty.league.get_regular_season_end_date(empty.world()), empty.league.start_date);
}
