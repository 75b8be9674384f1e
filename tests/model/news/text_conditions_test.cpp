// Conditions on the subjects of a request: each group with and without its subject, the flag
// forms, and codes without a test.
#include <gtest/gtest.h>

#include <memory>

#include "coach.h"
#include "coach_records.h"
#include "game_text_context.h"
#include "human_manager.h"
#include "player.h"
#include "player_contract.h"
#include "team.h"
#include "text_category.h"
#include "text_conditions.h"

namespace {

struct CHECK {
    TEXT_SUBJECT_TABLE table;
    TEXT_CATEGORY category;
    CHECK() {
        table.clear();
        category.subjects = &table;
    }
    bool holds(int32_t code, double value) {
        TEXT_OBJECT object;
        object.conditions.push_back(TEXT_CONDITION{code, value});
        return category.check_conditions(object);
    }
};

TEST(TextConditions, each_group_with_and_without_its_subject) {
    PLAYER second_baseman;
    second_baseman.age = 30;
    second_baseman.position = 4;
    PLAYER catcher;
    catcher.position = 2;
    GAME_TEXT_CONTEXT empty_bases;
    PLAYER runner;
    GAME_TEXT_CONTEXT runner_on_first;
    runner_on_first.runners[0] = &runner;
    PLAYER_CONTRACT no_years;
    const struct {
        const void* subject;
        int32_t kind;
        int32_t code;
        double value;
        bool holds;
    } cases[] = {
        {&second_baseman, SUBJECT_PLAYER, 7, 30, true},
        {&second_baseman, SUBJECT_PLAYER, 8, 29, false},
        {nullptr, SUBJECT_NONE, 7, 30, false},
        {&second_baseman, SUBJECT_PLAYER, 72, 17, true},
        {&catcher, SUBJECT_PLAYER, 72, 17, false},
        {&catcher, SUBJECT_PLAYER, 72, 15, true},
        {&second_baseman, SUBJECT_PLAYER, 5, 0, false},
        {&second_baseman, SUBJECT_PLAYER, 183, 0, false},
        {&second_baseman, SUBJECT_PLAYER, 19, 0, false},
        {&empty_bases, SUBJECT_GAME, 54, 1, true},
        {&empty_bases, SUBJECT_GAME, 54, 0, false},
        {&runner_on_first, SUBJECT_GAME, 54, 0, true},
        {&empty_bases, SUBJECT_GAME, 54, 2, false},
        {&runner_on_first, SUBJECT_GAME, 48, 1, true},
        {nullptr, SUBJECT_NONE, 54, 1, false},
        {nullptr, SUBJECT_NONE, 73, 0, true},
        {nullptr, SUBJECT_NONE, 43, 3, true},
        {&second_baseman, SUBJECT_PLAYER, 178, 1, true},
        {nullptr, SUBJECT_NONE, 178, 1, false},
        {nullptr, SUBJECT_NONE, 178, 0, true},
        {&no_years, SUBJECT_CONTRACT, 26, 0, true},
        {&no_years, SUBJECT_CONTRACT, 26, 1, false},
        {nullptr, SUBJECT_NONE, 25, 0, false},
        {&no_years, SUBJECT_CONTRACT, 24, 0, true},
        {&no_years, SUBJECT_CONTRACT, 39, 0, true},
        {nullptr, SUBJECT_NONE, 169, 5, true},
    };
    for (const auto& c : cases) {
        CHECK check;
        check.table.set(0, c.subject, c.kind);
        EXPECT_EQ(check.holds(c.code, c.value), c.holds) << "code " << c.code << " value " << c.value;
    }
}

TEST(TextConditions, coach_codes_read_a_coach_and_hold_without_one) {
    COACH coach;
    coach.management_style = 2;
    coach.teach_hitting = 95;
    PLAYER player;
    player.personality_leader = 150; // grade 4
    const struct {
        const void* subject;
        int32_t kind, code;
        double value;
        bool holds;
    } cases[] = {
        {&coach, SUBJECT_COACH, 114, 2, true},   {&coach, SUBJECT_COACH, 114, 3, false},
        {&coach, SUBJECT_COACH, 121, 4, true},   {&coach, SUBJECT_COACH, 121, 5, false},
        {&player, SUBJECT_PLAYER, 114, 3, true}, {&player, SUBJECT_PLAYER, 27, 4, true},
        {&player, SUBJECT_PLAYER, 27, 5, false},
    };
    for (const auto& c : cases) {
        CHECK check;
        check.table.set(0, c.subject, c.kind);
        EXPECT_EQ(check.holds(c.code, c.value), c.holds) << "code " << c.code << " value " << c.value;
    }
}

// The codes the catalogue may use: every code from 7 to 182 but the gaps the format leaves.
TEST(TextConditions, every_listed_code_has_a_test_and_the_gaps_have_none) {
    const int32_t gaps[] = {19, 41, 42, 67, 77, 78, 90, 91, 113, 115, 165, 166, 181};
    for (int32_t code = 0; code <= 200; ++code) {
        bool gap = code < 7 || code > 182;
        for (int32_t g : gaps)
            gap = gap || g == code;
        EXPECT_EQ(text_condition_has_test(code), !gap) << "code " << code;
    }
}

// The codes that read the player's ratings, service, injury, Hall of Fame and scout's view, the
// human manager's role and the club's titles: each with its subject, without it, and the flag forms.
TEST(TextConditions, person_staff_and_club_codes_with_and_without_their_subjects) {
    PLAYER pitcher;
    pitcher.position = 1;
    pitcher.mlb_service_years = 6;
    pitcher.true_pitching_ratings_misc.velocity = 15; // 95-97 miles an hour
    pitcher.pitching_ratings_overall.stuff = 110;     // scout grade 4
    pitcher.injury_dtd_injury = 1;
    pitcher.injury_left = 20;
    PLAYER shortstop;
    shortstop.position = 6;
    shortstop.true_fielding_ratings.infield_arm = 130; // arm grade 3
    shortstop.true_fielding_ratings.outfield_arm = 200;
    COACH scout;
    scout.reputation = 100; // grade 6
    HUMAN_MANAGER both_jobs, field_manager;
    both_jobs.job_role = 2;
    field_manager.job_role = 0;
    TEAM champions{"Harbor City", "HC", "Gulls"};
    champions.history.push_back(std::make_unique<TEAM_HISTORY>(champions.team_id));
    champions.history.back()->won_playoffs = 1;
    TEAM never{"Lake Town", "LT", "Otters"};
    OWNER_GOAL goal;
    const struct {
        const void* subject;
        int32_t kind;
        const void* second;
        int32_t second_kind;
        int32_t code;
        double value;
        bool holds;
    } cases[] = {
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 9, 6, true},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 10, 5, false},
        {nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE, 9, 0, false},
        {&scout, SUBJECT_COACH, nullptr, SUBJECT_NONE, 9, 0, false}, // a coach has no service
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 18, 15, true},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 18, 95, true}, // 97 at the top, less one
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 18, 97, false},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 79, 96, true},
        {&shortstop, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 89, 3, true}, // the infield arm
        {&shortstop, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 89, 5, false},
        {&pitcher, SUBJECT_PLAYER, &scout, SUBJECT_COACH, 93, 4, true},
        {&pitcher, SUBJECT_PLAYER, &scout, SUBJECT_COACH, 93, 3, false},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 93, 1, true}, // no scout: holds
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 63, 1, true},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 63, 0, false},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 64, 20, true},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 64, 21, false},
        {nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE, 64, 0, false},
        // Flag non-zero and flag exact on "no": 0 holds, anything else fails, 2 never holds.
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 11, 0, true},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 11, 5, false},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 140, 0, true},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 140, 2, false},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 180, 0, true},
        {nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE, 180, 1, true},
        {nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE, 162, 5, true},
        {&scout, SUBJECT_COACH, nullptr, SUBJECT_NONE, 162, 5, true},     // not a player: holds
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 167, 99, true}, // no league: holds
        {&scout, SUBJECT_COACH, nullptr, SUBJECT_NONE, 125, 6, true},
        {&scout, SUBJECT_COACH, nullptr, SUBJECT_NONE, 126, 5, false},
        {nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE, 125, 9, true},
        {&both_jobs, SUBJECT_HUMAN_MANAGER, nullptr, SUBJECT_NONE, 146, 1, true},
        {&both_jobs, SUBJECT_HUMAN_MANAGER, nullptr, SUBJECT_NONE, 144, 1, false},
        {&field_manager, SUBJECT_HUMAN_MANAGER, nullptr, SUBJECT_NONE, 144, 1, true},
        {&field_manager, SUBJECT_HUMAN_MANAGER, nullptr, SUBJECT_NONE, 145, 0, true},
        {&pitcher, SUBJECT_PLAYER, nullptr, SUBJECT_NONE, 146, 1, true}, // no manager: holds
        {&champions, SUBJECT_TEAM, nullptr, SUBJECT_NONE, 153, 1, true},
        {&never, SUBJECT_TEAM, nullptr, SUBJECT_NONE, 153, 1, false},
        {&never, SUBJECT_TEAM, nullptr, SUBJECT_NONE, 153, 0, true},
        {&never, SUBJECT_TEAM, nullptr, SUBJECT_NONE, 156, 0, true},
        {&never, SUBJECT_TEAM, nullptr, SUBJECT_NONE, 160, 0, true}, // no second team: holds
        {nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE, 176, 2, true},
        {&goal, SUBJECT_OWNER_GOAL, nullptr, SUBJECT_NONE, 177, 0, true}, // no player or team
    };
    for (const auto& c : cases) {
        CHECK check;
        check.table.set(0, c.subject, c.kind);
        check.table.set(1, c.second, c.second_kind);
        EXPECT_EQ(check.holds(c.code, c.value), c.holds) << "code " << c.code << " value " << c.value;
    }
}

TEST(TextConditions, exclusions_hold_a_wording_back_while_the_other_is_marked) {
    CHECK check;
    TEXT_OBJECT other, object;
    object.exclusions_1.push_back(&other);
    EXPECT_TRUE(check.category.check_conditions(object));
    other.used_this_half_inning = 1;
    EXPECT_FALSE(check.category.check_conditions(object));
    TEXT_OBJECT game_wide;
    game_wide.exclusions_2.push_back(&other);
    EXPECT_TRUE(check.category.check_conditions(game_wide));
    other.used_this_game = 1;
    EXPECT_FALSE(check.category.check_conditions(game_wide));
}

} // namespace
