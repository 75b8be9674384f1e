// A club's games are credited to the season entries of the staff who worked them and of its
// human manager, whose round career-win totals are achievements at a top club only.
#include <gtest/gtest.h>

#include "coach.h"
#include "current_game_fixture.h"
#include "human_manager.h"

namespace {

struct StaffRecords : ::testing::Test {
    zb_test::CURRENT_GAME game;
    TEAM team;
    LEAGUE* league = nullptr;
    COACH* manager = nullptr;
    COACH* owner = nullptr;
    void SetUp() override {
        league = &game.add_league(1);
        league->season_year = 2015;
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
        manager = add_coach(STAFF_ROLE_MANAGER);
        owner = add_coach(STAFF_ROLE_TEAM_OWNER);
        team.manager = manager->id;
        team.owner = owner->id;
    }
    COACH* add_coach(int32_t role) {
        auto* coach = new COACH;
        coach->occupation = uint8_t(role);
        game.database.add_coach(coach);
        return coach;
    }
    HUMAN_MANAGER& add_human(int32_t earlier_wins) {
        auto* human = new HUMAN_MANAGER;
        game.database.add_human_manager(human);
        auto past = std::make_unique<TEAM_HISTORY>(1);
        past->year = 2010;
        past->standing.w = int16_t(earlier_wins);
        human->career.push_back(std::move(past));
        team.human_team = 1;
        team.human_id = human->id;
        return *human;
    }
};

} // namespace

TEST_F(StaffRecords, a_game_counts_in_the_working_staffs_season_entry_and_not_the_owners) {
    team.record.pos = 3;
    manager->contract_salary = 500000;
    team.record_staff_game_result(true);
    team.record_staff_game_result(false);
    team.record_staff_game_result(false);
    const TEAM_HISTORY* entry = manager->get_or_add_career_entry(1, 2015, false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->standing.g, 3);
    EXPECT_EQ(entry->standing.w, 1);
    EXPECT_EQ(entry->standing.l, 2);
    EXPECT_DOUBLE_EQ(entry->standing.pct, 1.0 / 3);
    EXPECT_EQ(entry->standing.pos, 3);
    EXPECT_EQ(entry->manager_value, 500000);
    EXPECT_TRUE(owner->career.empty());
}

TEST_F(StaffRecords, career_win_achievements_come_on_the_exact_win_and_never_at_an_affiliate) {
    struct CASE {
        int32_t earlier_wins;
        bool won, affiliate;
        int32_t achievement; // 0 none
    };
    const CASE cases[] = {
        {499, true, false, 58},  {500, true, false, 0},   {499, false, false, 0},
        {1499, true, false, 59}, {2999, true, false, 60}, {499, true, true, 0},
    };
    for (const CASE& c : cases) {
        HUMAN_MANAGER& human = add_human(c.earlier_wins);
        team.parent_team_id = c.affiliate ? 9 : 0;
        team.record_staff_game_result(c.won);
        const int32_t got = human.achievements.empty() ? 0 : human.achievements[0]->achievement_id;
        EXPECT_EQ(got, c.achievement) << c.earlier_wins << (c.won ? " win" : " loss") << c.affiliate;
        EXPECT_EQ(human.career.back()->standing.g, 1) << "the season entry counts the game";
    }
}

TEST_F(StaffRecords, the_season_line_fills_the_staff_entries_and_without_one_the_current_place) {
    team.record.pos = 2;
    team.record.gb = 4.5;
    team.update_staff_team_history(nullptr);
    const TEAM_HISTORY* entry = manager->get_or_add_career_entry(1, 2015, false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->standing.pos, 2);
    EXPECT_DOUBLE_EQ(entry->standing.gb, 4.5);

    TEAM_HISTORY line(1);
    line.made_playoffs = 1;
    line.won_playoffs = 1;
    line.standing.pos = 1;
    line.finances.cash = 77;
    league->rules_financials = 0;
    team.update_staff_team_history(&line);
    EXPECT_EQ(entry->made_playoffs, 1);
    EXPECT_EQ(entry->won_playoffs, 1);
    EXPECT_EQ(entry->standing.pos, 1);
    EXPECT_EQ(entry->finances.cash, 0) << "finances only where the league keeps them";
    EXPECT_EQ(entry->manager_role, STAFF_ROLE_MANAGER);
}
