// Conditions on the subjects of a request: each group with and without its subject, the flag
// forms, and codes without a test.
#include <gtest/gtest.h>

#include "coach.h"
#include "game_text_context.h"
#include "player.h"
#include "player_contract.h"
#include "text_category.h"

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
