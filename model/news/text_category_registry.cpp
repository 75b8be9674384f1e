#include "text_category_registry.h"

#include "text_category.h"

namespace {

constexpr const char* statistics_lines = "statistics lines";

// Season lines pass the league, the player, his team and its sub-league; career lines the league
// and the player.
#define SEASON_KINDS                                                                                         \
    { SUBJECT_LEAGUE, SUBJECT_PERSON, SUBJECT_TEAM, SUBJECT_SUB_LEAGUE, 0, 0 }
#define CAREER_KINDS                                                                                         \
    { SUBJECT_LEAGUE, SUBJECT_PERSON, 0, 0, 0, 0 }

const TEXT_CATEGORY_ROW rows[] = {
    {TEXT_HITTER_SEASON_LINE, statistics_lines, SEASON_KINDS, false, 24},
    {TEXT_STARTER_SEASON_LINE, statistics_lines, SEASON_KINDS, false, 16},
    {TEXT_RELIEVER_SEASON_LINE, statistics_lines, SEASON_KINDS, false, 16},
    {TEXT_CLOSER_SEASON_LINE, statistics_lines, SEASON_KINDS, false, 16},
    {TEXT_HITTER_CAREER_LINE, statistics_lines, CAREER_KINDS, false, 24},
    {TEXT_CLOSER_CAREER_LINE, statistics_lines, CAREER_KINDS, false, 16},
    {TEXT_STARTER_CAREER_LINE, statistics_lines, CAREER_KINDS, false, 16},
    {TEXT_RELIEVER_CAREER_LINE, statistics_lines, CAREER_KINDS, false, 16},
};

#undef SEASON_KINDS
#undef CAREER_KINDS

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
