#include "text_category_registry.h"

#include "text_category.h"

namespace {

constexpr const char* statistics_lines = "statistics lines";
constexpr const char* owner_goals = "owner goals";

// Season lines pass the league, the player, his team and its sub-league; career lines the league
// and the player.
#define SEASON_KINDS                                                                                         \
    { SUBJECT_LEAGUE, SUBJECT_PERSON, SUBJECT_TEAM, SUBJECT_SUB_LEAGUE, 0, 0 }
#define CAREER_KINDS                                                                                         \
    { SUBJECT_LEAGUE, SUBJECT_PERSON, 0, 0, 0, 0 }
// The owner's comments pass the goal and its team, then what the kind names.
#define GOAL_KINDS(a, b, c)                                                                                  \
    { SUBJECT_OWNER_GOAL, SUBJECT_TEAM, a, b, c, 0 }

const TEXT_CATEGORY_ROW rows[] = {
    {TEXT_HITTER_SEASON_LINE, statistics_lines, SEASON_KINDS, false, 24},
    {TEXT_STARTER_SEASON_LINE, statistics_lines, SEASON_KINDS, false, 16},
    {TEXT_RELIEVER_SEASON_LINE, statistics_lines, SEASON_KINDS, false, 16},
    {TEXT_CLOSER_SEASON_LINE, statistics_lines, SEASON_KINDS, false, 16},
    {TEXT_HITTER_CAREER_LINE, statistics_lines, CAREER_KINDS, false, 24},
    {TEXT_CLOSER_CAREER_LINE, statistics_lines, CAREER_KINDS, false, 16},
    {TEXT_STARTER_CAREER_LINE, statistics_lines, CAREER_KINDS, false, 16},
    {TEXT_RELIEVER_CAREER_LINE, statistics_lines, CAREER_KINDS, false, 16},
    {TEXT_OWNER_RECORD_MID, owner_goals, GOAL_KINDS(SUBJECT_TEXT, 0, 0), false, 3},
    {TEXT_OWNER_RECORD_END, owner_goals, GOAL_KINDS(SUBJECT_TEXT, 0, 0), false, 3},
    {TEXT_OWNER_POSITION_MID, owner_goals, GOAL_KINDS(SUBJECT_PLAYER, 0, 0), false, 3},
    {TEXT_OWNER_POSITION_END, owner_goals, GOAL_KINDS(SUBJECT_PLAYER, 0, 0), false, 3},
    {TEXT_OWNER_STATS_END, owner_goals, GOAL_KINDS(SUBJECT_TEXT, SUBJECT_TEXT, SUBJECT_TEXT), false, 3},
    {TEXT_OWNER_STATS_MID, owner_goals, GOAL_KINDS(SUBJECT_TEXT, SUBJECT_TEXT, SUBJECT_TEXT), false, 3},
    {TEXT_OWNER_EXTENSION_MID, owner_goals, GOAL_KINDS(SUBJECT_PLAYER, 0, 0), false, 3},
    {TEXT_OWNER_EXTENSION_END, owner_goals, GOAL_KINDS(SUBJECT_PLAYER, 0, 0), false, 3},
    {TEXT_OWNER_ACQUIRE_MID, owner_goals, GOAL_KINDS(SUBJECT_PLAYER, SUBJECT_TEXT, 0), false, 3},
    {TEXT_OWNER_ACQUIRE_END, owner_goals, GOAL_KINDS(SUBJECT_PLAYER, SUBJECT_TEXT, 0), false, 3},
    {TEXT_OWNER_ATTENDANCE_MID, owner_goals, GOAL_KINDS(0, 0, 0), false, 3},
    {TEXT_OWNER_ATTENDANCE_END, owner_goals, GOAL_KINDS(0, 0, 0), false, 3},
    {TEXT_OWNER_PAYROLL_MID, owner_goals, GOAL_KINDS(SUBJECT_TEXT, 0, 0), false, 3},
    {TEXT_OWNER_PAYROLL_END, owner_goals, GOAL_KINDS(SUBJECT_TEXT, 0, 0), false, 3},
    {TEXT_OWNER_PROFIT_MID, owner_goals, GOAL_KINDS(0, 0, 0), false, 3},
    {TEXT_OWNER_PROFIT_END, owner_goals, GOAL_KINDS(0, 0, 0), false, 3},
    {TEXT_OWNER_DUMP_MID, owner_goals, GOAL_KINDS(SUBJECT_PLAYER, 0, 0), false, 3},
    {TEXT_OWNER_DUMP_END, owner_goals, GOAL_KINDS(SUBJECT_PLAYER, 0, 0), false, 3},
    {TEXT_OWNER_SAME_MANAGER, owner_goals, GOAL_KINDS(SUBJECT_COACH, SUBJECT_COACH, SUBJECT_TEXT), false, 3},
    {TEXT_OWNER_NEW_MANAGER, owner_goals, GOAL_KINDS(SUBJECT_COACH, SUBJECT_COACH, SUBJECT_TEXT), false, 3},
    {TEXT_OWNER_PROSPECT_MID, owner_goals, GOAL_KINDS(SUBJECT_PLAYER, 0, 0), false, 3},
    {TEXT_OWNER_PROSPECT_END, owner_goals, GOAL_KINDS(SUBJECT_PLAYER, 0, 0), false, 3},
    {TEXT_OWNER_FARM, owner_goals, GOAL_KINDS(0, 0, 0), false, 3},
    {TEXT_OWNER_DRAFT, owner_goals, GOAL_KINDS(0, 0, 0), false, 3},
};

#undef SEASON_KINDS
#undef CAREER_KINDS
#undef GOAL_KINDS

} // namespace

const TEXT_CATEGORY_ROW* text_category_rows(int32_t& count) {
    count = int32_t(sizeof rows / sizeof rows[0]);
    return rows;
}

const TEXT_CATEGORY_ROW* find_text_category_row(int32_t id) {
    for (const TEXT_CATEGORY_ROW& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}
