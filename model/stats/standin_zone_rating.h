#pragma once
// Stand-in for the fielding statistics' zone rating of a player's season with a team. Until the
// season records carry it, no player has one.
#include <cstdint>

class PLAYER;

// The zone rating of the player's current fielding for the team; false when he has none.
bool player_team_season_zone_rating(const PLAYER& player, int32_t team_id, double& zr);
