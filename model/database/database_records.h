#pragma once
// Where the database's look-ups find teams, leagues and players by 1-based id. The collections
// are still held by the team world; these keep every look-up of the database in one place.
#include <cstdint>

class TEAM;
class PLAYER;
struct TEAM_WORLD_LEAGUE;

// The record with that id, or null for 0, an id beyond the collection or a missing record.
TEAM* database_find_team(int32_t team_id);
TEAM_WORLD_LEAGUE* database_find_league(int32_t league_id);
PLAYER* database_find_player(int32_t player_id);
