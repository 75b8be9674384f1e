#pragma once
// The slot operations every roster move makes on a club's 200-slot id lists, the common step
// that attaches a player to a club, and the league whose season rules a club follows.
#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

bool id_list_holds(const int32_t* list, int32_t player_id);
// The player is on the list or a free slot can take him.
bool id_list_can_take(const int32_t* list, int32_t player_id);
// Puts the id into the first free slot unless present; false when the list is full.
bool id_list_add(int32_t* list, int32_t player_id);
// Zeroes every slot holding the id.
void id_list_remove(int32_t* list, int32_t player_id);

// The team's league, or its parent league when it has one.
LEAGUE* season_league_of(const TEAM& team);
// The organisation's id for the team: its parent's, or its own for a top team.
int32_t organization_of(const TEAM& team);
// The player takes the team's team, league and organisation ids and is no free agent.
void attach_player(TEAM& team, PLAYER& player);
// The organisation's top team for the team: its parent, or the team itself.
TEAM& top_team_of(TEAM& team);
