// Hits: how each hit moves the runners (the infield hit that holds the runner on third, the
// runners sent, the extra base taken or refused), the walk-off stop and its news, the home run's
// runs and achievements, the inside-the-park chance by fence, era and turf, and the batter
// thrown out stretching a single.
#include <gtest/gtest.h>

#include <cmath>

#include "ball_in_play_fixture.h"
#include "player_records.h"

namespace {

using zb_test::ALWAYS;
using zb_test::BALL;
using zb_test::BALL_IN_PLAY;
using zb_test::NEVER;
using zb_test::TUNED;

std::string achievements(const PLAYER& player) {
    std::string text;
    for (int32_t i = 0; i < player.game_achievements.get_length(); ++i) {
        const auto* a = player.game_achievements.get_as<PLAYER_GAME_ACHIEVEMENT>(i);
        text += std::to_string(a->kind) + ":" + a->text.c_str() + "|";
    }
    return text;
}

TEST(Hits, runners_move_on_hits) {
    struct CASE {
        const char* name;
        int32_t outcome;
        const char* bases;
        int32_t fielder, type, location, strategy, outs;
        bool first_runs;
        int32_t extra_base;
        const char* after;
        size_t runs;
    };
    const CASE cases[] = {
        {"single: one base each, the runner on third held", PA_SINGLE, "12-", 8, 1, 50, 1, 0, false, NEVER,
         "123", 0},
        {"single: the runner from second sent home", PA_SINGLE, "-2-", 8, 1, 50, 1, 0, false, ALWAYS, "1--",
         1},
        {"single: the runner from first ran to third", PA_SINGLE, "1--", 9, 1, 60, 1, 0, true, NEVER, "1-3",
         0},
        {"single: send forced scores the second runner", PA_SINGLE, "12-", 8, 1, 50, 11, 1, false, NEVER,
         "1-3", 1},
        {"infield hit to the pitcher: the runner on third holds", PA_SINGLE, "--3", 1, 0, 2, 1, 1, false,
         ALWAYS, "1-3", 0},
        {"infield hit to the pitcher, bases loaded: forced home", PA_SINGLE, "123", 1, 0, 2, 1, 0, false,
         ALWAYS, "123", 1},
        {"infield hit to the pitcher, two out: everyone moves", PA_SINGLE, "--3", 1, 0, 2, 1, 2, false,
         ALWAYS, "1--", 1},
        {"double: the runner from first ran home", PA_DOUBLE, "1--", 8, 1, 50, 1, 0, true, NEVER, "-2-", 1},
        {"double: the runner from first held at third", PA_DOUBLE, "1--", 8, 1, 50, 1, 0, false, NEVER, "-23",
         0},
        {"double: two runners score", PA_DOUBLE, "-23", 8, 1, 50, 1, 0, false, NEVER, "-2-", 2},
        {"triple: everyone scores", PA_TRIPLE, "123", 8, 2, 50, 1, 0, false, NEVER, "--3", 3},
        {"home run: everyone scores", PA_HOME_RUN, "1-3", 8, 2, 50, 1, 0, false, NEVER, "---", 3},
    };
    for (const CASE& c : cases) {
        TUNED tuning({{GAME_FIELDING_ERROR_FREQUENCY, NEVER},
                      {GAME_THROWING_ERROR_FREQUENCY, NEVER},
                      {GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY, c.extra_base},
                      {GAME_EXTRA_BASE_FROM_THIRD_SUCCESS, ALWAYS},
                      {GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY, NEVER}});
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        BALL b;
        b.outcome = c.outcome, b.fielder = c.fielder, b.type = c.type, b.location = c.location, b.depth = 2;
        b.zone = 3, b.reach = 2;
        play.ball(b);
        g.retrieving_outfielder = c.fielder >= 7 ? c.fielder : 0;
        play.runners(c.bases[0] == '1', c.bases[1] == '2', c.bases[2] == '3');
        for (PLAYER* runner : {g.runner_on_first, g.runner_on_second, g.runner_on_third})
            if (runner) runner->running_ratings.speed = runner->running_ratings.baserunning = 200;
        g.batting_strategy = c.strategy;
        g.outs = int16_t(c.outs);
        g.running_from[0] = c.first_runs;
        const int32_t hits = g.scheduled_game->hits[g.half];
        switch (c.outcome) {
        case PA_SINGLE:
            g.resolve_single();
            break;
        case PA_DOUBLE:
            g.resolve_double();
            break;
        case PA_TRIPLE:
            g.resolve_triple();
            break;
        default:
            g.resolve_home_run();
            break;
        }
        EXPECT_EQ(play.bases(), c.after) << c.name;
        EXPECT_EQ(g.runs_on_play.size(), c.runs) << c.name;
        EXPECT_EQ(g.scheduled_game->hits[g.half], hits + 1) << c.name;
        const BASIC_BATTING_STATS& line = *g.batter->game_state().game_batting_line;
        EXPECT_EQ(line.h, 1) << c.name;
        EXPECT_EQ(line.d + 2 * line.t + 3 * line.hr, c.outcome - PA_SINGLE) << c.name;
    }
}

TEST(Hits, the_walk_off_single_stops_the_runners_and_makes_news) {
    TUNED tuning({{GAME_FIELDING_ERROR_FREQUENCY, NEVER}, {GAME_THROWING_ERROR_FREQUENCY, NEVER}});
    BALL_IN_PLAY play;
    GAME& g = *play.g;
    g.half = 1, g.fielding_side = 0;
    g.batter = play.lineup_player(1, 0);
    g.pitcher = g.fielder_at(1);
    g.scheduled_game->innings = 9;
    g.scheduled_game->runs[0] = g.scheduled_game->runs[1] = 2;
    BALL b;
    b.outcome = PA_SINGLE, b.fielder = 8, b.type = 1;
    play.ball(b);
    play.runners(true, false, true);
    g.resolve_single();
    EXPECT_EQ(g.runs_on_play.size(), 1u);
    EXPECT_EQ(play.bases(), "1--");
    const std::string news = achievements(*g.batter);
    EXPECT_EQ(news.rfind("1:Walk-off hit:  Walk-off RBI single versus the ", 0), 0u) << news;
    EXPECT_NE(news.find(", final score 3-2.", 0), std::string::npos) << news;
}

TEST(Hits, home_run_news_by_situation) {
    struct CASE {
        const char* name;
        int32_t half, inning, runs_away, runs_home;
        bool loaded;
        const char* wanted;
        const char* unwanted;
    };
    const CASE cases[] = {
        {"grand slam", 0, 3, 0, 0, true, "0:Grand Slam:  Versus the ", "1:"},
        {"walk-off grand slam in the 11th", 1, 11, 3, 2, true,
         "1:Walk-off hit: Walk-off GRAND SLAM versus the ", "0:"},
        {"walk-off solo home run", 1, 11, 2, 2, false, " (11).", "0:"},
        {"lead-off home run", 0, 1, 0, 0, false, "2:Lead-off Home Run: Versus the ", "1:"},
    };
    for (const CASE& c : cases) {
        BALL_IN_PLAY play;
        GAME& g = *play.g;
        g.half = int16_t(c.half), g.fielding_side = int16_t(1 - c.half);
        g.batter = play.lineup_player(c.half, 0);
        g.pitcher = g.fielder_at(1);
        g.batting_slot[c.half] = 0;
        g.scheduled_game->innings = uint8_t(c.inning);
        g.scheduled_game->runs[0] = uint8_t(c.runs_away);
        g.scheduled_game->runs[1] = uint8_t(c.runs_home);
        BALL b;
        b.outcome = PA_HOME_RUN, b.fielder = 8, b.type = 2, b.depth = 4;
        play.ball(b);
        play.runners(c.loaded, c.loaded, c.loaded);
        g.resolve_home_run();
        const std::string news = achievements(*g.batter);
        EXPECT_NE(news.find(c.wanted), std::string::npos) << c.name << ": " << news;
        EXPECT_EQ(news.find(c.unwanted), std::string::npos) << c.name << ": " << news;
        EXPECT_EQ(g.runs_on_play.size(), c.loaded ? 4u : 1u) << c.name;
    }
}

TEST(Hits, inside_the_park_chance_by_fence_era_and_turf) {
    struct CASE {
        int32_t fence, speed, power;
        bool turf;
        int32_t year;
        double chance;
    };
    const CASE cases[] = {
        {299, 200, 1, false, 1900, 0},      {471, 1, 200, false, 2000, 100},
        {400, 100, 100, false, 1920, 15.3}, {420, 100, 100, false, 1920, 24.36},
        {420, 100, 100, true, 1920, 36.54}, {400, 100, 100, false, 1905, 33.15},
        {400, 100, 100, false, 1940, 2.55}, {400, 100, 100, false, 1990, 0.765},
    };
    for (const CASE& c : cases)
        EXPECT_NEAR(inside_the_park_chance(c.fence, c.speed, c.power, c.turf, c.year), c.chance, 1e-9)
            << c.fence << " " << c.year;
}

TEST(Hits, a_fly_ball_single_is_sometimes_stretched_into_an_out_at_second) {
    TUNED tuning({{GAME_FIELDING_ERROR_FREQUENCY, NEVER}, {GAME_THROWING_ERROR_FREQUENCY, NEVER}});
    for (uint32_t seed = 1; seed < 400; ++seed) {
        BALL_IN_PLAY play(seed);
        GAME& g = *play.g;
        g.batter->running_ratings.baserunning = 1;
        BALL b;
        b.outcome = PA_SINGLE, b.fielder = 7, b.type = 2, b.zone = 2;
        play.ball(b);
        g.resolve_single();
        if (g.outs == 0) {
            EXPECT_EQ(g.runner_on_first, g.batter);
            continue;
        }
        EXPECT_EQ(play.fielding(7).a, 1);
        EXPECT_EQ(play.fielding(4).po, 1);
        EXPECT_EQ(play.bases(), "---");
        EXPECT_EQ(g.batter->game_state().game_batting_line->h, 1);
        return;
    }
    FAIL() << "no single stretched into an out in 400 seeds";
}

} // namespace
