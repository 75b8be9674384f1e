// The location model: the ground-ball chance decides between ground and fly outs, the type
// shares of a drawn fly out follow the game's splits, spray and power move only drawn balls,
// and a ground-ball single's strength reads the reach class of this ball, not the last one.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "location_codes.h"

namespace {

using zb_test::ENGINE_FIXTURE;

int32_t ground_outs_in(GAME& game, int32_t draws) {
    int32_t ground = 0;
    for (int32_t i = 0; i < draws; ++i) {
        game.pa_outcome = PA_OUT_IN_PLAY;
        game.draw_batted_ball(0, true);
        ground += game.pa_outcome == PA_GROUND_OUT;
    }
    return ground;
}

TEST(BattedBall, ground_ball_chance_splits_outs_in_play) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.pitcher->true_pitching_ratings_misc.ground_fly = 130;
    game.runner_on_third = nullptr;
    EXPECT_EQ(ground_outs_in(game, 300), 300);
    game.pitcher->true_pitching_ratings_misc.ground_fly = 0;
    EXPECT_EQ(ground_outs_in(game, 300), 0);
    // A runner on third stretches the draw to 125: the same pitcher gets fewer grounders.
    game.pitcher->true_pitching_ratings_misc.ground_fly = 60;
    const int32_t bases_empty = ground_outs_in(game, 8000);
    game.runner_on_third = game.batter;
    const int32_t runner_on_third = ground_outs_in(game, 8000);
    game.runner_on_third = nullptr;
    EXPECT_NEAR(bases_empty / 8000.0, 0.60, 0.02);
    EXPECT_NEAR(runner_on_third / 8000.0, 0.48, 0.02);
}

TEST(BattedBall, fly_out_types_follow_the_splits_and_deep_pop_ups_are_fly_balls) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.pitcher->true_pitching_ratings_misc.ground_fly = 0;
    game.batter->true_batting_ratings_overall.power = 100;
    int32_t types[4] = {};
    const int32_t n = 40000;
    for (int32_t i = 0; i < n; ++i) {
        game.pa_outcome = PA_OUT_IN_PLAY;
        game.draw_batted_ball(0, true);
        ++types[game.batted_ball_type];
        if (game.batted_ball_type == 3) {
            EXPECT_LE(game.ball_depth, 2);
        }
    }
    EXPECT_EQ(types[0], 0);
    // Pop-ups drawn at deep spots count as fly balls, so the fly share can only grow a little.
    EXPECT_NEAR(types[2] * 100.0 / n, 58.45, 1.0);
    EXPECT_NEAR(types[1] * 100.0 / n, 16.3, 1.0);
    EXPECT_NEAR(types[3] * 100.0 / n, 25.2, 1.0);
}

TEST(BattedBall, forced_location_keeps_type_and_outcome_and_derives_the_rest) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.pa_outcome = PA_SINGLE;
    game.batted_ball_type = 1;
    game.batter->true_batting_ratings_misc.hitter_type = 3; // would pull a drawn ball
    game.batter->true_batting_ratings_overall.power = 1;    // would shorten a drawn ball
    EXPECT_EQ(game.draw_batted_ball(70, true), 70);
    EXPECT_EQ(game.hit_location, 70);
    EXPECT_EQ(game.pa_outcome, PA_SINGLE);
    EXPECT_EQ(game.batted_ball_type, 1);
    EXPECT_EQ(game.field_zone, 6);
    EXPECT_GE(game.ball_depth, 3);
    EXPECT_EQ(game.infield_area, 0);
    EXPECT_EQ(game.infield_depth, 2);
    game.batted_ball_type = 3;
    game.draw_batted_ball(47, true);
    EXPECT_EQ(game.batted_ball_type, 2) << "a pop-up at an extra-deep spot is a fly ball";
}

TEST(BattedBall, power_shortens_drawn_balls_but_never_home_runs) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.batter->true_batting_ratings_misc.hitter_type = 0;
    const auto deep_share = [&](int32_t outcome, int32_t power) {
        game.batter->true_batting_ratings_overall.power = int16_t(power);
        int32_t deep = 0;
        for (int32_t i = 0; i < 2000; ++i) {
            game.pa_outcome = outcome;
            game.draw_batted_ball(0, true);
            deep += shorten_location(game.hit_location) != game.hit_location;
        }
        return deep / 2000.0;
    };
    EXPECT_GT(deep_share(PA_HOME_RUN, 1), 0.9);
    EXPECT_GT(deep_share(PA_TRIPLE, 70), 0.3);
    EXPECT_LT(deep_share(PA_TRIPLE, 1), 0.01);
}

TEST(BattedBall, grounders_near_the_plate_are_infield_hits_and_pushed_singles_reach_far) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.batter->running_ratings.speed = 1;
    for (int32_t location : {0, 5, 11}) {
        game.hit_location = location;
        EXPECT_TRUE(game.check_infield_hit()) << location;
    }
    // Location 12 has no spot behind it: the ball stays but the fielder is far from it.
    game.pa_outcome = PA_SINGLE;
    game.batted_ball_type = 0;
    game.hit_location = 12;
    game.push_grounder_through();
    EXPECT_EQ(game.hit_location, 12);
    game.choose_fielder();
    game.set_fielding_reach();
    EXPECT_EQ(game.fielding_reach, 4);
    game.hit_location = 26;
    game.push_grounder_through();
    EXPECT_EQ(game.hit_location, 25);
}

// The chain sets the reach class of the current ball before the strength rule reads it: an
// infield single fielded at the fielder's own spot is hard whatever the previous ball left.
TEST(BattedBall, strength_reads_the_reach_of_this_ball) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    int32_t checked = 0;
    for (int32_t i = 0; i < 20000 && checked < 50; ++i) {
        game.fielding_reach = 4; // left by the previous ball
        game.pa_outcome = PA_SINGLE;
        game.run_batted_ball_chain();
        const LOCATION_CODE* code = location_code(game.hit_location);
        if (game.batted_ball_type != 0 || !game.infield_hit || !code || code->soft ||
            game.infield_depth >= 3 || game.fielding_reach >= 3)
            continue;
        ++checked;
        EXPECT_EQ(game.batted_ball_strength, 2) << game.hit_location;
    }
    EXPECT_GT(checked, 10);
}

} // namespace
