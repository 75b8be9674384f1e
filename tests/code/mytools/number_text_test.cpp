#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "number_text.h"

namespace {

struct TEXT_CASE {
    std::string actual;
    const char* expected;
};

void expect_cases(const std::vector<TEXT_CASE>& cases) {
    for (size_t i = 0; i < cases.size(); i++)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

} // namespace

TEST(NumberText, formats_each_number_kind) {
    const double third = 1.0 / 3.0;
    const uint8_t byte = 7;
    expect_cases({
        {int_to_text(-42), "-42"},
        {short_to_text(int16_t(-32768)), "-32768"},
        {byte_to_text(uint8_t(255)), "255"},
        {ushort_to_text(uint16_t(65535)), "65535"},
        {ulong_to_text(4294967295u), "4294967295"},
        {int64_to_text(-9000000000LL), "-9000000000"},
        {double_to_text_0(2.6), "3"},
        {double_to_text_1(third), "0.3"},
        {double_to_text_2(third), "0.33"},
        {double_to_text_4(third), "0.3333"},
        {byte_to_text(&byte), "7"},
        {short_to_text(0), "0"}, // a literal 0 is a value, not a null pointer
        {double_to_text_1(0), "0.0"},
        {int_to_text(static_cast<const int32_t*>(nullptr)), ""},
    });
}

TEST(NumberText, rates_drop_the_leading_zero_only_below_one) {
    const double rate = 0.3;
    expect_cases({
        {average_to_text(0.3), ".300"},
        {average_to_text(0.0), ".000"},
        {average_to_text(1.0), "1.000"},
        {average_to_text(1.2345), "1.234"},
        {average_to_text(-0.25), "-0.250"},
        {average_to_text(0.9996), "1.000"},
        {average_to_text(&rate), ".300"},
        {one_decimal_to_text(0.5), ".5"},
        {one_decimal_to_text(2.25), "2.2"},
        {two_decimals_to_text(0.05), ".05"},
        {two_decimals_to_text(3.5), "3.50"},
    });
}

TEST(NumberText, number_ring_keeps_the_last_twenty_texts) {
    std::vector<const char*> texts;
    for (int32_t i = 0; i < number_ring_size; i++)
        texts.push_back(int_to_text(i * 11));
    for (int32_t i = 0; i < number_ring_size; i++)
        EXPECT_EQ(std::string(texts[i]), std::to_string(i * 11));
    // The next text takes the oldest buffer.
    const char* next = int_to_text(-1);
    EXPECT_EQ(next, texts[0]);
    EXPECT_STREQ(texts[1], "11");
}

TEST(NumberText, int_string_ring_keeps_ten_results) {
    std::vector<const QELM_STRING*> results;
    for (int32_t i = 0; i < 10; i++)
        results.push_back(&get_int_string(i - 5));
    for (int32_t i = 0; i < 10; i++)
        EXPECT_STREQ(results[i]->c_str(), std::to_string(i - 5).c_str());
    EXPECT_EQ(&get_int_string(99), results[0]);
}

TEST(NumberText, decimal_strings_drop_a_leading_zero_except_for_one_or_two_decimals) {
    expect_cases({
        {format_decimal_string(0.287, 3).c_str(), ".287"},
        {format_decimal_string(0.3456, 3).c_str(), ".346"},
        {format_decimal_string(0.0, 3).c_str(), ".000"},
        {format_decimal_string(1.0, 3).c_str(), "1.000"},
        {format_decimal_string(1.5, 3).c_str(), "1.500"},
        {format_decimal_string(-0.5, 3).c_str(), "-0.500"},
        {format_decimal_string(0.5, 1).c_str(), "0.5"},
        {format_decimal_string(0.0, 2).c_str(), "0.00"},
        {format_decimal_string(0.5123, 4).c_str(), ".5123"},
        {format_decimal_string(12.345, 0).c_str(), "12"},
        // Without decimals there is no point, so the zero is the whole number and stays.
        {format_decimal_string(0.3, 0).c_str(), "0"},
    });
}

TEST(NumberText, commas_group_thousands_with_the_sign_in_front) {
    expect_cases({
        {format_int_with_commas(0).c_str(), "0"},
        {format_int_with_commas(999).c_str(), "999"},
        {format_int_with_commas(1000).c_str(), "1,000"},
        {format_int_with_commas(123456).c_str(), "123,456"},
        {format_int_with_commas(-1234567).c_str(), "-1,234,567"},
        {format_int_with_commas(INT32_MIN).c_str(), "-2,147,483,648"},
    });
}

TEST(NumberText, ordinals_follow_english_suffixes) {
    const struct {
        int32_t value;
        const char* expected;
    } cases[] = {{1, "1st"},   {2, "2nd"},       {3, "3rd"},     {4, "4th"},     {10, "10th"},
                 {11, "11th"}, {12, "12th"},     {13, "13th"},   {21, "21st"},   {22, "22nd"},
                 {23, "23rd"}, {101, "101st"},   {111, "111th"}, {112, "112th"}, {113, "113th"},
                 {0, "0th"},   {3000, "3000th"}, {-1, "-1st"},   {-12, "-12th"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(get_ordinal_text(c.value).c_str(), c.expected) << c.value;
        EXPECT_STREQ(ordinal_to_text(c.value), c.expected) << c.value;
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_order_string(c.value), c.expected) << c.value;
    }
}

TEST(NumberText, numbers_in_words_cover_zero_to_ninety_nine) {
    expect_cases({
        {UTILITY_FUNCTIONS::get_number_string(0), "zero"},
        {UTILITY_FUNCTIONS::get_number_string(13), "thirteen"},
        {UTILITY_FUNCTIONS::get_number_string(20), "twenty"},
        {UTILITY_FUNCTIONS::get_number_string(21), "twenty-one"},
        {UTILITY_FUNCTIONS::get_number_string(99), "ninety-nine"},
        {UTILITY_FUNCTIONS::get_number_string(100), ""},
        {UTILITY_FUNCTIONS::get_number_string(-1), ""},
    });
}

TEST(NumberText, round_to_int_goes_half_away_from_zero) {
    const struct {
        double value;
        int32_t expected;
    } cases[] = {{0.5, 1},   {-0.5, -1},        {0.0, 0},           {2.4999, 2},
                 {-2.5, -3}, {1e20, INT32_MAX}, {-1e20, INT32_MIN}, {std::nan(""), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(round_to_int(c.value), c.expected) << c.value;
}

TEST(NumberText, amounts_round_up_strictly_above_by_magnitude) {
    const struct {
        int32_t amount;
        bool fifth;
        int32_t expected;
    } cases[] = {
        {0, false, 0},
        {1, false, 10},
        {10, false, 20}, // an exact multiple still moves up a step
        {500, false, 510},
        {501, false, 550},
        {1001, false, 1100},
        {15000000, false, 15500000},
        {15000001, false, 16000000},
        {400000000, false, 410000000},
        {600000000, false, 605000000}, // the step shrinks between 500 million and a billion
        {999999999, false, 1000000000},
        {1000000001, false, 1010000000},
        {500, true, 502},
        {1001, true, 1020},
        {-25, false, -10},
        {INT32_MAX, false, INT32_MAX}, // no overflow past the largest amount
    };
    for (const auto& c : cases)
        EXPECT_EQ(round_up_to_amount_step(c.amount, c.fifth), c.expected) << c.amount << " fifth " << c.fifth;
}

TEST(NumberText, pythagorean_share_uses_exponent_1_83) {
    EXPECT_EQ(get_pythagorean_pct(0, 5), 0.0);
    EXPECT_EQ(get_pythagorean_pct(0, 0), 0.0);
    EXPECT_EQ(get_pythagorean_pct(5, 0), 1.0);
    EXPECT_DOUBLE_EQ(get_pythagorean_pct(100, 100), 0.5);
    EXPECT_NEAR(get_pythagorean_pct(700, 600), 1.0 / (1.0 + std::pow(600.0 / 700.0, 1.83)), 1e-12);
    EXPECT_EQ(power_of_two(0), 2);
    EXPECT_EQ(power_of_two(5), 32);
}

TEST(NumberText, size_and_distance_texts) {
    expect_cases({
        {format_games_behind(0.0), "-"},
        {format_games_behind(0.5), "\xBD"},
        {format_games_behind(2.5), "2\xBD"},
        {format_games_behind(3.0), "3"},
        {format_games_behind(-1.5), "+1\xBD"},
        {get_file_size_string(0), "0 byte"},
        {get_file_size_string(512), "512 bytes"},
        {get_file_size_string(2048), "2.0 KB"},
        {get_file_size_string(5 * 1024 * 1024 + 512 * 1024), "5.5 MB"},
        {get_file_size_string(3LL * 1024 * 1024 * 1024), "3.00 GB"},
    });
}

TEST(NumberText, durations_count_days_then_weeks_then_months) {
    expect_cases({
        {get_days_duration_string(1000, false), "?"},
        {get_days_duration_string(0, false), "no days"},
        {get_days_duration_string(1, false), "1 day"},
        {get_days_duration_string(5, false), "5 days"},
        {get_days_duration_string(7, false), "one week"},
        {get_days_duration_string(9, false), "one week"},
        {get_days_duration_string(11, false), "1-2 weeks"},
        {get_days_duration_string(12, false), "2 weeks"},
        {get_days_duration_string(14, false), "2 weeks"},
        {get_days_duration_string(60, false), "8-9 weeks"},
        {get_days_duration_string(61, false), "2 months"},
        {get_days_duration_string(75, false), "2-3 months"},
        {get_days_duration_string(81, false), "3 months"},
        {get_days_duration_string(0, true), "No Days"},
        {get_days_duration_string(1, true), "1 Day"},
        {get_days_duration_string(7, true), "One Week"},
        {get_days_duration_string(10, true), "1-2 Weeks"},
        {get_days_duration_string(200, true), "6-7 Months"},
        {get_days_text(0).c_str(), "None"},
        {get_days_text(1).c_str(), "1 Day"},
        {get_days_text(4).c_str(), "4 Days"},
        {get_years_string(0, false).c_str(), "None"},
        {get_years_string(0, true).c_str(), "0 years"},
        {get_years_string(1, false).c_str(), "1 Year"},
        {get_years_text(3, true).c_str(), "3 years"},
    });
}

TEST(NumberText, game_times_and_time_zones) {
    set_game_time_zone_text(nullptr);
    expect_cases({
        {get_game_time_string(1905), "7:05 pm"},
        {get_game_time_string(0), "12:00 am"},
        {get_game_time_string(1200), "12:00 pm"},
        {get_game_time_string(2575), "1:59 am"},
        {get_time_zone_abbreviation(-4.5), "VET"},
        {get_time_zone_abbreviation(9), "JST"},
        {get_time_zone_abbreviation(3), ""},
        {get_time_zone_string(2), "UTC+2"},
        {get_time_zone_string(0), "UTC+0"},
        {get_time_zone_string(-4.5), "UTC-4.50"},
        {get_time_zone_string(5.75), "UTC+5.75"},
        {get_time_zone_string(15), ""},
    });
    set_game_time_zone_text("EST");
    EXPECT_STREQ(get_game_time_string(1905), "7:05 pm EST");
    EXPECT_STREQ(get_game_time_string(1905, true), "7:05 pm");
    set_game_time_zone_text(nullptr);
}

TEST(NumberText, money_texts_read_back) {
    EXPECT_EQ(money_text_to_int("$1,234,567", 1000), 1235);
    EXPECT_EQ(money_text_to_int("\xA3"
                                "2,500",
                                1, "\xA3"),
              2500);
    EXPECT_EQ(money_text_to_int("$12.50", 1), 1250); // the point goes with the separators
    EXPECT_EQ(money_text_to_int("", 10), 0);
    EXPECT_EQ(money_text_to_int("$700", 0), 700);
    EXPECT_DOUBLE_EQ(money_text_to_double("$1,234.5", 1.0), 1234.5);
    EXPECT_DOUBLE_EQ(money_text_to_double("EUR 3,000", 1000.0, "EUR"), 3.0);
    EXPECT_DOUBLE_EQ(money_text_to_double(nullptr, 1.0), 0.0);
}

TEST(NumberText, heights_and_weights_follow_the_chosen_units) {
    const int32_t saved_height = height_unit, saved_weight = weight_unit;
    const struct {
        int32_t unit;
        int32_t value;
        const char* expected;
    } heights[] = {{0, 183, "6' 0\""}, {0, 152, "5' 0\""}, {0, 204, "6' 8\""},
                   {1, 183, "72\""},   {2, 183, "1.83 m"}, {3, 183, "183 cm"}};
    for (const auto& c : heights) {
        height_unit = c.unit;
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_player_height_string(c.value), c.expected) << c.unit;
    }
    const struct {
        int32_t unit;
        int32_t value;
        const char* expected;
    } weights[] = {{0, 200, "91 kg"}, {1, 200, "14 st 4 lb"}, {2, 200, "200 lbs"}};
    for (const auto& c : weights) {
        weight_unit = c.unit;
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_player_weight_string(c.value), c.expected) << c.unit;
    }
    height_unit = saved_height;
    weight_unit = saved_weight;
}
