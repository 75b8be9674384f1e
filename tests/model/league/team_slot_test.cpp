// The structure comparators of the schedule files: structure first, then name or id, and the id
// last so that two clubs of the same name get the same numbers on every platform.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "current_game_fixture.h"
#include "ptrarray.h"
#include "team_slot.h"

namespace {

TEST(TeamSlots, compare_structure_then_name_or_id_with_the_id_last) {
    zb_test::CURRENT_GAME game;
    std::deque<TEAM> teams;
    for (const char* name : {"bravo", "Alpha", "Bravo", "alpha"}) {
        TEAM& team = teams.emplace_back(name);
        team.team_id = int32_t(teams.size());
        game.lend_team(team);
    }
    struct ROW {
        TEAM_SLOT a, b;
        int32_t by_name, by_id;
    };
    const ROW rows[] = {
        {{0, 1, 1}, {1, 0, 2}, -1, -1}, // sub-league first
        {{0, 1, 2}, {0, 0, 1}, 1, 1},   // then division
        {{0, 0, 1}, {0, 0, 2}, 1, -1},  // "bravo" after "alpha", id 1 before 2
        {{0, 0, 3}, {0, 0, 1}, 1, 1},   // the same name: by id
        {{0, 0, 4}, {0, 0, 2}, 1, 1},   {{0, 0, 2}, {0, 0, 2}, 0, 0},
        {{0, 0, 9}, {0, 0, 2}, -1, 1}, // an id without a club sorts as a blank name
    };
    for (const ROW& row : rows) {
        EXPECT_EQ(compare_team_slots_by_name(&row.a, &row.b, 0), row.by_name)
            << row.a.team_id << " " << row.b.team_id;
        EXPECT_EQ(compare_team_slots_by_name(&row.a, &row.b, 1), -row.by_name);
        EXPECT_EQ(compare_team_slots_by_id(&row.a, &row.b, 0), row.by_id);
        EXPECT_EQ(compare_team_slots_by_id(&row.b, &row.a, 0), -row.by_id);
    }
}

TEST(TeamSlots, origin_shares_order_by_share_then_larger_id_and_reverse_both) {
    const ORIGIN_SHARE big{1, 5.0}, small_high{9, 0.35}, small_low{3, 0.35};
    EXPECT_EQ(compare_origin_shares(&big, &small_high, 0), -1);
    EXPECT_EQ(compare_origin_shares(&small_high, &small_low, 0), -1);
    EXPECT_EQ(compare_origin_shares(&small_high, &small_low, 1), 1);
    EXPECT_EQ(compare_origin_shares(&big, &big, 0), 0);
}

} // namespace
