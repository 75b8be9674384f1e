// A coach's daily routine: the weekday of his weekly block, his quick-scout allowance, the
// scouting assignments of a human's staff and the status line of the one in hand.
#include <gtest/gtest.h>

#include <vector>

#include "coach.h"
#include "current_game_fixture.h"
#include "scouting_report.h"
#include "standin_coach_mail.h"

namespace {

// June 2020 with a league (id 1, abbreviation "ZBL") and a human-run team (id 1).
class DAILY_GAME {
public:
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 6, 2020)};
    TEAM team;
    DAILY_GAME() {
        game.add_league(1).abbr.assign("ZBL");
        team.team_id = 1;
        team.league_id = 1;
        team.human_team = 1;
        game.lend_team(team);
    }
    void settings(bool coaches, bool scouts) {
        game.world().settings.use_coaches = coaches;
        game.world().use_scouts = scouts;
    }
    void next_day() { game.world().current_date.add_days(1); }
};

void add_task(COACH& coach, int32_t type, int32_t data) {
    coach.task_queue.push_back(std::make_unique<COACH_TASK>());
    coach.task_queue.back()->type = type;
    coach.task_queue.back()->data = data;
    coach.task_queue.back()->days_left = 1;
}

} // namespace

TEST(CoachDaily, the_weekly_block_falls_on_the_days_his_seed_names) {
    DAILY_GAME world;
    COACH coach;
    coach.random_seed_1 = 3;
    coach.handle_players = 150;
    const struct {
        bool coaches, scouts;
        std::vector<int32_t> days;
    } rows[] = {{true, false, {5, 12, 19, 26}}, {false, true, {5, 12, 19, 26}}, {false, false, {}}};
    for (const auto& row : rows) {
        world.settings(row.coaches, row.scouts);
        world.game.world().current_date = CALENDAR_DATE(1, 6, 2020);
        std::vector<int32_t> days;
        for (int32_t day = 1; day <= 30; ++day) {
            coach.manager_value = 0;
            coach.daily_update();
            if (coach.manager_value != 0) days.push_back(day); // the job values were recomputed
            world.next_day();
        }
        EXPECT_EQ(days, row.days);
    }
}

TEST(CoachDaily, quick_scout_actions_follow_the_scout_value) {
    DAILY_GAME world;
    world.settings(false, false);
    const struct {
        uint8_t value;
        int16_t quick;
    } rows[] = {{49, 0}, {50, 3}, {75, 4}, {100, 5}, {200, 9}, {250, 11}};
    for (const auto& row : rows) {
        COACH coach;
        coach.scout_value = row.value;
        coach.daily_update();
        EXPECT_EQ(coach.quick_left, row.quick) << int32_t(row.value);
    }
}

TEST(CoachDaily, the_queue_runs_once_or_again_when_repeated) {
    DAILY_GAME world;
    world.settings(false, true);
    for (const bool repeat : {false, true}) {
        COACH coach;
        coach.id = 9;
        coach.set_team(1, 1, 1);
        coach.repeat_task_queue = repeat;
        add_task(coach, TASK_SCOUT_PLAYER, 12);
        add_task(coach, TASK_SCOUT_TEAM, 3);
        std::vector<int32_t> worked; // the subject in hand at the start of each day
        for (int32_t day = 0; day < 4; ++day) {
            coach.daily_update();
            worked.push_back(coach.current_task.busy ? coach.current_task.data : 0);
        }
        // Each assignment takes a day: the first ends on day one and the second begins.
        const std::vector<int32_t> once = {3, 0, 0, 0}, again = {3, 12, 3, 12};
        EXPECT_EQ(worked, repeat ? again : once) << "repeat " << repeat;
    }
}

TEST(CoachDaily, a_finished_player_assignment_takes_its_queued_copies_with_it_and_brings_a_report) {
    DAILY_GAME world;
    world.settings(false, true);
    PLAYER player;
    player.id = 12;
    player.true_batting_ratings_overall.contact = 77;
    world.game.lend_player(player);
    auto* scout = new COACH;
    world.game.database.add_coach(scout); // his reports go to his organisation's list
    COACH& coach = *scout;
    coach.set_team(1, 1, 1);
    coach.repeat_task_queue = 0;
    add_task(coach, TASK_SCOUT_PLAYER, 12);
    add_task(coach, TASK_SCOUT_NATION, 4);
    add_task(coach, TASK_SCOUT_PLAYER, 12);
    const int32_t mails = scouting_report_mail_count();
    coach.daily_update();
    ASSERT_EQ(coach.task_queue.size(), 1u);
    EXPECT_EQ(coach.task_queue[0]->type, TASK_SCOUT_NATION);
    EXPECT_TRUE(coach.current_task.busy);
    EXPECT_EQ(coach.current_task.data, 4);
    EXPECT_EQ(scouting_report_mail_count() - mails, 1);
    const SCOUTING_REPORT* report = world.game.database.find_scouting_report(12, coach.id);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->batting_overall.contact, 77) << "until scouts judge, a report sees the true ratings";
}

TEST(CoachDaily, a_coach_without_a_human_team_drops_his_assignments) {
    DAILY_GAME world;
    world.settings(false, true);
    COACH coach;
    coach.set_team(1, 1, 1);
    world.team.human_team = 0;
    add_task(coach, TASK_SCOUT_PLAYER, 12);
    coach.current_task.busy = 1;
    coach.current_task.data = 12;
    coach.daily_update();
    EXPECT_FALSE(coach.current_task.busy);
    EXPECT_TRUE(coach.task_queue.empty());
}

TEST(CoachDaily, an_assignment_without_a_subject_is_dropped_unless_it_is_the_next_opponent) {
    DAILY_GAME world;
    world.settings(false, false); // nothing counts down
    for (const int32_t type : {TASK_SCOUT_TEAM, TASK_NEXT_OPPONENT}) {
        COACH coach;
        coach.set_team(1, 1, 1);
        coach.current_task.busy = 1;
        coach.current_task.type = type;
        coach.current_task.days_left = 5;
        coach.daily_update();
        EXPECT_EQ(coach.current_task.busy != 0, type == TASK_NEXT_OPPONENT) << type;
    }
}

TEST(CoachDaily, the_status_line_of_the_assignment_in_hand) {
    DAILY_GAME world;
    COACH coach;
    EXPECT_STREQ(coach.get_task_text().c_str(), " ") << "idle";
    coach.current_task.busy = 1;
    coach.current_task.type = TASK_SCOUT_DRAFT_CLASS;
    coach.current_task.data = 1;
    coach.current_task.days_left = 3;
    const std::string text = coach.get_task_text().c_str();
    EXPECT_NE(text.find(" is busy scouting the ZBL draft pool,  it'll take him 3 more day(s)."),
              std::string::npos)
        << text;
    coach.current_task.type = TASK_SCOUT_LEAGUE;
    const std::string league = coach.get_task_text().c_str();
    EXPECT_NE(league.find(" is busy scouting the ZBL, it'll take him 3 more day(s)."), std::string::npos)
        << league;
    coach.current_task.type = 11;
    EXPECT_STREQ(coach.get_task_text().c_str(), " ");
}
