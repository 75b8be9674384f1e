// A human manager's rights: duties follow his role except at an affiliate, where he is the field
// manager only; the commissioner right overrides every team test but the one that ignores it; a
// field manager may keep a general manager out of his line-ups.
#include <gtest/gtest.h>

#include <cstring>

#include "coach.h"
#include "current_game_fixture.h"
#include "human_manager.h"

namespace {

// Team 1 runs affiliate 2; team 3 is another club.
class ManagerRights : public ::testing::Test {
protected:
    zb_test::CURRENT_GAME game;
    HUMAN_MANAGER manager;

    void SetUp() override {
        for (int32_t parent : {0, 1, 0}) {
            auto* team = new TEAM;
            game.database.teams.add(team);
            team->team_id = game.database.teams.get_length();
            team->parent_team_id = parent;
            team->league_id = 10 + team->team_id;
        }
        manager.id = 1;
    }
    TEAM& team(int32_t id) { return *game.database.get_team(id); }
};

} // namespace

TEST_F(ManagerRights, duties_and_role_text_follow_the_role_except_at_an_affiliate) {
    struct CASE {
        uint8_t role;
        int32_t team_id;
        bool manager_duties, gm_duties;
        const char* text;
    };
    const CASE cases[] = {
        {0, 1, true, false, "Manager"},       {1, 1, false, true, "General Manager"},
        {2, 1, true, true, "GM and Manager"}, {2, 2, true, false, "GM and Manager"},
        {1, 2, true, false, "Manager"},       {1, 0, false, true, "General Manager"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << int(c.role) << " at team " << c.team_id);
        manager.job_role = c.role;
        manager.team_id = c.team_id;
        EXPECT_EQ(manager.has_manager_duties(), c.manager_duties);
        EXPECT_EQ(manager.has_gm_duties(), c.gm_duties);
        EXPECT_STREQ(manager.get_role_text(true), c.text);
    }
    manager.job_role = 1;
    manager.team_id = 1;
    EXPECT_STREQ(manager.get_role_text(false), "general manager");
}

TEST_F(ManagerRights, team_permissions_by_team_and_commissioner_right) {
    struct CASE {
        bool commissioner;
        int32_t own_team, for_team;
        bool control, control_ignoring_right, lineups, gm;
    };
    const CASE cases[] = {
        // Unemployed: nothing, whatever the team; a commissioner everything.
        {false, 0, 1, false, false, false, false},
        {false, 0, 0, false, false, false, false},
        {true, 0, 1, true, false, true, true},
        {true, 0, 0, true, false, true, true},
        // His club and its affiliate, but not another club.
        {false, 1, 1, true, true, true, true},
        {false, 1, 2, true, true, true, true},
        {false, 1, 3, false, false, false, false},
        {false, 1, 0, false, false, false, false},
        // Running the affiliate gives no say over its parent, and no general manager's powers.
        {false, 2, 1, false, false, false, false},
        {false, 2, 2, true, true, true, true},
        {true, 2, 1, true, false, true, true},
    };
    manager.job_role = 2;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.commissioner << " at " << c.own_team << " for " << c.for_team);
        manager.set_commissioner(c.commissioner);
        manager.team_id = c.own_team;
        EXPECT_EQ(manager.can_control_team(c.for_team, false), c.control);
        EXPECT_EQ(manager.can_control_team(c.for_team, true), c.control_ignoring_right);
        EXPECT_EQ(manager.may_manage_lineups(c.for_team), c.lineups);
        EXPECT_EQ(manager.may_manage_pitching_staff(c.for_team), c.lineups);
        EXPECT_EQ(manager.can_act_as_gm_for(c.for_team), c.gm);
    }
}

TEST_F(ManagerRights, a_general_manager_at_an_affiliate_cannot_act_as_gm_for_it) {
    manager.job_role = 1;
    manager.team_id = 1;
    EXPECT_TRUE(manager.can_act_as_gm_for(2));
    manager.job_role = 0;
    EXPECT_FALSE(manager.can_act_as_gm_for(2)) << "a manager only runs the affiliate's games";
    EXPECT_TRUE(manager.can_act_as_gm_for(1));
}

TEST_F(ManagerRights, the_field_manager_may_keep_a_general_manager_out_of_the_lineups) {
    struct CASE {
        bool has_coach;
        uint8_t reputation;
        int16_t personality;
        int32_t seed_sum_mod_12; // the coach's lasting draw
        uint8_t handed_over;     // the lineups setting
        bool lineups;
    };
    const CASE cases[] = {
        {false, 0, 2, 0, 0, true},    // no field manager: the general manager sets them
        {false, 0, 2, 0, 2, false},   // handed to the staff
        {true, 200, 4, 10, 0, false}, // a strong, controlling manager: t = 10 >= 10
        {true, 200, 4, 11, 0, true},  // ... but not on every draw
        {true, 200, 2, 7, 0, true},   // a normal one: t = 11 - 5 = 6 < 7
        {true, 200, 2, 6, 0, false},
        {true, 20, 0, 0, 0, true}, // a personable one with little standing never refuses
    };
    manager.job_role = 1;
    manager.team_id = 1;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.has_coach << " " << int(c.reputation) << " " << c.personality
                                        << " " << c.seed_sum_mod_12);
        team(1).manager = 0;
        if (c.has_coach) {
            auto* coach = new COACH;
            coach->team_id = 1;
            coach->organization_id = 1;
            coach->reputation = c.reputation;
            coach->personality = c.personality;
            coach->random_seed_1 = 1200 + c.seed_sum_mod_12 - 7;
            coach->personal_seeds[9] = 7;
            game.database.add_coach(coach);
            team(1).manager = coach->id;
        }
        manager.team_control[CONTROL_LINEUPS] = c.handed_over;
        EXPECT_EQ(manager.may_manage_lineups(1), c.lineups);
        EXPECT_EQ(manager.may_manage_lineups(2), c.handed_over == 0)
            << "the affiliate's manager is not asked";
    }
    manager.job_role = 2;
    EXPECT_TRUE(manager.may_manage_lineups(1)) << "he is the field manager himself";
}

TEST_F(ManagerRights, team_control_defaults_follow_the_duties) {
    using AREAS = uint8_t[TEAM_CONTROL_COUNT];
    // roster, lineups, minor FA, transactions, trades, minor lineups, minor promotions, personnel,
    // pitching, drafting, scouting signings, budgets, minor personnel
    const AREAS gm_only = {0, 2, 0, 0, 0, 2, 0, 0, 2, 0, 0, 0, 0};
    const AREAS manager_only = {1, 0, 1, 1, 1, 2, 1, 1, 0, 1, 1, 1, 1};
    const AREAS both = {};
    struct CASE {
        uint8_t role;
        int32_t team_id;
        const AREAS* expected;
    };
    const CASE cases[] = {
        {1, 1, &gm_only}, {0, 1, &manager_only}, {2, 1, &both}, {2, 2, &manager_only}, {1, 2, &manager_only}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << int(c.role) << " at team " << c.team_id);
        manager.job_role = c.role;
        manager.team_id = c.team_id;
        std::memset(manager.team_control, 7, sizeof manager.team_control);
        manager.reset_team_control();
        for (int32_t i = 0; i < TEAM_CONTROL_COUNT; ++i)
            EXPECT_EQ(manager.team_control[i], (*c.expected)[i]) << "area " << i;
    }
}

TEST_F(ManagerRights, the_commissioner_code_grants_and_withdraws_the_right) {
    HUMAN_MANAGER fresh;
    EXPECT_FALSE(fresh.is_commissioner()) << "a new manager starts without the right";
    for (int32_t i = 0; i < 500; ++i) {
        manager.set_commissioner(true);
        ASSERT_TRUE(manager.is_commissioner());
        manager.set_commissioner(false);
        ASSERT_FALSE(manager.is_commissioner()) << manager.commissioner_code;
    }
}

TEST_F(ManagerRights, withdrawing_the_right_puts_him_back_on_the_team_that_names_him) {
    manager.set_commissioner(true);
    manager.team_id = 2;
    manager.league_id = 12;
    manager.set_commissioner(false);
    EXPECT_EQ(manager.team_id, 2) << "no team names him: nothing changes";

    team(1).human_id = 1;
    team(3).human_id = 1;
    manager.set_commissioner(true);
    manager.set_commissioner(false);
    EXPECT_EQ(manager.team_id, 3) << "the last team in the list wins";
    EXPECT_EQ(manager.league_id, 13);
    EXPECT_FALSE(manager.is_displaced_at(&team(3)));
    team(3).human_id = 2;
    EXPECT_TRUE(manager.is_displaced_at(&team(3)));
    EXPECT_FALSE(manager.is_displaced_at(&team(1))) << "not his team";
    EXPECT_FALSE(manager.is_displaced_at(nullptr));
}
