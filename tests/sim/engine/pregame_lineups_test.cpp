// Before the first pitch: whose turn it is to start, which stored or seven-day line-up a side
// takes, and which hole of a line-up is filled first.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using zb_test::ENGINE_FIXTURE;

// A game built and its rosters made, before any starter or line-up is chosen.
GAME& prepared_game(ENGINE_FIXTURE& fixture) {
    fixture.game = std::make_unique<GAME>(fixture.scheduled, fixture.options);
    fixture.game->prepare_players();
    return *fixture.game;
}

TEST(PregameLineups, the_rotation_slot_is_reset_to_the_first_when_out_of_range) {
    for (uint8_t slot : {uint8_t(0), uint8_t(7)}) {
        ENGINE_FIXTURE fixture;
        GAME& game = prepared_game(fixture);
        TEAM& team = fixture.harness->team(0);
        team.next_starter = slot;
        game.pick_starting_pitcher(0);
        EXPECT_EQ(team.next_starter, 1);
        ASSERT_NE(team.game.game_fielders[1], nullptr);
        EXPECT_EQ(team.game.game_fielders[1]->id, team.rotation[0]);
    }
}

TEST(PregameLineups, an_unavailable_seven_day_starter_leaves_no_starter_until_confirmed) {
    ENGINE_FIXTURE fixture;
    GAME& game = prepared_game(fixture);
    TEAM& team = fixture.harness->team(0);
    team.daily_lineup_options[0] = 1;
    PLAYER* injured = fixture.database.get_player(team.rotation[0]);
    injured->injury_is_injured = 1;
    for (int32_t& starter : team.daily_starters)
        starter = injured->id;
    game.pick_starting_pitcher(0);
    EXPECT_EQ(team.game.game_fielders[1], nullptr);
    game.confirm_starting_pitcher(0);
    ASSERT_NE(team.game.game_fielders[1], nullptr);
    EXPECT_NE(team.game.game_fielders[1], injured);
}

TEST(PregameLineups, a_left_or_switch_throwing_starter_brings_out_the_left_hander_lineup) {
    for (uint8_t throws : {uint8_t(1), uint8_t(2), uint8_t(3)}) {
        ENGINE_FIXTURE fixture;
        fixture.options.uses_dh = 0;
        GAME& game = prepared_game(fixture);
        TEAM& team = fixture.harness->team(0);
        // The left-hander line-up bats the first two the other way round.
        std::swap(team.lineups[1][0], team.lineups[1][1]);
        game.pick_starting_pitcher(1);
        team.game.game_fielders[1] = nullptr;
        fixture.harness->team(1).game.game_fielders[1]->throws = throws;
        game.set_up_lineup(0);
        const int32_t expected = throws == 1 ? team.lineups[0][0].player_id : team.lineups[1][0].player_id;
        EXPECT_EQ(team.game.game_lineup[0].player_id, expected) << int(throws);
        // Without the designated hitter his slot is the pitcher's.
        EXPECT_EQ(game.pitcher_slot[0], 8) << int(throws);
        EXPECT_EQ(game.lineup_context(0), throws == 2 ? 1 : 0) << int(throws);
    }
}

TEST(PregameLineups, a_seven_day_lineup_is_used_only_when_it_fits_the_game) {
    struct CASE {
        const char* name;
        int32_t empty_slots;
        bool with_dh_slot, game_has_dh, used;
    } cases[] = {
        {"three empty slots", 3, true, true, true},
        {"four empty slots", 4, true, true, false},
        {"a designated hitter in a game without one", 0, true, false, false},
        {"a designated hitter in a game with one", 0, true, true, true},
    };
    for (const CASE& c : cases) {
        ENGINE_FIXTURE fixture;
        fixture.options.uses_dh = c.game_has_dh;
        GAME& game = prepared_game(fixture);
        TEAM& team = fixture.harness->team(0);
        team.daily_lineup_options[0] = 1;
        for (auto& day : team.daily_lineups)
            for (int32_t slot = 0; slot < 9; ++slot) {
                day[slot] = team.lineups[2][slot];
                if (!c.with_dh_slot && day[slot].position == 10) day[slot] = LINEUP_SLOT();
                if (slot < c.empty_slots) day[slot] = LINEUP_SLOT();
            }
        EXPECT_EQ(game.apply_weekday_lineup(0), c.used) << c.name;
        EXPECT_EQ(game.weekday_lineup_used[0], c.used) << c.name;
    }
}

TEST(PregameLineups, holes_are_filled_up_the_middle_first) {
    ENGINE_FIXTURE fixture;
    GAME& game = prepared_game(fixture);
    TEAM& team = fixture.harness->team(0);
    const int32_t expected_order[] = {6, 2, 8, 4, 5, 9, 7, 3, 10, 0};
    for (TEAM_GAME_LINEUP_SLOT& slot : team.game.game_lineup)
        slot = TEAM_GAME_LINEUP_SLOT();
    int32_t slot = 0;
    for (int32_t expected : expected_order) {
        const int32_t position = game.first_uncovered_position(0);
        EXPECT_EQ(position, expected);
        if (position == 0) break;
        team.game.game_lineup[slot].player_id = slot + 1;
        team.game.game_lineup[slot].position = uint8_t(position);
        ++slot;
    }
}

} // namespace
