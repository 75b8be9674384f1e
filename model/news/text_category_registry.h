#pragma once
// Every text category the program asks the catalogue for, one row each: who asks (its area),
// the subject kinds it passes in order, whether its wordings are graded by an index, and how
// many wordings the catalogue must hold. Callers take their category ids from here, and the
// catalogue checker holds the catalogue to it.
#include <cstdint>

constexpr int32_t TEXT_CATEGORY_MAX_SUBJECTS = 6;

struct TEXT_CATEGORY_ROW {
    int32_t id;
    const char* area;
    int32_t kinds[TEXT_CATEGORY_MAX_SUBJECTS]; // 0 ends the list
    bool indexed;
    int32_t minimum_texts;
};

// The statistics lines that close news items.
enum TEXT_CATEGORY_ID : int32_t {
    TEXT_HITTER_SEASON_LINE = 92,
    TEXT_STARTER_SEASON_LINE = 93,
    TEXT_RELIEVER_SEASON_LINE = 94,
    TEXT_CLOSER_SEASON_LINE = 95,
    TEXT_HITTER_CAREER_LINE = 124,
    TEXT_CLOSER_CAREER_LINE = 125,
    TEXT_STARTER_CAREER_LINE = 126,
    TEXT_RELIEVER_CAREER_LINE = 127,
};

// The owner's comments on his goals, by goal kind; where two are given, the first is the
// mid-season word and the second the season-end judgement.
enum TEXT_OWNER_GOAL_CATEGORY_ID : int32_t {
    TEXT_OWNER_RECORD_MID = 786,
    TEXT_OWNER_RECORD_END = 787,
    TEXT_OWNER_POSITION_MID = 788,
    TEXT_OWNER_POSITION_END = 789,
    TEXT_OWNER_STATS_END = 791,
    TEXT_OWNER_STATS_MID = 792,
    TEXT_OWNER_EXTENSION_MID = 793,
    TEXT_OWNER_EXTENSION_END = 794,
    TEXT_OWNER_ACQUIRE_MID = 795,
    TEXT_OWNER_ACQUIRE_END = 796,
    TEXT_OWNER_ATTENDANCE_MID = 798,
    TEXT_OWNER_ATTENDANCE_END = 799,
    TEXT_OWNER_PAYROLL_MID = 800,
    TEXT_OWNER_PAYROLL_END = 801,
    TEXT_OWNER_PROFIT_MID = 802,
    TEXT_OWNER_PROFIT_END = 803,
    TEXT_OWNER_DUMP_MID = 804,
    TEXT_OWNER_DUMP_END = 805,
    TEXT_OWNER_SAME_MANAGER = 806,
    TEXT_OWNER_NEW_MANAGER = 807,
    TEXT_OWNER_PROSPECT_MID = 808,
    TEXT_OWNER_PROSPECT_END = 809,
    TEXT_OWNER_FARM = 810,
    TEXT_OWNER_DRAFT = 811,
};

// A player's personality paragraph: the young player's categories run from the first, by his
// grades in intelligence, leadership and work ethic; the others name his clubhouse type.
enum TEXT_PERSONALITY_CATEGORY_ID : int32_t {
    TEXT_PERSONALITY_YOUNG_FIRST = 685,
    TEXT_PERSONALITY_YOUNG_LAST = 711,
    TEXT_PERSONALITY_CAPTAIN = 717,
    TEXT_PERSONALITY_CANCER = 718,
    TEXT_PERSONALITY_SELFISH = 719,
    TEXT_PERSONALITY_FAN_FAV = 720,
    TEXT_PERSONALITY_HUMBLE = 721,
    TEXT_PERSONALITY_ORDINARY = 722,
    TEXT_PERSONALITY_HUSTLER = 756,
    TEXT_PERSONALITY_OUTSPOKEN = 757,
    TEXT_PERSONALITY_PRANKSTER = 758,
    TEXT_PERSONALITY_SLACKER = 759,
};

const TEXT_CATEGORY_ROW* text_category_rows(int32_t& count);
// The row of a category id; null when it is not registered.
const TEXT_CATEGORY_ROW* find_text_category_row(int32_t id);
