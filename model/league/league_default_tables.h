#pragma once
// The tables behind the league defaults: batting totals by level, the nation factor of the
// financial defaults, the player-creation equivalencies by level and the standard origin tables.
#include <cstdint>
#include <span>

// A level's league batting totals; plate appearances follow from ab + bb + hp.
struct LEAGUE_TOTALS_ROW {
    int32_t level; // 0: every level without a row of its own
    double babip;
    int32_t ab, h, d, t, hr, bb, hp, k;
};
std::span<const LEAGUE_TOTALS_ROW> league_totals_rows();
const LEAGUE_TOTALS_ROW& default_league_totals_for_level(int32_t level);

// The money factor of a nation's baseball quality (1.0 for a quality without a row).
double nation_quality_factor(int32_t baseball_quality);

// A level's factors of the parent's equivalencies: home runs, walks, and the other four.
struct LEVEL_EQUIVALENCY_ROW {
    int32_t level;
    double other, hr, bb;
};
std::span<const LEVEL_EQUIVALENCY_ROW> level_equivalency_rows();
// Null for a level that keeps its equivalencies (7, 8 and 9 are set from the nation).
const LEVEL_EQUIVALENCY_ROW* level_equivalency_row(int32_t level);

// One entry of the standard origin tables of the North American leagues; `table` 0 default,
// 1 draft, 2 established, 3 international.
struct STANDARD_ORIGIN_ROW {
    int32_t table;
    const char* nation;
    double share;
};
std::span<const STANDARD_ORIGIN_ROW> standard_origin_rows();
