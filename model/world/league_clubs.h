#pragma once
// The clubs of a league resolved in one given database (not the loaded game's): the steps that
// build a new world work on a database that is not yet the game.
#include <vector>

class DATABASE;
class LEAGUE;
class TEAM;

// Sub-league by sub-league, division by division, in the order of the id lists; ids that name
// no club are skipped. A league without structure gives the clubs that name it.
std::vector<TEAM*> league_clubs(const DATABASE& database, const LEAGUE& league);
