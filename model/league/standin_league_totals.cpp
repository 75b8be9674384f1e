#include "standin_league_totals.h"

STANDIN_WORLD* standin_world = nullptr;

namespace {

LINEAR_WEIGHTS weights_from_totals(const BATTING_STATS& totals, double runs_per_out) {
    BATTING_STATS work;
    work.add(totals);
    LINEAR_WEIGHTS weights = work.compute_linear_weights(runs_per_out);
    work.compute_woba(weights.w_bb, weights.w_hbp, weights.w_1b, weights.w_2b, weights.w_3b, weights.w_hr);
    weights.league_woba = work.woba;
    weights.computed = 1;
    return weights;
}

bool has_runs_and_innings(const PITCHING_STATS& totals) {
    return totals.r > 0 && int64_t(totals.ip) + totals.ipf > 0;
}

// League ERA, earned share, run level and FIP constant of pitching totals.
void take_pitching_level(PITCHING_STATS totals, PITCHING_LEAGUE_CONTEXT& context) {
    totals.compute_derived_stats();
    context.league_era = totals.era;
    context.earned_share = double(totals.er) / totals.r;
    context.runs_per_nine = context.league_era / context.earned_share;
    context.fip_constant = totals.compute_fip_constant();
}

} // namespace

const LINEAR_WEIGHTS& STANDIN_LEAGUE_HISTORY::get_linear_weights() {
    if (!weights.computed) {
        BATTING_STATS both;
        both.add(batting_totals[0]);
        both.add(batting_totals[1]);
        weights = weights_from_totals(both, runs_per_out);
    }
    return weights;
}

double STANDIN_LEAGUE::runs_per_out() const {
    if (pitching_totals.ip + pitching_totals.ipf / 3.0 < 51) return DEFAULT_LEAGUE_RUNS_PER_OUT;
    return double(pitching_totals.r) / (3.0 * pitching_totals.ip + pitching_totals.ipf);
}

const LINEAR_WEIGHTS& STANDIN_LEAGUE::get_linear_weights(bool force) {
    if (!weights.computed || force) weights = weights_from_totals(batting_totals, runs_per_out());
    return weights;
}

STANDIN_LEAGUE_HISTORY* STANDIN_LEAGUE::find_by_key(int32_t year) {
    for (STANDIN_LEAGUE_HISTORY& entry : history)
        if (entry.year == year) return &entry;
    return nullptr;
}

double STANDIN_TEAM::get_park_factor(const BATTING_STATS& totals) const {
    return park_factor_for_totals(has_park ? &park : nullptr, totals);
}

STANDIN_LEAGUE* STANDIN_WORLD::get_league_by_id(int32_t league_id) {
    for (STANDIN_LEAGUE& league : leagues)
        if (league.league_id == league_id) return &league;
    return nullptr;
}

STANDIN_TEAM* STANDIN_WORLD::get_team(int32_t team_id) {
    for (STANDIN_TEAM& team : teams)
        if (team.team_id == team_id) return &team;
    return nullptr;
}

BATTING_LEAGUE_CONTEXT find_batting_league_context(const BATTING_STATS& record) {
    BATTING_LEAGUE_CONTEXT context;
    if (!standin_world) return context;
    STANDIN_LEAGUE* league = standin_world->get_league_by_id(record.league_id);
    if (!league) return context;
    const STANDIN_TEAM* team = standin_world->get_team(record.team_id);
    STANDIN_LEAGUE_HISTORY* entry = nullptr;
    if (record.year == league->season_year) {
        context.weights = league->get_linear_weights();
        context.totals = &league->batting_totals;
        if (team) context.park_factor = team->get_park_factor(league->batting_totals);
    } else if ((entry = league->find_by_key(record.year)) != nullptr) {
        if (team) context.park_factor = team->get_park_factor(entry->batting_totals[0]);
        const int32_t sub_league = team && team->sub_league == 1 ? 1 : 0;
        context.totals = &entry->batting_totals[sub_league];
        context.weights = entry->get_linear_weights();
    } else {
        // No history of that season: rated against the current season, with its own weights.
        context.totals = &league->batting_totals;
        context.weights = league->get_linear_weights();
    }
    return context;
}

PITCHING_LEAGUE_CONTEXT find_pitching_league_context(const PITCHING_STATS& record) {
    PITCHING_LEAGUE_CONTEXT context;
    if (!standin_world) return context;
    context.world_loaded = true;
    STANDIN_LEAGUE* league = standin_world->get_league_by_id(record.league_id);
    if (!league) return context;
    context.league_found = true;
    const STANDIN_TEAM* team = standin_world->get_team(record.team_id);
    const BATTING_STATS* park_totals = &league->batting_totals;
    STANDIN_LEAGUE_HISTORY* entry = nullptr;
    if (record.year == league->season_year && has_runs_and_innings(league->pitching_totals)) {
        take_pitching_level(league->pitching_totals, context);
        if (league->sub_league_count > 1) {
            const int32_t own = team && team->sub_league == 1 ? 1 : 0;
            if (league->sub_league_dh[own] && !league->sub_league_dh[1 - own]) context.league_era *= 1.1;
        }
    } else if ((entry = league->find_by_key(record.year)) != nullptr &&
               has_runs_and_innings(entry->pitching_totals[0])) {
        PITCHING_STATS both;
        both.add(entry->pitching_totals[0]);
        both.add(entry->pitching_totals[1]);
        take_pitching_level(both, context);
        park_totals = &entry->batting_totals[0];
    }
    if (team) context.park_factor = team->get_park_factor(*park_totals);
    return context;
}

FIELDING_LEAGUE_CONTEXT find_fielding_league_context(const FIELDING_STATS& record) {
    FIELDING_LEAGUE_CONTEXT context;
    if (!standin_world) return context;
    context.world_loaded = true;
    STANDIN_LEAGUE* league = standin_world->get_league_by_id(record.league_id);
    if (!league || record.position < 1 || record.position > 9) return context;
    STANDIN_LEAGUE_HISTORY* entry = nullptr;
    if (record.year == league->season_year) {
        const FIELDING_STATS& position = league->fielding_totals[record.position];
        context.league_plays = position.plays;
        context.league_plays_base = position.plays_base;
        context.league_roe = position.roe;
        context.league_sb = league->batting_totals.sb;
        context.league_cs = league->batting_totals.cs;
        const PITCHING_STATS& pitching = league->pitching_totals;
        if (pitching.ip > 50) {
            const LINEAR_WEIGHTS& weights = league->get_linear_weights();
            context.run_sb = weights.run_sb;
            context.run_cs = weights.run_cs;
            const double innings = pitching.ip + pitching.ipf / 3.0;
            context.attempts_per_inning = (context.league_sb + context.league_cs) / innings;
            const double passed = league->fielding_totals[POSITION_CATCHER].pb / innings;
            context.passed_balls_per_inning = passed > 0 ? passed : 0.0075;
        }
    } else if ((entry = league->find_by_key(record.year)) != nullptr) {
        const FIELDING_STATS& position = entry->fielding_totals[record.position];
        context.league_plays = position.plays;
        context.league_plays_base = position.plays_base;
        context.league_roe = position.roe;
        context.league_sb = double(entry->batting_totals[0].sb) + entry->batting_totals[1].sb;
        context.league_cs = double(entry->batting_totals[0].cs) + entry->batting_totals[1].cs;
        const double whole = double(entry->pitching_totals[0].ip) + entry->pitching_totals[1].ip;
        const double outs = double(entry->pitching_totals[0].ipf) + entry->pitching_totals[1].ipf;
        if (whole + outs > 0) {
            const LINEAR_WEIGHTS& weights = entry->get_linear_weights();
            context.run_sb = weights.run_sb;
            context.run_cs = weights.run_cs;
            const double innings = outs / 3 + whole;
            context.attempts_per_inning = (context.league_sb + context.league_cs) / innings;
            const double passed = entry->fielding_totals[POSITION_CATCHER].pb / innings;
            context.passed_balls_per_inning = passed > 0 ? passed : 0.0075;
        }
    }
    return context;
}

void FIELDING_STATS::calculate_derived() {
    calculate_derived(find_fielding_league_context(*this));
}
