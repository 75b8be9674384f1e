// Errors on the play: the ranges and the experience scale as data, the conditions under which a
// test can never succeed, the forced errors of the game screen, and what an error does to the
// runners, the runs batted in and the walk-off.
#include <gtest/gtest.h>

#include "engine_reports.h"
#include "engine_tallies.h"
#include "error_chances.h"
#include "play_events.h"
#include "play_scene.h"

namespace {

using zb_test::ENGINE_FIXTURE;
using zb_test::PLAY_SCENE;
using zb_test::set_scene;

TEST(ErrorsOnPlay, every_test_draws_in_its_own_range) {
    const int32_t expected[ERROR_TEST_COUNT] = {7500, 19000, 7300, 4000, 17000, 16000, 5000};
    for (int32_t i = 0; i < ERROR_TEST_COUNT; ++i) {
        EXPECT_EQ(error_test_ranges[i].test, ERROR_TEST(i));
        EXPECT_EQ(error_test_ranges[i].range, expected[i]) << i;
    }
}

TEST(ErrorsOnPlay, experience_scales_the_base_value) {
    struct CASE {
        int32_t base, experience, adjusted;
    } cases[] = {{130, 0, 720},  {130, 19, 720}, {130, 20, 540},  {130, 49, 540},
                 {130, 50, 360}, {130, 99, 360}, {130, 120, 210}, {130, 200, 130}};
    for (const CASE& c : cases)
        EXPECT_EQ(experience_adjusted(c.base, c.experience), c.adjusted) << c.base << " " << c.experience;
}

// A ground ball to the shortstop, with the league's modifiers making any chance certain.
GAME& grounder_scene(ENGINE_FIXTURE& fixture, const PLAY_SCENE& scene, double modifier) {
    GAME& game = set_scene(fixture, scene);
    for (double& m : game.league->position_error_modifier)
        m = modifier;
    game.batted_ball_type = 0;
    game.hit_location = 40;
    game.fielding_reach = 1;
    return game;
}

TEST(ErrorsOnPlay, tests_that_can_never_succeed) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.seed = seed;
        GAME& game = grounder_scene(fixture, scene, 1000);
        game.fielding_reach = 3;
        EXPECT_FALSE(game.try_fielding_error(6, false)) << "a ball beyond reach";
        game.fielding_reach = 1;
        game.batted_ball_type = 3;
        game.runner_on_first = fixture.lineup_player(0, 5);
        game.runner_on_second = fixture.lineup_player(0, 6);
        game.outs = 1;
        game.force_errors = 1;
        EXPECT_FALSE(game.try_fielding_error(6, false)) << "an infield fly";
        game.force_errors = 0;
        EXPECT_FALSE(game.try_fielding_error(0, false));
        EXPECT_FALSE(game.try_throwing_error(10, 0, true, false));
        game.runner_on_second = nullptr;
        EXPECT_FALSE(game.try_dropped_throw_error(3, 7, 0)) << "an outfielder's throw";
        EXPECT_FALSE(game.try_dropped_throw_error(3, 6, 1)) << "one runner on a double-play throw";
        EXPECT_FALSE(game.try_advance_throw_error(8, 3)) << "one runner on a throw home";
        game.batted_ball_type = 2;
        EXPECT_FALSE(game.try_outfield_error_on_single(8)) << "a fly-ball single";
        for (double& m : game.league->position_error_modifier)
            m = 0;
        game.batted_ball_type = 0;
        game.force_errors = 1;
        EXPECT_FALSE(game.try_fielding_error(6, false)) << "settings at 0";
        EXPECT_FALSE(game.try_throwing_error(6, 0, true, false)) << "settings at 0";
        EXPECT_EQ(game.scheduled_game->errors[game.fielding_side], 0);
    }
    EXPECT_GT(engine_fault_count(), 0);
    reset_engine_fault_count();
}

TEST(ErrorsOnPlay, forced_errors_succeed_from_a_factor_of_8) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.seed = seed;
        GAME& game = grounder_scene(fixture, scene, 0.08);
        game.force_errors = 1;
        ASSERT_TRUE(game.try_fielding_error(6, true));
        EXPECT_EQ(game.runner_on_first, game.batter);
        EXPECT_EQ(game.batter->game_state().reached_on_error, 1);
        game.runner_on_first = nullptr;
        ASSERT_TRUE(game.try_throwing_error(5, 0, true, false));
    }
}

TEST(ErrorsOnPlay, an_error_moves_the_runners_and_marks_the_play) {
    struct CASE {
        const char* name;
        int32_t outs;
        bool catcher, batter_play;
        bool first_after, second_after, third_after; // who holds a base after the play
        int32_t scored;
        bool no_rbi;
    } cases[] = {
        {"an infield error with one out", 1, false, true, true, true, true, 1, false},
        {"an infield error with two outs", 2, false, true, true, true, true, 1, true},
        {"a catcher's throw on a steal", 0, true, false, false, false, true, 2, true},
    };
    for (const CASE& c : cases) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.outs = c.outs;
        scene.on[0] = scene.on[1] = scene.on[2] = true;
        GAME& game = grounder_scene(fixture, scene, 1000);
        game.keep_game_log = 1;
        PLAYER* from_first = game.runner_on_first;
        if (c.catcher)
            ASSERT_TRUE(game.try_throwing_error(2, 1, false, false)) << c.name;
        else
            ASSERT_TRUE(game.try_fielding_error(6, true)) << c.name;
        EXPECT_EQ(game.runner_on_first != nullptr, c.first_after) << c.name;
        EXPECT_EQ(game.runner_on_second != nullptr, c.second_after) << c.name;
        EXPECT_EQ(game.runner_on_third != nullptr, c.third_after) << c.name;
        if (c.catcher) {
            EXPECT_EQ(game.runner_on_third, from_first) << c.name;
        }
        EXPECT_EQ(int32_t(game.runs_on_play.size()), c.scored) << c.name;
        EXPECT_EQ(game.no_rbi_on_play != 0, c.no_rbi) << c.name;
        EXPECT_EQ(game.half_inning_errors, 1) << c.name;
        EXPECT_EQ(game.scheduled_game->errors[game.fielding_side], 1) << c.name;
        for (PLAYER* runner : game.runs_on_play)
            EXPECT_GE(runner->game_state().unearned_bases, 1) << c.name;
        if (c.catcher) {
            EXPECT_TRUE(zb_test::log_has(game, "Throwing error on steal attempt, E2")) << c.name;
        } else {
            EXPECT_EQ(game.batter->game_state().game_batting_line->ab, 1) << c.name;
        }
    }
}

TEST(ErrorsOnPlay, an_outfield_error_in_a_tied_ninth_scores_the_winner_and_holds_the_rest) {
    ENGINE_FIXTURE fixture;
    PLAY_SCENE scene;
    scene.half = 1;
    scene.inning = 9;
    scene.runs[0] = scene.runs[1] = 3;
    scene.on[0] = scene.on[1] = scene.on[2] = true;
    GAME& game = grounder_scene(fixture, scene, 1000);
    PLAYER* first = game.runner_on_first;
    PLAYER* third = game.runner_on_third;
    ASSERT_TRUE(game.try_outfield_error_on_single(8));
    EXPECT_EQ(game.runs_on_play.size(), 1u);
    EXPECT_EQ(game.runner_on_second, game.batter);
    EXPECT_EQ(game.runner_on_first, first);
    EXPECT_EQ(game.runs_on_play[0], third);
    EXPECT_EQ(game.runner_on_third, nullptr);
    EXPECT_EQ(game.batter->game_state().unearned_bases, 1);
}

TEST(ErrorsOnPlay, a_foul_ball_error_keeps_the_plate_appearance_going) {
    int32_t errors = 0;
    for (uint32_t seed = 1; seed <= 3000 && errors < 5; ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.seed = seed;
        GAME& game = grounder_scene(fixture, scene, 1000);
        game.fielder = 6;
        game.new_plate_appearance = 0;
        if (!game.try_foul_ball_error()) continue;
        ++errors;
        EXPECT_EQ(game.batted_ball_type, 3);
        EXPECT_EQ(game.fielder, 6) << "the fielder of the play is restored after the event";
        EXPECT_EQ(game.new_plate_appearance, 1);
        EXPECT_EQ(game.outs_given_by_errors, 1);
        EXPECT_EQ(game.runner_on_first, nullptr);
        EXPECT_EQ(game.scheduled_game->errors[game.fielding_side], 1);
    }
    EXPECT_EQ(errors, 5) << "2 in 100 fouls reach the fielder; with certain chances every one is an error";
}

} // namespace
