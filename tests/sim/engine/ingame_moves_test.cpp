// The computer manager's entries during a game and the forced replacements: who fills the hole
// a removed player leaves, and when the user fills it himself.
#include <gtest/gtest.h>

#include "manager_fixture.h"
#include "pitching_stats.h"

namespace {

using zb_test::MANAGER_FIXTURE;
using SITUATION = MANAGER_FIXTURE::SITUATION;

TEST(IngameMoves, shown_game_leaves_the_users_hole_and_an_unwatched_one_fills_it) {
    for (const bool shown : {true, false}) {
        MANAGER_FIXTURE fixture;
        fixture.options.user_substitutions[0] = 1;
        PLAYER& bench = fixture.add_player(0, 7);
        GAME& game = fixture.start_game();
        game.auto_play = shown ? 0 : 1;
        game.watched = 0;
        PLAYER* hurt = fixture.lineup_player(0, 5);
        const int32_t position = fixture.harness->team(0).game.game_lineup[5].position;
        game.batting_slot[0] = 0;
        game.replace_removed_player(0, *hurt);
        EXPECT_EQ(game.last_removed_player, hurt);
        const TEAM_GAME_LINEUP_SLOT& slot = fixture.harness->team(0).game.game_lineup[5];
        if (shown) {
            EXPECT_EQ(slot.player_id, 0);
            EXPECT_EQ(slot.position, 0);
        } else {
            EXPECT_EQ(slot.player_id, bench.id);
            EXPECT_EQ(slot.position, position);
        }
    }
}

TEST(IngameMoves, removed_pinch_runner_is_replaced_by_another_pinch_runner) {
    MANAGER_FIXTURE fixture;
    PLAYER& first = fixture.add_player(0, 8);
    PLAYER& second = fixture.add_player(0, 8);
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 8, s.first = true;
    fixture.set(s);
    game.insert_player_lineup(0, 5, first, 12);
    first.game_state().removed = 1;
    game.replace_removed_player(0, first);
    EXPECT_EQ(fixture.harness->team(0).game.game_lineup[5].player_id, second.id);
    EXPECT_EQ(fixture.harness->team(0).game.game_lineup[5].position, 12);
    EXPECT_EQ(game.runner_on_first, &second);
}

TEST(IngameMoves, removals_after_the_final_out_change_nothing) {
    MANAGER_FIXTURE fixture;
    fixture.add_player(0, 7);
    fixture.add_player(1, 1, 5);
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 9, s.half = 0, s.outs = 3, s.visitors = 1, s.home = 3;
    fixture.set(s);
    ASSERT_TRUE(game.is_game_over());
    PLAYER* starter = fixture.starter(1);
    PLAYER* fielder = fixture.lineup_player(0, 5);
    game.replace_pitcher();
    game.replace_removed_player(0, *fielder);
    EXPECT_EQ(fixture.harness->team(1).game.game_fielders[1], starter);
    EXPECT_EQ(fixture.harness->team(0).game.game_lineup[5].player_id, fielder->id);
    EXPECT_EQ(game.last_removed_player, nullptr);
}

TEST(IngameMoves, injured_pitcher_is_replaced_by_a_reliever_who_faces_the_batter_afresh) {
    MANAGER_FIXTURE fixture;
    PLAYER& reliever = fixture.add_player(1, 1, 5);
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 4, s.balls = 2;
    fixture.set(s);
    game.new_plate_appearance = 0;
    PLAYER* starter = fixture.starter(1);
    game.replace_pitcher();
    PLAYER* now = fixture.harness->team(1).game.game_fielders[1];
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, starter);
    EXPECT_EQ(now->position, 1);
    EXPECT_EQ(game.pitcher, now);
    EXPECT_EQ(game.new_plate_appearance, 1);
    EXPECT_EQ(game.last_removed_player, starter);
    EXPECT_EQ(reliever.game_state().game_started, 0);
}

TEST(IngameMoves, all_star_pinch_hitter_before_the_eighth_can_stay_in_the_field) {
    MANAGER_FIXTURE fixture;
    fixture.scheduled.game_type = GT_ALLSTAR;
    PLAYER& catcher = fixture.add_player(0, 2);
    GAME& game = fixture.start_game();
    TEAM& team = fixture.harness->team(0);
    int32_t catcher_slot = -1;
    for (int32_t s = 0; s < 9; ++s)
        if (team.game.game_lineup[s].position == 2) catcher_slot = s;
    ASSERT_GE(catcher_slot, 0);
    PLAYER* starting_catcher = fixture.lineup_player(0, catcher_slot);
    starting_catcher->game_state().game_batting_line->pa = 3;
    catcher.game_state().position_ratings[2] = 100;
    team.depth_charts[game.lineup_context(0)][2].subs[0].player_id = catcher.id;
    SITUATION s;
    s.inning = 5;
    fixture.set(s);
    game.batting_slot[0] = int16_t(catcher_slot);
    game.batter = starting_catcher;
    game.offensive_moves();
    EXPECT_EQ(team.game.game_lineup[catcher_slot].player_id, catcher.id);
    EXPECT_EQ(game.batter, &catcher);
}

} // namespace
