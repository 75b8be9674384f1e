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
