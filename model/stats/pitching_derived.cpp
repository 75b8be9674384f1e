// The league-relative pitching values: FIP and its league constant, FIP-, ERA+ and wins above
// replacement.
#include "league.h"
#include "league_context.h"
#include "number_text.h"
#include "pitching_stats.h"

namespace {

double fip_core(const PITCHING_STATS& p) {
    return 13.0 * p.hra + 3.0 * (double(p.bb) + p.hp - p.iw) - 2.0 * p.k;
}

} // namespace

void PITCHING_STATS::compute_fip(double constant, double league_era, double park_factor) {
    fip = 0;
    if (int64_t(ip) + ipf > 0) fip = fip_core(*this) / (ip + ipf / 3.0) + constant;
    if (fip < 0) fip = 0;
    fip_minus = league_era > 0 ? (2 - park_factor) * fip / league_era * 100 : 0.0;
}

double PITCHING_STATS::compute_fip_constant() const {
    const double innings = ip + ipf / 3.0;
    return innings > 0 ? era - fip_core(*this) / innings : era;
}

void PITCHING_STATS::calculate_derived(const PITCHING_LEAGUE_CONTEXT& context) {
    compute_derived_stats();
    era_plus = 100;
    compute_fip(3.2, 4.0, 1.0);
    war = 0;
    if (!context.world_loaded) return;

    double runs_per_nine = 4.4, earned_share = 0.92, park_factor = 1.0;
    if (context.league_found) {
        runs_per_nine = context.runs_per_nine;
        earned_share = context.earned_share;
        park_factor = context.park_factor;
        const double league_era = context.league_era;
        if (ip > 0) compute_fip(context.fip_constant, league_era, park_factor);
        if (league_era != 0) era_plus = era == 0 ? 999 : league_era / era * 100;
    }
    if (g <= 0) return;

    const double innings = ip + 0.333 * ipf;
    double starter = 0, relief = 0;
    if (gs == g) {
        starter = innings;
    } else if (gs == 0) {
        relief = innings;
    } else {
        relief = double(g) - gs; // one inning per relief appearance
        starter = innings - relief;
        if (starter < 0) {
            starter = 0;
            relief = innings;
        }
    }
    const double fip_runs = fip / earned_share / park_factor;
    const double per_game = innings / g;
    const double runs_per_win = ((runs_per_nine * (18 - per_game) + fip_runs * per_game) / 18 + 2) * 1.5;
    const double share = (runs_per_nine - fip_runs) / runs_per_win + 0.5;
    war = starter * (share - 0.38) / 9 + relief * (share - 0.47) / 9;
}

void PITCHING_STATS::calculate_derived() {
    calculate_derived(find_pitching_league_context(*this));
}

void PITCHING_STATS::merge_career_best(PITCHING_STATS& best) {
    int32_t games_per_team = 162;
    if (const LEAGUE* league = find_record_league(league_id))
        games_per_team = league->rules_schedule_games_per_team;
    merge_career_best(best, league_id != 0 && ip >= qualifying_innings(games_per_team));
}
