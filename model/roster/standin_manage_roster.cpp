// Stand-in for the computer manager's roster moves until the roster-management work lands:
// declared with the team in team.h; the roster stays as it is.
#include "team.h"

void TEAM::manage_roster(int32_t, int32_t, int32_t) {}
