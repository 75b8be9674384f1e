// The computer's line-up check before play: a player named twice bats once, a hurt regular is
// replaced and the replacement bats seventh, and every position ends up covered.
#include <gtest/gtest.h>

#include <set>

#include "engine_fixture.h"

namespace {

using zb_test::ENGINE_FIXTURE;

// The side's line-up after set-up, with one bench player on the roster.
struct CHECKED_GAME {
    ENGINE_FIXTURE fixture;
    PLAYER* bench = nullptr;
    GAME* game = nullptr;
    CHECKED_GAME() {
        bench = make_plain_player(3, 95);
        fixture.database.add_player(bench);
        bench->team_id = fixture.harness->team(0).team_id;
        fixture.harness->team(0).add_to_active_roster(*bench);
        fixture.game = std::make_unique<GAME>(fixture.scheduled, fixture.options);
        game = fixture.game.get();
        game->prepare_players();
        for (int32_t side = 0; side < 2; ++side)
            game->pick_starting_pitcher(side);
        game->set_up_lineup(0);
    }
    TEAM_GAME_LINEUP_SLOT* slots() { return fixture.harness->team(0).game.game_lineup; }
    void expect_whole_lineup() {
        std::set<int32_t> players, positions;
        for (int32_t i = 0; i < 9; ++i) {
            players.insert(slots()[i].player_id);
            positions.insert(slots()[i].position);
        }
        EXPECT_EQ(players.size(), 9u);
        EXPECT_EQ(positions, (std::set<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(players.count(0), 0u);
    }
};

TEST(LineupChecks, a_player_named_twice_keeps_the_later_slot_and_the_hole_is_filled) {
    CHECKED_GAME checked;
    const int32_t twice = checked.slots()[4].player_id;
    const int32_t displaced = checked.slots()[1].player_id;
    const uint8_t lost_position = checked.slots()[1].position;
    checked.slots()[1].player_id = twice;
    checked.game->check_computer_lineup(0);
    EXPECT_EQ(checked.slots()[4].player_id, twice);
    checked.expect_whole_lineup();
    // The position the emptied slot held went to the best player not in the line-up: the
    // one the duplicate had pushed out.
    bool refilled = false;
    for (int32_t i = 0; i < 9; ++i)
        if (checked.slots()[i].player_id == displaced) {
            refilled = true;
            EXPECT_EQ(checked.slots()[i].position, lost_position);
        }
    EXPECT_TRUE(refilled);
}

TEST(LineupChecks, a_hurt_regular_is_dropped_and_his_position_filled) {
    CHECKED_GAME checked;
    PLAYER* hurt = checked.fixture.database.get_player(checked.slots()[0].player_id);
    hurt->injury_is_injured = 1;
    checked.game->check_computer_lineup(0);
    checked.expect_whole_lineup();
    EXPECT_EQ(checked.slots()[0].player_id, checked.bench->id);
}

TEST(LineupChecks, a_worn_out_regular_is_replaced_and_the_replacement_bats_seventh) {
    CHECKED_GAME checked;
    PLAYER* worn = checked.fixture.database.get_player(checked.slots()[0].player_id);
    const int32_t was_seventh = checked.slots()[6].player_id;
    worn->fatigue_points = 10000;
    checked.game->check_computer_lineup(0);
    checked.expect_whole_lineup();
    EXPECT_EQ(checked.slots()[6].player_id, checked.bench->id);
    EXPECT_EQ(checked.slots()[0].player_id, was_seventh);
}

} // namespace
