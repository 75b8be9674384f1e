#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "scheduled_game.h"
#include "team_history.h"

namespace {

struct SeasonRecords : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 9, 2015)};
    TEAM team;
    LEAGUE* league = nullptr;
    void SetUp() override {
        league = &game.add_league(1);
        league->rules_schedule_games_per_team = 2;
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
    }
    // A played game of the team against club 2, dated in 2015.
    void played(int32_t month, int32_t day, bool home, int32_t own_runs, int32_t other_runs,
                int32_t innings = 9) {
        auto* g = new SCHEDULED_GAME;
        g->league_id = 1;
        g->home_team = home ? 1 : 2;
        g->away_team = home ? 2 : 1;
        g->day = uint8_t(day);
        g->month = uint8_t(month);
        g->year = 2015;
        g->played = 1;
        g->innings = uint8_t(innings);
        g->runs[home ? 1 : 0] = uint8_t(own_runs);
        g->runs[home ? 0 : 1] = uint8_t(other_runs);
        game.world().schedule.add(g);
    }
};

} // namespace

TEST_F(SeasonRecords, splits_of_the_played_games) {
    played(4, 10, true, 5, 4);     // home, one-run win
    played(5, 2, false, 3, 3, 11); // away tie in extra innings: a loss
    played(8, 20, true, 1, 6);     // home loss after the split date
    struct ROW {
        int32_t split;
        int16_t wins, losses;
    };
    const ROW rows[] = {{0, 1, 2}, {1, 1, 1},  {2, 0, 1},  {3, 0, 1},  {4, 1, 0}, {8, 1, 0},
                        {9, 0, 1}, {17, 1, 1}, {18, 0, 1}, {26, 0, 1}, {25, 1, 1}};
    for (const ROW& row : rows) {
        TEAM_SPLIT_RECORD record;
        EXPECT_EQ(team.compute_split_record(record, GT_REGULAR, row.split, 0, nullptr), row.wins + row.losses)
            << row.split;
        EXPECT_EQ(record.wins, row.wins) << row.split;
        EXPECT_EQ(record.losses, row.losses) << row.split;
    }
    TEAM_SPLIT_RECORD record;
    EXPECT_EQ(team.compute_split_record(record, GT_REGULAR, 24, 0, nullptr), 0) << "no date, no games";
    const CALENDAR_DATE may(31, 5, 2015);
    EXPECT_EQ(team.compute_split_record(record, GT_REGULAR, 24, 0, &may), 2);
    team.compute_season_record(record);
    EXPECT_EQ(record.games, 2) << "the newest games up to the schedule's length";
    EXPECT_EQ(record.wins, 0);
    EXPECT_DOUBLE_EQ(record.pct, 0.0);
}

TEST_F(SeasonRecords, last_winning_pct_and_playoff_status) {
    team.record.pct = 0.4566;
    EXPECT_EQ(team.get_last_winning_pct(), 457);
    auto last = std::make_unique<TEAM_HISTORY>();
    last->standing.pct = 0.6125;
    last->made_playoffs = 1;
    team.history.push_back(std::move(last));
    EXPECT_EQ(team.get_last_winning_pct(), 613);
    EXPECT_EQ(team.get_playoff_status(), 1);
    team.history.back()->won_playoffs = 1;
    EXPECT_EQ(team.get_playoff_status(), 2);
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->winner = 5;
    EXPECT_EQ(team.get_playoff_status(), 0) << "this season's champion is another club";
    league->winner = 1;
    EXPECT_EQ(team.get_playoff_status(), 2);
}
