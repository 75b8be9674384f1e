#include <gtest/gtest.h>

#include "player.h"

TEST(PitchStuff, stuff_follows_the_mix_velocity_and_form) {
    PLAYER player;
    uint8_t pitches[PITCH_COUNT] = {};
    player.true_pitching_ratings_misc.velocity = 10;
    EXPECT_EQ(player.stuff_from_pitches(pitches, false), 1);
    pitches[PITCH_FASTBALL] = 100;
    EXPECT_EQ(player.stuff_from_pitches(pitches, false), 27); // 0.38 x 100 x 0.7
    pitches[PITCH_SLIDER] = 100;
    // Two pitches: 0.38 x (100 + 0.8 x 100) x 1.0.
    EXPECT_EQ(player.stuff_from_pitches(pitches, false), 68);
    player.true_pitching_ratings_misc.velocity = 20; // e = 20: g + 0.25
    int32_t fast = player.stuff_from_pitches(pitches, false);
    EXPECT_EQ(fast, 125);                           // 0.38 x (0.6x200+0.4x100 + 0.8x(0.3x200+0.7x100)) x 1.25
    player.true_pitching_ratings_misc.velocity = 3; // e = 3 without a knuckleball: g - 0.3
    EXPECT_EQ(player.stuff_from_pitches(pitches, false), 32); // 0.38 x (58 + 0.8 x 79) x 0.7

    // A reliever counts at most four pitches.
    player.true_pitching_ratings_misc.velocity = 10;
    uint8_t many[PITCH_COUNT] = {};
    for (int32_t i = 0; i < 6; ++i)
        many[i] = 100;
    uint8_t four[PITCH_COUNT] = {};
    for (int32_t i = 0; i < 4; ++i)
        four[i] = 100;
    EXPECT_EQ(player.stuff_from_pitches(many, true), player.stuff_from_pitches(four, true));
    EXPECT_GT(player.stuff_from_pitches(many, false), player.stuff_from_pitches(four, false));
}

TEST(PitchStuff, platoon_factor_of_a_left_hander_is_the_reciprocal) {
    PLAYER player;
    EXPECT_EQ(player.get_platoon_factor(), 1.0);
    player.true_pitching_ratings_pitches[PITCH_SLIDER] = 80;
    player.throws = 1;
    EXPECT_DOUBLE_EQ(player.get_platoon_factor(), 1.4);
    player.throws = 2;
    EXPECT_NEAR(player.get_platoon_factor(), 1 / 1.4, 1e-12);
}

TEST(PitchList, names_pitches_best_first_and_joins_the_last_with_and) {
    PLAYER player;
    EXPECT_EQ(player.get_pitch_list_text(false), "");
    player.true_pitching_ratings_pitches[PITCH_SLIDER] = 80;
    player.true_pitching_ratings_pitches[PITCH_FASTBALL] = 60;
    EXPECT_EQ(player.get_pitch_list_text(false), "slider and fastball");
    player.true_pitching_ratings_pitches[PITCH_CURVEBALL] = 40;
    EXPECT_EQ(player.get_pitch_list_text(false), "slider, fastball and curveball");
    EXPECT_EQ(player.get_pitch_list_text(true), "slider");
    EXPECT_EQ(player.count_pitches(false), 3);
    EXPECT_EQ(player.average_pitch_rating(false), 60);
    EXPECT_EQ(player.average_pitch_rating(true), 0);
}

TEST(PitchList, favoured_pitch_is_never_a_fastball) {
    PLAYER player;
    player.true_pitching_ratings_pitches[PITCH_FASTBALL] = 90;
    EXPECT_EQ(player.get_favoured_pitch(), nullptr);
    player.true_pitching_ratings_pitches[PITCH_CHANGEUP] = 50;
    player.pitch_seed = 31; // 31 mod 104 > 30: the change-up
    EXPECT_EQ(player.get_favoured_pitch(), &player.true_pitching_ratings_pitches[PITCH_CHANGEUP]);
    player.pitch_seed = 3;
    player.true_pitching_ratings_pitches[PITCH_SLIDER] = 50;
    // Candidates slider, change-up: 3 mod 2 = 1 picks the change-up.
    EXPECT_EQ(player.get_favoured_pitch(), &player.true_pitching_ratings_pitches[PITCH_CHANGEUP]);
    player.pitch_seed = 4;
    EXPECT_EQ(player.get_favoured_pitch(), &player.true_pitching_ratings_pitches[PITCH_SLIDER]);
}

namespace {

int32_t present_count(const uint8_t pitches[PITCH_COUNT]) {
    int32_t n = 0;
    for (int32_t i = 0; i < PITCH_COUNT; ++i)
        n += pitches[i] != 0;
    return n;
}

// A starter with average velocity and seeds that pick a four-pitch mix.
void make_generated_pitcher(PLAYER& player) {
    player.position = 1;
    player.role = 11;
    player.true_pitching_ratings_misc.velocity = 10;
    player.true_pitching_ratings_misc.stamina = 80;
    player.true_pitching_ratings_misc.ground_fly = 54;
    player.random_seed_1 = 1234;
    player.random_seed_2 = 5678;
    player.random_seed_3 = 60;
    player.date_of_birth.set_date(1, 5, 1995);
}

} // namespace

TEST(PitchGenerator, added_pitches_take_the_first_free_choice) {
    struct CASE {
        bool breaking;
        int64_t a;
        int32_t ground_fly;
        int32_t taken; // pitch already present, or -1
        int32_t expected;
    } cases[] = {
        {true, 10, 54, -1, PITCH_SLIDER},
        {true, 10, 70, -1, PITCH_SINKER}, // a ground-baller
        {true, 10, 70, PITCH_SINKER, PITCH_SLIDER},
        {true, 100, 54, -1, PITCH_CURVEBALL},
        {true, 166 + 155, 54, -1, PITCH_SPLITTER}, // the seed is taken mod 166
        {true, 163, 54, -1, PITCH_KNUCKLECURVE},
        {true, 165, 54, -1, PITCH_SCREWBALL},
        {false, 10, 60, -1, PITCH_SPLITTER},
        {false, 10, 50, -1, PITCH_CHANGEUP},
        {false, 10, 50, PITCH_CHANGEUP, PITCH_FORKBALL},
        {false, 151, 54, -1, PITCH_FORKBALL},
        {false, 155, 54, -1, PITCH_CIRCLECHANGE},
    };
    for (const CASE& each : cases) {
        uint8_t pitches[PITCH_COUNT] = {};
        if (each.taken >= 0) pitches[each.taken] = 1;
        if (each.breaking)
            add_breaking_pitch(each.a, pitches, each.ground_fly);
        else
            add_offspeed_pitch(each.a, pitches, each.ground_fly);
        EXPECT_EQ(pitches[each.expected], 1) << each.a << " " << each.ground_fly;
        EXPECT_EQ(present_count(pitches), each.taken >= 0 ? 2 : 1) << each.a;
    }
}

TEST(PitchGenerator, a_non_pitcher_gets_only_a_token_fastball) {
    PLAYER player;
    player.fielding_experience[1] = 10;
    player.true_pitching_ratings_misc.stamina = 5;
    uint8_t pitches[PITCH_COUNT] = {50, 50, 50};
    player.generate_pitch_repertoire(pitches, true, 0, false, false, 100);
    EXPECT_EQ(pitches[PITCH_FASTBALL], 1);
    EXPECT_EQ(present_count(pitches), 1);
}

TEST(PitchGenerator, the_same_seeds_give_the_same_mix_grown_to_the_target) {
    PLAYER first;
    make_generated_pitcher(first);
    uint8_t a[PITCH_COUNT] = {};
    first.generate_pitch_repertoire(a, true, 0, false, false, 90);
    PLAYER second;
    make_generated_pitcher(second);
    uint8_t b[PITCH_COUNT] = {};
    second.generate_pitch_repertoire(b, true, 0, false, false, 90);
    for (int32_t i = 0; i < PITCH_COUNT; ++i)
        EXPECT_EQ(a[i], b[i]) << i;
    EXPECT_EQ(present_count(a), 4); // seed 3 mod 100 = 60: four slots
    EXPECT_GE(first.stuff_from_pitches(a, false), 90);
    EXPECT_LT(first.stuff_from_pitches(a, false), 95); // stops at the first round that reaches it
}

TEST(PitchGenerator, keeping_the_pitches_grows_them_in_proportion) {
    PLAYER player;
    make_generated_pitcher(player);
    uint8_t pitches[PITCH_COUNT] = {};
    pitches[PITCH_FASTBALL] = 80;
    pitches[PITCH_CURVEBALL] = 40;
    player.generate_pitch_repertoire(pitches, false, 0, false, false, 70);
    EXPECT_EQ(present_count(pitches), 2);
    EXPECT_GT(pitches[PITCH_FASTBALL], pitches[PITCH_CURVEBALL]);
    EXPECT_GE(player.stuff_from_pitches(pitches, false), 70);

    // An unreachable target ends with every pitch saturated.
    player.generate_pitch_repertoire(pitches, false, 0, false, false, 1000);
    EXPECT_EQ(pitches[PITCH_FASTBALL], 255);
    EXPECT_EQ(pitches[PITCH_CURVEBALL], 255);
}
