#pragma once
// Stand-in for the season-record orders of the league statistics and list sorting code: the
// comparators a player's career lists are sorted with after loading. Until that code exists
// they order lines by year, league, level, team, split and stint.
#include <cstdint>

int32_t compare_batting_season_records(const void* first, const void* second, int32_t reverse);
int32_t compare_pitching_season_records(const void* first, const void* second, int32_t reverse);
int32_t compare_fielding_season_records(const void* first, const void* second, int32_t reverse);
