#pragma once
// Stand-in for the roster's mood events until the clubhouse mood work builds them: the playoff
// field tells each club how its season ended (7 left out, 8 in the field, 9 a later round, 10
// beaten in a series, 11 champion). The body does nothing yet.
#include <cstdint>

class TEAM;

void apply_roster_mood_event(TEAM& team, int32_t event);
