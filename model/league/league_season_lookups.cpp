// Figures of a season read from the league's memory: a past season's from its history entry,
// the current one's from the clubs' running totals, with the fallbacks a new league needs.
#include "database_records.h"
#include "league.h"
#include "ptrarray.h"
#include "team.h"
#include "team_history.h"

namespace {

constexpr double fallback_era = 4.2;

// A history entry's ERA: the mean of both sub-leagues', or the first's alone; false for none.
bool history_era(const LEAGUE_HISTORY& entry, double& era) {
    const double first = entry.pitching_totals[0].era, second = entry.pitching_totals[1].era;
    if (first > 0 && second > 0) {
        era = (first + second) / 2;
        return true;
    }
    if (first > 0) {
        era = first;
        return true;
    }
    return false;
}

// Adds both sub-leagues' batting of an entry that has a season's worth of plate appearances.
bool add_history_batting(const LEAGUE_HISTORY* entry, BATTING_STATS& into) {
    if (!entry || entry->batting_totals[0].pa <= 500) return false;
    into.add(entry->batting_totals[0]);
    into.add(entry->batting_totals[1]);
    return true;
}

} // namespace

int32_t LEAGUE::get_games_per_team(int32_t year) const {
    const LEAGUE_HISTORY* entry = find_by_key(year);
    if (!entry) return rules_schedule_games_per_team;
    PTRARRAY clubs;
    entry->get_sub_league_teams(clubs, 0);
    int32_t games = 0;
    for (const TEAM* club : records_of<TEAM>(clubs))
        if (const TEAM_HISTORY* line = club->get_history_entry(year)) games += line->standing.g;
    const int32_t count = clubs.get_length();
    clubs.clear();
    // Clubs without a line for the year still count: the sum is over the season's structure.
    return games > 0 ? games / count : rules_schedule_games_per_team;
}

double LEAGUE::get_league_era(int32_t year) const {
    double era = 0;
    if (year < season_year && !history.empty())
        if (const LEAGUE_HISTORY* entry = find_by_key(year); entry && history_era(*entry, era)) return era;
    if (season_pitching_totals.era > 0 && season_pitching_totals.ip > 500) return season_pitching_totals.era;
    if (history.empty()) return fallback_era;
    const LEAGUE_HISTORY* before = find_by_key(year - 1);
    return before && history_era(*before, era) ? era : fallback_era;
}

void LEAGUE::get_batting_totals_for_year(int32_t year, BATTING_STATS& into) const {
    if (year < season_year && !history.empty() && add_history_batting(find_by_key(year), into)) return;
    if (season_batting_totals.pa > 1000) {
        into = season_batting_totals;
        return;
    }
    if (!history.empty()) add_history_batting(find_by_key(year - 1), into);
}

void LEAGUE::collect_season_team_totals(int32_t year, int32_t sub_league) {
    season_batting_totals.clear();
    season_pitching_totals.clear();
    // The clubs' fielding goes into the all-positions place (0) of the by-position totals.
    FIELDING_STATS& fielding = season_fielding_totals[0];
    fielding.clear();
    if (year == season_year) {
        PTRARRAY clubs;
        get_sub_league_teams(clubs, int16_t(sub_league));
        for (const TEAM* club : records_of<TEAM>(clubs)) {
            season_batting_totals.add(club->stats.batting);
            season_pitching_totals.add(club->stats.pitching);
            fielding.add(club->stats.fielding);
        }
        clubs.clear();
        return;
    }
    if (sub_league < 0 || sub_league > 1) return;
    for (const auto& entry : history) {
        if (!entry || entry->year != year) continue;
        season_batting_totals.add(entry->batting_totals[sub_league]);
        season_pitching_totals.add(entry->pitching_totals[sub_league]);
        fielding.add(entry->fielding_totals[sub_league]);
    }
}

int32_t LEAGUE::get_pennant_winner(int32_t year, int32_t sub_league) const {
    if (sub_leagues.size() == 1) return get_champion_of_year(year);
    for (const auto& entry : history) {
        if (!entry || entry->year != year) continue;
        for (auto series = entry->playoff_series.rbegin(); series != entry->playoff_series.rend(); ++series) {
            if (series->round + 1 != entry->max_round) continue;
            for (const int32_t team_id : {series->team_id0, series->team_id1}) {
                const TEAM* team = team_id > 0 ? database_find_team(team_id) : nullptr;
                if (team && team->get_sub_league_in_year(year) == sub_league) return team_id;
            }
        }
    }
    return 0;
}

int32_t LEAGUE::get_champion_of_year(int32_t year) const {
    const LEAGUE_HISTORY* entry = find_by_key(year);
    return entry ? entry->winner : 0;
}

int32_t LEAGUE::get_first_history_year() const {
    return history.empty() || !history.front() ? season_year : history.front()->year;
}
