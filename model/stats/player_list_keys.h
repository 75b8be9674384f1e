#pragma once
// The player list's sortable columns: the key of each column's sort code and the dispatch the list
// panels call. Keys follow the list convention (ptrarray.h): with reverse 0 numbers run largest
// first and names A to Z; equal values go to compare_person_names unless a key says otherwise.
#include <cstdint>

#include "ptrarray.h"

// The key of a player list column's sort code; null for a code without a key (39 "Tag
// Controls", 814 "FA Type", removed columns).
SORT_COMPARATOR player_list_key(int32_t code);
// Sorts the list's players by the column's key with `ascending` as reverse, negated for the name
// codes 1 to 5, so that an ascending list runs A to Z for names and smallest first otherwise. A
// code without a key leaves the list as it is.
void sort_player_list_by_code(PTRARRAY& list, int32_t code, int32_t ascending);
