#pragma once
// The orders of league lists and selection menus, and of the playoff qualification and seeding
// rows of the league setup: comparators in the form of SORT_COMPARATOR (ptrarray.h).
#include <cstdint>

// Items are LEAGUE. The higher level first with reverse 0 (level 7 counting as 13). Equal levels
// go on with the inverted flag: the rank value, then the sum of the three major-league
// equivalencies (average, home runs, walks), each largest first with that flag 0; then the names
// in byte order, A to Z with that flag 0. So with reverse 0 the smaller rank value comes first
// within a level, and names run Z to A.
int32_t compare_league_order(const void* first, const void* second, int32_t reverse);

// A row of the playoff qualification and seeding tables: its seed, an optional second value and
// a third value.
struct PLAYOFF_SEEDING_ROW {
    uint8_t seed = 0;
    uint8_t has_second = 0;
    uint8_t second = 0;
    uint8_t third = 0;
};
// Items are PLAYOFF_SEEDING_ROW. The larger seed first with reverse 0; equal seeds: when both
// rows carry the second value, the larger first; a row with it after one without (before with
// reverse 1); two rows without it by the larger third value.
int32_t compare_playoff_seeding_rows(const void* first, const void* second, int32_t reverse);
