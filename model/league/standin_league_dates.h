#pragma once
// Stand-in for the league look-up the world's game list needs before the world keeps its
// leagues: a league's all-star date.
#include <cstdint>

#include "calendar_date.h"

// False when there is no such league.
bool standin_league_allstar_date(int32_t league_id, CALENDAR_DATE& date);
