// A leader list's rate needs playing time in proportion to the club's games; counting
// statistics need none.
#include <gtest/gtest.h>

#include "team_category_rules.h"

TEST(CategoryRules, season_minimums_scale_with_the_games_and_apply_to_rates_only) {
    struct CASE {
        int32_t category, games;
        bool relaxed;
        int32_t minimum;
    };
    const CASE cases[] = {
        {507, 80, false, 248},                        // the batting average after 80 games: round(3.1 x 80)
        {543, 162, false, 502},                       // round(502.2)
        {501, 162, false, 0},                         // a counting statistic
        {605, 162, false, 162}, {605, 162, true, 53}, // 0.33 x 162 = 53.46
        {648, 81, false, 81},   {649, 81, false, 0},
        {709, 162, false, 81},  {709, 162, true, 24}, // 0.15 x 162 = 24.3
        {720, 162, false, 0},   {401, 162, false, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(season_category_minimum(c.category, c.games, c.relaxed), c.minimum)
            << c.category << " after " << c.games;
    EXPECT_EQ(category_kind(546), CATEGORY_BATTING);
    EXPECT_EQ(category_kind(674), CATEGORY_PITCHING);
    EXPECT_EQ(category_kind(721), CATEGORY_OTHER);
}
