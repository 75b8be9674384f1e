#include <gtest/gtest.h>

#include <string>

#include "roster_fixture.h"

using roster_test::ORGANISATION;

namespace {

using RosterChecks = ORGANISATION;

} // namespace

// Each row sets up the top club and its league, then names the first broken rule's text (empty
// when the roster is legal).
TEST_F(RosterChecks, first_broken_rule_and_its_numbers) {
    struct ROW {
        const char* situation;
        int32_t state;
        int32_t active;
        int32_t secondary;
        bool expanded;
        int16_t foreigner_limit;
        int32_t foreigners;
        const char* message;
    };
    const ROW rows[] = {
        {"spring training is never checked", LEAGUE_STATE_SPRING_TRAINING, 3, 0, false, 0, 0, ""},
        {"the offseason is never checked", LEAGUE_STATE_OFFSEASON, 60, 60, false, 0, 0, ""},
        {"nine active", LEAGUE_STATE_REGULAR_SEASON, 9, 0, false, 0, 0, "Too few players on active roster."},
        {"short of the limit", LEAGUE_STATE_REGULAR_SEASON, 24, 0, false, 0, 0,
         "Active roster is not complete (24/25)."},
        {"over the limit", LEAGUE_STATE_REGULAR_SEASON, 26, 0, false, 0, 0,
         "Too many players on active roster (26/25)."},
        {"expanded: 27 pass", LEAGUE_STATE_REGULAR_SEASON, 27, 0, true, 0, 0, ""},
        {"expanded: 24 pass too", LEAGUE_STATE_REGULAR_SEASON, 24, 0, true, 0, 0, ""},
        {"no foreigner allowed", LEAGUE_STATE_REGULAR_SEASON, 25, 0, false, -1, 1,
         "Too many foreigners on active roster (1)."},
        {"a limit of 0 never triggers", LEAGUE_STATE_REGULAR_SEASON, 25, 0, false, 0, 5, ""},
        {"two of at most one", LEAGUE_STATE_REGULAR_SEASON, 25, 0, false, 1, 2,
         "Too many foreigners on active roster (2)."},
        {"41 on the 40-man", LEAGUE_STATE_REGULAR_SEASON, 25, 41, false, 0, 0,
         "Too many players on 40-man roster (41/40)."},
    };
    major->nation_id = 1;
    major->foreigner_limit_by_team_nation = 0; // foreign to the league's nation
    for (const ROW& row : rows) {
        TEAM team{"Check", "CHK", "Club"};
        team.team_id = 1;
        team.league_id = 1;
        major->league_state = row.state;
        major->rosters_expanded = row.expanded;
        major->rules_foreigner_limit = row.foreigner_limit;
        for (int32_t i = 0; i < row.active; ++i) {
            PLAYER& player = i < int32_t(players.size()) ? players[size_t(i)] : make_player(3);
            player.nation_id = i < row.foreigners ? 2 : 1;
            team.roster[i] = team.active_roster[i] = player.id;
        }
        for (int32_t i = 0; i < row.secondary; ++i)
            team.secondary_roster[i] = 500 + i;
        QELM_STRING message;
        message.assign("");
        team.check_roster(message);
        EXPECT_EQ(std::string(message.c_str()), row.message) << row.situation;
    }
}

TEST_F(RosterChecks, a_minor_league_may_allow_incomplete_rosters) {
    major->allow_ghost_players = 1;
    for (int32_t i = 0; i < 9; ++i)
        on_team(aaa, 3, true);
    QELM_STRING message;
    EXPECT_TRUE(aaa.check_roster(message));
    EXPECT_STREQ(message.c_str(), "Active roster is not complete (9/25).");
    // The 40-man rule is never checked for a minor league.
    for (int32_t i = 0; i < 50; ++i)
        aaa.secondary_roster[i] = 900 + i;
    for (int32_t i = 0; i < 16; ++i)
        on_team(aaa, 3, true);
    message.assign("");
    EXPECT_FALSE(aaa.check_roster(message));
    EXPECT_STREQ(message.c_str(), "");
}

TEST_F(RosterChecks, narrower_questions_use_the_limit_in_force) {
    for (int32_t i = 0; i < 26; ++i)
        on_team(top, 3, true);
    EXPECT_TRUE(top.is_active_roster_over_limit());
    major->rosters_expanded = 1;
    EXPECT_FALSE(top.is_active_roster_over_limit());
    major->league_state = LEAGUE_STATE_SPRING_TRAINING;
    major->spring_training_roster_size = 20;
    EXPECT_TRUE(top.is_active_roster_over_limit());
    for (int32_t i = 0; i < 40; ++i)
        top.secondary_roster[i] = 700 + i;
    EXPECT_TRUE(top.is_secondary_roster_full());
    top.secondary_roster[0] = 0;
    EXPECT_FALSE(top.is_secondary_roster_full());
}
