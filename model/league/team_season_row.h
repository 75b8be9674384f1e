#pragma once
// One team season of a league's history as the record book and history pages list it: the team,
// the season and the value of the list's category.
#include <cstdint>

struct TEAM_SEASON_ROW {
    int32_t team_id = 0;
    int32_t season = 0;
    double value = 0;
};

// The free callback of the one list that owns the rows.
void free_team_season_row(void* row);
// The larger value first with reverse 0; equal values compare 0 and keep their list order.
int32_t compare_team_season_rows(const void* first, const void* second, int32_t reverse);
// The value of a team-season category code (401..404, 501..512, 601..612) in a history entry;
// 0 for any other code.
double team_season_value(const class TEAM_HISTORY& entry, int32_t code);
// Codes whose smaller values are the better seasons (losses, strikeouts at bat, runs allowed...).
bool team_season_smaller_is_better(int32_t code);
