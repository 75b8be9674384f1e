#pragma once
// The shapes the list panels' column keys take, over any record kind: a value of the record
// compared largest first with reverse 0, its ties going to a tie-break comparator. The column
// tables write one row per column from these.
#include <cstddef>
#include <cstdint>

#include "calendar_date.h"
#include "ptrarray.h"

namespace list_keys {

template <typename T>
int32_t larger_first(T a, T b) {
    return a > b ? -1 : a < b ? 1 : 0;
}

inline int32_t directed(int32_t order, int32_t reverse) {
    return reverse ? -order : order;
}

template <typename RECORD>
const RECORD& record_of(const void* item) {
    return *static_cast<const RECORD*>(item);
}

// The larger value first; equal values by TIE with the same flag.
template <typename RECORD, auto VALUE, SORT_COMPARATOR TIE>
int32_t by_value(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(VALUE(record_of<RECORD>(first)), VALUE(record_of<RECORD>(second)));
    if (order != 0) return directed(order, reverse);
    return TIE(first, second, reverse);
}

// The larger value first; equal values stay equal (their list order).
template <typename RECORD, auto VALUE>
int32_t by_value_alone(const void* first, const void* second, int32_t reverse) {
    return directed(larger_first(VALUE(record_of<RECORD>(first)), VALUE(record_of<RECORD>(second))), reverse);
}

// The larger value first; equal values by TIE called with reverse 0 whatever the direction.
template <typename RECORD, auto VALUE, SORT_COMPARATOR TIE>
int32_t by_value_fixed_tie(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(VALUE(record_of<RECORD>(first)), VALUE(record_of<RECORD>(second)));
    if (order != 0) return directed(order, reverse);
    return TIE(first, second, 0);
}

// One column of a list panel: its sort code and key.
struct LIST_KEY {
    int32_t code;
    SORT_COMPARATOR key;
};

template <size_t N>
SORT_COMPARATOR find_list_key(const LIST_KEY (&rows)[N], int32_t code) {
    for (const LIST_KEY& row : rows)
        if (row.code == code) return row.key;
    return nullptr;
}

// The panels pass their `ascending` flag as reverse, negated for name columns, so that an
// ascending list runs A to Z for names and smallest first for everything else.
inline void sort_list_by_key(PTRARRAY& list, SORT_COMPARATOR key, bool name_column, int32_t ascending) {
    if (key) list.sort(key, name_column ? !ascending : ascending);
}

// A date as one number in time order, for the "latest first" keys (date of birth: the youngest).
inline int32_t date_order(const CALENDAR_DATE& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

} // namespace list_keys
