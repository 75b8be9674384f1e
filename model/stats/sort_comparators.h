#pragma once
// The list sort comparators every list shares: the person, coach and team tie-break orders, which
// are keys of their own too, and the orders of a player's season statistics records. All take
// the form of SORT_COMPARATOR (ptrarray.h): reverse 0 gives a key's first order (numbers largest
// first, names A to Z), 1 the reverse. Each is a strict weak order on every record, so that a
// merge sort gives one order everywhere.
#include <cstdint>

#include "qelm_string.h"

// Items are PERSON (PLAYER, COACH, HUMAN_MANAGER). Last name, first name, both folded and
// without case, A to Z (Z to A with reverse 1); a missing name record counts as the empty text;
// equal names put the larger id first in both directions.
int32_t compare_person_names(const void* first, const void* second, int32_t reverse);
// The same with the first name before the last name.
int32_t compare_person_first_names(const void* first, const void* second, int32_t reverse);
// The nickname when the game shows nicknames, the empty text when it does not; a person without
// a nickname record counts as "zzzzz", after every nickname. No further tie-break.
int32_t compare_person_nicknames(const void* first, const void* second, int32_t reverse);
// The larger id first (the smaller with reverse 1).
int32_t compare_person_ids(const void* first, const void* second, int32_t reverse);
// The person name order for coaches.
int32_t compare_coach_names(const void* first, const void* second, int32_t reverse);

// Items are TEAM. Names in byte order, Z to A with reverse 0 (an empty name smallest); equal
// names by compare_team_ids with the same flag.
int32_t compare_team_names(const void* first, const void* second, int32_t reverse);
int32_t compare_team_ids(const void* first, const void* second, int32_t reverse);

// A player's season records (BASIC_BATTING_STATS, BASIC_PITCHING_STATS): year, then stint, the
// later first with reverse 0; then the larger level and the larger league first in both
// directions. Lists are kept with reverse 1, oldest first; records equal on all four keep their
// order through the stable sort.
int32_t compare_batting_season_records(const void* first, const void* second, int32_t reverse);
int32_t compare_pitching_season_records(const void* first, const void* second, int32_t reverse);
// BASIC_FIELDING_STATS: year, the later first with reverse 0; then the smaller position, level
// and league first in both directions.
int32_t compare_fielding_season_records(const void* first, const void* second, int32_t reverse);

// A rating on the coarse 1 to 10 scale the coach lists compare: 0 stays 0, else rating / 20 + 1,
// cut to 10 while the game cuts scale values at their maximum (11 and 12 occur otherwise).
int32_t rating_to_scale(int32_t rating);
// The text from a character position on; the empty text when the position is not inside it.
QELM_STRING string_tail_at(const QELM_STRING& text, int32_t position);
