#pragma once
// The team orders of the standings and of the team working values: list comparators over TEAM
// in the form of SORT_COMPARATOR (ptrarray.h). Reverse 0 gives each key's first order, the
// larger value first; the standings code picks the direction it needs. Every one is a strict
// weak order in both directions, so that the stable sort gives one order everywhere.
#include <cstdint>

// Games played (record.g); ties by compare_team_names with the same reverse.
int32_t compare_standings_games(const void* first, const void* second, int32_t reverse);
// Wins; ties by the games key with the inverted reverse.
int32_t compare_standings_wins(const void* first, const void* second, int32_t reverse);
// Losses, more first with reverse 0; equal losses: more wins first in both directions, then
// fewer games first, team names A to Z and the smaller id.
int32_t compare_standings_losses(const void* first, const void* second, int32_t reverse);
// Winning percentage; ties by the wins key with the same reverse.
int32_t compare_standings_pct(const void* first, const void* second, int32_t reverse);
// Wins minus losses; ties by the percentage key with the same reverse.
int32_t compare_standings_wins_minus_losses(const void* first, const void* second, int32_t reverse);
// Games behind, more first with reverse 0 (so the standings sort it with reverse 1); equal
// values: the larger percentage first in both directions, then the wins key with reverse 0.
int32_t compare_standings_games_behind(const void* first, const void* second, int32_t reverse);
// The working value sort_points, largest first; equal values compare 0 and keep list order.
int32_t compare_team_sort_points(const void* first, const void* second, int32_t reverse);

// The team working values written by rankings, draft order and reports before they sort.
// sort_value largest first; equal values: team names in byte order A to Z, then the smaller id,
// in both directions.
int32_t compare_team_working_value(const void* first, const void* second, int32_t reverse);
// The level largest first; equal levels go to the working-value key with the inverted flag.
int32_t compare_team_level(const void* first, const void* second, int32_t reverse);
// The level largest first for the job lists; equal levels: names A to Z, then the smaller id,
// in both directions.
int32_t compare_team_level_for_jobs(const void* first, const void* second, int32_t reverse);
