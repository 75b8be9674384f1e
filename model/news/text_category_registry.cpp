#include "text_category_registry.h"

#include "text_category.h"

namespace {

constexpr const char* statistics_lines = "statistics lines";
constexpr const char* owner_goals = "owner goals";
constexpr const char* personality = "personality";

// Season lines pass the league, the player, his team and its sub-league; career lines the league
// and the player.
#define SEASON_KINDS                                                                                         \
    { SUBJECT_LEAGUE, SUBJECT_PERSON, SUBJECT_TEAM, SUBJECT_SUB_LEAGUE, 0, 0 }
#define CAREER_KINDS                                                                                         \
    { SUBJECT_LEAGUE, SUBJECT_PERSON, 0, 0, 0, 0 }
// The personality paragraphs pass the player alone; his seed picks the wording.
#define PERSON_KINDS                                                                                         \
    { SUBJECT_PERSON, 0, 0, 0, 0, 0 }
#define PERSONALITY(id)                                                                                      \
    { id, personality, PERSON_KINDS, true, 3 }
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
    PERSONALITY(685),
    PERSONALITY(686),
    PERSONALITY(687),
    PERSONALITY(688),
    PERSONALITY(689),
    PERSONALITY(690),
    PERSONALITY(691),
    PERSONALITY(692),
    PERSONALITY(693),
    PERSONALITY(694),
    PERSONALITY(695),
    PERSONALITY(696),
    PERSONALITY(697),
    PERSONALITY(698),
    PERSONALITY(699),
    PERSONALITY(700),
    PERSONALITY(701),
    PERSONALITY(702),
    PERSONALITY(703),
    PERSONALITY(704),
    PERSONALITY(705),
    PERSONALITY(706),
    PERSONALITY(707),
    PERSONALITY(708),
    PERSONALITY(709),
    PERSONALITY(710),
    PERSONALITY(711),
    PERSONALITY(TEXT_PERSONALITY_CAPTAIN),
    PERSONALITY(TEXT_PERSONALITY_CANCER),
    PERSONALITY(TEXT_PERSONALITY_SELFISH),
    PERSONALITY(TEXT_PERSONALITY_FAN_FAV),
    PERSONALITY(TEXT_PERSONALITY_HUMBLE),
    PERSONALITY(TEXT_PERSONALITY_ORDINARY),
    PERSONALITY(TEXT_PERSONALITY_HUSTLER),
    PERSONALITY(TEXT_PERSONALITY_OUTSPOKEN),
    PERSONALITY(TEXT_PERSONALITY_PRANKSTER),
    PERSONALITY(TEXT_PERSONALITY_SLACKER),
};

#undef SEASON_KINDS
#undef CAREER_KINDS
#undef GOAL_KINDS
#undef PERSON_KINDS
#undef PERSONALITY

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
