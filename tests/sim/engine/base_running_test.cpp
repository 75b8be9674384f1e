// Base running: the running numbers as one table; the runner move that pushes the runners
// ahead and stops at the walk-off; the guards of a tag-up or extra base; and, with the chances
// pushed to their ends, which runner goes, who is safe, and how an out on the bases is credited.
#include <gtest/gtest.h>

#include "ball_in_play_fixture.h"
#include "base_running_values.h"
#include "engine_reports.h"

namespace {

using zb_test::ALWAYS;
using zb_test::BALL;
using zb_test::BALL_IN_PLAY;
using zb_test::NEVER;
using zb_test::TUNED;

TEST(BaseRunning, values_are_the_running_numbers) {
    const BASE_RUNNING_VALUES& v = base_running_values;
    EXPECT_EQ(v.first_tag_min_score[0], 125);
    EXPECT_EQ(v.first_tag_min_score[1], 75);
    EXPECT_EQ(v.first_tag_attempt[0], 3000);
    EXPECT_EQ(v.first_tag_attempt[1], 10000);
    EXPECT_EQ(v.first_tag_success, 90000);
    EXPECT_EQ(v.first_tag_cap, 98000);
    const int32_t second_tag[3][2] = {{5000, 10000}, {15000, 30000}, {50000, 75000}};
    for (int32_t d = 0; d < 3; ++d)
        for (int32_t s = 0; s < 2; ++s)
            EXPECT_EQ(v.second_tag_attempt[d][s], second_tag[d][s]) << d << s;
    EXPECT_EQ(v.second_tag_no_throw, 30000);
    EXPECT_EQ(v.second_tag_success, 80000);
    EXPECT_EQ(v.second_tag_cap, 99800);
    const int32_t by_zone[7] = {2000, 2000, 5000, 25000, 55000, 85000, 85000};
    for (int32_t z = 0; z < 7; ++z)
        EXPECT_EQ(v.single_from_first_attempt[z], by_zone[z]) << z;
    EXPECT_EQ(v.single_from_first_success, 95500);
    EXPECT_EQ(v.single_from_first_per_out, 2000);
    EXPECT_EQ(v.single_from_first_cap, 99800);
    EXPECT_EQ(v.third_tag_attempt_deep[0], 120000);
    EXPECT_EQ(v.third_tag_attempt_deep[1], 75000);
    EXPECT_EQ(v.third_tag_attempt_normal, 75000);
    EXPECT_EQ(v.third_tag_attempt_shallow, 5000);
    EXPECT_EQ(v.third_tag_attempt_infield, 75000);
    EXPECT_EQ(v.third_tag_success, 87000);
    EXPECT_EQ(v.third_tag_cap, 98000);
    const int32_t single_attempt[3] = {40000, 60000, 90000}, single_success[3] = {91000, 94000, 98000};
    const int32_t double_attempt[3] = {20000, 32000, 60000}, double_success[3] = {95000, 92000, 90000};
    for (int32_t o = 0; o < 3; ++o) {
        EXPECT_EQ(v.single_from_second_attempt[o], single_attempt[o]) << o;
        EXPECT_EQ(v.single_from_second_success[o], single_success[o]) << o;
        EXPECT_EQ(v.double_from_first_attempt[o], double_attempt[o]) << o;
        EXPECT_EQ(v.double_from_first_success[o], double_success[o]) << o;
    }
    EXPECT_EQ(v.single_from_second_ran_bonus, 50000);
    EXPECT_EQ(v.double_from_first_deep_bonus, 10000);
    EXPECT_EQ(v.double_from_first_ran_bonus, 15000);
    EXPECT_EQ(v.extra_base_cap, 99800);
}

TEST(BaseRunning, advance_runner_pushes_the_runners_ahead_and_stops_at_the_walk_off) {
    struct CASE {
        const char* before;
        int32_t base, bases;
        bool quiet, walk_off;
        const char* after;
        size_t runs;
    };
    const CASE cases[] = {
        {"1--", 0, 1, false, false, "-2-", 0}, {"12-", 0, 1, false, false, "-23", 0},
        {"123", 0, 1, false, false, "-23", 1}, {"1-3", 0, 1, false, false, "-23", 0},
        {"1-3", 0, 2, false, false, "--3", 1}, {"12-", 0, 2, false, false, "--3", 1},
        {"1--", 0, 3, false, false, "---", 1}, {"-23", 1, 1, false, false, "--3", 1},
        {"-2-", 1, 2, false, false, "---", 1}, {"-2-", 1, 3, false, false, "-2-", 0},
        {"--3", 2, 3, false, false, "---", 1}, {"---", 0, 1, false, false, "---", 0},
        {"1--", 0, 4, false, false, "1--", 0}, {"--3", 2, 1, false, true, "--3", 0},
        {"--3", 2, 1, true, true, "---", 1},   {"123", 0, 1, false, true, "123", 0},
    };
    for (const CASE& c : cases) {
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        play.runners(c.before[0] == '1', c.before[1] == '2', c.before[2] == '3');
        if (c.walk_off) {
            g.half = 1, g.fielding_side = 0;
            g.scheduled_game->innings = 9;
            g.runs_on_play.push_back(play.lineup_player(1, 8));
        }
        const size_t before = g.runs_on_play.size();
        g.advance_runner(c.base, c.bases, c.quiet);
        EXPECT_EQ(play.bases(), c.after) << c.before << " " << c.base << "+" << c.bases;
        EXPECT_EQ(g.runs_on_play.size() - before, c.runs) << c.before << " " << c.base << "+" << c.bases;
    }
    BALL_IN_PLAY play;
    play.runners(true, false, false);
    play.g->outs = 3;
    play.g->advance_runner(0, 1, false);
    EXPECT_EQ(play.bases(), "1--");
}

TEST(BaseRunning, a_wrong_base_is_reported_and_changes_nothing) {
    TUNED tuning;
    struct CASE {
        int32_t base, outcome;
        bool runner;
        bool reported;
    };
    const CASE cases[] = {
        {0, PA_SINGLE, true, true},   {3, PA_FLY_OUT, true, true}, {-1, PA_FLY_OUT, true, true},
        {2, PA_FLY_OUT, false, true}, {1, PA_DOUBLE, true, false}, {2, PA_TRIPLE, true, false},
    };
    for (const CASE& c : cases) {
        BALL_IN_PLAY play;
        BALL b;
        b.outcome = c.outcome, b.fielder = 8, b.type = 2, b.depth = 4, b.reach = 4;
        play.ball(b);
        play.runners(c.runner, c.runner, c.runner);
        const int64_t faults = engine_fault_count();
        play.g->advance_base_close(c.base);
        EXPECT_EQ(engine_fault_count() - faults, c.reported ? 1 : 0) << c.base << " " << c.outcome;
        EXPECT_EQ(play.bases(), c.runner ? "123" : "---");
        EXPECT_TRUE(play.g->runs_on_play.empty());
    }
}

// Tag-ups after a catch, the chances at their ends: who goes and how it ends.
TEST(BaseRunning, tag_ups_by_base_depth_and_runner) {
    struct CASE {
        const char* name;
        int32_t base, depth, zone, fielder, speed, outs;
        bool first, second, third;
        int32_t frequency, success;
        const char* after;
        size_t runs;
        bool double_play;
    };
    const CASE cases[] = {
        {"third, very deep: scores without a throw", 2, 4, 3, 8, 100, 1, false, false, true, NEVER, NEVER,
         "---", 1, false},
        {"third, normal depth, fast runner: scores", 2, 2, 3, 8, 131, 0, false, false, true, NEVER, NEVER,
         "---", 1, false},
        {"third, shallow, sent and safe", 2, 1, 3, 8, 100, 1, false, false, true, ALWAYS, ALWAYS, "---", 1,
         false},
        {"third, shallow, sent and out at home", 2, 1, 3, 8, 100, 1, false, false, true, ALWAYS, NEVER, "---",
         0, true},
        {"third, shallow, held", 2, 1, 3, 8, 100, 0, false, false, true, NEVER, ALWAYS, "--3", 0, false},
        {"third, infield fly: no tag", 2, 4, 3, 6, 100, 0, false, false, true, ALWAYS, ALWAYS, "--3", 0,
         false},
        {"second, runner on third holds him", 1, 4, 5, 9, 100, 0, false, true, true, ALWAYS, ALWAYS, "-23", 0,
         false},
        {"second, left side not very deep", 1, 3, 1, 7, 100, 0, false, true, false, ALWAYS, ALWAYS, "-2-", 0,
         false},
        {"second, very deep to right: no throw", 1, 4, 5, 9, 100, 0, false, true, false, NEVER, NEVER, "--3",
         0, false},
        {"second, normal depth, thrown out", 1, 2, 4, 9, 100, 0, false, true, false, ALWAYS, NEVER, "---", 0,
         true},
        {"first, deep with a quick runner: safe", 0, 4, 4, 9, 100, 0, true, false, false, ALWAYS, ALWAYS,
         "-2-", 0, false},
        {"first, second base taken", 0, 4, 4, 9, 100, 0, true, true, false, ALWAYS, ALWAYS, "12-", 0, false},
        {"first, not deep enough", 0, 2, 4, 9, 100, 0, true, false, false, ALWAYS, ALWAYS, "1--", 0, false},
        {"first, deep, thrown out", 0, 4, 4, 9, 100, 0, true, false, false, ALWAYS, NEVER, "---", 0, true},
    };
    for (const CASE& c : cases) {
        const ENGINE_TUNING frequency[3] = {GAME_TAGUP_FIRST_FREQUENCY, GAME_TAGUP_SECOND_FREQUENCY,
                                            GAME_TAGUP_THIRD_FREQUENCY};
        const ENGINE_TUNING success[3] = {GAME_TAGUP_FIRST_SUCCESS, GAME_TAGUP_SECOND_SUCCESS,
                                          GAME_TAGUP_THIRD_SUCCESS};
        TUNED tuning({{frequency[c.base], c.frequency},
                      {success[c.base], c.success},
                      {GAME_THROWING_ERROR_FREQUENCY, NEVER}});
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        BALL b;
        b.outcome = PA_FLY_OUT, b.type = 2, b.fielder = c.fielder, b.zone = c.zone, b.depth = c.depth,
        b.reach = 2;
        play.ball(b);
        play.runners(c.first, c.second, c.third);
        PLAYER* on[3] = {g.runner_on_first, g.runner_on_second, g.runner_on_third};
        on[c.base]->running_ratings.speed = uint8_t(c.speed);
        g.outs = int16_t(c.outs);
        const int32_t side_double_plays = g.double_plays[g.fielding_side];
        g.advance_base_close(c.base);
        EXPECT_EQ(play.bases(), c.after) << c.name;
        EXPECT_EQ(g.runs_on_play.size(), c.runs) << c.name;
        EXPECT_EQ(g.sacrifice_fly, c.runs > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(g.double_plays[g.fielding_side] - side_double_plays, c.double_play ? 1 : 0) << c.name;
        EXPECT_EQ(g.outs, c.outs + (c.double_play ? 1 : 0)) << c.name;
        if (c.double_play) {
            EXPECT_EQ(play.fielding(c.fielder).dp, 1) << c.name;
            EXPECT_EQ(play.fielding(c.fielder).a, 1) << c.name;
        }
    }
}

TEST(BaseRunning, nobody_runs_with_three_outs_or_after_the_walk_off) {
    TUNED tuning({{GAME_TAGUP_THIRD_FREQUENCY, ALWAYS}, {GAME_TAGUP_THIRD_SUCCESS, ALWAYS}});
    for (bool walk_off : {false, true}) {
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        BALL b;
        b.outcome = PA_FLY_OUT, b.type = 2, b.fielder = 8, b.depth = 4;
        play.ball(b);
        play.runners(false, false, true);
        if (walk_off) {
            g.half = 1, g.fielding_side = 0;
            g.scheduled_game->innings = 10;
            g.scheduled_game->runs[1] = 1;
        } else {
            g.outs = 3;
        }
        g.advance_base_close(2);
        EXPECT_EQ(play.bases(), "--3");
        EXPECT_TRUE(g.runs_on_play.empty());
    }
}

// The extra base on a hit, by the runner's speed, the fielder's arm and where the ball went.
TEST(BaseRunning, extra_bases_on_singles_and_doubles) {
    struct CASE {
        const char* name;
        int32_t outcome, base, zone, type, strength, speed, arm;
        bool ran;
        int32_t frequency, success;
        const char* after;
        size_t runs;
        int32_t outs;
    };
    const CASE cases[] = {
        {"first to third, hard liner to right: stays", PA_SINGLE, 1, 5, 1, 2, 200, 20, false, ALWAYS, ALWAYS,
         "12-", 0, 0},
        {"first to third, hard liner to right, ran: goes", PA_SINGLE, 1, 5, 1, 2, 200, 20, true, ALWAYS,
         ALWAYS, "1-3", 0, 0},
        {"first to third, slow runner to left: stays", PA_SINGLE, 1, 1, 0, 1, 60, 100, false, ALWAYS, ALWAYS,
         "12-", 0, 0},
        {"first to third, grounder to right: safe", PA_SINGLE, 1, 5, 0, 1, 150, 60, false, ALWAYS, ALWAYS,
         "1-3", 0, 0},
        {"first to third, thrown out", PA_SINGLE, 1, 5, 0, 1, 150, 60, false, ALWAYS, NEVER, "1--", 0, 1},
        {"first to third, held", PA_SINGLE, 1, 5, 0, 1, 150, 60, false, NEVER, ALWAYS, "12-", 0, 0},
        {"second home on a single: scores", PA_SINGLE, 2, 3, 0, 1, 200, 100, false, ALWAYS, ALWAYS, "1--", 1,
         0},
        {"second home on a single: out at home", PA_SINGLE, 2, 3, 0, 1, 200, 100, false, ALWAYS, NEVER, "1--",
         0, 1},
        {"first home on a double: scores", PA_DOUBLE, 2, 3, 2, 1, 200, 100, false, ALWAYS, ALWAYS, "-2-", 1,
         0},
        {"first home on a double: held", PA_DOUBLE, 2, 3, 2, 1, 200, 100, false, NEVER, ALWAYS, "-23", 0, 0},
    };
    for (const CASE& c : cases) {
        const bool from_second = c.outcome == PA_SINGLE && c.base == 1;
        TUNED tuning(
            {{from_second ? GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY : GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY,
              c.frequency},
             {from_second ? GAME_EXTRA_BASE_FROM_SECOND_SUCCESS : GAME_EXTRA_BASE_FROM_THIRD_SUCCESS,
              c.success},
             {GAME_THROWING_ERROR_FREQUENCY, NEVER}});
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        BALL b;
        b.outcome = c.outcome,
        b.fielder = c.zone < 3   ? 7
                    : c.zone > 3 ? 9
                                 : 8,
        b.zone = c.zone, b.type = c.type;
        b.strength = c.strength, b.depth = 2, b.reach = 2;
        play.ball(b);
        g.fielder_of_play()->true_fielding_ratings.outfield_arm = uint8_t(c.arm);
        // After the forced advance: the batter and a runner who came from first, or from second.
        if (c.outcome == PA_SINGLE) {
            play.runners(true, c.base == 1, c.base == 2);
        } else {
            play.runners(false, true, true);
            g.runner_on_second = g.batter;
        }
        // The batter-runner is too slow to take a base on the throw.
        PLAYER* batter_runner = c.outcome == PA_SINGLE ? g.runner_on_first : g.runner_on_second;
        batter_runner->running_ratings.speed = batter_runner->running_ratings.baserunning = 1;
        PLAYER* runner = c.base == 1 ? g.runner_on_second : g.runner_on_third;
        runner->running_ratings.speed = uint8_t(c.speed);
        runner->running_ratings.baserunning = uint8_t(c.speed);
        g.running_from[c.outcome == PA_SINGLE && c.base == 1 ? 0 : c.outcome == PA_SINGLE ? 1 : 0] = c.ran;
        g.advance_base_close(c.base);
        EXPECT_EQ(play.bases(), c.after) << c.name;
        EXPECT_EQ(g.runs_on_play.size(), c.runs) << c.name;
        EXPECT_EQ(g.outs, c.outs) << c.name;
    }
}

} // namespace
