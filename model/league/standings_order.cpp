#include "standings_order.h"

#include <algorithm>

#include "database.h"
#include "playoff_series.h"
#include "random.h"
#include "scheduled_game.h"
#include "standings_keys.h"
#include "team.h"
#include "team_mood.h"

TEAM_LIST team_list_of(const PTRARRAY& list) {
    TEAM_LIST teams;
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i)) teams.push_back(team);
    return teams;
}

void sort_teams(TEAM_LIST& teams, SORT_COMPARATOR comparator, int32_t reverse) {
    std::stable_sort(teams.begin(), teams.end(),
                     [&](const TEAM* a, const TEAM* b) { return comparator(a, b, reverse) < 0; });
}

void sort_by_percentage(TEAM_LIST& teams) {
    sort_teams(teams, compare_standings_pct, 0);
}

void sort_by_wins(TEAM_LIST& teams) {
    sort_teams(teams, compare_standings_wins, 0);
}

void sort_by_games_behind(TEAM_LIST& teams) {
    sort_teams(teams, compare_standings_games_behind, 1);
}

void sort_by_losses(TEAM_LIST& teams) {
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        if (a->record.l != b->record.l) return a->record.l < b->record.l;
        return compare_standings_wins(a, b, 0) < 0;
    });
}

void sort_by_view(TEAM_LIST& teams) {
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        if (a->view_pct != b->view_pct) return a->view_pct > b->view_pct;
        const int32_t names = a->name.compare(b->name.c_str());
        if (names != 0) return names < 0;
        return a->team_id < b->team_id;
    });
}

void sort_by_seed(TEAM_LIST& teams) {
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return a->seed_value > b->seed_value; });
}

bool lost_season_series(const TEAM& above, const TEAM& below) {
    TEAM_SPLIT_RECORD record;
    above.compute_split_record(record, GT_REGULAR, 0, below.team_id, nullptr);
    return record.wins < record.losses;
}

bool given_second_by_percentage(const TEAM& a, const TEAM& b) {
    if (a.record.pct == b.record.pct && a.record.gb == b.record.gb) return random_percent() < 50;
    return a.record.pct > b.record.pct || b.record.gb > a.record.gb;
}

TEAM_LIST finished_round_winners(const std::vector<PLAYOFF_SERIES>& series, int32_t round,
                                 int32_t beaten_mood) {
    auto find_team = [](int32_t team_id) -> TEAM* {
        return current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    };
    TEAM_LIST winners;
    for (const PLAYOFF_SERIES& one : series) {
        if (one.round != uint8_t(round) || !one.finished) continue;
        if (one.winner == 0) {
            winners.push_back(nullptr);
            continue;
        }
        winners.push_back(find_team(one.winner));
        const int32_t loser = one.team_id0 == one.winner ? one.team_id1 : one.team_id0;
        if (TEAM* team = find_team(loser)) apply_roster_mood_event(*team, beaten_mood);
    }
    return winners;
}
