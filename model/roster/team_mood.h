#pragma once
// How a club's season end reaches its players' morale: the playoff field tells each club how its
// season ended (7 left out, 8 in the field, 9 a later round, 10 beaten in a series, 11 champion)
// and every player on its roster takes that event.
#include <cstdint>

class TEAM;

void apply_roster_mood_event(TEAM& team, int32_t event);
