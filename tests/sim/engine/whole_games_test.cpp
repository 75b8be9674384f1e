// Whole games with every ball in play played out balance: the runs of the score are the line
// score's and the runners', every plate appearance is an at bat or one of the plays that are
// not, every out has its putout, each half inning makes its three outs (the home side's last
// aside), the hits are the batters'; and the same seed plays the same game line for line.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "engine_reports.h"
#include "engine_tallies.h"
#include "game_driver.h"
#include "random.h"

namespace {

using zb_test::ENGINE_FIXTURE;

int32_t pitching_outs(const LEAGUE& league) {
    return league.season_pitching_totals.ip * 3 + league.season_pitching_totals.ipf;
}

TEST(WholeGames, every_game_balances) {
    ENGINE_FIXTURE fixture(7);
    const int64_t faults = engine_fault_count();
    const LEAGUE& league = fixture.harness->league();
    const int64_t foul_bunt_outs_before = engine_tallies.foul_bunt_strikeouts;
    int32_t hits = 0;
    for (int32_t i = 0; i < 40; ++i) {
        SCHEDULED_GAME& game = fixture.scheduled;
        game = SCHEDULED_GAME();
        game.game_id = 1 + i;
        game.league_id = league.league_id;
        game.away_team = fixture.harness->team(i % 2).team_id;
        game.home_team = fixture.harness->team(1 - i % 2).team_id;
        game.game_type = GT_REGULAR;
        game.set_date(fixture.database.world->current_date);
        const int32_t outs_before = pitching_outs(league);
        sim_a_game(game);
        ASSERT_EQ(game.played, 1) << i;
        for (int32_t side = 0; side < 2; ++side) {
            int32_t line = 0;
            for (int32_t inning = 1; inning <= game.innings && inning < 40; ++inning)
                line += game.inning_runs[side][inning];
            EXPECT_EQ(line, game.runs[side]) << "game " << i << " side " << side;
            hits += game.hits[side];
        }
        EXPECT_NE(game.runs[0], game.runs[1]) << i;
        // The visitors bat every inning out; the home side may not need its last.
        const int32_t outs = pitching_outs(league) - outs_before;
        EXPECT_LE(outs, 6 * game.innings) << i;
        EXPECT_GE(outs, 6 * game.innings - 3) << i;
        if (game.runs[0] > game.runs[1]) {
            EXPECT_EQ(outs, 6 * game.innings) << i;
        }
    }
    EXPECT_EQ(engine_fault_count(), faults);
    const BATTING_STATS& batting = league.season_batting_totals;
    EXPECT_EQ(batting.pa, batting.ab + batting.bb + batting.hp + batting.sf + batting.sh + batting.ci);
    EXPECT_EQ(batting.h, hits);
    EXPECT_EQ(league.season_pitching_totals.ha, hits);
    EXPECT_GT(batting.gdp, 0);
    int32_t putouts = 0;
    for (int32_t position = 1; position <= 9; ++position)
        putouts += league.season_fielding_totals[position].po;
    // Every out has its putout, the strikeouts' going to the catcher, except the foul third
    // strike of a bunt, which credits none.
    EXPECT_EQ(putouts, pitching_outs(league) - (engine_tallies.foul_bunt_strikeouts - foul_bunt_outs_before));
}

TEST(WholeGames, the_same_seed_plays_the_same_game) {
    std::vector<std::string> logs[2];
    for (auto& log : logs) {
        ENGINE_FIXTURE fixture(11);
        qelm_srand(11);
        GAME& game = fixture.start_game();
        game.keep_game_log = 1;
        ASSERT_TRUE(play_to_end(game));
        log = game.game_log_lines;
    }
    EXPECT_GT(logs[0].size(), 100u);
    EXPECT_EQ(logs[0], logs[1]);
}

} // namespace
