// An owner's goals in a game: a new owner's first goals, the season-end judgement that retires
// a finished goal into his goal mood, the mid-season cap of a goal already met, and the long-term
// letter at its deadline.
#include <gtest/gtest.h>

#include <string>

#include "coach.h"
#include "current_game_fixture.h"
#include "random.h"

namespace {

// A club (id 1) in league 1 in the offseason of `year`, with its owner; goals enabled.
struct GOAL_GAME {
    zb_test::CURRENT_GAME game;
    TEAM team;
    LEAGUE* league = nullptr;
    COACH owner;
    explicit GOAL_GAME(int32_t year) : game(CALENDAR_DATE(1, 11, year)) {
        league = &game.add_league(1);
        league->season_year = year;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->rules_financials = 0;
        league->max_round = 3;
        game.world().settings.owner_goals = 1;
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
        owner.team_id = 1;
        owner.position = COACH_TYPE_OWNER;
        owner.owner_patience = 5;
        owner.owner_priority = 3;
        owner.owner_involvement = 1;
        owner.owner_fiscal = 5;
    }
    OWNER_GOAL& give(uint32_t kind, int32_t extra, int16_t issue_year, uint8_t seasons) {
        owner.owner_goals.push_back(std::make_unique<OWNER_GOAL>());
        OWNER_GOAL& goal = *owner.owner_goals.back();
        goal.kind = kind;
        goal.extra = extra;
        goal.issue_year = issue_year;
        goal.seasons = seasons;
        return goal;
    }
    void set_record(int16_t w, int16_t l) {
        team.record.w = w;
        team.record.l = l;
        team.record.g = int16_t(w + l);
        team.record.pct = double(w) / (w + l);
    }
};

bool has_kind(const COACH& owner, uint32_t kind) {
    return owner.has_owner_goal(kind);
}

} // namespace

TEST(OwnerGoals, new_owner_gets_mood_75_and_always_a_record_and_a_long_term_goal) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        qelm_srand(seed);
        GOAL_GAME world(2015);
        world.league->rules_financials = 1;
        world.owner.owner_fiscal = 2; // a thrifty owner may ask for a profit
        world.owner.owner_goal_mood = OWNER_GOAL_MOOD_RESET;
        world.owner.update_owner_goals(false);
        EXPECT_EQ(world.owner.owner_goal_mood, OWNER_GOAL_MOOD_START) << seed;
        EXPECT_TRUE(has_kind(world.owner, 1) && has_kind(world.owner, 14)) << seed;
        EXPECT_GE(world.owner.owner_goals.size(), 2u);
        EXPECT_LE(world.owner.owner_goals.size(), 5u);
        for (size_t i = 1; i < world.owner.owner_goals.size(); ++i)
            EXPECT_LT(world.owner.owner_goals[i - 1]->kind, world.owner.owner_goals[i]->kind)
                << "sorted, one per kind";
        for (const auto& goal : world.owner.owner_goals) {
            EXPECT_EQ(goal->issue_year, 2015);
            EXPECT_EQ(goal->issued_in_season, 0) << "set in the offseason";
            EXPECT_GE(goal->seasons, 1);
        }
    }

    GOAL_GAME off(2015);
    off.game.world().settings.owner_goals = 0;
    off.owner.owner_goal_mood = OWNER_GOAL_MOOD_RESET;
    off.owner.update_owner_goals(false);
    EXPECT_TRUE(off.owner.owner_goals.empty()) << "goals switched off: nothing happens";
    EXPECT_EQ(off.owner.owner_goal_mood, OWNER_GOAL_MOOD_RESET);
}

TEST(OwnerGoals, season_end_judges_a_met_record_goal_into_the_mood_and_retires_it) {
    qelm_srand(7);
    GOAL_GAME world(2016);
    world.set_record(97, 65); // .599: result level 3.5 against "Achieve a Winning Record"
    world.give(1, 3, 2015, 1);
    std::vector<std::unique_ptr<OWNER_GOAL>> removed;
    world.owner.update_owner_goals(false, &removed);

    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0]->kind, 1u);
    EXPECT_EQ(removed[0]->progress, 100) << "120 clamped to 100";
    EXPECT_STREQ(removed[0]->status_text.c_str(), "97-65, .599");
    // Final goal: round(50 x 0.5 x 1) + 5 = 30 on the sum of 50; round(0.5 x 80 + 0.5 x 75).
    EXPECT_EQ(world.owner.owner_goal_mood, 78);
    EXPECT_TRUE(has_kind(world.owner, 1) && has_kind(world.owner, 14)) << "new goals for the next season";
    for (const auto& goal : world.owner.owner_goals)
        EXPECT_EQ(goal->issue_year, 2016);
}

TEST(OwnerGoals, mid_season_review_caps_a_goal_already_met_at_99_and_keeps_the_list) {
    GOAL_GAME world(2016);
    world.league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    world.set_record(61, 51); // .545 in the regular season: level 3.5, cut to the expectation 3
    world.give(1, 3, 2015, 1);
    world.give(14, 1, 2015, 3);
    world.owner.owner_goal_mood = 60;
    world.owner.update_owner_goals(true);

    ASSERT_EQ(world.owner.owner_goals.size(), 2u);
    EXPECT_EQ(world.owner.owner_goals[0]->progress, 99);
    EXPECT_EQ(world.owner.owner_goals[1]->progress, 255) << "the long-term goal waits for the season's end";
    EXPECT_TRUE(world.owner.owner_goals[1]->comment_text.is_empty());
    // N 0.5 of 1 season: T 50, delta round((99 - 25) x 0.25) = 19 (18.5), halved to 9: sum 59;
    // round(0.25 x 59 + 0.75 x 60) = 60 (59.75).
    EXPECT_EQ(world.owner.owner_goal_mood, 60);
}

TEST(OwnerGoals, long_term_playoff_letter_at_the_deadline_names_a_near_miss) {
    struct CASE {
        int16_t w, l;
        int32_t progress;
        bool near_miss_sentence;
    };
    // Offseason levels: .5275 gives 3.125, .505 gives 2.5.
    for (const CASE& c : {CASE{211, 189, 62, true}, CASE{101, 99, 50, false}}) {
        GOAL_GAME world(2018);
        world.set_record(c.w, c.l);
        OWNER_GOAL& goal = world.give(14, 1, 2015, 3);
        goal.evaluate(false, world.team, *world.league);
        EXPECT_EQ(goal.progress, c.progress) << c.w;
        const std::string comment = goal.comment_text.c_str();
        EXPECT_EQ(comment.find("horseshoes") != std::string::npos, c.near_miss_sentence) << comment;
        EXPECT_NE(comment.find("back in 2015"), std::string::npos) << comment;
        EXPECT_TRUE(goal.status_text.is_empty());
    }
}

TEST(OwnerGoals, goal_texts_carry_the_deadline_words) {
    GOAL_GAME world(2016);
    struct CASE {
        uint32_t kind;
        int32_t extra;
        int16_t issue_year;
        uint8_t seasons;
        const char* text;
    };
    const CASE cases[] = {
        {1, 3, 2016, 1, "Achieve a Winning Record"},
        {1, 4, 2015, 1, "Reach the Playoffs this season"},
        {1, 2, 2014, 1, "Play .500-Ball by 2015"},
        {10, 0, 2016, 2, "Bring in a manager with a better reputation"},
        {12, 6, 2015, 1, "Build a top-6 minor league system this season"},
        {14, 1, 2016, 1, "Keep building your team up, in order to reach the playoffs next year"},
        {14, 3, 2015, 4,
         "Build a team that can bring a championship home in the next 3 seasons (issued 2015)"},
        {14, 9, 2016, 1, "-"},
        {0, 0, 2016, 1, "-"},
    };
    for (const CASE& c : cases) {
        OWNER_GOAL goal;
        goal.kind = c.kind;
        goal.extra = c.extra;
        goal.issue_year = c.issue_year;
        goal.seasons = c.seasons;
        EXPECT_STREQ(goal.get_text(*world.league).c_str(), c.text) << c.kind << "." << c.extra;
    }
}
