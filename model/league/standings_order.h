#pragma once
// The team orders and the season-series test that the standings, the tie-breakers and the
// playoff field share: lists of clubs as vectors, sorted by the list comparators of the
// standings (standings_keys.h) and tidied by one pass of neighbour swaps.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "ptrarray.h"

class LEAGUE;
class PLAYOFF_SERIES;
class TEAM;

using TEAM_LIST = std::vector<TEAM*>;

// The clubs of a list (not owned).
TEAM_LIST team_list_of(const PTRARRAY& list);
// A stable sort by a list comparator in the given direction.
void sort_teams(TEAM_LIST& teams, SORT_COMPARATOR comparator, int32_t reverse);
// The percentage order (better first) and its neighbours.
void sort_by_percentage(TEAM_LIST& teams);
void sort_by_wins(TEAM_LIST& teams);
void sort_by_games_behind(TEAM_LIST& teams);
// Losses ascending, then wins descending, fewer games, names, ids.
void sort_by_losses(TEAM_LIST& teams);
// view_pct descending, then names A to Z, then ids.
void sort_by_view(TEAM_LIST& teams);
// seed_value descending; equal values keep their order.
void sort_by_seed(TEAM_LIST& teams);
// The percentage rule of a later playoff round: true when `a` is to be given second (the home
// field): the higher percentage, else fewer games behind; equal in both, a coin decides.
bool given_second_by_percentage(const TEAM& a, const TEAM& b);
// The finished series of a playoff round in bracket order: each one's winner, null where a
// finished series has none; the loser of each takes the roster mood event `beaten_mood`.
TEAM_LIST finished_round_winners(const std::vector<PLAYOFF_SERIES>& series, int32_t round,
                                 int32_t beaten_mood);
// Whether `above` won fewer than it lost of its regular-season games against `below`.
bool lost_season_series(const TEAM& above, const TEAM& below);
// One pass from the top: each neighbour pair (i, i + 1) is swapped in place when the rule says
// so before the next pair is looked at, so one club may sink several places.
template <typename RULE>
void adjacent_swap_pass(TEAM_LIST& teams, RULE swap_rule) {
    for (size_t i = 0; i + 1 < teams.size(); ++i)
        if (swap_rule(*teams[i], *teams[i + 1])) std::swap(teams[i], teams[i + 1]);
}
// The club at a 1-based place; null past the end.
inline TEAM* team_at(const TEAM_LIST& teams, int32_t place) {
    return place >= 1 && size_t(place) <= teams.size() ? teams[size_t(place) - 1] : nullptr;
}
