// Whole games with the batted-ball chain: nothing is reported, and every out gives each of the
// nine fielders his third of an inning, so the league's innings in the field at every position
// equal the innings pitched.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "engine_reports.h"
#include "game_driver.h"

namespace {

using zb_test::ENGINE_FIXTURE;

TEST(BallsInPlayGames, games_report_nothing_and_fielders_innings_follow_the_outs) {
    ENGINE_FIXTURE fixture;
    const int64_t before = engine_fault_count();
    for (int32_t i = 0; i < 2; ++i) {
        fixture.scheduled.game_id = 1 + i;
        fixture.scheduled.played = 0;
        std::swap(fixture.scheduled.away_team, fixture.scheduled.home_team);
        sim_a_game(fixture.scheduled);
        ASSERT_EQ(fixture.scheduled.played, 1);
    }
    EXPECT_EQ(engine_fault_count(), before);
    const LEAGUE& league = fixture.harness->league();
    const int32_t outs = league.season_pitching_totals.ip * 3 + league.season_pitching_totals.ipf;
    EXPECT_GT(outs, 2 * 50);
    for (int32_t position = 1; position <= 9; ++position) {
        const FIELDING_STATS& totals = league.season_fielding_totals[position];
        EXPECT_EQ(totals.ip * 3 + totals.ipf, outs) << position;
    }
}

} // namespace
