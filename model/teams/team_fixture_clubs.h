#pragma once
// Whole clubs of generated players in one league, for the tools and checks that need a club's
// staff and line-ups without a new game: 13 fielders (two catchers, one at every other position,
// a designated hitter and three utility men) and 13 pitchers (five starters of starter material,
// seven relievers and a closer), all on the active roster.
#include <cstdint>

class DATABASE;
class LEAGUE;

// Adds the clubs after the database's teams, in one division of the league, with the world's
// random numbers. False when a player cannot be made (a league without origins or a world).
bool build_fixture_clubs(DATABASE& database, LEAGUE& league, int32_t clubs);
