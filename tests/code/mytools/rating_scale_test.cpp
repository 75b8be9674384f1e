#include <gtest/gtest.h>

#include "rating_scale.h"

namespace {

// Sets the "Show Ratings > Max" cut-off for one test and restores it.
class CUT_OFF_SETTING {
public:
    explicit CUT_OFF_SETTING(bool on) : saved(rating_scale_cut_off) { rating_scale_cut_off = on; }
    ~CUT_OFF_SETTING() { rating_scale_cut_off = saved; }

private:
    bool saved;
};

} // namespace

TEST(RatingScale, ratings_convert_to_each_scale_with_and_without_the_cut_off) {
    const struct {
        int32_t rating;
        int32_t scale;
        bool cut_off;
        int32_t expected;
    } cases[] = {
        {0, 5, false, 0},
        {100, 7, false, 0},
        {100, 0, false, 0},
        {1, 1, false, 1},
        {79, 1, false, 2},
        {80, 1, false, 3},
        {250, 1, false, 7},
        {250, 1, true, 5},
        {250, 2, true, 10},
        {250, 3, false, 10},
        {250, 3, true, 8},
        {250, 4, false, 26},
        {250, 4, true, 20},
        {100, 5, false, 50},
        {110, 5, false, 55}, // 53.03 rounds to 53, then to the nearest step of 5
        {1, 5, false, 20},
        {250, 5, false, 95},
        {250, 5, true, 80},
        {250, 6, false, 126},
        {250, 6, true, 100},
        {-50, 2, false, 1},          // never below 1
        {65536 + 100, 5, false, 50}, // only the low 16 bits count
    };
    for (const auto& c : cases) {
        CUT_OFF_SETTING setting(c.cut_off);
        EXPECT_EQ(convert_rating_to_scale(c.rating, c.scale), c.expected)
            << c.rating << " on " << c.scale << " cut " << c.cut_off;
    }
}

TEST(RatingScale, scale_texts_show_a_dash_for_no_rating) {
    CUT_OFF_SETTING setting(true);
    EXPECT_STREQ(get_rating_scale_string(0, 5), "-");
    EXPECT_STREQ(get_rating_scale_string(120, 9), "-");
    EXPECT_STREQ(get_rating_scale_string(110, 5), "55");
    EXPECT_STREQ(get_rating_scale_string(250, 6), "100");
}

TEST(RatingScale, scale_values_convert_back_to_ratings) {
    const struct {
        int32_t value;
        int32_t scale;
        int32_t expected;
    } cases[] = {{5, 1, 160},  {1, 1, 1},    {99, 1, 160}, {8, 3, 186},   {2, 3, 1}, {20, 4, 190},
                 {80, 5, 200}, {55, 5, 117}, {20, 5, 1},   {100, 6, 198}, {0, 4, 0}, {5, 9, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(convert_scale_to_rating(c.value, c.scale), c.expected) << c.value << " on " << c.scale;
}

TEST(RatingScale, every_scale_value_survives_the_round_trip) {
    const struct {
        int32_t scale;
        int32_t low;
        int32_t high;
        int32_t step;
    } scales[] = {{1, 1, 5, 1}, {2, 1, 10, 1}, {3, 2, 8, 1}, {4, 1, 20, 1}, {5, 20, 80, 5}, {6, 1, 100, 1}};
    for (bool cut_off : {false, true}) {
        CUT_OFF_SETTING setting(cut_off);
        for (const auto& s : scales)
            for (int32_t v = s.low; v <= s.high; v += s.step)
                EXPECT_EQ(convert_rating_to_scale(convert_scale_to_rating(v, s.scale), s.scale), v)
                    << v << " on " << s.scale;
    }
}

TEST(RatingScale, bands_split_each_scale_at_four_limits) {
    const struct {
        int16_t value;
        int32_t scale;
        int32_t expected;
    } cases[] = {{0, 5, 0},  {1, 1, 1},  {2, 1, 2},  {4, 1, 4},  {5, 1, 5},  {2, 2, 1},  {3, 2, 2},
                 {9, 2, 5},  {4, 3, 2},  {5, 3, 3},  {6, 3, 4},  {7, 3, 4},  {8, 3, 5},  {4, 4, 1},
                 {13, 4, 4}, {17, 4, 5}, {30, 5, 1}, {31, 5, 2}, {75, 5, 4}, {76, 5, 5}, {20, 6, 1},
                 {81, 6, 5}, {-5, 5, 1}, {50, 9, 3}, {50, 0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(get_rating_band(c.value, c.scale), c.expected) << c.value << " on " << c.scale;
}

TEST(RatingScale, bar_steps_run_from_0_to_20) {
    const struct {
        int32_t value;
        int32_t scale;
        int32_t expected;
    } cases[] = {{3, 1, 12}, {5, 1, 20},  {6, 1, 20},   {5, 2, 10},  {2, 3, 3},
                 {8, 3, 20}, {15, 4, 15}, {25, 4, 20},  {50, 5, 10}, {80, 5, 20},
                 {25, 5, 2}, {52, 6, 10}, {100, 6, 20}, {0, 1, 0},   {-3, 5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(scale_value_to_bar_steps(c.value, c.scale), c.expected) << c.value << " on " << c.scale;
        int16_t in_place = int16_t(c.value);
        get_rating_bar_index(&in_place, c.scale);
        EXPECT_EQ(in_place, c.expected) << c.value << " on " << c.scale;
    }
}

TEST(RatingScale, stars_step_by_halves_at_the_listed_limits) {
    const struct {
        int32_t value;
        double stars;
    } cases[] = {{80, 5.0}, {78, 5.0}, {77, 4.5}, {72, 4.5}, {71, 4.0}, {65, 4.0}, {64, 3.5},
                 {60, 3.5}, {59, 3.0}, {55, 3.0}, {54, 2.5}, {45, 2.5}, {44, 2.0}, {35, 2.0},
                 {34, 1.5}, {25, 1.5}, {24, 1.0}, {21, 1.0}, {20, 0.5}, {0, 0.5}};
    for (const auto& c : cases)
        EXPECT_EQ(scale_to_stars(c.value), c.stars) << c.value;
}
