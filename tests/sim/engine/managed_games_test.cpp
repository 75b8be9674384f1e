// Whole games with the computer manager at work on both sides, with and without the designated
// hitter: after every step each batting order has nine players, none of them twice, each side
// has a pitcher, and no fault is reported; pitching changes and bench moves do happen.
#include <gtest/gtest.h>

#include <set>

#include "engine_reports.h"
#include "manager_fixture.h"
#include "pitching_stats.h"

namespace {

using zb_test::MANAGER_FIXTURE;

// The first broken rule of a side's line-up, or empty.
std::string lineup_fault(MANAGER_FIXTURE& fixture, int32_t side) {
    const TEAM_GAME_STATE& lineup = fixture.harness->team(side).game;
    std::set<int32_t> ids;
    for (int32_t s = 0; s < 9; ++s) {
        const int32_t id = lineup.game_lineup[s].player_id;
        if (id <= 0) return "empty slot " + std::to_string(s);
        if (!ids.insert(id).second) return "player twice in the order at slot " + std::to_string(s);
    }
    if (!lineup.game_fielders[1]) return "no pitcher";
    for (int32_t position = 2; position <= 9; ++position)
        if (!lineup.game_fielders[position]) return "nobody at position " + std::to_string(position);
    return "";
}

TEST(ManagedGames, orders_stay_whole_and_the_managers_make_their_moves) {
    const int64_t before = engine_fault_count();
    int32_t pitchers = 0, team_games = 0, substitutions = 0;
    for (int32_t i = 0; i < 24; ++i) {
        MANAGER_FIXTURE fixture(uint32_t(7 + i));
        fixture.options.uses_dh = i % 2;
        fixture.scheduled.game_id = 1 + i;
        for (int32_t side = 0; side < 2; ++side) {
            fixture.add_player(side, 1, 8, 0);
            fixture.add_player(side, 1, 6, 1);
            fixture.add_player(side, 1, 5, 1);
            fixture.add_player(side, 1, 4, 1);
            for (int32_t position : {2, 4, 6, 8})
                fixture.add_player(side, position).values.offensive_value_vsr = int16_t(80 + 10 * position);
        }
        GAME& game = fixture.start_game();
        int32_t steps = 0;
        while (!game.game_over && steps < 5000) {
            game.step(0);
            ++steps;
            for (int32_t side = 0; side < 2; ++side)
                ASSERT_EQ(lineup_fault(fixture, side), "")
                    << "game " << i << " step " << steps << " side " << side;
        }
        ASSERT_TRUE(game.game_over) << i << " steps " << steps << " inning " << game.get_inning();
        for (int32_t side = 0; side < 2; ++side) {
            pitchers += game.pitchers_used(side);
            substitutions += game.substitution_count[side];
            ++team_games;
        }
        game.finish();
    }
    EXPECT_EQ(engine_fault_count(), before);
    EXPECT_GT(double(pitchers) / team_games, 1.5);
    EXPECT_GT(substitutions, 0);
}

} // namespace
