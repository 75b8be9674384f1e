// The league's run values: what a walk, a hit of each kind and a stolen base are worth in runs
// in this season's environment, from the league's batting totals.
#include "league.h"

LINEAR_WEIGHTS compute_run_values(const BATTING_STATS& totals, double runs_per_out) {
    BATTING_STATS work;
    work.add(totals);
    LINEAR_WEIGHTS weights = work.compute_linear_weights(runs_per_out);
    work.compute_woba(weights.w_bb, weights.w_hbp, weights.w_1b, weights.w_2b, weights.w_3b, weights.w_hr);
    weights.league_woba = work.woba;
    weights.computed = 1;
    return weights;
}

double LEAGUE::runs_per_out() const {
    const PITCHING_STATS& p = season_pitching_totals;
    if (p.ip + p.ipf / 3.0 < 51) return DEFAULT_LEAGUE_RUNS_PER_OUT;
    return double(p.r) / (3.0 * p.ip + p.ipf);
}

const LINEAR_WEIGHTS& LEAGUE::get_woba_constants(bool force) {
    if (!woba_weights.computed || force)
        woba_weights = compute_run_values(season_batting_totals, runs_per_out());
    return woba_weights;
}
