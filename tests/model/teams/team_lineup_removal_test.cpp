#include <gtest/gtest.h>

#include "team.h"

namespace {

// Player 7 everywhere a game names players; player 8 beside him in each place.
void fill(TEAM& team) {
    for (int32_t type = 0; type < 4; ++type) {
        team.lineups[type][0] = {7, 6};
        team.lineups[type][1] = {8, 4};
        team.depth_charts[type][6].starter = 7;
        team.depth_charts[type][4].starter = 8;
        team.depth_charts[type][5].subs[2] = {7, 3, 1};
        team.depth_charts[type][5].subs[0] = {8, 2, 1};
    }
    team.daily_lineups[3][8] = {7, 10};
    team.rotation[2] = 7;
    team.rotation[3] = 8;
    team.bullpen_3[1] = 7;
    team.bullpen_5 = 7;
    team.daily_starters[6] = 7;
    team.pitcher_pairs[1] = {7, 40};
    team.playoff_roster[150] = 7;
    team.playoff_roster[151] = 8;
    team.active_roster[0] = 7;
}

} // namespace

TEST(TeamLineupRemoval, a_removed_player_leaves_every_line_up_chart_and_staff_slot) {
    TEAM team;
    fill(team);
    team.remove_from_lineups(7);
    for (int32_t type = 0; type < 4; ++type) {
        EXPECT_EQ(team.lineups[type][0].player_id, 0);
        EXPECT_EQ(team.lineups[type][0].position, 0) << "the entry's position goes with him";
        EXPECT_EQ(team.lineups[type][1].player_id, 8);
        EXPECT_EQ(team.depth_charts[type][6].starter, 0);
        EXPECT_EQ(team.depth_charts[type][4].starter, 8);
        EXPECT_EQ(team.depth_charts[type][5].subs[2].player_id, 0);
        EXPECT_EQ(team.depth_charts[type][5].subs[2].value_a, 0) << "a cleared backup's settings are zeroed";
        EXPECT_EQ(team.depth_charts[type][5].subs[0].player_id, 8);
        EXPECT_EQ(team.depth_charts[type][5].subs[0].value_a, 2);
    }
    EXPECT_EQ(team.daily_lineups[3][8].player_id, 0);
    EXPECT_EQ(team.rotation[2], 0);
    EXPECT_EQ(team.rotation[3], 8);
    EXPECT_EQ(team.bullpen_3[1], 0);
    EXPECT_EQ(team.bullpen_5, 0);
    EXPECT_EQ(team.daily_starters[6], 0);
    EXPECT_EQ(team.pitcher_pairs[1].player_id, 0);
    EXPECT_EQ(team.playoff_roster[150], 0);
    EXPECT_EQ(team.playoff_roster[151], 8);
    EXPECT_EQ(team.active_roster[0], 7) << "the roster lists are not the line-ups' business";
}

TEST(TeamLineupRemoval, each_kind_of_place_alone_and_out_of_range_types) {
    TEAM team;
    fill(team);
    team.remove_from_depth_chart(2, 7);
    EXPECT_EQ(team.depth_charts[2][6].starter, 0);
    EXPECT_EQ(team.depth_charts[1][6].starter, 7);
    EXPECT_EQ(team.lineups[2][0].player_id, 7);
    team.remove_from_batting_order(1, 7);
    EXPECT_EQ(team.lineups[1][0].player_id, 0);
    EXPECT_EQ(team.lineups[0][0].player_id, 7);
    team.remove_from_depth_chart(4, 7);
    team.remove_from_batting_order(-1, 7);
    team.remove_from_pitching_staff(7);
    EXPECT_EQ(team.rotation[2], 0);
    EXPECT_EQ(team.lineups[3][0].player_id, 7);
}
