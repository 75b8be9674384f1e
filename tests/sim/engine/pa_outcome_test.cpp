// The outcome of a plate appearance: what is decided before any draw, the bounds the chances
// are held to, and the situations that bend the drawn outcome.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "random.h"

namespace {

using zb_test::ENGINE_FIXTURE;

// League rates for every plate appearance, with one rate changed.
void inject_league_rates(GAME& game) {
    const LEAGUE_BASELINE& lb = game.league_block;
    const double scale = 550 / lb.league_at_bats;
    BATTING_RATES& b = game.rates_override.batting;
    b = BATTING_RATES();
    b.at_bats = 550;
    b.plate_appearances = lb.league_plate_appearances * scale;
    b.hits = lb.league_hits * scale;
    b.doubles = lb.league_doubles * scale;
    b.triples = lb.league_triples * scale;
    b.home_runs = lb.league_home_runs * scale;
    b.walks = lb.league_walks * scale;
    b.strikeouts = lb.league_strikeouts * scale;
    b.hit_by_pitch = lb.league_hit_by_pitch * scale;
    PITCHING_RATES& p = game.rates_override.pitching;
    p = PITCHING_RATES();
    p.at_bats = 550;
    p.batters_faced = b.plate_appearances;
    p.hits = b.hits, p.home_runs = b.home_runs, p.walks = b.walks, p.strikeouts = b.strikeouts;
    p.hit_by_pitch = b.hit_by_pitch;
    p.babip = lb.league_babip;
    game.rates_override.active = true;
}

TEST(PlateAppearanceOutcome, hit_batter_ordered_is_a_hit_batsman_without_a_draw) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.pitching_strategy = 9;
    const uint32_t state = qelm_rand_state();
    EXPECT_EQ(game.draw_plate_appearance_outcome(), PA_HIT_BY_PITCH);
    EXPECT_EQ(qelm_rand_state(), state);
}

TEST(PlateAppearanceOutcome, chances_are_held_to_their_bounds) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    inject_league_rates(game);
    struct CASE {
        const char* name;
        double walks, strikeouts, home_runs;
        int32_t walk, strikeout, home_run; // expected chances; -1: not checked
    } cases[] = {
        {"no walks at all is still 100 in 100000", 0.001, 80, 18, 100, -1, -1},
        {"walks on most pitches stop at 60000", 500, 80, 18, 60000, -1, -1},
        {"no strikeouts is still 1000", 50, 0.001, 18, -1, 1000, -1},
        {"no home runs is still 10", 50, 80, 0.0, -1, -1, 10},
    };
    for (const CASE& c : cases) {
        game.rates_override.batting.walks = game.rates_override.pitching.walks = c.walks;
        game.rates_override.batting.strikeouts = game.rates_override.pitching.strikeouts = c.strikeouts;
        game.rates_override.batting.home_runs = game.rates_override.pitching.home_runs = c.home_runs;
        // Interference ends a draw before the chances; draw until one gets there.
        do
            game.draw_plate_appearance_outcome();
        while (game.last_chances.walk == 0);
        if (c.walk >= 0) {
            EXPECT_EQ(game.last_chances.walk, c.walk) << c.name;
        }
        if (c.strikeout >= 0) {
            EXPECT_EQ(game.last_chances.strikeout, c.strikeout) << c.name;
        }
        if (c.home_run >= 0) {
            EXPECT_EQ(game.last_chances.home_run, c.home_run) << c.name;
        }
    }
}

TEST(PlateAppearanceOutcome, pitching_around_a_batter_gives_him_at_least_120_walks) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    inject_league_rates(game);
    game.rates_override.batting.walks = 5;
    game.pitching_strategy = 2;
    game.draw_plate_appearance_outcome();
    EXPECT_GE(game.batter_rates.walks, 120);
}

TEST(PlateAppearanceOutcome, a_walk_off_extra_base_hit_is_a_single) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    inject_league_rates(game);
    // Every hit a triple, every ball in play a hit.
    game.rates_override.batting.triples = game.rates_override.batting.hits;
    game.rates_override.batting.doubles = 0;
    game.rates_override.pitching.babip = 0.95;
    game.half = 1;
    game.fielding_side = 0;
    game.pitcher = fixture.harness->team(0).game.game_fielders[1];
    fixture.scheduled.innings = 10;
    game.runner_on_third = fixture.lineup_player(1, 5);
    int32_t hits = 0, triples_elsewhere = 0;
    for (int32_t i = 0; i < 400; ++i) {
        const int32_t outcome = game.draw_plate_appearance_outcome();
        if (outcome == PA_DOUBLE || outcome == PA_TRIPLE) ADD_FAILURE() << "extra-base walk-off hit";
        hits += outcome == PA_SINGLE;
    }
    EXPECT_GT(hits, 100);
    // The same hit in the top half stays a triple.
    game.half = 0;
    game.fielding_side = 1;
    for (int32_t i = 0; i < 400; ++i)
        triples_elsewhere += game.draw_plate_appearance_outcome() == PA_TRIPLE;
    EXPECT_GT(triples_elsewhere, 100);
}

TEST(PlateAppearanceOutcome, a_pitcher_without_a_limit_gets_ten_when_he_is_past_it) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PLAYER_GAME_STATE& state = game.pitcher->game_state();
    state.pitch_limit = 0;
    state.pitches_thrown = 2;
    game.draw_plate_appearance_outcome();
    EXPECT_EQ(state.pitch_limit, 0); // not yet beyond 0 + 3
    state.pitches_thrown = 20;
    game.draw_plate_appearance_outcome();
    EXPECT_EQ(state.pitch_limit, 10);
}

} // namespace
