// Bunts ordered by the batting side: the pitch out that beats every squeeze, the ball taken and
// ball four, the foul bunt on strike three, the missed squeeze that leaves the runner to the
// catcher, the rate of missed bunts and the cover on a sacrifice fielded by the third baseman.
#include <gtest/gtest.h>

#include "engine_tallies.h"
#include "play_events.h"
#include "play_scene.h"

namespace {

using zb_test::ENGINE_FIXTURE;
using zb_test::log_has;
using zb_test::PLAY_SCENE;
using zb_test::set_pitch;
using zb_test::set_scene;

GAME& bunt_scene(ENGINE_FIXTURE& fixture, const PLAY_SCENE& scene, int32_t strategy, int32_t pitch) {
    GAME& game = set_scene(fixture, scene);
    game.keep_game_log = 1;
    game.batting_strategy = strategy;
    if (strategy == 4) game.running_from[2] = game.runner_on_third != nullptr;
    set_pitch(game, pitch);
    return game;
}

TEST(Bunts, a_pitch_out_against_a_squeeze_is_always_missed_and_the_runner_runs_into_the_catcher) {
    int32_t caught = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.on[2] = true;
        scene.seed = seed;
        GAME& game = bunt_scene(fixture, scene, 4, PITCH_BALL);
        PLAYER* runner = game.runner_on_third;
        game.pitching_strategy = 10;
        EXPECT_TRUE(game.resolve_bunt());
        EXPECT_EQ(game.current_pitch->result, PITCH_SWINGING_STRIKE);
        EXPECT_EQ(game.new_plate_appearance, 1);
        EXPECT_EQ(game.pa_completed, 0) << "no strikeout: the plate appearance goes on";
        EXPECT_EQ(game.runner_on_third, nullptr) << "the running play through the steal of home";
        EXPECT_TRUE(log_has(game, "Squeeze bunt is on, "));
        if (game.outs == 1) {
            ++caught;
            EXPECT_EQ(runner->game_state().game_batting_line->cs, 1);
        } else {
            EXPECT_EQ(game.runs_on_play.size(), 1u);
        }
    }
    EXPECT_GT(caught, 0);
}

TEST(Bunts, a_squeeze_missed_on_strike_three_with_the_runner_caught_is_a_double_play) {
    int32_t double_plays = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.on[2] = true;
        scene.seed = seed;
        GAME& game = bunt_scene(fixture, scene, 4, PITCH_BALL);
        game.pitching_strategy = 10;
        game.strikes = 2;
        EXPECT_TRUE(game.resolve_bunt());
        EXPECT_EQ(game.pa_outcome, PA_STRIKEOUT);
        EXPECT_EQ(game.pa_completed, 1);
        if (game.outs != 2) continue;
        ++double_plays;
        EXPECT_EQ(game.double_plays[game.fielding_side], 1);
        EXPECT_EQ(game.fielder_at(2)->game_state().season_fielding->dp, 1);
        EXPECT_EQ(game.fielder_at(2)->game_state().season_fielding->po, 2)
            << "the tag at home and strike three";
    }
    EXPECT_GT(double_plays, 10);
}

TEST(Bunts, an_ordered_squeeze_sends_the_runner_and_marks_the_squeeze_on) {
    ENGINE_FIXTURE fixture;
    PLAY_SCENE scene;
    scene.on[2] = true;
    GAME& game = set_scene(fixture, scene);
    game.batting_strategy = 4;
    game.pitching_strategy = 10;
    set_pitch(game, PITCH_BALL);
    game.process_pitch();
    EXPECT_EQ(game.squeeze_bunt_on, 1);
    EXPECT_EQ(game.runner_on_third, nullptr)
        << "the pitch out beats the squeeze and the runner is on his way";
}

TEST(Bunts, a_ball_taken_goes_on_and_ball_four_walks) {
    for (int32_t balls : {1, 3}) {
        ENGINE_FIXTURE fixture;
        GAME& game = bunt_scene(fixture, PLAY_SCENE(), 3, PITCH_BALL);
        game.pitching_strategy = 10;
        game.balls = int16_t(balls);
        game.new_plate_appearance = 0;
        const bool ended = game.resolve_bunt();
        EXPECT_EQ(ended, balls == 3);
        // A ball taken leaves no ground out behind: the outcome is drawn again for the next pitch.
        if (balls < 3) {
            EXPECT_EQ(game.new_plate_appearance, 1);
        }
        EXPECT_EQ(game.runner_on_first == game.batter, balls == 3);
        EXPECT_EQ(game.pa_outcome == PA_WALK, balls == 3);
        EXPECT_TRUE(log_has(game, "Ball"));
    }
}

TEST(Bunts, a_foul_bunt_on_strike_three_is_a_strikeout_without_a_putout) {
    int32_t fouls = 0;
    for (uint32_t seed = 1; seed <= 100 && fouls < 5; ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.on[0] = true;
        scene.seed = seed;
        GAME& game = bunt_scene(fixture, scene, 3, PITCH_CALLED_STRIKE);
        game.strikes = 2;
        const int64_t before = engine_tallies.foul_bunt_strikeouts;
        ASSERT_TRUE(game.resolve_bunt() || game.current_pitch->result == PITCH_FOUL);
        if (engine_tallies.foul_bunt_strikeouts == before) continue;
        ++fouls;
        EXPECT_EQ(game.pa_outcome, PA_STRIKEOUT);
        EXPECT_EQ(game.outs, 1);
        EXPECT_EQ(game.batter->game_state().game_batting_line->k, 1);
        EXPECT_EQ(game.fielder_at(2)->game_state().season_fielding->po, 0);
        EXPECT_TRUE(log_has(game, ", Strikeout!"));
        EXPECT_EQ(game.pa_completed, 1);
    }
    EXPECT_EQ(fouls, 5);
}

TEST(Bunts, missed_bunts_at_strikes_come_at_the_rate_of_the_bunting_rating) {
    // B = 100 and L = 1: N = 600 in max(7000, 1200), so 600 offers in 7000 miss.
    const int64_t before = engine_tallies.missed_bunts;
    const int32_t offers = 3000;
    for (uint32_t seed = 1; seed <= uint32_t(offers); ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.on[0] = true;
        scene.seed = seed;
        GAME& game = bunt_scene(fixture, scene, 3, PITCH_CALLED_STRIKE);
        game.batter->true_batting_ratings_misc.bunt = 100;
        game.resolve_bunt();
    }
    const double rate = double(engine_tallies.missed_bunts - before) / offers;
    EXPECT_NEAR(rate, 600.0 / 7000, 0.015);
}

TEST(Bunts, a_sacrifice_fielded_by_the_third_baseman_with_two_on_is_covered_at_third_by_the_shortstop) {
    int32_t lead_plays = 0;
    for (uint32_t seed = 1; seed <= 3000 && lead_plays < 3; ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.on[0] = scene.on[1] = true;
        scene.seed = seed;
        GAME& game = bunt_scene(fixture, scene, 3, PITCH_CALLED_STRIKE);
        game.resolve_bunt();
        if (game.fielder != 5 || game.current_pitch->result != PITCH_IN_PLAY) continue;
        if (game.second_fielder == 3 || game.second_fielder == 4) continue; // the out at first
        ++lead_plays;
        EXPECT_EQ(game.second_fielder, 6);
    }
    EXPECT_EQ(lead_plays, 3);
}

TEST(Bunts, every_bunt_in_play_ends_the_plate_appearance_with_its_outs_credited) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        for (int32_t strategy : {3, 4, 5}) {
            ENGINE_FIXTURE fixture;
            PLAY_SCENE scene;
            scene.on[0] = seed % 2 == 0;
            scene.on[1] = seed % 3 == 0;
            scene.on[2] = strategy != 3 || seed % 5 == 0;
            scene.outs = int32_t(seed % 3);
            scene.seed = seed;
            GAME& game = bunt_scene(fixture, scene, strategy, PITCH_CALLED_STRIKE);
            const int32_t outs = game.outs;
            game.resolve_bunt();
            if (game.current_pitch->result != PITCH_IN_PLAY) continue;
            EXPECT_EQ(game.pa_completed, 1);
            EXPECT_LE(game.outs, 3);
            int32_t putouts = 0;
            for (int32_t position = 1; position <= 9; ++position)
                putouts += game.fielder_at(position)->game_state().season_fielding->po;
            EXPECT_EQ(putouts, game.outs - outs) << "seed " << seed << " strategy " << strategy;
            const BASIC_BATTING_STATS& line = *game.batter->game_state().game_batting_line;
            EXPECT_EQ(line.pa, 1);
            EXPECT_EQ(line.ab + line.sh, 1);
        }
    }
}

} // namespace
