#pragma once
// What the leader lists and team rankings share besides the LEAGUE operations that build them
// (league_leaders.cpp, league_team_rankings.cpp, league_history_leaders.cpp).
#include <cstdint>

class PTRARRAY;
class TEAM;

// Empties a list a leader list is built into: rows it owned (the single-season lists own
// theirs) are freed, and it then points at players without owning them.
void empty_player_list(PTRARRAY& list);
// The leaders of a statistic come smallest first (ERA and the other rates where less is
// better, FIP- like FIP); every other statistic largest first.
bool leader_smallest_first(int32_t code);
// The teams of a ranking come smallest first (strikeouts at bat, hits and runs allowed, ERA...).
bool team_ranking_smallest_first(int32_t code);
// The team's value of a statistic code (635 and 636 the starters' and relievers' ERA, 718 the
// defensive efficiency, 720 the zone rating); false for a code that names no team value.
bool team_stat_value(const TEAM& team, int32_t code, double& value);
// The 1-based rank of the team in a list sorted by LEAGUE::sort_teams_by_category with the same
// code, equal values sharing a rank (`tied` set for them); 0 when the team is not listed.
int32_t get_team_category_rank(PTRARRAY* sorted_teams, int32_t team_id, int32_t code, bool* tied);
// The ranking's order: sort_value, largest first with reverse 0, equal values by team name Z to A.
int32_t compare_team_sort_value(const void* first, const void* second, int32_t reverse);
