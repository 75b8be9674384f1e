// The decisions both managers make before each pitch: what the pitcher does, how the fielders
// align and what the batting side tries. Each case repeats its draw many times, so a decision
// that must never (or must always) happen shows even when its chance is small.
#include <gtest/gtest.h>

#include <map>

#include "league.h"
#include "manager_fixture.h"

namespace {

using zb_test::MANAGER_FIXTURE;
using SITUATION = MANAGER_FIXTURE::SITUATION;

constexpr int32_t draws = 3000;

// Counts how often the decision gives each code over many draws.
template <typename DECIDE>
std::map<int32_t, int32_t> tally(DECIDE decide) {
    std::map<int32_t, int32_t> seen;
    for (int32_t i = 0; i < draws; ++i)
        seen[decide()]++;
    return seen;
}

void make_fast(PLAYER* runner, int32_t speed, int32_t stealing) {
    runner->running_ratings.speed = uint8_t(speed);
    runner->running_ratings.stealing = uint8_t(stealing);
}

TEST(PitchDecisions, walk_off_threat_is_walked_whatever_the_count_or_batter) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    for (const auto& count : {std::pair{0, 2}, std::pair{3, 0}, std::pair{2, 2}}) {
        SITUATION s;
        s.inning = 9, s.half = 1, s.outs = 1, s.third = true, s.visitors = 4, s.home = 4;
        s.balls = count.first, s.strikes = count.second;
        fixture.set(s);
        EXPECT_TRUE(game.wants_intentional_walk()) << count.first << "-" << count.second;
        game.choose_pitching_strategy();
        EXPECT_EQ(game.pitching_strategy, 8);
    }
    // Not with first base taken, nor for the visitors.
    SITUATION s;
    s.inning = 9, s.half = 1, s.outs = 1, s.first = true, s.third = true, s.visitors = 4, s.home = 4;
    fixture.set(s);
    EXPECT_FALSE(game.wants_intentional_walk());
}

TEST(PitchDecisions, two_strikes_and_a_slow_runner_bring_no_throw_and_no_steal) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 3, s.strikes = 2, s.first = true;
    fixture.set(s);
    make_fast(game.runner_on_first, 79, 200);
    const auto pitching = tally([&] {
        game.choose_pitching_strategy();
        return game.pitching_strategy;
    });
    EXPECT_EQ(pitching.count(5), 0u);
    const auto batting = tally([&] {
        game.choose_batting_strategy();
        return game.batting_strategy;
    });
    EXPECT_EQ(batting.count(6), 0u);
    EXPECT_EQ(batting.count(13), 0u);
}

TEST(PitchDecisions, a_slow_pitcher_on_base_is_never_thrown_at_nor_sent) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 3, s.first = true;
    fixture.set(s);
    game.runner_on_first = fixture.starter(0);
    make_fast(game.runner_on_first, 99, 250);
    game.runner_on_first->fielding_ratings.catcher_arm = 0;
    const auto pitching = tally([&] {
        game.choose_pitching_strategy();
        return game.pitching_strategy;
    });
    EXPECT_EQ(pitching.count(5), 0u);
    const auto batting = tally([&] {
        game.choose_batting_strategy();
        return game.batting_strategy;
    });
    EXPECT_EQ(batting.count(6), 0u);
    EXPECT_EQ(batting.count(13), 0u);
}

TEST(PitchDecisions, three_and_oh_brings_nothing_and_full_count_with_two_out_sends_the_runners) {
    MANAGER_FIXTURE fixture;
    fixture.harness->league().bunting = 2;
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 3, s.balls = 3, s.first = true;
    fixture.set(s);
    make_fast(game.runner_on_first, 220, 220);
    game.batter->batting_ratings_misc.bunt = game.batter->batting_ratings_misc.bunt_for_hit = 200;
    const auto three_oh = tally([&] {
        game.choose_batting_strategy();
        return game.batting_strategy;
    });
    EXPECT_EQ(three_oh.size(), 1u);
    EXPECT_EQ(three_oh.count(1), 1u);

    s.strikes = 2, s.outs = 2;
    fixture.set(s);
    const auto full = tally([&] {
        game.choose_batting_strategy();
        return game.batting_strategy;
    });
    EXPECT_EQ(full.size(), 1u);
    EXPECT_EQ(full.count(11), 1u);
}

TEST(PitchDecisions, stealing_setting_scales_throws_and_steals) {
    // "Stealing Bases" -2 takes the pick-off and steal values to 0.4 of normal.
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 3, s.first = true;
    fixture.set(s);
    make_fast(game.runner_on_first, 170, 170);
    auto steals = [&] {
        int32_t n = 0;
        for (int32_t i = 0; i < 20000; ++i) {
            game.choose_batting_strategy();
            n += game.batting_strategy == 6 || game.batting_strategy == 13;
        }
        return n;
    };
    const int32_t normal = steals();
    fixture.harness->league().stealing_bases = -2;
    const int32_t rare = steals();
    ASSERT_GT(normal, 200);
    EXPECT_NEAR(double(rare) / normal, 0.4, 0.08);
}

TEST(PitchDecisions, extreme_shifts_shift_pull_hitters_almost_always) {
    MANAGER_FIXTURE fixture;
    fixture.harness->league().infield_shifts = 3;
    GAME& game = fixture.start_game();
    int32_t shifted = 0;
    for (int32_t slot = 0; slot < 9; ++slot) {
        SITUATION s;
        s.inning = 1;
        fixture.set(s);
        game.batting_slot[0] = int16_t(slot);
        game.batter = fixture.lineup_player(0, slot);
        game.batter->batting_ratings_misc.hitter_type = 3;
        game.batter->random_seed_1 = slot * 37;
        game.batter_bats_left = slot % 2;
        game.choose_defense();
        if (game.infield_alignment == (slot % 2 ? 8 : 7)) ++shifted;
    }
    EXPECT_EQ(shifted, 9);
}

TEST(PitchDecisions, heart_of_the_order_never_bunts_unless_the_league_bunts_often) {
    MANAGER_FIXTURE fixture;
    fixture.harness->league().bunting = 0;
    GAME& game = fixture.start_game();
    for (int32_t slot = 2; slot <= 4; ++slot) {
        SITUATION s;
        s.inning = 7, s.first = true, s.visitors = 2, s.home = 2;
        fixture.set(s);
        game.batting_slot[0] = int16_t(slot);
        game.batter = fixture.lineup_player(0, slot);
        game.batter->batting_ratings_misc.bunt = game.batter->batting_ratings_misc.bunt_for_hit = 250;
        const auto seen = tally([&] {
            game.choose_batting_strategy();
            return game.batting_strategy;
        });
        EXPECT_EQ(seen.count(3), 0u) << slot;
        EXPECT_EQ(seen.count(4), 0u) << slot;
    }
}

TEST(PitchDecisions, no_bunt_for_a_hit_late_in_a_game_without_a_hit) {
    MANAGER_FIXTURE fixture;
    fixture.harness->league().bunting = 2;
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 8, s.visitors = 0, s.home = 4;
    fixture.set(s);
    game.batting_slot[0] = 7;
    game.batter = fixture.lineup_player(0, 7);
    game.batter->batting_ratings_misc.bunt_for_hit = 250;
    fixture.scheduled.hits[0] = 0;
    auto bunts = [&] {
        return tally([&] {
            game.choose_batting_strategy();
            return game.batting_strategy;
        })[3];
    };
    EXPECT_EQ(bunts(), 0);
    fixture.scheduled.hits[0] = 1;
    EXPECT_GT(bunts(), 0);
}

TEST(PitchDecisions, pitch_out_hold_and_throw_over_against_a_fast_runner) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 5, s.first = true;
    fixture.set(s);
    make_fast(game.runner_on_first, 200, 200);
    auto seen = tally([&] {
        game.choose_pitching_strategy();
        return game.pitching_strategy;
    });
    EXPECT_GT(seen[10], 0); // pitch out
    EXPECT_GT(seen[4], 0);  // hold him on
    EXPECT_GT(seen[5], 0);  // throw over
    EXPECT_EQ(seen.count(6), 0u);
}

TEST(PitchDecisions, late_infield_in_and_outfield_in_with_the_winning_run_on_third) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 9, s.half = 1, s.outs = 1, s.third = true, s.visitors = 3, s.home = 3;
    fixture.set(s);
    game.choose_defense();
    EXPECT_EQ(game.infield_alignment, 2);
    EXPECT_EQ(game.outfield_alignment, 2);
    s.first = true;
    fixture.set(s);
    game.choose_defense();
    EXPECT_EQ(game.infield_alignment, 3);
}

TEST(PitchDecisions, a_bunt_draws_the_infield_in_for_its_own_plate_appearance_only) {
    // Bases empty draws the third baseman in, a runner on base the corners; once the next
    // batter is up the infield goes back to what his own situation calls for.
    for (const bool runner : {false, true}) {
        MANAGER_FIXTURE fixture;
        GAME& game = fixture.start_game();
        SITUATION s;
        s.inning = 2, s.first = runner;
        fixture.set(s);
        game.choose_defense();
        const int32_t unbunted = game.infield_alignment;
        game.bunt_play = game.bunt_play_follow = 1;
        game.choose_defense();
        EXPECT_EQ(game.infield_alignment, runner ? 3 : 4);

        game.batting_slot[0] = 8; // the first batter comes up again, in the same situation
        game.next_batter();
        fixture.set(s);
        EXPECT_EQ(game.bunt_play, 0);
        EXPECT_EQ(game.bunt_play_follow, 0);
        game.choose_defense();
        EXPECT_EQ(game.infield_alignment, unbunted) << (runner ? "runner on first" : "bases empty");
    }
}

} // namespace
