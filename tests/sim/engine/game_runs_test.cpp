// The runs of a play and what follows a plate appearance: runs batted in, the score's limits,
// the next batter and the end of the game.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using zb_test::ENGINE_FIXTURE;

TEST(GameRuns, running_plays_give_no_run_batted_in_for_the_first_runner_only) {
    struct CASE {
        const char* name;
        bool running_play;
        int32_t outs, scorers, rbi;
    } cases[] = {
        {"a hit driving in two", false, 0, 2, 2},
        {"a wild pitch scoring one", true, 0, 1, 0},
        {"a wild pitch scoring two with one out", true, 1, 2, 1},
        {"a wild pitch scoring two with two outs", true, 2, 2, 0},
    };
    for (const CASE& c : cases) {
        ENGINE_FIXTURE fixture;
        GAME& game = fixture.start_game();
        game.outs = int16_t(c.outs);
        game.no_rbi_on_play = c.running_play;
        for (int32_t i = 0; i < c.scorers; ++i) {
            PLAYER* runner = fixture.lineup_player(0, 3 + i);
            runner->game_state().responsible_pitcher = game.pitcher;
            game.runs_on_play.push_back(runner);
        }
        game.score_runs();
        EXPECT_EQ(game.batter->game_state().game_batting_line->rbi, c.rbi) << c.name;
        EXPECT_EQ(fixture.scheduled.runs[0], c.scorers) << c.name;
        EXPECT_EQ(game.pitcher->game_state().game_pitching_line->r, c.scorers) << c.name;
        EXPECT_EQ(game.pitcher->game_state().game_pitching_line->er, c.scorers) << c.name;
        EXPECT_TRUE(game.runs_on_play.empty());
        EXPECT_EQ(game.no_rbi_on_play, 0);
    }
}

TEST(GameRuns, runs_and_inning_runs_stop_at_250) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    fixture.scheduled.runs[0] = 249;
    fixture.scheduled.inning_runs[0][1] = 249;
    PLAYER* runner = fixture.lineup_player(0, 4);
    game.runs_on_play = {runner, runner, runner};
    game.score_runs();
    EXPECT_EQ(fixture.scheduled.runs[0], 250);
    EXPECT_EQ(fixture.scheduled.inning_runs[0][1], 250);
    EXPECT_EQ(game.half_inning_runs, 3);
}

TEST(GameRuns, a_lead_names_the_pitchers_of_record) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PLAYER* runner = fixture.lineup_player(0, 4);
    runner->game_state().responsible_pitcher = game.pitcher;
    game.runs_on_play = {runner};
    game.score_runs();
    EXPECT_EQ(game.leading_side, 0);
    EXPECT_EQ(game.potential_winner, fixture.harness->team(0).game.game_fielders[1]);
    EXPECT_EQ(game.potential_loser, game.pitcher);
}

TEST(GameRuns, the_ninth_batter_is_followed_by_the_first) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.batting_slot[0] = 8;
    game.next_batter();
    EXPECT_EQ(game.batting_slot[0], 0);
    EXPECT_EQ(game.batter, fixture.lineup_player(0, 0));
    EXPECT_EQ(game.new_plate_appearance, 1);
    EXPECT_EQ(game.pa_outcome, -1);
}

TEST(GameRuns, the_game_ends_on_a_walk_off_and_skips_the_bottom_when_the_home_team_leads) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    fixture.scheduled.innings = 9;
    game.half = 1;
    game.outs = 1;
    fixture.scheduled.runs[0] = 3;
    fixture.scheduled.runs[1] = 4;
    game.check_game_over();
    EXPECT_TRUE(game.game_over);

    game.game_over = 0;
    game.half = 0;
    game.outs = 3;
    game.check_game_over();
    EXPECT_TRUE(game.game_over);

    game.game_over = 0;
    fixture.scheduled.runs[0] = 4;
    game.half = 1;
    game.outs = 3;
    game.check_game_over();
    EXPECT_FALSE(game.game_over); // a tie plays on
}

} // namespace
