#include "standings_keys.h"

#include "sort_comparators.h"
#include "team.h"

namespace {

const TEAM& team(const void* record) {
    return *static_cast<const TEAM*>(record);
}

template <typename T>
int32_t larger_first(T a, T b) {
    return a > b ? -1 : a < b ? 1 : 0;
}

int32_t directed(int32_t order, int32_t reverse) {
    return reverse ? -order : order;
}

// Names in byte order A to Z, then the smaller id: the fixed order of the working-value keys.
int32_t names_then_smaller_id(const TEAM& a, const TEAM& b) {
    const int32_t names = a.name.compare(b.name.c_str());
    if (names != 0) return names < 0 ? -1 : 1;
    return a.team_id < b.team_id ? -1 : a.team_id > b.team_id ? 1 : 0;
}

} // namespace

int32_t compare_standings_games(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(team(first).record.g, team(second).record.g);
    if (order != 0) return directed(order, reverse);
    return compare_team_names(first, second, reverse);
}

int32_t compare_standings_wins(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(team(first).record.w, team(second).record.w);
    if (order != 0) return directed(order, reverse);
    return compare_standings_games(first, second, !reverse);
}

int32_t compare_standings_losses(const void* first, const void* second, int32_t reverse) {
    int32_t order = larger_first(team(first).record.l, team(second).record.l);
    if (order != 0) return directed(order, reverse);
    order = larger_first(team(first).record.w, team(second).record.w);
    if (order != 0) return order;
    return compare_standings_games(first, second, 1);
}

int32_t compare_standings_pct(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(team(first).record.pct, team(second).record.pct);
    if (order != 0) return directed(order, reverse);
    return compare_standings_wins(first, second, reverse);
}

int32_t compare_standings_wins_minus_losses(const void* first, const void* second, int32_t reverse) {
    const TEAM_STANDING& a = team(first).record;
    const TEAM_STANDING& b = team(second).record;
    const int32_t order = larger_first(int32_t(a.w) - a.l, int32_t(b.w) - b.l);
    if (order != 0) return directed(order, reverse);
    return compare_standings_pct(first, second, reverse);
}

int32_t compare_standings_games_behind(const void* first, const void* second, int32_t reverse) {
    int32_t order = larger_first(team(first).record.gb, team(second).record.gb);
    if (order != 0) return directed(order, reverse);
    order = larger_first(team(first).record.pct, team(second).record.pct);
    if (order != 0) return order;
    return compare_standings_wins(first, second, 0);
}

int32_t compare_team_sort_points(const void* first, const void* second, int32_t reverse) {
    return directed(larger_first(team(first).sort_points, team(second).sort_points), reverse);
}

int32_t compare_team_working_value(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(team(first).sort_value, team(second).sort_value);
    if (order != 0) return directed(order, reverse);
    return names_then_smaller_id(team(first), team(second));
}

int32_t compare_team_level(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(team(first).level, team(second).level);
    if (order != 0) return directed(order, reverse);
    return compare_team_working_value(first, second, !reverse);
}

int32_t compare_team_level_for_jobs(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(team(first).level, team(second).level);
    if (order != 0) return directed(order, reverse);
    return names_then_smaller_id(team(first), team(second));
}
