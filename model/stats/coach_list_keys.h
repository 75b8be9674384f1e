#pragma once
// The coach list's sortable columns: the key of each column's sort code and the dispatch the
// list panels call. Keys follow the list convention (ptrarray.h): numbers largest first with
// reverse 0, equal values by compare_coach_names with the same flag.
#include <cstdint>

#include "ptrarray.h"

// The key of a coach list column's sort code; null for a code without a key.
SORT_COMPARATOR coach_list_key(int32_t code);
// Writes each coach's demand of the team the list works for (0 for one under contract), then
// sorts the list's coaches by the column's key with `ascending` as reverse, negated for the name
// codes 1003 to 1007. A code without a key leaves the list as it is.
void sort_coach_list_by_code(PTRARRAY& list, int32_t code, int32_t ascending, int32_t for_team_id = 0);
