#pragma once
// The player orders that leader lists, value distributions and rankings sort by: one comparator
// per statistic column (the working records' fields, by category code), the value keys and the
// keys callers write into the players before they sort. All take the SORT_COMPARATOR form.
#include <cstdint>

#include "ptrarray.h"

// The statistic key of a category code (501..546 batting, 601..674 pitching, 701..720
// fielding): the working record's field, largest first with reverse 0, equal values by
// compare_person_names with the same flag; "IP" (612, 714) by innings, then outs; 635 and 636
// (a club's starters' and relievers' ERA) by the pitcher's ERA. Null for a code that names no
// field (525, 621, 660, 718): such lists keep the order their players were found in.
SORT_COMPARATOR player_stat_comparator(int32_t code);
// The value of a code in the player's working records (612 innings with the outs as tenths);
// 0 for a code that names no field.
double player_stat_value(const class PLAYER& player, int32_t code);
// A fielding column's field (701..720; 714 innings with the outs as tenths); 0 for 718.
double fielding_stat_value(const class FIELDING_STATS& record, int32_t code);

// overall_value alone, largest first; equal values compare 0.
int32_t compare_overall_value_only(const void* first, const void* second, int32_t reverse);
// talent_value, largest first; equal values by the larger id first with the same flag.
int32_t compare_talent_value(const void* first, const void* second, int32_t reverse);
// sort_key1 largest first, then sort_key2, then the talent_value key.
int32_t compare_sort_key1(const void* first, const void* second, int32_t reverse);
// sort_score largest first; equal scores compare 0.
int32_t compare_sort_score(const void* first, const void* second, int32_t reverse);
// sort_score largest first; equal scores by compare_person_names with the same flag.
int32_t compare_sort_score_with_names(const void* first, const void* second, int32_t reverse);
