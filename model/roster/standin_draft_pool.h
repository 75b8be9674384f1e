#pragma once
// Stand-in for the draft code's building of a league's first-year draft pool until drafts are
// kept by their leagues: no pool is built yet.
#include <cstdint>

class LEAGUE;

// Builds the pool of the league's first-year player draft; the number of players in it.
int32_t draft_build_amateur_pool(LEAGUE& league);
