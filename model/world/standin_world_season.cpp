// Least bodies of the season steps the day advance calls, until the standings and playoffs work
// brings the playoff driver and the scouting pass. Meanwhile the scouting pass renews every
// report from the true ratings, which is what the stand-in report does.
#include "world.h"

void WORLD::handle_playoffs() {}
void WORLD::yearly_scouting_update() {}
void WORLD::run_scouting(int32_t, bool) {}
