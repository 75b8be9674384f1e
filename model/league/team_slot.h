#pragma once
// TEAM_SLOT is one team's place in a league's structure (sub-league and division positions and
// the id), as the schedule file reader and writer and the schedule grid number a league's teams.
#include <cstdint>
#include <vector>

class LEAGUE;

struct TEAM_SLOT {
    int16_t sub_league = 0;
    int16_t division = 0;
    int32_t team_id = 0;
};

// Every team-id entry of the sub-league's divisions (-1: of the whole league), in structure order.
std::vector<TEAM_SLOT> get_team_slots(const LEAGUE& league, int32_t sub_league);

// Comparators of PTRARRAY::sort form over TEAM_SLOT items: sub-league, division, then the
// lower-cased team name or the id, ascending (reversed by the flag). The id decides last, so
// that every platform numbers equal names alike.
int32_t compare_team_slots_by_name(const void* first, const void* second, int32_t reverse);
int32_t compare_team_slots_by_id(const void* first, const void* second, int32_t reverse);
