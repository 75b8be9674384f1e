// The defensive ordering after substitutions: open positions filled from the line-up or the
// bench, a late glove kept in reserve while leading, and swaps that gain weighted defence.
#include <gtest/gtest.h>

#include "manager_fixture.h"

namespace {

using zb_test::MANAGER_FIXTURE;
using SITUATION = MANAGER_FIXTURE::SITUATION;

int32_t slot_of_position(TEAM& team, int32_t position) {
    for (int32_t s = 0; s < 9; ++s)
        if (team.game.game_lineup[s].position == position) return s;
    return -1;
}

void rate(PLAYER& player, std::initializer_list<std::pair<int32_t, int32_t>> ratings) {
    for (int32_t p = 1; p <= 9; ++p)
        player.game_state().position_ratings[p] = player.game_state().position_ratings_alt[p] = 0;
    for (const auto& [position, value] : ratings)
        player.game_state().position_ratings[position] = player.game_state().position_ratings_alt[position] =
            int16_t(value);
}

TEST(DefenseOrder, a_slot_nobody_can_fill_stays_open_and_keeps_asking_for_an_ordering) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    TEAM& team = fixture.harness->team(1);
    const int32_t slot = slot_of_position(team, 6);
    ASSERT_GE(slot, 0);
    team.game.game_lineup[slot].player_id = 0;
    // The bench is empty: the reliever has been used.
    for (PLAYER* player : team.game.game_roster)
        if (player->position == 1 && player != fixture.starter(1)) player->in_game_lineup = 1;
    ASSERT_TRUE(game.lineup_needs_defense_order(1, false));
    game.order_defense(1);
    EXPECT_EQ(team.game.game_lineup[slot].player_id, 0);
    EXPECT_TRUE(game.lineup_needs_defense_order(1, false));
}

TEST(DefenseOrder, leading_late_the_open_position_is_kept_for_the_defensive_substitute) {
    MANAGER_FIXTURE fixture;
    PLAYER& hitter = fixture.add_player(1, 7);
    PLAYER& glove = fixture.add_player(1, 6);
    GAME& game = fixture.start_game();
    TEAM& team = fixture.harness->team(1);
    SITUATION s;
    s.inning = 7, s.visitors = 1, s.home = 3;
    fixture.set(s);
    const int32_t slot = slot_of_position(team, 6);
    game.insert_player_lineup(1, slot, hitter, 11);
    rate(hitter, {{6, 80}});
    rate(glove, {{6, 150}});
    team.depth_charts[game.lineup_context(1)][6].subs[2].player_id = glove.id;
    ASSERT_TRUE(game.lineup_needs_defense_order(1, false));
    game.order_defense(1);
    EXPECT_EQ(team.game.game_lineup[slot].player_id, glove.id);
    EXPECT_EQ(team.game.game_lineup[slot].position, 6);
    EXPECT_FALSE(game.lineup_needs_defense_order(1, false));
}

struct SWAP_CASE {
    const char* name;
    int32_t other_position;
    int32_t hitter_here, hitter_there, other_here, other_there; // ratings at 3B (here) and the other's spot
    bool swapped;
};

// A pinch hitter takes third base in the ordering; a fielder elsewhere may swap with him.
TEST(DefenseOrder, improving_swaps_need_more_than_ten_weighted_points_and_leave_catchers_alone) {
    const SWAP_CASE cases[] = {
        {"shortstop, big gain", 6, 60, 100, 100, 60, true},
        {"shortstop, gain of 22", 6, 60, 70, 70, 60, true},
        {"shortstop, gain of 8", 6, 60, 65, 62, 60, false},
        {"catcher, big gain", 2, 60, 200, 200, 10, false},
    };
    for (const SWAP_CASE& c : cases) {
        MANAGER_FIXTURE fixture;
        PLAYER& hitter = fixture.add_player(1, 7);
        GAME& game = fixture.start_game();
        TEAM& team = fixture.harness->team(1);
        const int32_t third = slot_of_position(team, 5), other = slot_of_position(team, c.other_position);
        PLAYER* fielder = fixture.lineup_player(1, other);
        game.insert_player_lineup(1, third, hitter, 11);
        rate(hitter, {{5, c.hitter_here}, {c.other_position, c.hitter_there}});
        rate(*fielder, {{5, c.other_here}, {c.other_position, c.other_there}});
        ASSERT_TRUE(game.lineup_needs_defense_order(1, false));
        game.order_defense(1);
        EXPECT_EQ(team.game.game_lineup[third].position, c.swapped ? c.other_position : 5) << c.name;
        EXPECT_EQ(team.game.game_lineup[other].position, c.swapped ? 5 : c.other_position) << c.name;
    }
}

TEST(DefenseOrder, a_fifth_move_is_made_but_not_logged) {
    MANAGER_FIXTURE fixture;
    PLAYER& hitter = fixture.add_player(1, 7);
    GAME& game = fixture.start_game();
    TEAM& team = fixture.harness->team(1);
    const int32_t third = slot_of_position(team, 5);
    game.insert_player_lineup(1, third, hitter, 11);
    rate(hitter, {{5, 90}});
    PLAYER_GAME_STATE& state = hitter.game_state();
    state.move_count = 4;
    std::fill(state.move_log, state.move_log + 4, uint8_t(7));
    ASSERT_TRUE(game.lineup_needs_defense_order(1, false));
    game.order_defense(1);
    EXPECT_EQ(team.game.game_lineup[third].position, 5);
    EXPECT_EQ(state.move_count, 5);
    for (uint8_t code : state.move_log)
        EXPECT_EQ(code, 7);

    // The first move of a fresh player is logged: placed as the best-rated unpositioned player.
    MANAGER_FIXTURE other;
    PLAYER& fresh = other.add_player(1, 7);
    GAME& other_game = other.start_game();
    other_game.insert_player_lineup(1, slot_of_position(other.harness->team(1), 5), fresh, 11);
    rate(fresh, {{5, 90}});
    other_game.lineup_needs_defense_order(1, false);
    other_game.order_defense(1);
    EXPECT_EQ(fresh.game_state().move_count, 1);
    EXPECT_EQ(fresh.game_state().move_log[0], 2);
}

} // namespace
