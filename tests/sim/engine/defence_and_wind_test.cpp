// The defence and the wind on a drawn ball in play: no fielder, no change; a shift turns an
// out to an uncovered spot into a single (the third-base spots with runners in scoring
// position aside under Shift Right); a fly out in foul ground never falls in; a home run is
// never robbed at a wall of 9 feet; a wind of 3 or less never decides a play.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "park.h"

namespace {

using zb_test::ENGINE_FIXTURE;

// Sets a ball of a type at a location with its zone, depth and area, handled by `fielder`.
void place(GAME& game, int32_t outcome, int32_t type, int32_t location, int32_t fielder, int32_t reach) {
    game.pa_outcome = outcome;
    game.batted_ball_type = type;
    game.draw_batted_ball(location, true);
    game.fielder = fielder;
    game.fielding_reach = reach;
    game.batted_ball_strength = 1;
    game.infield_hit = 0;
    game.bypassed_infielder = 0;
}

TEST(DefenceAndWind, no_fielder_no_change) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    place(game, PA_SINGLE, 0, 38, 0, 0);
    EXPECT_FALSE(game.apply_defence_to_outcome());
    EXPECT_EQ(game.pa_outcome, PA_SINGLE);
    EXPECT_EQ(game.outcome_before_defence, PA_SINGLE);
}

TEST(DefenceAndWind, shift_holes_turn_outs_into_singles) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.infield_alignment = 7; // Shift Left leaves the right side open
    place(game, PA_GROUND_OUT, 0, 13, 3, 2);
    EXPECT_TRUE(game.apply_defence_to_outcome());
    EXPECT_EQ(game.pa_outcome, PA_SINGLE);
    EXPECT_EQ(game.fielding_reach, 4);

    // Under Shift Right the third-base spots stay guarded while a runner is in scoring position.
    game.infield_alignment = 8;
    game.runner_on_second = game.batter;
    int32_t singles = 0;
    for (int32_t i = 0; i < 200; ++i) {
        place(game, PA_GROUND_OUT, 0, 32, 5, 0);
        game.apply_defence_to_outcome();
        singles += game.pa_outcome != PA_GROUND_OUT;
    }
    EXPECT_LT(singles, 40);
    game.runner_on_second = nullptr;
    place(game, PA_GROUND_OUT, 0, 32, 5, 0);
    EXPECT_TRUE(game.apply_defence_to_outcome());
    EXPECT_EQ(game.pa_outcome, PA_SINGLE);
}

TEST(DefenceAndWind, foul_fly_outs_never_fall_in_and_light_wind_decides_nothing) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PARK park;
    for (int16_t& height : park.wall_heights)
        height = 20;
    game.park = &park;
    game.wind_speed = 3;
    for (int32_t i = 0; i < 3000; ++i) {
        place(game, PA_FLY_OUT, 2, 50, 7, 4);
        EXPECT_FALSE(game.apply_defence_to_outcome());
        ASSERT_EQ(game.pa_outcome, PA_FLY_OUT);
        game.wind_direction = i % 8;
        place(game, PA_HOME_RUN, 2, 48, 7, 3);
        game.apply_defence_to_outcome();
        ASSERT_EQ(game.pa_outcome, PA_HOME_RUN);
        ASSERT_EQ(game.wind_play, 0);
    }
}

TEST(DefenceAndWind, home_runs_are_robbed_only_at_low_walls) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PARK park;
    game.park = &park;
    game.wind_speed = 0;
    // A left fielder of the widest range.
    PLAYER* left = game.fielder_at(7);
    left->true_fielding_ratings.outfield_range = left->true_fielding_ratings.outfield_arm = 250;
    left->true_fielding_ratings.outfield_error = 250;
    left->fielding_experience[7] = 200;
    ASSERT_GE(left->get_position_rating(7, true, true), 90);
    const auto robbed = [&](int16_t height) {
        for (int16_t& h : park.wall_heights)
            h = height;
        int32_t n = 0;
        for (int32_t i = 0; i < 20000; ++i) {
            place(game, PA_HOME_RUN, 2, 48, 7, 3);
            game.apply_defence_to_outcome();
            n += game.pa_outcome == PA_FLY_OUT;
        }
        return n;
    };
    EXPECT_EQ(robbed(9), 0);
    EXPECT_GT(robbed(8), 0);
}

TEST(DefenceAndWind, wind_table_and_fielders_playing_in) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    struct CASE {
        int32_t zone, in_a, in_b, out_a, out_b;
    } cases[] = {{0, 3, 4, 0, 7}, {1, 4, 4, 0, 0}, {2, 4, 5, 0, 1}, {3, 5, 5, 1, 1},
                 {4, 5, 6, 1, 2}, {5, 6, 6, 2, 2}, {6, 6, 7, 2, 3}};
    game.wind_speed = 10;
    for (const CASE& c : cases)
        for (int32_t d = 0; d < 8; ++d) {
            game.field_zone = c.zone;
            game.wind_direction = d;
            EXPECT_EQ(game.wind_blows_in(), d == c.in_a || d == c.in_b) << c.zone << " " << d;
            EXPECT_EQ(game.wind_blows_out(), d == c.out_a || d == c.out_b) << c.zone << " " << d;
        }
    game.wind_speed = 0;
    game.wind_direction = 0;
    EXPECT_FALSE(game.wind_blows_out());
    game.infield_alignment = 4;
    EXPECT_TRUE(game.fielder_playing_in(5));
    EXPECT_FALSE(game.fielder_playing_in(3));
    game.outfield_alignment = 2;
    EXPECT_TRUE(game.fielder_playing_in(9));
    EXPECT_FALSE(game.fielder_playing_in(7));
    EXPECT_FALSE(game.fielder_playing_in(8));
}

} // namespace
