// Which staff a club may hire by role: scouts never through a role, affiliates only the field
// staff, the owner any top club, nothing of the coaches without the coaching option.
#include <gtest/gtest.h>

#include "coach.h"
#include "current_game_fixture.h"
#include "team_staff_roles.h"

namespace {

struct StaffRoles : ::testing::Test {
    zb_test::CURRENT_GAME game;
    TEAM top, affiliate;
    void SetUp() override {
        top.team_id = 1;
        affiliate.team_id = 2;
        affiliate.parent_team_id = 1;
        game.lend_team(top);
        game.lend_team(affiliate);
    }
};

} // namespace

TEST_F(StaffRoles, the_roles_a_club_may_fill) {
    // Roles 1..13 in order: G M B P H S s s s s s T O.
    struct CASE {
        const char* name;
        const char* top;
        const char* affiliate;
        bool coaches, scouts;
    };
    const CASE cases[] = {
        {"all options on", "YYYYYYNNNNNYY", "NYNYYNNNNNNNN", true, true},
        {"no coaching system", "NNNNNYNNNNNNY", "NNNNNNNNNNNNN", false, true},
        {"no scouts", "YYYYYNNNNNNYY", "NYNYYNNNNNNNN", true, false},
    };
    for (const CASE& c : cases) {
        game.world().settings.use_coaches = c.coaches;
        game.world().use_scouts = c.scouts;
        for (int32_t role = 1; role <= 13; ++role) {
            EXPECT_EQ(team_may_hire_role(top, role), c.top[role - 1] == 'Y')
                << c.name << ", top club, role " << role;
            EXPECT_EQ(team_may_hire_role(affiliate, role), c.affiliate[role - 1] == 'Y')
                << c.name << ", affiliate, role " << role;
        }
        EXPECT_FALSE(team_may_hire_role(top, 0));
        EXPECT_FALSE(team_may_hire_role(top, 14));
    }
    game.world().settings.use_coaches = 1;
    top.level = 10; // a college
    for (int32_t role = 1; role <= 13; ++role)
        EXPECT_EQ(team_may_hire_role(top, role), role == STAFF_ROLE_MANAGER) << "college, role " << role;
}

TEST_F(StaffRoles, slots_lookups_and_titles) {
    top.scouts[0] = 40;
    top.manager = 41;
    top.bench_coach = 41; // the same coach in two slots: the first role asked wins
    top.owner = 42;
    EXPECT_EQ(team_get_staff_id(top, STAFF_ROLE_FIRST_SCOUT), 0) << "scout slots are not looked up by role";
    EXPECT_EQ(team_get_staff_id(top, STAFF_ROLE_MANAGER), 41);
    EXPECT_EQ(team_get_staff_role(top, 41), STAFF_ROLE_MANAGER);
    EXPECT_EQ(team_get_staff_role(top, 42), STAFF_ROLE_TEAM_OWNER);
    EXPECT_EQ(team_get_staff_role(top, 40), 0);
    EXPECT_STREQ(team_get_job_title(top, 6), "Scouting Director");
    EXPECT_STREQ(team_get_job_title(top, 9), "Scout");
    EXPECT_STREQ(team_get_job_title(top, 14), "-");
    EXPECT_FALSE(team_needs_staff(top, STAFF_ROLE_MANAGER, false)) << "filled";
    EXPECT_TRUE(team_needs_staff(top, STAFF_ROLE_GENERAL_MANAGER, false));
    EXPECT_FALSE(team_needs_staff(affiliate, STAFF_ROLE_GENERAL_MANAGER, false));
    EXPECT_FALSE(team_needs_staff(top, STAFF_ROLE_TEAM_OWNER, false)) << "owners are not hired as staff";
}

TEST_F(StaffRoles, a_job_offered_today_counts_as_filled_when_asked) {
    auto* coach = new COACH;
    game.database.add_coach(coach);
    auto offer = std::make_unique<COACH_CONTRACT>();
    offer->team_id = 1;
    offer->job_team_id = 1;
    offer->role = STAFF_ROLE_PITCHING_COACH;
    offer->offer_date = game.world().current_date;
    coach->contract_offers.push_back(std::move(offer));
    EXPECT_TRUE(team_needs_staff(top, STAFF_ROLE_PITCHING_COACH, false));
    EXPECT_FALSE(team_needs_staff(top, STAFF_ROLE_PITCHING_COACH, true));
    coach->contract_offers[0]->answered = 1;
    EXPECT_TRUE(team_needs_staff(top, STAFF_ROLE_PITCHING_COACH, true));
}
