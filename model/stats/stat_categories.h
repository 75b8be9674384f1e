#pragma once
// The statistic categories: the codes through which leader lists, awards and screens read one
// value of a batting or pitching totals record and show it. One table per kind of record gives
// each code its name, the field (or the value worked out from fields) and its text form.
#include <cstdint>
#include <span>

#include "qelm_string.h"

class BATTING_STATS;
class PITCHING_STATS;

// How a category's value becomes text.
enum STAT_FORMAT : uint8_t {
    STAT_WHOLE, // truncated to a whole number
    STAT_ONE_DECIMAL,
    STAT_TWO_DECIMALS,
    STAT_THREE_DECIMALS, // a leading zero dropped (.300)
    STAT_WHOLE_OR_DASH,  // "-" for 0, else rounded half away from zero
};

template <class RECORD>
struct STAT_CATEGORY {
    int32_t id;
    const char* name;
    double (*value)(const RECORD& record);
    STAT_FORMAT format;
};

// The tables, in ascending code order. A code the table lacks reads as the fallback code (games
// started), which every record kind has.
std::span<const STAT_CATEGORY<BATTING_STATS>> batting_stat_categories();
std::span<const STAT_CATEGORY<PITCHING_STATS>> pitching_stat_categories();
constexpr int32_t BATTING_FALLBACK_CATEGORY = 502;
constexpr int32_t PITCHING_FALLBACK_CATEGORY = 602;

// The row of a code, or the fallback code's row.
const STAT_CATEGORY<BATTING_STATS>& batting_stat_category(int32_t id);
const STAT_CATEGORY<PITCHING_STATS>& pitching_stat_category(int32_t id);

QELM_STRING format_stat_value(double value, STAT_FORMAT format);
