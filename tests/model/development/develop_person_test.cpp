// A player's development context: the coaching his team gives him (fixed when the coaching
// system is off or a human runs the field, doubled at school, scaled by the organisation's
// budget), and the ages and classes his personality and lasting random numbers give him.
#include <gtest/gtest.h>

#include <memory>

#include "coach.h"
#include "current_game_fixture.h"
#include "develop_person.h"
#include "human_manager.h"
#include "league.h"
#include "player.h"
#include "team.h"

namespace {

class DevelopPerson : public ::testing::Test {
protected:
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 5, 2015)};
    LEAGUE* league = nullptr;
    TEAM* club = nullptr;

    void SetUp() override {
        league = &game.add_league(1);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        club = add_team(0);
    }
    TEAM* add_team(int32_t parent) {
        auto* team = new TEAM;
        game.database.teams.add(team);
        team->team_id = game.database.teams.get_length();
        team->league_id = league->league_id;
        team->parent_team_id = parent;
        return team;
    }
    COACH* add_coach(int16_t handle, int16_t teach) {
        auto* coach = new COACH;
        coach->handle_rookies = coach->handle_players = coach->handle_veterans = handle;
        coach->teach_hitting = coach->teach_pitching = coach->teach_fielding = coach->teach_running = teach;
        coach->personality = 2;
        game.database.add_coach(coach);
        return coach;
    }
    std::unique_ptr<PLAYER> player_of(TEAM* team, uint8_t position = 3) {
        auto p = std::make_unique<PLAYER>();
        p->team_id = team ? team->team_id : 0;
        p->position = position;
        p->age = 25;
        return p;
    }
};

} // namespace

TEST_F(DevelopPerson, coaching_comes_from_the_staff_or_is_fixed) {
    club->manager = add_coach(100, 60)->id;
    club->bench_coach = add_coach(80, 40)->id;
    club->hitting_coach = add_coach(40, 150)->id;
    COACH* doctor = add_coach(0, 0);
    doctor->doctor_value = 90;
    club->doctor = doctor->id;
    auto hitter = player_of(club);
    DEVELOP_PERSON staffed(*hitter);
    // manager 100 + 60/2; bench 80/4; hitting coach 40/4 + 2 x 150
    EXPECT_EQ(staffed.coaching_score, 130 + 20 + 310);
    EXPECT_EQ(staffed.fielding_teaching, 30 + 40);
    EXPECT_EQ(staffed.trainer_rating, 90);
    EXPECT_EQ(staffed.in_season, 1);

    game.world().settings.use_coaches = 0;
    DEVELOP_PERSON fixed(*hitter);
    EXPECT_EQ(fixed.coaching_score, 500);
    EXPECT_EQ(fixed.fielding_teaching, 120);
    EXPECT_EQ(fixed.trainer_rating, 150);
    game.world().settings.use_coaches = 1;

    club->level = 10;
    DEVELOP_PERSON school(*hitter);
    EXPECT_EQ(school.coaching_score, 2 * 130) << "a school team: the manager's part doubled, nobody else";
    EXPECT_EQ(school.trainer_rating, 150);
}

TEST_F(DevelopPerson, a_free_agent_without_a_draft_league_gets_no_coaching) {
    auto loose = player_of(nullptr);
    DEVELOP_PERSON context(*loose);
    EXPECT_EQ(context.player, loose.get());
    EXPECT_EQ(context.coaching_score, 0);
    EXPECT_EQ(context.trainer_rating, 0);
    EXPECT_EQ(context.in_season, 0);

    loose->draft_league_id = league->league_id;
    loose->draft_eligible = 1;
    DEVELOP_PERSON prospect(*loose);
    EXPECT_EQ(prospect.league, league);
    EXPECT_EQ(prospect.in_season, 1);
    EXPECT_EQ(prospect.restricted, 1);
}

TEST_F(DevelopPerson, the_organisations_budget_scales_the_coaching) {
    TEAM* farm = add_team(club->team_id);
    farm->manager = add_coach(100, 0)->id;
    league->player_development_budget_baseline = 1000;
    struct CASE {
        int32_t budget, score;
    };
    const CASE cases[] = {{2000, 100 + 100}, {10000, 100 + 300}, {500, 50}, {1000, 100}};
    for (const CASE& c : cases) {
        club->finances.development_budget = c.budget;
        auto p = player_of(farm);
        DEVELOP_PERSON context(*p);
        EXPECT_EQ(context.coaching_score, c.score) << c.budget;
    }
}

TEST_F(DevelopPerson, ages_and_classes_follow_the_rules_tables) {
    auto p = player_of(nullptr);
    p->personality_work_ethic = 100;
    p->personality_intelligence = 100;
    DEVELOP_PERSON context(*p);
    context.coaching_score = 500;
    // The growth windows of W = I = 100, S = 500: 21 at 41 and 42, step 9 between windows.
    struct WINDOW {
        int32_t r1, r2, age;
    };
    const WINDOW windows[] = {{41, 0, 21},  {42, 0, 21},  {100, 0, 22},  {200, 0, 23},
                              {500, 0, 24}, {130, 0, 25}, {700, 999, 26}};
    for (const WINDOW& w : windows) {
        p->personality_value_1 = w.r1;
        p->personality_value_2 = w.r2;
        EXPECT_EQ(context.compute_growth_end_age(), w.age) << w.r1;
    }

    p->personality_value_2 = 16; // R2 mod 15 = 1: three classes above the cap of 12
    p->personality_work_ethic = 200;
    p->personality_value_1 = 2483; // (R1 + R2) mod 2500 = 2499: the top class before the cap
    EXPECT_EQ(context.compute_growth_class(), 15);

    p->true_pitching_ratings_pitches_talent[PITCH_KNUCKLEBALL] = 120;
    for (int32_t seed : {1, 400, 999}) {
        p->random_seed_1 = seed;
        EXPECT_GE(context.compute_decline_age(), 39) << "a knuckleballer lasts";
    }
    p->true_pitching_ratings_pitches_talent[PITCH_KNUCKLEBALL] = 0;
    p->random_seed_1 = 995;
    p->set_team(0, 0, 0);
    DEVELOP_PERSON old(*p);
    EXPECT_LE(old.decline_age, 43);
    if (old.decline_age > 40) {
        EXPECT_GE(old.decline_class, 4);
    }
}
