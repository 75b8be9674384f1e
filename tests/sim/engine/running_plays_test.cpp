// Running plays: ordered steals with their jump, the one-in-fifty throw that always catches the
// runner, the double play on strike three, the choice of the runner thrown at, and the balks,
// pickoffs, wild pitches and passed balls with the walk-off stop and the third out.
#include <gtest/gtest.h>

#include "play_events.h"
#include "play_scene.h"

namespace {

using zb_test::ENGINE_FIXTURE;
using zb_test::log_has;
using zb_test::PLAY_SCENE;
using zb_test::set_pitch;
using zb_test::set_scene;
using zb_test::TUNING_GUARD;

// A steal of second ordered for the runner on first; the rest of the play as `ordered` says.
struct STEAL_TRY {
    bool ran = false, no_jump = false, caught = false;
};

STEAL_TRY order_steal(uint32_t seed, int32_t pitching_strategy, int32_t speed) {
    ENGINE_FIXTURE fixture;
    PLAY_SCENE scene;
    scene.on[0] = true;
    scene.seed = seed;
    GAME& game = set_scene(fixture, scene);
    game.runner_on_first->running_ratings.speed = uint8_t(speed);
    game.pitcher->true_pitching_ratings_misc.hold = 100;
    game.pitcher->throws = 1;
    game.batting_strategy = 6;
    game.pitching_strategy = pitching_strategy;
    game.running_from[0] = 1;
    set_pitch(game, PITCH_BALL);
    STEAL_TRY result;
    PLAYER* runner = game.runner_on_first;
    result.ran = game.try_steal();
    result.no_jump = game.no_jump_runner == runner;
    result.caught = result.ran && game.outs == 1;
    return result;
}

TEST(Steals, the_jump_is_drawn_out_of_220_or_320_under_hold_runners) {
    // Speed 250 against a hold of 100: v = 225, so only the one-in-five draw stops the runner
    // out of 220; out of 320 the draws from 255 up stop him as well.
    for (const auto& [strategy, low, high] : {std::tuple{1, 0.15, 0.25}, std::tuple{4, 0.32, 0.44}}) {
        int32_t no_jump = 0;
        const int32_t tries = 1000;
        for (uint32_t seed = 1; seed <= uint32_t(tries); ++seed) {
            const STEAL_TRY t = order_steal(seed, strategy, 250);
            if (t.no_jump) {
                ++no_jump;
                EXPECT_FALSE(t.ran);
            }
        }
        EXPECT_GT(no_jump, tries * low) << strategy;
        EXPECT_LT(no_jump, tries * high) << strategy;
    }
}

TEST(Steals, one_throw_in_fifty_always_catches_the_runner) {
    TUNING_GUARD tuning;
    tuning.set(GAME_STEALING_SUCCESS, 100000);
    int32_t caught = 0, ran = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        const STEAL_TRY t = order_steal(seed, 1, 250);
        ran += t.ran;
        caught += t.caught;
    }
    ASSERT_GT(ran, 2000);
    EXPECT_GT(caught, ran / 100) << "one draw in fifty";
    EXPECT_LT(caught, ran * 3 / 100);
}

TEST(Steals, a_runner_caught_on_strike_three_makes_a_double_play) {
    TUNING_GUARD tuning;
    tuning.set(GAME_STEALING_SUCCESS, 0);
    tuning.set(GAME_THROWING_ERROR_FREQUENCY, 0);
    ENGINE_FIXTURE fixture;
    PLAY_SCENE scene;
    scene.on[0] = true;
    scene.outs = 1;
    GAME& game = set_scene(fixture, scene);
    game.keep_game_log = 1;
    game.running_from[0] = 1;
    game.batting_strategy = 11;
    set_pitch(game, PITCH_SWINGING_STRIKE);
    game.half_inning_left_on_base = 1;
    ASSERT_TRUE(game.try_steal(true));
    EXPECT_EQ(game.outs, 2);
    EXPECT_EQ(game.runner_on_first, nullptr);
    EXPECT_EQ(game.double_plays[game.fielding_side], 1);
    EXPECT_EQ(game.fielder_at(2)->game_state().season_fielding->dp, 1);
    EXPECT_EQ(game.fielder_at(2)->game_state().season_fielding->a, 1);
    EXPECT_EQ(game.half_inning_left_on_base, 0);
    EXPECT_TRUE(log_has(game, "is caught stealing 2nd base"));
    EXPECT_TRUE(log_has(game, "Batter strikes out."));
}

TEST(Steals, the_throw_goes_to_the_runner_the_catcher_can_get) {
    struct CASE {
        const char* name;
        int32_t outs, first_speed, first_stealing, second_speed;
        int32_t cover; // 5 at third; 4 or 6 at second
    } cases[] = {
        {"two outs and a slow trailer: the throw goes to second", 2, 50, 50, 200, 4},
        {"fewer outs: the lead runner", 1, 200, 200, 60, 5},
    };
    TUNING_GUARD tuning;
    tuning.set(GAME_THROWING_ERROR_FREQUENCY, 0);
    for (const CASE& c : cases) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.on[0] = scene.on[1] = true;
        scene.outs = c.outs;
        GAME& game = set_scene(fixture, scene);
        game.runner_on_first->running_ratings.speed = uint8_t(c.first_speed);
        game.runner_on_first->running_ratings.stealing = uint8_t(c.first_stealing);
        game.runner_on_second->running_ratings.speed = uint8_t(c.second_speed);
        game.batter_bats_left = 0;
        game.running_from[0] = game.running_from[1] = 1;
        game.batting_strategy = 9;
        set_pitch(game, PITCH_BALL);
        ASSERT_TRUE(game.try_steal()) << c.name;
        EXPECT_EQ(game.second_fielder, c.cover) << c.name;
    }
}

TEST(RunningPlays, nothing_is_tried_with_three_outs) {
    TUNING_GUARD tuning;
    tuning.set(GAME_WILD_PITCH_FREQUENCY, 100000);
    tuning.set(GAME_BALK_FREQUENCY, 100000);
    ENGINE_FIXTURE fixture;
    PLAY_SCENE scene;
    scene.on[0] = scene.on[2] = true;
    scene.outs = 3;
    GAME& game = set_scene(fixture, scene);
    game.running_from[0] = 1;
    set_pitch(game, PITCH_BALL);
    EXPECT_FALSE(game.try_steal());
    EXPECT_FALSE(game.try_wild_pitch_passed_ball_balk_or_pickoff());
    EXPECT_FALSE(game.try_balk_or_pickoff());
    EXPECT_TRUE(game.runs_on_play.empty());
}

TEST(RunningPlays, a_passed_ball_with_the_bases_loaded_scores_an_unearned_run) {
    TUNING_GUARD tuning;
    tuning.set(GAME_WILD_PITCH_FREQUENCY, 0);
    tuning.set(GAME_PASSED_BALL_FREQUENCY, 100000);
    ENGINE_FIXTURE fixture;
    PLAY_SCENE scene;
    scene.on[0] = scene.on[1] = scene.on[2] = true;
    GAME& game = set_scene(fixture, scene);
    PLAYER* third = game.runner_on_third;
    game.pitcher->true_pitching_ratings_overall.wild_pitch = 0;
    set_pitch(game, PITCH_BALL);
    ASSERT_TRUE(game.try_wild_pitch_passed_ball_balk_or_pickoff());
    ASSERT_EQ(game.runs_on_play.size(), 1u);
    EXPECT_EQ(game.runs_on_play[0], third);
    EXPECT_GE(third->game_state().unearned_bases, 1);
    EXPECT_EQ(game.fielder_at(2)->game_state().season_fielding->pb, 1);
    EXPECT_EQ(game.runner_on_first, nullptr);
    EXPECT_NE(game.runner_on_second, nullptr);
    EXPECT_NE(game.runner_on_third, nullptr);
}

TEST(RunningPlays, a_wild_pitch_in_a_tied_ninth_scores_the_winner_and_nobody_else_moves) {
    TUNING_GUARD tuning;
    tuning.set(GAME_WILD_PITCH_FREQUENCY, 100000);
    ENGINE_FIXTURE fixture;
    PLAY_SCENE scene;
    scene.half = 1;
    scene.inning = 9;
    scene.runs[0] = scene.runs[1] = 2;
    scene.on[0] = scene.on[2] = true;
    GAME& game = set_scene(fixture, scene);
    PLAYER* first = game.runner_on_first;
    set_pitch(game, PITCH_BALL);
    ASSERT_TRUE(game.try_wild_pitch_passed_ball_balk_or_pickoff());
    EXPECT_EQ(game.runs_on_play.size(), 1u);
    EXPECT_EQ(game.runner_on_first, first);
    EXPECT_EQ(game.runner_on_second, nullptr);
    EXPECT_EQ(game.pitcher->game_state().game_pitching_line->wp, 1);
}

TEST(RunningPlays, a_balk_moves_every_runner_and_is_charged_to_the_pitcher) {
    TUNING_GUARD tuning;
    tuning.set(GAME_BALK_FREQUENCY, 100000);
    ENGINE_FIXTURE fixture;
    PLAY_SCENE scene;
    scene.on[0] = scene.on[1] = true;
    GAME& game = set_scene(fixture, scene);
    game.pitcher->true_pitching_ratings_overall.balk = 2;
    ASSERT_TRUE(game.try_balk_or_pickoff());
    EXPECT_EQ(game.runner_on_first, nullptr);
    EXPECT_NE(game.runner_on_second, nullptr);
    EXPECT_NE(game.runner_on_third, nullptr);
    EXPECT_EQ(game.pitcher->game_state().game_pitching_line->bk, 1);
}

TEST(RunningPlays, a_watched_pickoff_throw_that_does_nothing_becomes_holding_the_runner) {
    TUNING_GUARD tuning;
    tuning.set(GAME_BALK_FREQUENCY, 0);
    tuning.set(GAME_PICKOFF_SUCCESS, 0);
    int32_t held = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        for (bool watched : {false, true}) {
            ENGINE_FIXTURE fixture;
            PLAY_SCENE scene;
            scene.on[0] = true;
            scene.seed = seed;
            GAME& game = set_scene(fixture, scene);
            game.watched = watched;
            game.pitching_strategy = 5;
            const bool play = game.try_balk_or_pickoff();
            EXPECT_NE(game.runner_on_first == nullptr && game.outs == 1, true) << "no pickoff succeeds";
            if (!watched) {
                EXPECT_TRUE(play);
            } else if (!play) {
                ++held;
                EXPECT_EQ(game.pitching_strategy, 4);
            }
        }
    }
    EXPECT_GT(held, 50);
}

} // namespace
