// The outcomes without a ball in play: the third-strike rules, the argued strike and the
// ejection that leaves the player in the game, walks with their forced runners, the brawl after
// a hit batsman, catcher's interference, and where a foul ball goes.
#include <gtest/gtest.h>

#include "engine_tallies.h"
#include "play_events.h"
#include "play_scene.h"
#include "world.h"

namespace {

using zb_test::ENGINE_FIXTURE;
using zb_test::log_has;
using zb_test::PLAY_SCENE;
using zb_test::set_pitch;
using zb_test::set_scene;
using zb_test::TUNING_GUARD;

TEST(Strikeouts, the_batter_reaches_on_strike_three_only_with_first_open_or_two_out) {
    struct CASE {
        const char* name;
        bool runner_on_first;
        int32_t outs, pitch;
        bool reaches;
    } cases[] = {
        {"bases empty, swinging", false, 0, PITCH_SWINGING_STRIKE, true},
        {"runner on first, one out", true, 1, PITCH_SWINGING_STRIKE, false},
        {"runner on first, two out", true, 2, PITCH_SWINGING_STRIKE, true},
        {"a called third strike", false, 0, PITCH_CALLED_STRIKE, false},
    };
    TUNING_GUARD tuning;
    tuning.set(GAME_WILD_PITCH_FREQUENCY, 100000);
    for (const CASE& c : cases) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.outs = c.outs;
        scene.on[0] = c.runner_on_first;
        GAME& game = set_scene(fixture, scene);
        game.pitcher->true_pitching_ratings_overall.wild_pitch = 5;
        game.batter->game_position = 4;
        set_pitch(game, c.pitch);
        game.resolve_strikeout();
        EXPECT_EQ(game.runner_on_first == game.batter, c.reaches) << c.name;
        EXPECT_EQ(game.outs, c.outs + (c.reaches ? 0 : 1)) << c.name;
        EXPECT_EQ(game.batter->game_state().game_batting_line->k, 1) << c.name;
        if (c.reaches) {
            EXPECT_EQ(game.no_rbi_on_play, 1) << c.name;
            EXPECT_EQ(game.pitcher->game_state().game_pitching_line->wp, 1) << c.name;
        }
        if (c.reaches && c.runner_on_first) {
            EXPECT_NE(game.runner_on_second, nullptr) << c.name;
        }
    }
}

TEST(Strikeouts, a_dropped_third_strike_is_thrown_out_only_with_the_bases_empty) {
    TUNING_GUARD tuning;
    tuning.set(GAME_WILD_PITCH_FREQUENCY, 0);
    tuning.set(GAME_PASSED_BALL_FREQUENCY, 0);
    for (bool runner : {false, true}) {
        int32_t dropped = 0;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            ENGINE_FIXTURE fixture;
            PLAY_SCENE scene;
            scene.on[1] = runner;
            scene.seed = seed;
            GAME& game = set_scene(fixture, scene);
            set_pitch(game, PITCH_SWINGING_STRIKE, 0);
            game.resolve_strikeout();
            EXPECT_EQ(game.outs, 1);
            if (game.second_fielder == 3) {
                ++dropped;
                EXPECT_EQ(game.fielder_at(2)->game_state().season_fielding->a, 1);
                EXPECT_EQ(game.fielder_at(3)->game_state().season_fielding->po, 1);
                EXPECT_EQ(game.fielder_at(2)->game_state().season_fielding->po, 0);
            }
        }
        if (runner) {
            EXPECT_EQ(dropped, 0);
        } else {
            EXPECT_GT(dropped, 20) << "one in four low swinging third strikes";
        }
    }
}

TEST(Strikeouts, an_argued_strike_ejects_the_batter_who_stays_in_the_game) {
    ENGINE_FIXTURE fixture;
    GAME& game = set_scene(fixture, PLAY_SCENE());
    fixture.database.world->settings.suspension_frequency = 0;
    fixture.database.world->settings.suspensions = 1;
    PLAYER* batter = game.batter;
    batter->game_position = 4;
    batter->morale = 20;
    int32_t ejections = 0;
    for (int32_t i = 0; i < 3000; ++i) {
        game.outs = 0;
        set_pitch(game, PITCH_CALLED_STRIKE);
        game.resolve_strikeout();
        ejections = int32_t(game.ejected_players.size());
    }
    // Morale below 30 makes the score 2: 2 in 400 called third strikes.
    EXPECT_GT(ejections, 3);
    EXPECT_LT(ejections, 40);
    EXPECT_EQ(game.batter, batter) << "he stays in until the in-game moves replace him";
    EXPECT_EQ(game.ejected_players[0], batter);
    EXPECT_NE(game.game_notes.find("was ejected in the 1st inning for arguing a strike call."),
              std::string::npos);
    EXPECT_EQ(batter->is_suspended != 0, batter->suspended_games >= 2);
    EXPECT_LE(batter->suspended_games, 4);

    const size_t before = game.ejected_players.size();
    batter->game_position = 1;
    for (int32_t i = 0; i < 3000; ++i) {
        game.outs = 0;
        set_pitch(game, PITCH_CALLED_STRIKE);
        game.resolve_strikeout();
    }
    EXPECT_EQ(game.ejected_players.size(), before) << "a pitcher batting never argues";
}

TEST(Walks, forced_runners_move_and_the_others_stay) {
    struct CASE {
        bool on[3];
        bool after[3];
        int32_t scored;
    } cases[] = {
        {{false, false, false}, {true, false, false}, 0}, {{true, false, false}, {true, true, false}, 0},
        {{false, true, false}, {true, true, false}, 0},   {{true, false, true}, {true, true, true}, 0},
        {{true, true, false}, {true, true, true}, 0},     {{true, true, true}, {true, true, true}, 1},
        {{false, false, true}, {true, false, true}, 0},
    };
    for (const CASE& c : cases) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        std::copy(std::begin(c.on), std::end(c.on), scene.on);
        GAME& game = set_scene(fixture, scene);
        set_pitch(game, PITCH_BALL);
        game.balls = 3;
        game.resolve_walk(false);
        PLAYER* bases[3] = {game.runner_on_first, game.runner_on_second, game.runner_on_third};
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(bases[i] != nullptr, c.after[i]) << c.on[0] << c.on[1] << c.on[2] << " base " << i + 1;
        EXPECT_EQ(game.runner_on_first, game.batter);
        EXPECT_EQ(int32_t(game.runs_on_play.size()), c.scored);
        EXPECT_EQ(game.batter->game_state().game_batting_line->bb, 1);
        EXPECT_EQ(game.batter->game_state().game_batting_line->ab, 0);
    }
}

TEST(Walks, an_intentional_walk_adds_the_pitches_not_thrown) {
    ENGINE_FIXTURE fixture;
    GAME& game = set_scene(fixture, PLAY_SCENE());
    game.pitching_strategy = 8;
    game.balls = 1;
    set_pitch(game, PITCH_BALL);
    const int32_t fatigue = game.pitcher->fatigue_pitches[5],
                  thrown = game.pitcher->game_state().pitches_thrown;
    game.resolve_walk(true);
    EXPECT_EQ(game.pitcher->fatigue_pitches[5], fatigue + 2);
    EXPECT_EQ(game.pitcher->game_state().pitches_thrown, thrown + 2);
    EXPECT_EQ(game.batter->game_state().game_batting_line->ibb, 1);
    EXPECT_EQ(game.pa_record.balls, 3) << "the row shows ball four";
}

TEST(HitByPitch, a_brawl_after_a_home_run_ejects_both_players_even_without_suspensions) {
    int32_t brawls = 0, plain = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.seed = seed;
        GAME& game = set_scene(fixture, scene);
        fixture.database.world->settings.suspension_frequency = 0;
        fixture.database.world->settings.suspensions = 0;
        // A brawl needs a player on each bench to replace the two thrown out.
        for (int32_t side = 0; side < 2; ++side) {
            PLAYER* bench = make_plain_player(4, 100);
            fixture.database.add_player(bench);
            fixture.harness->team(side).game.game_roster.push_back(bench);
        }
        game.recent_outcomes[game.half][9] = PA_HOME_RUN;
        game.pitching_strategy = 9;
        set_pitch(game, PITCH_IN_PLAY);
        game.resolve_hit_by_pitch();
        EXPECT_EQ(game.runner_on_first, game.batter);
        EXPECT_EQ(game.batter->game_state().game_batting_line->hp, 1);
        if (game.ejected_players.empty()) {
            ++plain;
            continue;
        }
        ++brawls;
        ASSERT_EQ(game.ejected_players.size(), 2u);
        EXPECT_EQ(game.ejected_players[0], game.pitcher);
        EXPECT_EQ(game.ejected_players[1], game.batter);
        EXPECT_EQ(game.batter->is_suspended, 0);
        EXPECT_NE(game.game_notes.find("were ejected in the 1st inning for igniting a bench-clearing brawl."),
                  std::string::npos);
    }
    // Hit Batter after a home run: the threshold is 300 of 400.
    EXPECT_GT(brawls, 30);
    EXPECT_GT(plain, 3);
}

TEST(CatchersInterference, the_catcher_is_charged_and_the_batter_takes_first) {
    ENGINE_FIXTURE fixture;
    PLAY_SCENE scene;
    scene.on[0] = true;
    GAME& game = set_scene(fixture, scene);
    set_pitch(game, PITCH_IN_PLAY);
    game.resolve_catcher_interference();
    EXPECT_EQ(game.runner_on_first, game.batter);
    EXPECT_NE(game.runner_on_second, nullptr);
    EXPECT_EQ(game.fielder_at(2)->game_state().season_fielding->e, 1);
    EXPECT_EQ(game.half_inning_errors, 1);
    EXPECT_EQ(game.batter->game_state().game_batting_line->ci, 1);
    EXPECT_EQ(game.batter->game_state().game_batting_line->ab, 0);
}

TEST(FoulBalls, the_words_of_the_play_say_where_a_foul_went) {
    struct CASE {
        const char* words;
        int32_t location;
    } cases[] = {
        {"Fouled down the LEFT field line, into the first row", 54},
        {"into the stands along the right field line", 75},
        {"back into the left field seats", 52},
        {"drifts into the right field corner", 73},
        {"bounces off the third base dugout", 34},
        {"into the first base seats", 18},
        {"a pop to the left", 7},
        {"a pop to the right", 5},
        {"straight back", 86},
        {"", 86},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(GAME::foul_location_from_words(c.words), c.location) << c.words;
}

TEST(FoulBalls, a_foul_keeps_the_drawn_ball_of_the_plate_appearance) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.seed = seed;
        GAME& game = set_scene(fixture, scene);
        game.auto_play = 0;
        game.pa_outcome = PA_SINGLE;
        game.batted_ball_type = 1;
        game.hit_location = 40;
        game.fielding_reach = 2;
        game.fielder = 6;
        set_pitch(game, PITCH_FOUL).column = 2;
        game.resolve_foul_ball();
        EXPECT_EQ(game.fielder, 6);
        EXPECT_EQ(game.batted_ball_type, 1);
        EXPECT_EQ(game.hit_location, 40);
        EXPECT_EQ(game.fielding_reach, 2);
        EXPECT_EQ(game.foul_pitch, 1);
    }
}

} // namespace
