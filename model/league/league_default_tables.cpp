#include "league_default_tables.h"

#include <iterator>

namespace {

constexpr LEAGUE_TOTALS_ROW TOTALS[] = {
    {2, 0.3150684931506849, 100000, 28000, 2800, 300, 2700, 10000, 1000, 17000},
    {3, 0.3111931119311193, 100000, 28000, 2800, 400, 2700, 10000, 1000, 16000},
    {4, 0.3128834355828221, 100000, 28000, 2500, 400, 2500, 12000, 1000, 16000},
    {5, 0.3395061728395062, 100000, 29500, 2500, 400, 2000, 13000, 1000, 17000},
    {6, 0.37423312883435583, 100000, 32000, 2500, 400, 1500, 13000, 1000, 17000},
    // Every other level: the major-league environment, its balls-in-play average raised by .005.
    {0, 0.2901652574942352, 165000, 43000, 9300, 900, 5900, 17800, 1500, 29000},
};

constexpr LEVEL_EQUIVALENCY_ROW EQUIVALENCIES[] = {
    {1, 1, 1, 1},       {2, 0.85, 0.8, 0.85}, {3, 0.8, 0.75, 0.8},    {4, 0.75, 0.7, 0.75},
    {5, 0.7, 0.6, 0.6}, {6, 0.6, 0.5, 0.5},   {10, 0.65, 0.55, 0.55}, {11, 0.5, 0.4, 0.4},
};

constexpr STANDARD_ORIGIN_ROW ORIGINS[] = {
    {0, "The United States", 65},
    {0, "Dominican Republic", 16},
    {0, "Venezuela", 8.5},
    {0, "Puerto Rico", 2},
    {0, "Canada", 1.5},
    {0, "Cuba", 1},
    {0, "Mexico", 1},
    {0, "Australia", 0.8},
    {0, "Panama", 0.7},
    {0, "Colombia", 0.5},
    {0, "Taiwan", 0.45},
    {0, "Netherlands Antilles", 0.35},
    {0, "Japan", 0.35},
    {0, "South Korea", 0.3},
    {0, "Nicaragua", 0.3},
    {0, "Brazil", 0.15},
    {0, "The Netherlands", 0.15},
    {0, "Aruba", 0.1},
    {0, "Germany", 0.1},
    {0, "Italy", 0.1},
    {1, "The United States", 93.5},
    {1, "Canada", 2.5},
    {1, "Puerto Rico", 3.5},
    {2, "Cuba", 30},
    {2, "Mexico", 2},
    {2, "Japan", 40},
    {2, "Taiwan", 10},
    {2, "South Korea", 17},
    {3, "Dominican Republic", 16},
    {3, "Venezuela", 8.5},
    {3, "Mexico", 1},
    {3, "Panama", 0.7},
    {3, "Cuba", 0.5},
    {3, "Australia", 0.5},
    {3, "Colombia", 0.5},
    {3, "Netherlands Antilles", 0.35},
    {3, "Nicaragua", 0.3},
    {3, "Brazil", 0.15},
    {3, "The Netherlands", 0.15},
    {3, "Aruba", 0.1},
    {3, "Germany", 0.1},
    {3, "Italy", 0.1},
};

} // namespace

std::span<const LEAGUE_TOTALS_ROW> league_totals_rows() {
    return TOTALS;
}

const LEAGUE_TOTALS_ROW& default_league_totals_for_level(int32_t level) {
    for (const LEAGUE_TOTALS_ROW& row : TOTALS)
        if (row.level == level) return row;
    return TOTALS[std::size(TOTALS) - 1];
}

double nation_quality_factor(int32_t baseball_quality) {
    switch (baseball_quality) {
    case 4:
        return 0.75;
    case 3:
        return 0.25;
    case 2:
        return 0.1;
    case 1:
        return 0.05;
    case 0:
        return 0.01;
    default:
        return 1.0;
    }
}

std::span<const LEVEL_EQUIVALENCY_ROW> level_equivalency_rows() {
    return EQUIVALENCIES;
}

const LEVEL_EQUIVALENCY_ROW* level_equivalency_row(int32_t level) {
    for (const LEVEL_EQUIVALENCY_ROW& row : EQUIVALENCIES)
        if (row.level == level) return &row;
    return nullptr;
}

std::span<const STANDARD_ORIGIN_ROW> standard_origin_rows() {
    return ORIGINS;
}
