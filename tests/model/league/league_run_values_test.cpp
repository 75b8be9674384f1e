// The league's run values come from its season batting totals, which are not stored with the
// league: after loading, the consistency pass must recompute them, or every league-relative
// value of the season would be rated against the weights of whatever totals were seen first.
#include <gtest/gtest.h>

#include "league.h"

namespace {

void fill_totals(BATTING_STATS& totals, int32_t hr) {
    totals.clear();
    totals.ab = 165000;
    totals.h = 43000;
    totals.d = 9300;
    totals.t = 900;
    totals.hr = hr;
    totals.bb = 17800;
    totals.hp = 1500;
    totals.k = 29000;
    totals.pa = totals.ab + totals.bb + totals.hp;
    totals.compute_derived_stats();
}

TEST(LeagueRunValues, refresh_recomputes_what_first_use_keeps) {
    LEAGUE league;
    EXPECT_EQ(league.get_woba_constants().w_hr, LINEAR_WEIGHTS().w_hr); // no totals: the defaults
    fill_totals(league.season_batting_totals, 5900);
    EXPECT_EQ(league.get_woba_constants().league_woba, 0); // kept: the wOBA of no totals
    league.refresh_batting_norms();
    const LINEAR_WEIGHTS first = league.woba_weights;
    EXPECT_EQ(first.computed, 1);
    EXPECT_NE(first.league_woba, LINEAR_WEIGHTS().league_woba);
    fill_totals(league.season_batting_totals, 8000);
    EXPECT_EQ(league.get_woba_constants().w_1b, first.w_1b);
    league.refresh_batting_norms();
    EXPECT_NE(league.woba_weights.w_1b, first.w_1b); // the same hits, more of them home runs
    // Computing from the same totals again gives the same values.
    EXPECT_EQ(compute_run_values(league.season_batting_totals, league.runs_per_out()).w_hr,
              league.woba_weights.w_hr);
}

} // namespace
