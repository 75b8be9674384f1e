#pragma once
// Test games made from generated records, for tests and benchmarks: players with names from the
// names database, places of birth from the game's geography, birth dates, bats and throws and
// ratings in range, their derived ratings and values computed as the program computes them.
// Every draw comes from the program's generator seeded once, so a seed always makes the same game.
#include <cstdint>

class DATABASE;
class NAMES_DATABASE;
class QELM_STRING;

struct GAME_GENERATION {
    int32_t players = 0;
    int32_t teams = -1; // -1: one team for every 40 players
    uint32_t seed = 1;
};

// The teams a generation makes: as asked, else one for every 40 players.
int32_t generated_team_count(const GAME_GENERATION& generation);

// Adds `count` new players to a database whose world has a geography with at least one city;
// their name ids point into `names`. One in ten or so is retired. Draws from the program's
// generator as it stands (the caller seeds it). False with a reason when there is no city.
bool generate_players(DATABASE& database, NAMES_DATABASE& names, int32_t count, QELM_STRING& error);

// Adds `count` new clubs, each named after a city of the geography (drawn as players' birth
// places are) with a nickname from the installation's list, colours and a ballpark of its own.
// They belong to no league. False with a reason when there is no city.
bool generate_teams(DATABASE& database, int32_t count, QELM_STRING& error);
