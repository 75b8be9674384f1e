// An owner's mood: the season against the last two, his patience and priority, a title, his
// money and his goals.
#include <gtest/gtest.h>

#include "coach.h"
#include "current_game_fixture.h"

namespace {

// Opening day of a club without history in a league (id 1), so its season score is 50 and the
// mood starts from round(0.9 x round(0.75 x 100 + 0.25 x 50) + 10) = 89.
struct OWNER_GAME {
    zb_test::CURRENT_GAME game;
    TEAM team;
    LEAGUE* league = nullptr;
    COACH owner;
    OWNER_GAME() {
        league = &game.add_league(1);
        league->rules_financials = 0;
        game.world().settings.owner_goals = 0;
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
        owner.team_id = 1;
        owner.owner_patience = 5;
        owner.owner_priority = 3;
        owner.owner_involvement = 1;
    }
};

} // namespace

TEST(CoachOwnerMood, patience_priority_title_and_goals_move_the_mood) {
    OWNER_GAME world;
    EXPECT_EQ(world.owner.compute_owner_mood(), 89);

    world.owner.owner_patience = 2; // 0.85 x 89 = 76, less 10 and 10 for priority 5
    world.owner.owner_priority = 5;
    EXPECT_EQ(world.owner.compute_owner_mood(), 56);
    world.owner.owner_patience = 5;
    world.owner.owner_priority = 3;

    world.league->winner = 1; // a title adds priority x 10, held to 100
    EXPECT_EQ(world.owner.compute_owner_mood(), 100);
    world.league->winner = 0;

    world.league->rules_financials = 1; // no budget: the money share is left out, not divided by 0
    EXPECT_EQ(world.owner.compute_owner_mood(), 89);

    world.game.world().settings.owner_goals = 1;
    world.owner.owner_goal_mood = 75;
    EXPECT_EQ(world.owner.compute_owner_mood(), 82) << "round(0.5 x 75 + 0.5 x 89)";
    world.owner.owner_involvement = 3;
    EXPECT_EQ(world.owner.compute_owner_mood(), 80) << "round(0.33 x 89 + 0.67 x 75)";

    world.owner.team_id = 0;
    EXPECT_EQ(world.owner.compute_owner_mood(), 0) << "an owner without a team";
}
