// A coach's job values, his hold on game strategy against his general manager and an owner's
// hold on the budgets.
#include <gtest/gtest.h>

#include "coach.h"
#include "current_game_fixture.h"
#include "human_manager.h"

TEST(CoachValues, job_values_from_the_ratings_and_reputation) {
    COACH coach;
    coach.teach_fielding = coach.teach_running = coach.teach_hitting = coach.teach_pitching = 150;
    coach.handle_players = 150;
    coach.reputation = 100;
    coach.scout_major = coach.scout_amateur = 100;
    coach.scout_minor = 50;
    coach.scout_international = 10;
    coach.heal_legs = coach.heal_arms = coach.heal_back = coach.heal_other = coach.heal_rest = 90;
    coach.prevent_legs = coach.prevent_arms = coach.prevent_back = coach.prevent_other = 100;
    coach.update_values();
    EXPECT_EQ(coach.manager_value, 160) << "round(750 / 7.5) + 50 + 10";
    EXPECT_EQ(coach.hitting_coach_value, 150);
    EXPECT_EQ(coach.pitching_coach_value, 150);
    EXPECT_EQ(coach.scout_value, 79) << "(600 + 100 + 10) / 9 = 78.9";
    EXPECT_EQ(coach.doctor_value, 94) << "(450 + 400) / 9 = 94.4";

    // Ratings of 200 with reputation 200 give 133 + 100 + 10 = 243; at 250 the value reaches the cap.
    coach.reputation = 200;
    for (const int16_t rating : {int16_t(200), int16_t(250)}) {
        coach.teach_fielding = coach.teach_running = coach.teach_pitching = coach.handle_players = rating;
        coach.teach_hitting = rating;
        coach.update_values();
        EXPECT_EQ(coach.manager_value, rating == 200 ? 243 : 250) << rating;
    }
    coach.teach_hitting = -5;
    coach.update_values();
    EXPECT_EQ(coach.teach_hitting, 0) << "a negative teaching rating is set to 0";
    EXPECT_EQ(coach.hitting_coach_value, 0);
}

TEST(CoachValues, strategy_control_by_personality_reputation_and_seed) {
    zb_test::CURRENT_GAME game;
    COACH coach;
    const struct {
        int16_t personality;
        uint8_t reputation;
        int32_t expected[10]; // by the seed's remainder 0..9
    } rows[] = {
        {4, 100, {0, 0, 0, 0, 0, 0, 1, 1, 2, 2}}, // "Controlling": e = 8, b = 3, a = 1
        {0, 0, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},   // "Personable": e = 0
        {2, 100, {0, 0, 1, 1, 1, 2, 2, 2, 2, 2}}, // "Normal": e = 6, b = 5, a = 2
    };
    for (const auto& row : rows) {
        coach.personality = row.personality;
        coach.reputation = row.reputation;
        for (int32_t r = 0; r < 10; ++r) {
            coach.random_seed_1 = 1000 + r;        // category 0
            coach.personal_seeds[3] = 2000000 + r; // category 5
            EXPECT_EQ(coach.get_strategy_control(0), row.expected[r])
                << row.personality << " remainder " << r;
            EXPECT_EQ(coach.get_strategy_control(5), row.expected[r])
                << row.personality << " remainder " << r;
        }
    }
    EXPECT_EQ(coach.get_strategy_control(16), 2) << "no such category";
    coach.personality = 4;
    coach.reputation = 100;
    coach.personal_seeds[9] = 10;
    coach.random_seed_1 = 1; // category 15 sums both and takes the remainder of 12: 11
    EXPECT_EQ(coach.get_strategy_control(15), 2);
    coach.random_seed_1 = -13; // an old record's negative seed keeps its sign: -3
    EXPECT_EQ(coach.get_strategy_control(15), 0);
}

TEST(CoachValues, an_affiliates_manager_of_the_users_organisation_leaves_strategy_to_the_general_manager) {
    zb_test::CURRENT_GAME game;
    TEAM top, affiliate;
    top.team_id = 1;
    affiliate.team_id = 2;
    affiliate.parent_team_id = 1;
    game.lend_team(top);
    game.lend_team(affiliate);
    HUMAN_MANAGER user;
    user.team_id = 1;
    game.database.current_human_manager = &user;
    COACH coach;
    coach.personality = 4;
    coach.reputation = 200;
    coach.random_seed_1 = 0;
    coach.team_id = 2;
    coach.organization_id = 1;
    EXPECT_EQ(coach.get_strategy_control(0), 2);
    coach.team_id = 1; // at the top team he keeps control
    EXPECT_EQ(coach.get_strategy_control(0), 0);
    game.database.current_human_manager = nullptr;
}

TEST(CoachValues, a_meddling_owner_takes_the_budget_his_seed_names_and_never_online) {
    zb_test::CURRENT_GAME game;
    COACH owner;
    owner.owner_involvement = 3;
    owner.random_seed_1 = 7; // 7 mod 3 = 1
    owner.random_seed_2 = 9;
    EXPECT_TRUE(owner.owner_controls_scouting_budget());
    EXPECT_FALSE(owner.owner_controls_development_budget());
    owner.owner_involvement = 4;
    EXPECT_TRUE(owner.owner_controls_development_budget());
    owner.owner_involvement = 2;
    EXPECT_FALSE(owner.owner_controls_scouting_budget());
    owner.owner_involvement = 4;
    game.world().online_league_mode = 1;
    EXPECT_FALSE(owner.owner_controls_scouting_budget());
}

TEST(CoachValues, list_columns_apply_only_to_the_jobs_they_describe) {
    COACH coach;
    coach.personality = 3;
    coach.hitting_focus = 1;
    coach.pitching_focus = 2;
    coach.training_focus = 3;
    EXPECT_EQ(coach.get_listed_personality(), -1) << "without a management style";
    EXPECT_EQ(coach.get_listed_hitting_focus(), -1);
    coach.management_style = 2;
    coach.position = COACH_TYPE_HITTING_COACH;
    coach.occupation = STAFF_ROLE_PITCHING_COACH;
    EXPECT_EQ(coach.get_listed_personality(), 3);
    EXPECT_EQ(coach.get_listed_hitting_focus(), 1);
    EXPECT_EQ(coach.get_listed_pitching_focus(), 2);
    EXPECT_EQ(coach.get_listed_training_focus(), -1);
    coach.occupation = STAFF_ROLE_TEAM_TRAINER;
    EXPECT_EQ(coach.get_listed_training_focus(), 3);
}

TEST(CoachValues, a_trainers_regenerated_style_moves_prevention_around_healing) {
    zb_test::CURRENT_GAME game;
    for (int32_t round = 0; round < 20; ++round) {
        COACH trainer;
        trainer.position = COACH_TYPE_TEAM_TRAINER;
        trainer.management_style = 3;
        trainer.heal_arms = trainer.heal_legs = trainer.heal_back = trainer.heal_other = 100;
        trainer.teach_fielding = 30;
        trainer.teach_pitching = 60;
        trainer.teach_hitting = 91;
        trainer.regenerate_style();
        EXPECT_EQ(trainer.management_style, 0) << "a trainer has no style";
        EXPECT_EQ(trainer.teach_running, 60);
        ASSERT_GE(trainer.training_focus, 1);
        ASSERT_LE(trainer.training_focus, 3);
        for (int16_t prevent :
             {trainer.prevent_arms, trainer.prevent_legs, trainer.prevent_back, trainer.prevent_other}) {
            // Prevention 101..120 above healing, recovery 80..99 below it, balanced within ten of it.
            static constexpr int32_t low[] = {0, 101, 80, 90}, high[] = {0, 120, 99, 110};
            EXPECT_GE(prevent, low[trainer.training_focus]);
            EXPECT_LE(prevent, high[trainer.training_focus]);
        }
    }
}
