// The arithmetic of owner goals with the numbers the rules give: progress per kind, the end
// step's clamp, deadline words, the goal mood's share and the developer trace line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "owner_goal_rules.h"

TEST(OwnerGoalRules, progress_per_kind_follows_the_rules_table) {
    struct CASE {
        const char* what;
        int32_t raw;
        int32_t expected; // after the end step of an evaluation already due (N >= 0)
    };
    const CASE cases[] = {
        {"kind 1, expectation 3, level 3.5 full: 120 clamped", owner_goal_record_progress(3.5, 3, false),
         100},
        {"kind 1, level 2.5 full", owner_goal_record_progress(2.5, 3, false), 50},
        {"kind 1, level 1.9 full", owner_goal_record_progress(1.9, 3, false), 1},
        {"kind 1, level 3.5 mid-season is cut to 3", owner_goal_record_progress(3.5, 3, true), 100},
        {"kind 1, a champion's 127", owner_goal_record_progress(5.0, 4, false), 100},
        {"kind 2, rank 14 to 10 of 30", owner_goal_rank_progress(10, 14, 6, true), 50},
        {"kind 2, rank 14 to 13", owner_goal_rank_progress(13, 14, 6, true), 13},
        {"kind 2, rank 6 is in the best fifth", owner_goal_rank_progress(6, 14, 6, true), 100},
        {"kind 2, rank 15", owner_goal_rank_progress(15, 14, 6, true), 1},
        {"kind 2, set inside the best fifth", owner_goal_rank_progress(7, 5, 6, true), 1},
        {"kind 7, payroll 950 of 1000 to 900", owner_goal_payroll_progress(950, 1000, 900), 50},
        {"kind 7, 995 raised to 10", owner_goal_payroll_progress(995, 1000, 900), 10},
        {"kind 7, 905 lowered to 90", owner_goal_payroll_progress(905, 1000, 900), 90},
        {"kind 7, 900", owner_goal_payroll_progress(900, 1000, 900), 100},
        {"kind 7, 1000", owner_goal_payroll_progress(1000, 1000, 900), 1},
        {"kind 10, reputation 40 to 60", owner_goal_manager_progress(60, 40), 20},
        {"kind 10, no gain is not judged", owner_goal_manager_progress(40, 40), 255},
        {"kind 13, 2 draftees and 3.0 WAR of 6 and 10", owner_goal_draft_progress(2, 3.0, 6, 10), 10},
        {"kind 13, no WAR wanted and WAR below it: that term counts 0",
         owner_goal_draft_progress(2, -1.0, 6, 0), 10},
        {"kind 13, enough draftees", owner_goal_draft_progress(6, 0.0, 6, 10), 100},
        {"kind 14 extra 1, level 3.125 at the deadline", owner_goal_playoff_progress(3.125, 100), 62},
        {"kind 14 extra 1, level 2.5 at the deadline", owner_goal_playoff_progress(2.5, 100), 50},
        {"kind 14 extra 1, a playoff place", owner_goal_playoff_progress(4.5, 40), 100},
        {"kind 14 extra 1, level 1.5 before the deadline", owner_goal_playoff_progress(1.5, 50), 1},
        {"kind 14 extra 4, one title, playoffs each season, 2 titles in 3",
         owner_goal_dynasty_one_title_progress(3, 3, 3, 2), 80},
        {"kind 14 extra 4, one title, one miss, a long run",
         owner_goal_dynasty_one_title_progress(2, 3, 5, 2), 50},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(owner_goal_final_progress(c.raw, 0.5), c.expected) << c.what;
}

TEST(OwnerGoalRules, power_score_measures_in_the_spread_or_a_quarter_of_the_mean) {
    EXPECT_EQ(owner_goal_power_score(80, 50, 15), 150) << "trunc(30 x 100 / 15) - 50";
    EXPECT_EQ(owner_goal_power_score(80, 50, 0), 200) << "30 x 100 / 12 - 50";
    EXPECT_EQ(owner_goal_power_score(9, 3, 0), -50) << "no spread and a mean below 4: no unit, no division";
    EXPECT_EQ(owner_goal_power_score(9, 3, -2), -50);
}

TEST(OwnerGoalRules, a_goal_not_yet_due_shows_only_completion) {
    EXPECT_EQ(owner_goal_final_progress(40, -0.5), 255);
    EXPECT_EQ(owner_goal_final_progress(100, -0.5), 100);
    EXPECT_EQ(owner_goal_final_progress(255, 1), 255);
    EXPECT_EQ(owner_goal_final_progress(0, 1), 1);

    // A goal set this season, looked at mid-season, is half a season short of its count; one set
    // in-season with no seasons left counts one more.
    EXPECT_DOUBLE_EQ(owner_goal_elapsed(2015, 2015, 2, true), -0.5);
    EXPECT_DOUBLE_EQ(owner_goal_elapsed(2016, 2015, 2, true), 0.5);
    EXPECT_DOUBLE_EQ(owner_goal_elapsed(2015, 2015, 0, false), 1.0);
    EXPECT_EQ(owner_goal_time_share(0.5, 2), 25);
    EXPECT_EQ(owner_goal_time_share(1.0, 0), 100);
    EXPECT_EQ(owner_goal_time_share(-0.5, 2), 0);
}

TEST(OwnerGoalRules, mood_share_rewards_finished_goals_and_punishes_misses) {
    // progress 100 at the deadline (T 100): round((100 - 50) x 0.5) = 25, + 5.
    EXPECT_EQ(owner_goal_mood_delta(100, 100, true, 1), 30);
    // progress 40: round(-10 x 0.5) = -5, -10, -10; a long-term goal counts twice before those.
    EXPECT_EQ(owner_goal_mood_delta(40, 100, true, 2), -25);
    EXPECT_EQ(owner_goal_mood_delta(40, 100, true, 14), -30);
    EXPECT_EQ(owner_goal_mood_delta(40, 100, false, 14), -5);
    EXPECT_EQ(owner_goal_mood_delta(60, 50, false, 2), 9) << "round((60 - 25) x 0.5 x 0.5)";
}

TEST(OwnerGoalRules, deadline_words_name_only_a_past_deadline) {
    EXPECT_STREQ(owner_goal_deadline_words(2020, 2019).c_str(), "");
    EXPECT_STREQ(owner_goal_deadline_words(2019, 2019).c_str(), " this season");
    EXPECT_STREQ(owner_goal_deadline_words(2018, 2019).c_str(), " by 2018");
}

TEST(OwnerGoalRules, trace_line_prints_an_unjudged_goal_as_minus_one) {
    OWNER_GOAL_TRACE trace;
    trace.team_id = 7;
    trace.team_name = "Ashford";
    trace.world_year = 2016;
    trace.kind = 3;
    trace.extra = 516;
    trace.base_value = 22;
    trace.effective_issue_year = 2015;
    trace.seasons = 1;
    trace.progress = 255;
    trace.time_share = 100;
    trace.comment = "Hit more.";
    EXPECT_EQ(owner_goal_trace_line(trace),
              "7/Ashford/2016/F/3.516.22/2015/1/-1/100/Improve team stats/Hit more.\n");
    trace.mid_season = true;
    EXPECT_NE(owner_goal_trace_line(trace).find("/I/"), std::string::npos);
}

TEST(OwnerGoalRules, trace_file_that_cannot_be_opened_is_noted_and_the_run_goes_on) {
    EXPECT_FALSE(append_owner_goal_trace("/nonexistent-folder/for/the/trace", "line\n"));

    const std::string folder = ::testing::TempDir();
    std::remove((folder + "/coach.txt").c_str());
    ASSERT_TRUE(append_owner_goal_trace(folder, "a\n"));
    ASSERT_TRUE(append_owner_goal_trace(folder, "b\n"));
    std::FILE* file = std::fopen((folder + "/coach.txt").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char text[8] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text, file), 4u);
    std::fclose(file);
    EXPECT_STREQ(text, "a\nb\n");
    std::remove((folder + "/coach.txt").c_str());
}
