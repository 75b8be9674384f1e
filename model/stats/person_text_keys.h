#pragma once
// The list keys of a person that are texts looked up by id (his team's and league's names, his
// nation's name) or name texts in plain byte order, shared by the player and coach lists. Items
// are PERSON; every key is a strict weak order: a missing or empty text counts as the empty text.
#include <cstdint>

// The team's name or abbreviation, the league's name or abbreviation, in byte order A to Z with
// reverse 0; equal texts by the person name order, the whole result negated with reverse 1 (so
// namesakes keep their names A to Z and then the smaller id first when the texts run Z to A).
int32_t compare_person_team_names(const void* first, const void* second, int32_t reverse);
int32_t compare_person_team_abbrs(const void* first, const void* second, int32_t reverse);
int32_t compare_person_league_names(const void* first, const void* second, int32_t reverse);
int32_t compare_person_league_abbrs(const void* first, const void* second, int32_t reverse);
// The level of the league of his team, 0 without either; largest first, equal levels equal.
int32_t compare_person_league_levels(const void* first, const void* second, int32_t reverse);
// His nation's name in byte order, A to Z with reverse 0; equal texts equal.
int32_t compare_person_nation_names(const void* first, const void* second, int32_t reverse);
// Case-sensitive name columns: the nickname, then the person name order with the same flag;
// the last name then the first name, or the first then the last, then the larger id first in
// both directions. A to Z with reverse 0.
int32_t compare_person_nicknames_exact(const void* first, const void* second, int32_t reverse);
int32_t compare_person_last_names_exact(const void* first, const void* second, int32_t reverse);
int32_t compare_person_first_names_exact(const void* first, const void* second, int32_t reverse);
