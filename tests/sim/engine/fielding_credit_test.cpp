// Fielding credit: each operation reaches the player at the position and the league totals
// of that position, an empty slot takes nothing, outs carry into innings for every fielder,
// the double-play names read as the box score writes them, and the rare plays keep their
// conditions and credit the relay as the game settles it.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using zb_test::ENGINE_FIXTURE;

BASIC_FIELDING_STATS* line_of(GAME& game, int32_t position) {
    PLAYER* player = game.fielder_at(position);
    return player ? player->game_state().season_fielding : nullptr;
}

TEST(FieldingCredit, credits_reach_the_player_and_the_league_and_skip_an_empty_slot) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    ASSERT_NE(line_of(game, 6), nullptr);
    const FIELDING_STATS& league = game.league->season_fielding_totals[6];
    const int32_t league_po = league.po, league_a = league.a;
    game.credit_putout(6);
    game.credit_assist(6);
    game.credit_error(6, true);
    EXPECT_EQ(line_of(game, 6)->po, 1);
    EXPECT_EQ(line_of(game, 6)->a, 1);
    EXPECT_EQ(line_of(game, 6)->e, 1);
    EXPECT_EQ(line_of(game, 6)->roe, 1);
    EXPECT_EQ(line_of(game, 6)->tc, 3);
    EXPECT_EQ(league.po, league_po + 1);
    EXPECT_EQ(league.a, league_a + 1);
    EXPECT_EQ(game.scheduled_game->errors[game.fielding_side], 1);

    TEAM_GAME_STATE& team = game.teams[game.fielding_side]->game;
    PLAYER* shortstop = team.game_fielders[6];
    team.game_fielders[6] = nullptr;
    const int32_t league_e = league.e;
    game.credit_putout(6);
    game.credit_error(6, false);
    game.credit_putout(0);
    game.credit_assist(10);
    EXPECT_EQ(league.e, league_e);
    EXPECT_EQ(game.scheduled_game->errors[game.fielding_side], 1);
    team.game_fielders[6] = shortstop;
    EXPECT_EQ(line_of(game, 6)->po, 1);
}

TEST(FieldingCredit, three_outs_make_an_inning_for_every_fielder) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    for (int32_t i = 0; i < 3; ++i)
        game.record_out();
    EXPECT_EQ(game.outs, 3);
    for (int32_t position = 2; position <= 9; ++position) {
        ASSERT_NE(line_of(game, position), nullptr) << position;
        EXPECT_EQ(line_of(game, position)->ip, 1) << position;
        EXPECT_EQ(line_of(game, position)->ipf, 0) << position;
    }
    EXPECT_EQ(game.league->season_fielding_totals[4].ip, 1);
}

TEST(FieldingCredit, double_play_names_join_with_dashes_and_commas) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.fielder_at(6)->set_last_name("Ames");
    game.fielder_at(4)->set_last_name("Baez");
    game.fielder_at(3)->set_last_name("Cruz");
    game.append_fielder_names(6, 4, 3);
    EXPECT_EQ(game.double_play_text[game.fielding_side], "Ames-Baez-Cruz");
    game.double_plays[game.fielding_side] = 1;
    game.append_fielder_names(4, 3, 0);
    EXPECT_EQ(game.double_play_text[game.fielding_side], "Ames-Baez-Cruz, Baez-Cruz");
}

TEST(FieldingCredit, pitcher_fatigue_levels) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    struct CASE {
        int16_t limit, thrown;
        int32_t level;
    } cases[] = {{0, 50, 0},    {100, 84, 0},  {100, 85, 1},  {100, 100, 2}, {100, 106, 2},
                 {100, 111, 3}, {100, 119, 4}, {100, 120, 5}, {100, 134, 5}, {100, 136, 6}};
    for (const CASE& c : cases) {
        game.pitcher->game_state().pitch_limit = c.limit;
        game.pitcher->game_state().pitches_thrown = c.thrown;
        EXPECT_EQ(game.pitcher_fatigue_level(), c.level) << c.limit << " " << c.thrown;
    }
}

TEST(FieldingCredit, hidden_ball_trick_needs_a_runner_on_third) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.runner_on_third = nullptr;
    for (int32_t i = 0; i < 5000; ++i)
        ASSERT_FALSE(game.try_rare_play(0));
    EXPECT_EQ(game.outs, 0);
}

// The batter thrown out at second after a single to left: the left fielder and the
// shortstop's relay get assists, the second baseman covering the bag the one putout.
TEST(FieldingCredit, batter_out_at_second_credits_the_relay) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    bool out = false;
    for (int32_t i = 0; i < 40000 && !out; ++i) {
        game.runner_on_first = game.runner_on_second = game.runner_on_third = nullptr;
        game.field_zone = 6;
        game.fielder = 7;
        game.batted_ball_type = 1;
        if (game.try_rare_play(2)) out = game.outs == 1;
    }
    ASSERT_TRUE(out);
    EXPECT_EQ(line_of(game, 7)->a, 1);
    EXPECT_EQ(line_of(game, 6)->a, 1);
    EXPECT_EQ(line_of(game, 4)->po, 1);
    EXPECT_EQ(line_of(game, 6)->po, 0);
    EXPECT_EQ(game.second_fielder, 3);
}

} // namespace
