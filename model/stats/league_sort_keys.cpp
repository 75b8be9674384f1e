#include "league_sort_keys.h"

#include <cstring>

#include "league.h"

namespace {

template <typename T>
int32_t larger_first(T a, T b) {
    return a > b ? -1 : a < b ? 1 : 0;
}

int32_t directed(int32_t order, int32_t reverse) {
    return reverse ? -order : order;
}

// Level 7 leagues rank with the independent leagues above the minors' lowest levels.
int32_t sorting_level(const LEAGUE& league) {
    return league.league_level == 7 ? 13 : league.league_level;
}

double equivalency_sum(const LEAGUE& league) {
    return league.ml_equivalencies_avg + league.ml_equivalencies_hr + league.ml_equivalencies_bb;
}

} // namespace

int32_t compare_league_order(const void* first, const void* second, int32_t reverse) {
    const LEAGUE& a = *static_cast<const LEAGUE*>(first);
    const LEAGUE& b = *static_cast<const LEAGUE*>(second);
    int32_t order = larger_first(sorting_level(a), sorting_level(b));
    if (order != 0) return directed(order, reverse);
    const int32_t inner = !reverse;
    order = larger_first(a.league_rank_value, b.league_rank_value);
    if (order != 0) return directed(order, inner);
    order = larger_first(equivalency_sum(a), equivalency_sum(b));
    if (order != 0) return directed(order, inner);
    const int32_t names = std::strcmp(a.name.c_str(), b.name.c_str());
    return directed(names < 0 ? -1 : names > 0 ? 1 : 0, inner);
}

int32_t compare_playoff_seeding_rows(const void* first, const void* second, int32_t reverse) {
    const PLAYOFF_SEEDING_ROW& a = *static_cast<const PLAYOFF_SEEDING_ROW*>(first);
    const PLAYOFF_SEEDING_ROW& b = *static_cast<const PLAYOFF_SEEDING_ROW*>(second);
    int32_t order = larger_first(a.seed, b.seed);
    if (order == 0) {
        if (a.has_second && b.has_second) order = larger_first(a.second, b.second);
        // A row with the second value after one without. Either row may hold it, so that the
        // order is the same whichever row a comparison takes first.
        else if (a.has_second != b.has_second)
            order = a.has_second ? 1 : -1;
        else
            order = larger_first(a.third, b.third);
    }
    return directed(order, reverse);
}
