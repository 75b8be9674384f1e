// The matches the computer's proposal builders ask of two players, and the attempts a league's
// trade frequency allows.
#include <gtest/gtest.h>

#include "random.h"
#include "trade_ai.h"

TEST(TradeAiFit, the_older_the_player_offered_the_closer_in_age_the_one_asked) {
    struct CASE {
        int32_t a, b;
        bool fits;
    };
    const CASE cases[] = {
        {22, 34, true}, {30, 29, true},  {27, 22, true}, {27, 21, false}, {28, 24, true},  {28, 23, false},
        {31, 28, true}, {31, 27, false}, {35, 32, true}, {36, 34, true},  {36, 33, false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(TRADE_AI::ages_fit(c.a, c.b), c.fits) << c.a << " for " << c.b;
}

TEST(TradeAiFit, a_player_may_be_worth_less_than_a_tenth_more_than_the_one_asked) {
    EXPECT_TRUE(TRADE_AI::values_fit(109, 100)) << "9 below round(10.9) = 11";
    EXPECT_TRUE(TRADE_AI::values_fit(110, 100));
    EXPECT_FALSE(TRADE_AI::values_fit(111, 100)) << "11 is not below 11";
    EXPECT_TRUE(TRADE_AI::values_fit(40, 100)) << "a lower value always fits";
}

TEST(TradeAiFit, a_value_gap_is_evened_out_by_a_player_of_the_band_its_size_asks) {
    // Shortstops average 200: the bands begin above gaps of 50, 30, 14 and 4.
    struct CASE {
        int32_t a, b, band;
    };
    const CASE cases[] = {
        {300, 249, 1}, {300, 250, 2}, {280, 250, 3},  {265, 250, 3},  {264, 250, 4},
        {255, 250, 4}, {254, 250, 0}, {250, 280, -3}, {100, 200, -1}, {200, 200, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(TRADE_AI::compare_values(c.a, c.b, 200), c.band) << c.a << " against " << c.b;
    EXPECT_EQ(TRADE_AI::compare_values(300, 100, 0), 0) << "before the league's values are known";
}

TEST(TradeAiFit, the_trade_frequency_sets_the_attempts_and_the_rarest_is_left_to_a_draw) {
    const int32_t fixed[][2] = {{0, 3}, {1, 6}, {2, 12}, {-1, 1}};
    for (const auto& f : fixed)
        EXPECT_EQ(TRADE_AI::attempt_count_for_frequency(f[0]), f[1]) << "frequency " << f[0];
    qelm_srand(1);
    int32_t some = 0;
    for (int32_t n = 0; n < 1000; ++n) {
        const int32_t f = TRADE_AI::attempt_count_for_frequency(-2);
        ASSERT_TRUE(f == 0 || f == 1);
        some += f;
    }
    EXPECT_GT(some, 150) << "about one day in five";
    EXPECT_LT(some, 250);
}
