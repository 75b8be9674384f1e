#pragma once
// The structure of a league: its sub-leagues and their divisions with the ids of their teams. A
// league keeps the current one; each season of its history keeps a copy of the one it was
// played in. Both store them in the same form, walked here.
#include <cstdint>
#include <vector>

#include "playoff_series.h"
#include "qelm_string.h"

class FIELD_WALK;
class PTRARRAY;

// A division of a sub-league: its name and its team ids, which resolve through the database
// (0, negative or unknown ids resolve to nothing and every query skips them).
struct DIVISION {
    int32_t division_number = 0; // within its sub-league; the templates number from 1
    QELM_STRING name;
    std::vector<int32_t> team_ids;
    int32_t gender = 0;
};

// A sub-league of a league: its own id (not its position), names, rule of the designated hitter
// and its divisions in order.
struct SUB_LEAGUE {
    int32_t sub_league_id = 0;
    QELM_STRING name;
    QELM_STRING abbr;
    int32_t gender = 0;
    uint8_t designated_hitter = 0;
    std::vector<DIVISION> divisions;
    int16_t structure_settings[5] = {}; // five settings the structure check compares
};

// The stored sub-leagues with their divisions and team ids: a count, then each sub-league.
bool walk_sub_leagues(FIELD_WALK& walk, std::vector<SUB_LEAGUE>& sub_leagues);
// The stored series of a playoff: a count, then each series' 18 bytes.
bool walk_playoff_series(FIELD_WALK& walk, std::vector<PLAYOFF_SERIES>& series);

// The teams of the listed divisions in list order, resolved in the current database; ids that
// name no team are skipped. A sub-league of -1 is every sub-league, a division of -1 every
// division of the sub-league; positions outside the lists give nothing.
void collect_structure_teams(const std::vector<SUB_LEAGUE>& sub_leagues, PTRARRAY& list, int32_t sub_league,
                             int32_t division);
// Every team id of the structure, sub-league by sub-league and division by division.
std::vector<int32_t> structure_team_ids(const std::vector<SUB_LEAGUE>& sub_leagues);
