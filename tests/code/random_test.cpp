#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "random.h"
#include "random_generator.h"
#include "test_support.h"

namespace {

// The seed whose next qelm_rand() is `value`: solves state' = seed x 214013 + 2531011 for the
// state' = value << 16, using the multiplier's inverse modulo 2^32.
uint32_t seed_giving(int32_t value) {
    uint32_t inverse = 214013u;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 214013u * inverse;
    uint32_t next_state = uint32_t(value) << 16;
    return (next_state - 2531011u) * inverse;
}

} // namespace

TEST(Random, follows_the_classic_sequence_for_known_seeds) {
    struct Case {
        uint32_t seed;
        std::vector<int32_t> first;
    };
    const Case cases[] = {
        {0, {38, 7719, 21238, 2437, 8855, 11797}},
        {1, {41, 18467, 6334, 26500, 19169, 15724}},
        {42, {175, 400, 17869, 30056, 16083, 12879}},
        {12345, {7584, 19164, 25795, 22125, 5828, 23405}},
        {0xFFFFFFFFu, {35, 29739, 3374, 11141, 31308, 7870}},
    };
    for (const Case& c : cases) {
        qelm_srand(c.seed);
        for (int32_t expected : c.first)
            EXPECT_EQ(qelm_rand(), expected) << "seed " << c.seed;
    }
}

TEST(Random, values_stay_within_fifteen_bits) {
    qelm_srand(7);
    int32_t low = QELM_RAND_MAX, high = 0;
    for (int i = 0; i < 200000; ++i) {
        int32_t value = qelm_rand();
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, QELM_RAND_MAX);
}

TEST(Random, fixture_seed_yields_the_wanted_draw) {
    for (int32_t value : {0, 1, 16383, 16384, 32767}) {
        qelm_srand(seed_giving(value));
        EXPECT_EQ(qelm_rand(), value);
    }
}

TEST(Random, draws_scale_rand_over_32767_as_written) {
    struct Case {
        const char* what;
        int32_t draw;
        int32_t (*run)();
        int32_t expected;
    };
    const Case cases[] = {
        {"1..10 at 0", 0, [] { return random_1_to_n(10); }, 1},
        {"1..10 at middle", 16383, [] { return random_1_to_n(10); }, 5},
        {"1..10 at top is capped", 32767, [] { return random_1_to_n(10); }, 10},
        {"1..1", 32767, [] { return random_1_to_n(1); }, 1},
        {"1..0", 32767, [] { return random_1_to_n(0); }, 0},
        {"1..-5", 100, [] { return random_1_to_n(-5); }, 0},
        {"range at 0", 0, [] { return random_in_range(5, 7); }, 5},
        {"range at top is clamped", 32767, [] { return random_in_range(5, 7); }, 7},
        {"range of one", 20000, [] { return random_in_range(3, 3); }, 3},
        {"reversed range", 20000, [] { return random_in_range(9, 3); }, 9},
        {"negative range", 32766, [] { return random_in_range(-3, -1); }, -1},
        {"percent at top", 32767, [] { return random_percent(); }, 100},
        {"percent below half", 16383, [] { return random_percent(); }, 49},
        {"percent at half", 16384, [] { return random_percent(); }, 50},
        {"coin below half", 16383, [] { return int32_t(random_coin_flip()); }, 1},
        {"coin at half", 16384, [] { return int32_t(random_coin_flip()); }, 0},
        {"percent check 100 fails at top", 32767, [] { return int32_t(random_percent_check(100)); }, 0},
        {"percent check 1 at 0", 0, [] { return int32_t(random_percent_check(1)); }, 1},
        {"percent check 0", 0, [] { return int32_t(random_percent_check(0)); }, 0},
    };
    for (const Case& c : cases) {
        qelm_srand(seed_giving(c.draw));
        EXPECT_EQ(c.run(), c.expected) << c.what;
    }
}

TEST(Random, range_covers_extremes_without_overflow) {
    qelm_srand(seed_giving(32767));
    EXPECT_EQ(random_in_range(INT32_MIN, INT32_MAX), INT32_MAX);
    qelm_srand(seed_giving(0));
    EXPECT_EQ(random_in_range(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(Random, one_to_n_is_roughly_uniform) {
    qelm_srand(20240601);
    const int32_t n = 10, draws = 100000;
    int32_t counts[n + 1] = {};
    for (int i = 0; i < draws; ++i) {
        int32_t value = random_1_to_n(n);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, n);
        ++counts[value];
    }
    double expected = double(draws) / n, chi_square = 0;
    for (int32_t v = 1; v <= n; ++v)
        chi_square += (counts[v] - expected) * (counts[v] - expected) / expected;
    EXPECT_LT(chi_square, 27.88); // 99.9th percentile with 9 degrees of freedom
}

TEST(Random, scaled_chance_compares_rounded_product_with_draw) {
    struct Case {
        int32_t n;
        double value, tuning;
        int32_t draw;
        bool expected;
    };
    const Case cases[] = {
        {10, 3, 50, 0, true},      // x = round(1.5) = 2 >= 1
        {10, 3, 50, 3277, true},   // draw 2
        {10, 3, 50, 6554, false},  // draw 3
        {10, 3, 50, 32767, false}, // draw 10
        {10, -3, 50, 0, false},    // x = round(-1.5) = -2
        {10, 0, 100, 0, false},    // x = 0 never wins a real draw
        {0, 0, 100, 0, true},      // ... but meets the empty draw
        {-4, 1, 100, 0, true},          {-4, -1, 100, 0, false},
        {1000, 950, 100, 32767, false}, {1000, 1000, 100, 32767, true},
    };
    for (const Case& c : cases) {
        qelm_srand(seed_giving(c.draw));
        EXPECT_EQ(random_scaled_chance(c.n, c.value, c.tuning), c.expected)
            << c.n << " " << c.value << " " << c.tuning << " draw " << c.draw;
        qelm_srand(seed_giving(c.draw));
        EXPECT_EQ(random_chance(c.n, c.value, c.tuning), c.expected);
    }
}

TEST(Random, rating_from_buckets_picks_weighted_bucket_and_scales_weights) {
    qelm_srand(99);
    for (int round = 0; round < 200; ++round) {
        double weights[RANDOM_RATING_BUCKETS] = {};
        weights[5] = 1.0;
        int32_t rating = random_rating_from_buckets(weights);
        EXPECT_GE(rating, 51);
        EXPECT_LE(rating, 60);
        EXPECT_EQ(weights[5], 100.0);
        EXPECT_EQ(weights[4], 0.0);
    }

    // Two buckets of equal weight: both chosen, nothing else.
    std::set<int32_t> buckets;
    for (int round = 0; round < 400; ++round) {
        double weights[RANDOM_RATING_BUCKETS] = {};
        weights[0] = 0.5;
        weights[19] = 0.5;
        int32_t rating = random_rating_from_buckets(weights);
        buckets.insert((rating - 1) / 10);
    }
    EXPECT_EQ(buckets, (std::set<int32_t>{0, 19}));
}

TEST(Random, rating_from_buckets_without_a_holding_bucket_gives_one) {
    double weights[RANDOM_RATING_BUCKETS] = {};
    weights[0] = -1.0;
    qelm_srand(5);
    EXPECT_EQ(random_rating_from_buckets(weights), 1);
    EXPECT_EQ(weights[0], -100.0);
}

TEST(Random, alphanumeric_texts_use_the_character_table) {
    EXPECT_EQ(std::strlen(RANDOM_ALNUM_CHARACTERS), 62u);
    qelm_srand(3);
    std::string text = random_alnum_text(500);
    ASSERT_EQ(text.size(), 500u);
    std::set<char> seen;
    for (char c : text) {
        EXPECT_NE(std::strchr(RANDOM_ALNUM_CHARACTERS, c), nullptr) << c;
        seen.insert(c);
    }
    EXPECT_GT(seen.size(), 55u);
    EXPECT_EQ(random_alnum_text(0), "");
    EXPECT_EQ(random_alnum_text(-3), "");

    qelm_srand(seed_giving(0));
    char buffer[4] = {'x', 'x', 'x', 'x'};
    make_random_string(1, buffer);
    EXPECT_STREQ(buffer, "1");
    qelm_srand(seed_giving(32767));
    get_random_alphanumeric_string(1, buffer);
    EXPECT_STREQ(buffer, "Z");
    get_random_alphanumeric_string(0, buffer);
    EXPECT_STREQ(buffer, "");
}

TEST(Random, key_texts_have_21_to_30_characters_from_B_to_x) {
    qelm_srand(11);
    std::set<size_t> lengths;
    for (int i = 0; i < 300; ++i) {
        std::string key = i % 2 ? random_key_text() : generate_random_key_text();
        lengths.insert(key.size());
        for (char c : key) {
            EXPECT_GE(c, 'B');
            EXPECT_LE(c, 'x');
        }
    }
    EXPECT_EQ(*lengths.begin(), 21u);
    EXPECT_EQ(*lengths.rbegin(), 30u);
    qelm_srand(seed_giving(32767));
    EXPECT_EQ(random_key_text().size(), 30u);
}

TEST(Random, picks_only_matching_png_files) {
    std::string folder = zb_test::make_temp_folder("pick");
    for (const char* name : {"logo_a.png", "LOGO_b.PNG", "logo_c.jpg", "other.png", "logo_"})
        ASSERT_TRUE(zb_test::write_file_bytes(folder + "/" + name, "x"));
    std::filesystem::create_directories(folder + "/logo_dir.png");

    qelm_srand(17);
    std::set<std::string> picked;
    for (int i = 0; i < 200; ++i)
        picked.insert(pick_random_file_in_path(folder, "logo_"));
    EXPECT_EQ(picked, (std::set<std::string>{"logo_a.png", "LOGO_b.PNG"}));

    EXPECT_EQ(pick_random_file_in_path(folder, "team_"), "");
    EXPECT_EQ(pick_random_file_in_path(folder + "/missing", "logo_"), "");
}

TEST(RandomGenerator, standard_seed_gives_reference_sequence) {
    RANDOM_GENERATOR generator(5489u << 10);
    EXPECT_EQ(generator.next(), 3499211612u);
    for (int i = 2; i < 10000; ++i)
        generator.next();
    EXPECT_EQ(generator.next(), 4123659995u);
}

TEST(RandomGenerator, low_bits_give_starting_index_at_most_623) {
    for (uint32_t start : {0u, 1u, 5u, 623u, 624u, 1023u}) {
        uint32_t seed = (77u << 10) | start;
        RANDOM_GENERATOR generator(seed);
        std::mt19937 reference(77u);
        reference.discard(std::min(start, 623u));
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(generator.next(), reference()) << "start " << start << " draw " << i;
    }
}

TEST(RandomGenerator, reseeding_restarts_the_sequence) {
    RANDOM_GENERATOR generator(12345u << 10);
    uint32_t first = generator.next(), second = generator.next();
    generator.seed(12345u << 10);
    EXPECT_EQ(generator.next(), first);
    EXPECT_EQ(generator.next(), second);
}

TEST(RandomGenerator, next_in_range_is_half_open) {
    RANDOM_GENERATOR generator(1u << 10);
    std::set<int32_t> seen;
    for (int i = 0; i < 1000; ++i) {
        int32_t value = generator.next_in_range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(generator.next_in_range(4, 4), 4);
    EXPECT_EQ(generator.next_in_range(9, 2), 9);
    int32_t wide = generator.next_in_range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}
