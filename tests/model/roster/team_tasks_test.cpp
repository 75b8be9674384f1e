#include <gtest/gtest.h>

#include "coach.h"
#include "human_manager.h"
#include "roster_fixture.h"
#include "team_tasks.h"

using roster_test::ORGANISATION;

namespace {

struct TeamTasks : ORGANISATION {
    HUMAN_MANAGER* human = nullptr;
    void SetUp() override {
        ORGANISATION::SetUp();
        human = new HUMAN_MANAGER;
        game.database.human_managers.add(human);
        human->id = 1;
        human->team_id = 1;
        human->job_role = 2;
    }
    void run_by_human() {
        top.human_team = 1;
        top.human_id = 1;
    }
    // The handler byte of a task: 0 the human does it, 1 he hands it over.
    void hand_over(int32_t task, uint8_t value) { human->team_control[task < 10 ? task : task - 1] = value; }
};

} // namespace

TEST_F(TeamTasks, decision_table) {
    struct ROW {
        const char* situation;
        TEAM* team;
        int32_t task;
        bool human_runs_top;
        uint8_t handler;
        uint8_t away;
        bool expected;
    };
    const ROW rows[] = {
        {"a computer club does everything", &top, 3, false, 0, 0, true},
        {"even the task without a label", &top, 10, false, 0, 0, true},
        {"a human does what he keeps", &top, 3, true, 0, 0, false},
        {"and not what he hands over", &top, 3, true, 1, 0, true},
        {"task 10 is never the computer's for him", &top, 10, true, 1, 0, false},
        {"away: the computer does all but trades", &top, 3, true, 0, 1, true},
        {"away: no trades", &top, 4, true, 1, 1, false},
        {"the affiliate's line-ups follow the parent's task 5", &aaa, 1, true, 0, 0, false},
        {"the affiliate's moves follow the parent's task 6", &aaa, 0, true, 1, 0, true},
        {"the affiliate signs nothing while the parent keeps task 2", &aaa, 3, true, 0, 0, false},
        {"an affiliate of a computer club", &aaa, 3, false, 0, 0, true},
    };
    for (const ROW& row : rows) {
        top.human_team = row.human_runs_top;
        top.human_id = row.human_runs_top ? 1 : 0;
        for (int32_t task = 0; task <= 13; ++task)
            if (task != 10) hand_over(task, row.handler);
        human->away = row.away;
        EXPECT_EQ(row.team->is_task_computer_controlled(row.task, false), row.expected) << row.situation;
    }
}

TEST_F(TeamTasks, preventing_moves_stops_all_but_a_run_the_user_asks_for) {
    top.prevent_any_moves = 1;
    EXPECT_FALSE(top.is_task_computer_controlled(TEAM_TASK_LINEUPS, false));
    EXPECT_FALSE(aaa.is_task_computer_controlled(TEAM_TASK_LINEUPS, false))
        << "the affiliate asks its parent";
    USER_REQUESTED_RUN asked;
    EXPECT_TRUE(top.is_task_computer_controlled(TEAM_TASK_LINEUPS, false));
}

TEST_F(TeamTasks, a_general_managers_field_manager_may_keep_the_lineups) {
    run_by_human();
    human->job_role = 1;
    hand_over(TEAM_TASK_LINEUPS, 0);
    auto* coach = new COACH;
    coach->id = 1;
    game.database.coaches.add(coach);
    top.manager = 1;
    coach->reputation = 0; // k0 = 2 against 5: he never takes over
    EXPECT_FALSE(top.is_task_computer_controlled(TEAM_TASK_LINEUPS, false));
    coach->reputation = 200; // k0 = 11: he keeps them
    EXPECT_TRUE(top.is_task_computer_controlled(TEAM_TASK_LINEUPS, false));
    EXPECT_TRUE(top.is_task_computer_controlled(TEAM_TASK_PITCHING_STAFF, false));
    EXPECT_FALSE(top.is_task_computer_controlled(TEAM_TASK_TRANSACTIONS, false));
    EXPECT_TRUE(top.is_managed_by_human());
    EXPECT_FALSE(top.human_has_manager_duties());
    EXPECT_FALSE(aaa.is_managed_by_human());
}
