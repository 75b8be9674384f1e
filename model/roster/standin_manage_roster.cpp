// Stand-in for the computer's roster management until it lands: the run changes nothing.
#include "team.h"

void TEAM::manage_roster(int32_t, bool, bool) {}
