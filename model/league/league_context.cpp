#include "league_context.h"

#include "database.h"
#include "league.h"
#include "park.h"
#include "team.h"
#include "world.h"

namespace {

bool game_loaded() {
    return current_database && current_database->world;
}

LEAGUE* find_league(int32_t league_id) {
    return game_loaded() ? current_database->world->get_league_by_id(league_id) : nullptr;
}

// A team as the statistics see it: its home park, when it has one, and its sub-league.
struct TEAM_FACTS {
    bool has_park = false;
    PARK_FACTORS park;
    int32_t sub_league = 0;

    double get_park_factor(const BATTING_STATS& totals) const {
        return park_factor_for_totals(has_park ? &park : nullptr, totals);
    }
};

// Null when the line's team is unknown; its sub-league is the one of the line's season.
const TEAM_FACTS* find_team(int32_t team_id, int32_t year, TEAM_FACTS& facts) {
    const TEAM* team = game_loaded() && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    if (!team) return nullptr;
    if (const PARK* park = team->park_id > 0 ? current_database->get_park(team->park_id) : nullptr) {
        facts.has_park = true;
        facts.park = park->get_factors();
    }
    facts.sub_league = team->get_sub_league_in_year(year);
    return &facts;
}

LEAGUE_HISTORY* find_history(LEAGUE& league, int32_t year) {
    return league.find_by_key(year);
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

PARK_FACTORS team_park_factors(int32_t team_id) {
    TEAM_FACTS facts;
    find_team(team_id, 0, facts);
    return facts.park;
}

LEAGUE* find_record_league(int32_t& league_id) {
    if (!game_loaded()) return nullptr;
    LEAGUE* league = find_league(league_id);
    if (!league && current_database->world->leagues.length > 0) {
        league = current_database->world->leagues.get_as<LEAGUE>(0);
        if (league) league_id = league->league_id;
    }
    return league;
}

BATTING_LEAGUE_CONTEXT find_batting_league_context(const BATTING_STATS& record) {
    BATTING_LEAGUE_CONTEXT context;
    LEAGUE* league = find_league(record.league_id);
    if (!league) return context;
    TEAM_FACTS facts;
    const TEAM_FACTS* team = find_team(record.team_id, record.year, facts);
    LEAGUE_HISTORY* entry = nullptr;
    if (record.year == league->season_year) {
        context.weights = league->get_woba_constants();
        context.totals = &league->season_batting_totals;
        if (team) context.park_factor = team->get_park_factor(league->season_batting_totals);
    } else if ((entry = find_history(*league, record.year)) != nullptr) {
        if (team) context.park_factor = team->get_park_factor(entry->batting_totals[0]);
        const int32_t sub_league = team && team->sub_league == 1 ? 1 : 0;
        context.totals = &entry->batting_totals[sub_league];
        context.weights = entry->get_woba_constants();
    } else {
        // No history of that season: rated against the current season, with its own weights.
        context.totals = &league->season_batting_totals;
        context.weights = league->get_woba_constants();
    }
    return context;
}

PITCHING_LEAGUE_CONTEXT find_pitching_league_context(const PITCHING_STATS& record) {
    PITCHING_LEAGUE_CONTEXT context;
    if (!game_loaded()) return context;
    context.world_loaded = true;
    LEAGUE* league = find_league(record.league_id);
    if (!league) return context;
    context.league_found = true;
    TEAM_FACTS facts;
    const TEAM_FACTS* team = find_team(record.team_id, record.year, facts);
    const BATTING_STATS* park_totals = &league->season_batting_totals;
    LEAGUE_HISTORY* entry = nullptr;
    if (record.year == league->season_year && has_runs_and_innings(league->season_pitching_totals)) {
        take_pitching_level(league->season_pitching_totals, context);
        if (league->sub_leagues.size() > 1) {
            // A pitcher of a league without the designated hitter faces pitchers at the plate.
            const size_t own = team && team->sub_league == 1 ? 1 : 0;
            if (league->sub_leagues[own].designated_hitter && !league->sub_leagues[1 - own].designated_hitter)
                context.league_era *= 1.1;
        }
    } else if ((entry = find_history(*league, record.year)) != nullptr &&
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
    if (!game_loaded()) return context;
    context.world_loaded = true;
    LEAGUE* league = find_league(record.league_id);
    if (!league || record.position < 1 || record.position > 9) return context;
    LEAGUE_HISTORY* entry = nullptr;
    if (record.year == league->season_year) {
        const FIELDING_STATS& position = league->season_fielding_totals[record.position];
        context.league_plays = position.plays;
        context.league_plays_base = position.plays_base;
        context.league_roe = position.roe;
        context.league_sb = league->season_batting_totals.sb;
        context.league_cs = league->season_batting_totals.cs;
        const PITCHING_STATS& pitching = league->season_pitching_totals;
        if (pitching.ip > 50) {
            const LINEAR_WEIGHTS& weights = league->get_woba_constants();
            context.run_sb = weights.run_sb;
            context.run_cs = weights.run_cs;
            const double innings = pitching.ip + pitching.ipf / 3.0;
            context.attempts_per_inning = (context.league_sb + context.league_cs) / innings;
            const double passed = league->season_fielding_totals[POSITION_CATCHER].pb / innings;
            context.passed_balls_per_inning = passed > 0 ? passed : 0.0075;
        }
    } else if ((entry = find_history(*league, record.year)) != nullptr) {
        const FIELDING_STATS& position = entry->fielding_by_position[record.position];
        context.league_plays = position.plays;
        context.league_plays_base = position.plays_base;
        context.league_roe = position.roe;
        context.league_sb = double(entry->batting_totals[0].sb) + entry->batting_totals[1].sb;
        context.league_cs = double(entry->batting_totals[0].cs) + entry->batting_totals[1].cs;
        const double whole = double(entry->pitching_totals[0].ip) + entry->pitching_totals[1].ip;
        const double outs = double(entry->pitching_totals[0].ipf) + entry->pitching_totals[1].ipf;
        if (whole + outs > 0) {
            const LINEAR_WEIGHTS& weights = entry->get_woba_constants();
            context.run_sb = weights.run_sb;
            context.run_cs = weights.run_cs;
            const double innings = outs / 3 + whole;
            context.attempts_per_inning = (context.league_sb + context.league_cs) / innings;
            const double passed = entry->fielding_by_position[POSITION_CATCHER].pb / innings;
            context.passed_balls_per_inning = passed > 0 ? passed : 0.0075;
        }
    }
    return context;
}

void FIELDING_STATS::calculate_derived() {
    calculate_derived(find_fielding_league_context(*this));
}
