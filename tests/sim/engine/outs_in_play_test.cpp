// Outs in play, the chances pushed to their ends: which play a ground ball becomes and how each
// double-play pattern, force and fielder's choice leaves the bases, the outs and the credits;
// the triple plays; a runner doubled off a caught ball or safe on the throw; the sacrifice fly.
#include <gtest/gtest.h>

#include "ball_in_play_fixture.h"
#include "engine_reports.h"

namespace {

using zb_test::ALWAYS;
using zb_test::BALL;
using zb_test::BALL_IN_PLAY;
using zb_test::NEVER;
using zb_test::TUNED;

// No fielder errs in these plays.
constexpr std::pair<ENGINE_TUNING, int32_t> NO_ERRORS[] = {{GAME_FIELDING_ERROR_FREQUENCY, NEVER},
                                                           {GAME_THROWING_ERROR_FREQUENCY, NEVER}};

struct TOTALS {
    int32_t outs, putouts, runs, gdp, pa, ab;
};

TOTALS totals(BALL_IN_PLAY& play) {
    GAME& g = *play.g;
    const BASIC_BATTING_STATS& line = *g.batter->game_state().game_batting_line;
    return {g.outs, play.putouts(), int32_t(g.runs_on_play.size()), line.gdp, line.pa, line.ab};
}

TEST(OutsInPlay, ground_balls_by_bases_outs_and_fielder) {
    struct CASE {
        const char* name;
        const char* bases;
        int32_t outs, fielder, area, alignment, double_plays;
        const char* after;
        int32_t outs_after, runs, gdp;
    };
    const CASE cases[] = {
        {"bases empty: out at first", "---", 0, 6, 5, 1, ALWAYS, "---", 1, 0, 0},
        {"loaded, to the pitcher: home to first", "123", 0, 1, 1, 1, ALWAYS, "-23", 2, 0, 1},
        {"loaded, to the pitcher, failed: forced at home", "123", 0, 1, 1, 1, NEVER, "123", 1, 0, 0},
        {"first and third, one out, short: the inning ends", "1-3", 1, 6, 5, 1, ALWAYS, "--3", 3, 0, 1},
        {"first and third, none out, short: the run scores", "1-3", 0, 6, 5, 1, ALWAYS, "---", 2, 1, 1},
        {"first, two out, short: force at second", "1--", 2, 6, 5, 1, ALWAYS, "1--", 3, 0, 0},
        {"first, to the second baseman, no double play: force", "1--", 0, 4, 6, 1, NEVER, "1--", 1, 0, 0},
        {"first and second, third baseman: around the horn", "12-", 0, 5, 3, 1, ALWAYS, "--3", 2, 0, 1},
        {"first, first baseman: 3-6-3", "1--", 0, 3, 7, 1, ALWAYS, "---", 2, 0, 1},
        {"loaded, corners in, third baseman: pushed home", "123", 1, 5, 3, 3, ALWAYS, "-23", 2, 1, 0},
        {"second, shortstop deep: runner takes third", "-2-", 0, 6, 5, 1, ALWAYS, "--3", 1, 0, 0},
        {"third alone, infield in, short: he holds", "--3", 0, 6, 5, 2, ALWAYS, "--3", 1, 0, 0},
    };
    for (const CASE& c : cases) {
        TUNED tuning({NO_ERRORS[0], NO_ERRORS[1], {GAME_DOUBLE_PLAY_FREQUENCY, c.double_plays}});
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        BALL b;
        b.outcome = PA_GROUND_OUT, b.fielder = c.fielder, b.area = c.area, b.strength = 1, b.reach = 1;
        play.ball(b);
        play.runners(c.bases[0] == '1', c.bases[1] == '2', c.bases[2] == '3');
        g.outs = int16_t(c.outs);
        g.infield_alignment = c.alignment;
        const int32_t putouts = play.putouts();
        g.resolve_ground_ball_out();
        const TOTALS t = totals(play);
        EXPECT_EQ(play.bases(), c.after) << c.name;
        EXPECT_EQ(t.outs, c.outs_after) << c.name;
        EXPECT_EQ(t.putouts - putouts, c.outs_after - c.outs) << c.name;
        EXPECT_EQ(t.runs, c.runs) << c.name;
        EXPECT_EQ(t.gdp, c.gdp) << c.name;
        EXPECT_EQ(t.pa, 1) << c.name;
        EXPECT_EQ(t.ab, 1) << c.name;
        EXPECT_EQ(g.double_plays[g.fielding_side], c.gdp) << c.name;
    }
}

TEST(OutsInPlay, double_play_frequency_zero_stops_all_but_the_rundown) {
    TUNED tuning({NO_ERRORS[0], NO_ERRORS[1], {GAME_DOUBLE_PLAY_FREQUENCY, NEVER}});
    for (int32_t type : {17, 18, 20, 21, 22, 24}) {
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        BALL b;
        b.outcome = PA_GROUND_OUT, b.fielder = type == 17 ? 1 : type == 22 ? 5 : type == 24 ? 4 : 3;
        play.ball(b);
        play.runners(true, type == 17 || type == 22, type == 17);
        g.ground_ball_double_play(type, false);
        EXPECT_EQ(g.outs, type == 24 ? 2 : 1) << type;
        EXPECT_EQ(g.double_plays[g.fielding_side], type == 24 ? 1 : 0) << type;
    }
}

TEST(OutsInPlay, a_running_runner_on_third_spoils_home_to_first) {
    TUNED tuning({NO_ERRORS[0], NO_ERRORS[1], {GAME_DOUBLE_PLAY_FREQUENCY, ALWAYS}});
    BALL_IN_PLAY play;
    GAME& g = *play.g;
    BALL b;
    b.fielder = 1;
    play.ball(b);
    play.runners(true, true, true);
    g.running_from[2] = 1;
    EXPECT_FALSE(g.ground_ball_double_play(17, false));
    EXPECT_EQ(g.outs, 1);
}

TEST(OutsInPlay, the_shortstop_turning_it_alone_is_credited_once) {
    TUNED tuning({NO_ERRORS[0], NO_ERRORS[1], {GAME_DOUBLE_PLAY_FREQUENCY, ALWAYS}});
    // Up the middle the shortstop takes second himself about one time in four: find such a play.
    for (uint32_t seed = 1; seed < 60; ++seed) {
        BALL_IN_PLAY play(seed);
        GAME& g = *play.g;
        BALL b;
        b.fielder = 6, b.area = 5, b.reach = 1;
        play.ball(b);
        play.runners(true, false, false);
        ASSERT_TRUE(g.ground_ball_double_play(18, false));
        if (g.second_fielder != 6) continue;
        EXPECT_EQ(play.fielding(6).dp, 1);
        EXPECT_EQ(play.fielding(6).po, 1);
        EXPECT_EQ(play.fielding(6).a, 1);
        EXPECT_EQ(play.fielding(3).po, 1);
        return;
    }
    FAIL() << "no shortstop-alone double play in 60 seeds";
}

TEST(OutsInPlay, an_unknown_double_play_is_reported_and_still_an_out) {
    BALL_IN_PLAY play;
    GAME& g = *play.g;
    play.runners(true, false, false);
    const int64_t faults = engine_fault_count();
    g.pa_outcome = PA_GROUND_OUT;
    EXPECT_FALSE(g.ground_ball_double_play(19, false));
    EXPECT_EQ(engine_fault_count() - faults, 1);
    EXPECT_EQ(g.outs, 1);
    EXPECT_EQ(play.putouts(), 0);
    EXPECT_EQ(play.bases(), "1--");
    EXPECT_EQ(g.batter->game_state().game_batting_line->ab, 1);
}

TEST(OutsInPlay, fielders_choices_at_third_and_home) {
    TUNED tuning({NO_ERRORS[0], NO_ERRORS[1]});
    {
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        BALL b;
        b.fielder = 6;
        play.ball(b);
        play.runners(false, true, false);
        g.fielders_choice_at_third();
        // The lead runner is out at third or safe there; the batter reaches either way.
        EXPECT_EQ(play.fielding(5).po, g.outs);
        EXPECT_EQ(g.runner_on_third != nullptr, g.outs == 0);
        EXPECT_EQ(g.runner_on_second, nullptr);
        EXPECT_EQ(g.runner_on_first, g.batter);
    }
    for (bool close : {true, false}) {
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        BALL b;
        b.fielder = close ? 1 : 6;
        play.ball(b);
        play.runners(false, false, true);
        g.fielders_choice_at_home();
        EXPECT_EQ(g.runner_on_third, nullptr);
        // With the pitcher fielding, the standing runner's safe value is 10 in 1000.
        EXPECT_EQ(g.outs + int32_t(g.runs_on_play.size()), 1) << close;
        EXPECT_EQ(play.fielding(2).po, g.outs) << close;
    }
}

TEST(OutsInPlay, ground_ball_triple_play_or_the_double_play_it_falls_back_to) {
    for (int32_t frequency : {ALWAYS, NEVER}) {
        TUNED tuning({NO_ERRORS[0], NO_ERRORS[1], {GAME_TRIPLE_PLAY_FREQUENCY, frequency}});
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        BALL b;
        b.fielder = 5, b.area = 1;
        play.ball(b);
        play.runners(true, true, true);
        for (int32_t position : {4, 5}) {
            g.fielder_at(position)->true_fielding_ratings.turn_doubleplay = 100;
            g.fielder_at(position)->fielding_experience[position] = 200;
        }
        g.ground_ball_triple_play();
        if (frequency == ALWAYS) {
            EXPECT_EQ(g.outs, 3);
            EXPECT_EQ(g.triple_plays[g.fielding_side], 1);
            EXPECT_EQ(play.fielding(5).tp, 1);
            EXPECT_EQ(play.fielding(3).tp, 1);
            EXPECT_TRUE(g.runs_on_play.empty());
        } else {
            EXPECT_EQ(g.outs, 2);
            EXPECT_EQ(play.bases(), "1--");
            EXPECT_EQ(g.runner_on_first, g.batter);
            EXPECT_EQ(g.runs_on_play.size(), 1u);
            EXPECT_EQ(play.fielding(5).dp, 1);
        }
        EXPECT_EQ(play.putouts(), g.outs);
        EXPECT_EQ(g.batter->game_state().game_batting_line->gdp, 1);
    }
}

TEST(OutsInPlay, fly_balls_with_runners) {
    struct CASE {
        const char* name;
        const char* bases;
        int32_t fielder, type, depth, zone;
        bool first_runs, second_runs;
        int32_t line_double_plays, triple_plays;
        const char* after;
        int32_t outs;
        bool sacrifice;
    };
    const CASE cases[] = {
        {"very deep with a runner on third: sacrifice fly", "--3", 8, 2, 4, 3, false, false, NEVER, NEVER,
         "---", 1, true},
        {"liner to the second baseman, both running: triple play", "12-", 4, 1, 0, 3, true, true, ALWAYS,
         ALWAYS, "---", 3, false},
        {"liner to short, runner on first off: doubled off", "1--", 6, 1, 0, 3, true, false, ALWAYS, NEVER,
         "---", 2, false},
        {"liner to short, runner on first running: safe on the throw", "1--", 6, 1, 0, 3, true, false, NEVER,
         NEVER, "1--", 1, false},
        {"pop-up to short: nobody moves", "12-", 6, 3, 0, 3, false, false, NEVER, NEVER, "12-", 1, false},
    };
    for (const CASE& c : cases) {
        TUNED tuning({NO_ERRORS[0],
                      NO_ERRORS[1],
                      {GAME_LINE_DOUBLE_PLAY_FREQUENCY, c.line_double_plays},
                      {GAME_TRIPLE_PLAY_FREQUENCY, c.triple_plays},
                      {GAME_TAGUP_THIRD_FREQUENCY, NEVER}});
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        BALL b;
        b.outcome = PA_FLY_OUT, b.fielder = c.fielder, b.type = c.type, b.depth = c.depth, b.zone = c.zone;
        b.reach = 1;
        play.ball(b);
        play.runners(c.bases[0] == '1', c.bases[1] == '2', c.bases[2] == '3');
        g.running_from[0] = c.first_runs;
        g.running_from[1] = c.second_runs;
        g.resolve_fly_ball_out();
        EXPECT_EQ(play.bases(), c.after) << c.name;
        EXPECT_EQ(g.outs, c.outs) << c.name;
        EXPECT_EQ(play.putouts(), c.outs) << c.name;
        const BASIC_BATTING_STATS& line = *g.batter->game_state().game_batting_line;
        EXPECT_EQ(line.sf, c.sacrifice ? 1 : 0) << c.name;
        EXPECT_EQ(line.ab, c.sacrifice ? 0 : 1) << c.name;
        EXPECT_EQ(g.sacrifice_fly, 0) << c.name;
    }
}

// The plate appearance's row shows the game before the play: its runners and outs, and a close
// game when the sides are within three runs; the pitcher is charged with the ground ball.
TEST(OutsInPlay, the_row_shows_the_game_before_the_play) {
    struct CASE {
        int32_t away, home;
        uint8_t close;
    };
    for (const CASE& c : {CASE{5, 2, 1}, CASE{6, 2, 0}, CASE{2, 2, 1}}) {
        TUNED tuning({NO_ERRORS[0], NO_ERRORS[1], {GAME_DOUBLE_PLAY_FREQUENCY, ALWAYS}});
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        g.scheduled_game->runs[0] = uint8_t(c.away);
        g.scheduled_game->runs[1] = uint8_t(c.home);
        BALL b;
        b.fielder = 6;
        play.ball(b);
        play.runners(true, false, true);
        g.outs = 1;
        g.resolve_ground_ball_out();
        const std::vector<SHORT_BATTING_STATS*>& rows = g.batter->game_state().plate_appearances;
        ASSERT_EQ(rows.size(), 1u);
        const SHORT_BATTING_STATS* row = rows.back();
        EXPECT_EQ(row->outs, 1);
        EXPECT_EQ(row->base1, 1);
        EXPECT_EQ(row->base2, 0);
        EXPECT_EQ(row->base3, 1);
        EXPECT_EQ(row->result, PA_GROUND_OUT);
        EXPECT_EQ(row->close, c.close) << c.away << "-" << c.home;
        // The pitcher's line counts the ground ball and the double play with the at bat.
        const BASIC_PITCHING_STATS& pitching = *g.pitcher->game_state().game_pitching_line;
        EXPECT_EQ(pitching.gb, 1);
        EXPECT_EQ(pitching.dp, 1);
        EXPECT_EQ(pitching.ab, 1);
    }
}

} // namespace
