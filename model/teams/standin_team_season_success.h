#pragma once
// Stand-in for the club's season success level (-1 a lost season ... 5 a title) that owner and
// news texts read, until the team's season judgement code works it out: every season is 0.

#include <cstdint>

class TEAM;

int32_t team_season_success_level(const TEAM& team);
