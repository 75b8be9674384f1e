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

const TEXT_CATEGORY_ROW* text_category_rows(int32_t& count);
// The row of a category id; null when it is not registered.
const TEXT_CATEGORY_ROW* find_text_category_row(int32_t id);
