// The chi-square fit of a location row: the upper tail against known table values, draws in
// the row's own proportions fit, draws piled on one spot do not, and spots expected fewer than
// five times are pooled rather than tested one by one.
#include <gtest/gtest.h>

#include "location_row_fit.h"

namespace {

TEST(LocationRowFit, upper_tail_matches_the_tables) {
    struct CASE {
        double x;
        int32_t degrees;
        double p;
    };
    const CASE cases[] = {{3.841, 1, 0.05},    {6.635, 1, 0.01},   {18.307, 10, 0.05},
                          {29.588, 10, 0.001}, {2.0, 2, 0.367879}, {0.0, 5, 1.0}};
    for (const CASE& c : cases)
        EXPECT_NEAR(chi_square_upper_tail(c.x, c.degrees), c.p, 1e-4) << c.x << " " << c.degrees;
}

TEST(LocationRowFit, draws_in_proportion_fit_and_piled_draws_do_not) {
    const LOCATION_ROW row{4, 0, 0, {{1, 50000}, {2, 30000}, {3, 19990}, {4, 10}}};
    int64_t draws[LOCATION_COUNT] = {};
    draws[1] = 5000, draws[2] = 3000, draws[3] = 2000;
    const LOCATION_ROW_FIT fit = fit_location_row(row, draws);
    EXPECT_EQ(fit.draws, 10000);
    EXPECT_EQ(fit.degrees, 2); // spot 4, expected once, joins spot 3 rather than be tested alone
    EXPECT_GT(fit.p, 0.5);

    int64_t piled[LOCATION_COUNT] = {};
    piled[1] = 10000;
    EXPECT_LT(fit_location_row(row, piled).p, 0.001);

    // A rare spot drawn a few times too often is no misfit once pooled: the test of a row with
    // small cells stays a fair one.
    int64_t rare[LOCATION_COUNT] = {};
    rare[1] = 5000, rare[2] = 3000, rare[3] = 1996, rare[4] = 4;
    EXPECT_GT(fit_location_row(row, rare).p, 0.5);

    const int64_t none[LOCATION_COUNT] = {};
    EXPECT_EQ(fit_location_row(row, none).degrees, 0);
    EXPECT_EQ(fit_location_row(row, none).p, 1);
}

} // namespace
