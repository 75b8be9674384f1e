// Crediting a game to a player: the season records it finds or makes with their stints, the
// positions he held, the game lines of an all-star game, and the batter-versus-pitcher totals.
#include <gtest/gtest.h>

#include "../current_game_fixture.h"
#include "scheduled_game.h"

namespace {

using zb_test::CURRENT_GAME;

SCHEDULED_GAME game_of(int32_t league_id, int16_t type, int32_t game_id = 7) {
    SCHEDULED_GAME game;
    game.game_id = game_id;
    game.league_id = league_id;
    game.game_type = type;
    return game;
}

TEST(PlayerGameCredit, a_repeated_position_is_written_once_and_counts_no_second_fielding_game) {
    CURRENT_GAME current;
    current.add_league(1);
    PLAYER player;
    player.team_id = 3;
    for (int32_t position : {3, 7, 3, 3})
        player.set_game_position(position);
    const uint8_t* history = player.game_state().position_history;
    EXPECT_EQ(history[0], 3);
    EXPECT_EQ(history[1], 7);
    EXPECT_EQ(history[2], 3);
    EXPECT_EQ(history[3], 0);
    player.start_fielding_game(game_of(1, GT_REGULAR), true);
    const BASIC_FIELDING_STATS* line = player.game_state().season_fielding;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->g, 0);
}

TEST(PlayerGameCredit, each_new_team_of_a_season_starts_a_new_stint) {
    CURRENT_GAME current;
    current.add_league(1);
    PLAYER player;
    for (int32_t team : {3, 4, 5}) {
        player.team_id = team;
        player.clear_game_state();
        player.start_batting_game(game_of(1, GT_REGULAR, 10 + team), true);
    }
    ASSERT_EQ(player.career_batting.get_length(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(player.career_batting.get_as<BASIC_BATTING_STATS>(i)->stint, i);
    // A pitcher who bats first takes his batting stint from his pitching records.
    PLAYER pitcher;
    pitcher.position = 1;
    pitcher.team_id = 3;
    pitcher.start_pitching_game(game_of(1, GT_REGULAR), true);
    pitcher.team_id = 4;
    pitcher.clear_game_state();
    pitcher.start_batting_game(game_of(1, GT_REGULAR), false);
    EXPECT_EQ(pitcher.career_pitching.get_as<BASIC_PITCHING_STATS>(0)->stint, 0);
    EXPECT_EQ(pitcher.career_batting.get_as<BASIC_BATTING_STATS>(0)->stint, 1);
}

TEST(PlayerGameCredit, an_all_star_game_keeps_a_game_line_for_his_all_star_team_and_no_season_record) {
    CURRENT_GAME current;
    current.add_league(1);
    TEAM home;
    home.team_id = 8;
    current.lend_team(home);
    PLAYER player;
    player.id = 5;
    current.lend_player(player);
    player.team_id = 3;
    SCHEDULED_GAME game = game_of(1, GT_ALLSTAR);
    game.home_team = 8;
    game.away_team = 9;
    player.start_batting_game(game, true);
    EXPECT_EQ(player.career_batting.get_length(), 0);
    ASSERT_NE(player.game_state().game_batting_line, nullptr);
    EXPECT_EQ(player.game_state().game_batting_line->team_id, 9);
    BASIC_BATTING_STATS single;
    single.pa = single.ab = single.h = 1;
    player.credit_batting_line(single, game);
    EXPECT_EQ(player.game_state().game_batting_line->h, 1);
    EXPECT_EQ(player.career_batting.get_length(), 0);
}

TEST(PlayerGameCredit, batter_versus_pitcher_counts_stop_at_255) {
    PLAYER batter;
    for (int32_t i = 0; i < 300; ++i)
        batter.credit_individual_batting(42, PA_HOME_RUN, false);
    batter.credit_individual_batting(42, PA_FLY_OUT, true); // a sacrifice is no at-bat
    batter.credit_individual_batting(42, PA_WALK, false);
    ASSERT_EQ(batter.individual_career_batting.get_length(), 1);
    const auto* record = batter.individual_career_batting.get_as<INDIVIDUAL_BATTING_STATS>(0);
    EXPECT_EQ(record->ab, 255);
    EXPECT_EQ(record->h, 255);
    EXPECT_EQ(record->hr, 255);
    batter.credit_individual_batting(43, PA_STRIKEOUT, false);
    EXPECT_EQ(batter.individual_career_batting.get_length(), 2);
}

} // namespace
