// Teams ranked by a team statistic, and a team's place in such a ranking.
#include "database_records.h"
#include "league.h"
#include "league_leaders.h"
#include "player_sort_keys.h"
#include "sort_comparators.h"
#include "standin_positional_strength.h"
#include "stat_categories.h"
#include "team.h"
#include "team_records.h"

bool team_ranking_smallest_first(int32_t code) {
    return code == 506 || (code >= 615 && code <= 620) || (code >= 622 && code <= 624) ||
           (code >= 634 && code <= 642) || (code >= 644 && code <= 647) || code == 670 || code == 674 ||
           code == 717;
}

bool team_stat_value(const TEAM& team, int32_t code, double& value) {
    const TEAM_STATS& stats = team.stats;
    if (code >= 501 && code <= 546 && code != 525) {
        value = batting_stat_category(code).value(stats.batting);
        return true;
    }
    if (code == 635 || code == 636) {
        value = (code == 635 ? stats.starting_pitching : stats.bullpen_pitching).era;
        return true;
    }
    if (code >= 601 && code <= 674 && code != 621 && code != 660) {
        value = pitching_stat_category(code).value(stats.pitching);
        return true;
    }
    if (code == 718) {
        value = team.get_defensive_efficiency();
        return true;
    }
    if (code == 720) {
        value = team.get_zone_rating_total();
        return true;
    }
    if (code >= 701 && code <= 719) {
        value = fielding_stat_value(stats.fielding, code);
        return true;
    }
    return false;
}

int32_t compare_team_sort_value(const void* first, const void* second, int32_t reverse) {
    const double a = static_cast<const TEAM*>(first)->sort_value;
    const double b = static_cast<const TEAM*>(second)->sort_value;
    if (a != b) return (a > b) == (reverse == 0) ? -1 : 1;
    return compare_team_names(first, second, reverse);
}

void LEAGUE::sort_teams_by_category(PTRARRAY* out, int32_t code, int32_t sub_league) {
    get_sub_league_teams(*out, int16_t(sub_league));
    if (code == 670)
        for (TEAM* team : records_of<TEAM>(*out))
            team->stats.pitching.calculate_derived();
    bool ranked = false;
    for (TEAM* team : records_of<TEAM>(*out)) {
        double value = 0;
        ranked = team_stat_value(*team, code, value);
        team->sort_value = value;
    }
    // A code that names no team value (525) leaves the teams in the league's order.
    if (ranked) out->sort(compare_team_sort_value, team_ranking_smallest_first(code) ? 1 : 0);
}

int32_t get_team_category_rank(PTRARRAY* sorted_teams, int32_t team_id, int32_t code, bool* tied) {
    if (tied) *tied = false;
    for (TEAM* team : records_of<TEAM>(*sorted_teams)) {
        double value = 0;
        team_stat_value(*team, code, value);
        team->sort_value = value;
    }
    int32_t rank = 0;
    for (int32_t i = 0; i < sorted_teams->get_length(); ++i) {
        const TEAM* team = sorted_teams->get_as<TEAM>(i);
        const TEAM* previous = i > 0 ? sorted_teams->get_as<TEAM>(i - 1) : nullptr;
        const TEAM* next = sorted_teams->get_as<TEAM>(i + 1);
        bool shares = false;
        if (previous && previous->sort_value == team->sort_value) {
            shares = true;
        } else {
            rank = i + 1;
            shares = next && next->sort_value == team->sort_value;
        }
        if (team->team_id == team_id) {
            if (tied) *tied = shares;
            return rank;
        }
    }
    return 0;
}

int32_t LEAGUE::get_team_rank(int32_t team_id, int32_t type, int32_t position_kind, bool* tied) const {
    if (tied) *tied = false;
    PTRARRAY teams;
    get_teams(teams, true);
    for (TEAM* team : records_of<TEAM>(teams))
        team->sort_value = team_positional_strength(*team, type, position_kind);
    teams.sort(compare_team_sort_value, 0);
    int32_t rank = 0;
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        const TEAM* previous = i > 0 ? teams.get_as<TEAM>(i - 1) : nullptr;
        // Only a tie with the team above counts here: the one below does not share its place.
        const bool shares = previous && previous->sort_value == team->sort_value;
        if (!shares) rank = i + 1;
        if (team->team_id == team_id) {
            if (tied) *tied = shares;
            return rank;
        }
    }
    return 0;
}
