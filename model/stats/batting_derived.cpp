// The league-relative batting values: run values of a league season, wOBA, OPS+, wRC, wRAA,
// batting runs, wRC+ and stolen-base runs, and the park factor of a team's home park.
#include "batting_stats.h"
#include "league.h"
#include "league_context.h"
#include "number_text.h"

LINEAR_WEIGHTS BATTING_STATS::compute_linear_weights(double x) const {
    LINEAR_WEIGHTS weights;
    if (ab <= 200) return weights;
    const double walk = x + 0.14, hit_by_pitch = walk + 0.025, single = walk + 0.155, double_ = single + 0.3,
                 triple = double_ + 0.27, home_run = 1.4, stolen_base = 0.2, caught_stealing = 2 * x + 0.075;
    const double runs = walk * (bb - ibb) + hit_by_pitch * hp + single * s + double_ * d + triple * t +
                        home_run * hr + stolen_base * sb - caught_stealing * cs;
    const double per_out = runs / (double(ab) + sf - h);
    const double scale = 1 / (runs / (double(h) + bb + hp - ibb) + per_out);
    weights.woba_scale = scale;
    weights.w_bb = scale * (per_out + walk);
    weights.w_hbp = scale * (per_out + hit_by_pitch);
    weights.w_1b = scale * (per_out + single);
    weights.w_2b = scale * (per_out + double_);
    weights.w_3b = scale * (per_out + triple);
    weights.w_hr = scale * (per_out + home_run);
    weights.run_sb = scale * stolen_base;
    weights.run_cs = scale * caught_stealing;
    weights.league_woba = woba;
    weights.computed = 0;
    return weights;
}

void BATTING_STATS::calculate_derived(const BATTING_LEAGUE_CONTEXT& context) {
    compute_derived_stats();
    compute_woba(DEFAULT_WOBA_WEIGHTS[0], DEFAULT_WOBA_WEIGHTS[1], DEFAULT_WOBA_WEIGHTS[2],
                 DEFAULT_WOBA_WEIGHTS[3], DEFAULT_WOBA_WEIGHTS[4], DEFAULT_WOBA_WEIGHTS[5]);
    const double rough = (woba - 0.33) / 1.15;
    wrc = pa * (rough + 0.13);
    wraa = batting_runs = pa * rough;
    stolen_base_runs = 0;
    ops_plus = 100;
    wrc_plus = 100;
    if (!context.totals) return;

    // A copy, so that rating a player never rewrites the league's own totals.
    BATTING_STATS league;
    league.add(*context.totals);
    league.compute_derived_stats();
    if (league.obp > 0 && league.slg > 0) ops_plus = 100 * (obp / league.obp + slg / league.slg - 1);
    if (pa <= 0 || league.pa <= 200) return;

    const LINEAR_WEIGHTS& w = context.weights;
    const double pf = context.park_factor;
    compute_woba(w.w_bb, w.w_hbp, w.w_1b, w.w_2b, w.w_3b, w.w_hr);
    const double runs_per_pa = double(league.r) / league.pa;
    const double above = (woba - w.league_woba) / w.woba_scale;
    wrc = pa * (runs_per_pa + above);
    wraa = pa * above;
    league.compute_woba(w.w_bb, w.w_hbp, w.w_1b, w.w_2b, w.w_3b, w.w_hr);
    const double league_level = (league.woba - w.league_woba) / w.woba_scale + runs_per_pa;
    batting_runs = wraa + pa * runs_per_pa * (1 - pf) + pa * (runs_per_pa - league_level);
    if (league_level != 0) {
        wrc_plus = 100 * ((wraa / pa + runs_per_pa) + (runs_per_pa - pf * runs_per_pa)) / league_level;
        if (wrc_plus < 0) wrc_plus = 0;
    }
    // The league's stolen-base value per opportunity, charged for each of the batter's own
    // opportunities (singles, unintentional walks, hit by pitch), so that a league-average
    // base stealer comes out at 0.
    const double opportunities = double(league.s) + league.bb + league.hp - league.ibb;
    const double league_rate =
        opportunities > 0 ? (league.sb * w.run_sb - league.cs * w.run_cs) / opportunities : 0.0;
    stolen_base_runs = sb * w.run_sb - cs * w.run_cs - league_rate * (double(s) + bb + hp - ibb);
}

void BATTING_STATS::calculate_derived() {
    calculate_derived(find_batting_league_context(*this));
}

double park_factor_for_totals(const PARK_FACTORS* park, const BATTING_STATS& totals) {
    if (!park || totals.ab <= 100) return 1.0;
    BATTING_STATS work;
    work.add(totals);
    const double* w = DEFAULT_WOBA_WEIGHTS;
    work.compute_woba(w[0], w[1], w[2], w[3], w[4], w[5]);
    const double before = work.woba;
    work.apply_park_factors(park->avg, park->d, park->t, park->hr);
    work.compute_woba(w[0], w[1], w[2], w[3], w[4], w[5]);
    return before > 0 ? work.woba / before : 1.0;
}

void BATTING_STATS::merge_career_best(BATTING_STATS& best) {
    bool qualifies = false;
    if (const LEAGUE* league = find_record_league(league_id))
        qualifies = pa > round_to_int(3.1 * league->rules_schedule_games_per_team);
    merge_career_best(best, qualifies);
}
