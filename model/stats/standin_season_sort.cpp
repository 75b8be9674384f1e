#include "standin_season_sort.h"

#include "batting_stats.h"
#include "fielding_stats.h"
#include "pitching_stats.h"

namespace {

int64_t last_key(const BASIC_BATTING_STATS& line) {
    return line.stint;
}
int64_t last_key(const BASIC_PITCHING_STATS& line) {
    return line.stint;
}
int64_t last_key(const BASIC_FIELDING_STATS& line) {
    return line.position;
}

template <typename LINE>
int32_t compare_lines(const void* first, const void* second, int32_t reverse) {
    const LINE& a = *static_cast<const LINE*>(first);
    const LINE& b = *static_cast<const LINE*>(second);
    const int64_t keys_a[] = {a.year, a.league_id, a.level_id, a.team_id, a.split_id, last_key(a)};
    const int64_t keys_b[] = {b.year, b.league_id, b.level_id, b.team_id, b.split_id, last_key(b)};
    for (int32_t i = 0; i < 6; ++i)
        if (keys_a[i] != keys_b[i]) {
            int32_t result = keys_a[i] < keys_b[i] ? -1 : 1;
            return reverse ? -result : result;
        }
    return 0;
}

} // namespace

int32_t compare_batting_season_records(const void* first, const void* second, int32_t reverse) {
    return compare_lines<BASIC_BATTING_STATS>(first, second, reverse);
}

int32_t compare_pitching_season_records(const void* first, const void* second, int32_t reverse) {
    return compare_lines<BASIC_PITCHING_STATS>(first, second, reverse);
}

int32_t compare_fielding_season_records(const void* first, const void* second, int32_t reverse) {
    return compare_lines<BASIC_FIELDING_STATS>(first, second, reverse);
}
