#pragma once
// Stand-in for the roster moves that the end of a designation period makes before the roster
// code exists: assigning a player to another club, the active roster, releasing, the player's
// transaction events and a league's roster limit. Each makes the plain change on the clubs' id
// lists described beside it until the roster code replaces its body.
#include <cstdint>

class TEAM;
class PLAYER;

// The major-league mark of his contract.
bool roster_is_major(const PLAYER& player);
// Never.
bool roster_refuses_demotion(const PLAYER& player);
// The player joins the club's roster list with its team and league ids.
void roster_assign_player(TEAM& team, PLAYER& player);
// The player joins the first free active-roster slot.
void roster_add_to_active_roster(TEAM& team, PLAYER& player);
// As roster_add_to_active_roster; false when the list is full.
bool roster_place_on_active_roster(TEAM& team, PLAYER& player);
// Off every list of the club, no team, league or organisation, a free agent.
void roster_release_player(TEAM& team, PLAYER& player);
// The player's transaction event; nothing is recorded yet.
void roster_add_event(PLAYER& player, int32_t kind);
// The league's active-roster limit, 0 for none (or no such league).
int32_t roster_limit(int32_t league_id);
