#pragma once
// Stand-in for the roster moves that the end of a designation period makes before the roster
// code exists: assigning a player to another club, the active roster, releasing, the player's
// transaction events and a league's roster limit. Each hook may be set by its owner; a null hook
// takes the plain default on the clubs' id lists described beside it.
#include <cstdint>

class TEAM;
class PLAYER;

struct ROSTER_MOVE_SERVICES {
    // Default: the major-league mark of his contract.
    bool (*is_major)(const PLAYER& player);
    // Default: never.
    bool (*refuses_demotion)(const PLAYER& player);
    // Default: the player joins the club's roster list with its team and league ids.
    void (*assign_player)(TEAM& team, PLAYER& player);
    // Default: the player joins the first free active-roster slot.
    void (*add_to_active_roster)(TEAM& team, PLAYER& player);
    // Default: as add_to_active_roster; false when the list is full.
    bool (*place_on_active_roster)(TEAM& team, PLAYER& player);
    // Default: off every list of the club, no team, league or organisation, a free agent.
    void (*release_player)(TEAM& team, PLAYER& player);
    // Default: nothing is recorded.
    void (*add_event)(PLAYER& player, int32_t kind);
    // The league's active-roster limit, 0 for none. Default: none.
    int32_t (*roster_limit)(int32_t league_id);
};

extern ROSTER_MOVE_SERVICES roster_move_services;

// The defaults, for the database's use.
bool roster_is_major(const PLAYER& player);
bool roster_refuses_demotion(const PLAYER& player);
void roster_assign_player(TEAM& team, PLAYER& player);
void roster_add_to_active_roster(TEAM& team, PLAYER& player);
bool roster_place_on_active_roster(TEAM& team, PLAYER& player);
void roster_release_player(TEAM& team, PLAYER& player);
void roster_add_event(PLAYER& player, int32_t kind);
int32_t roster_limit(int32_t league_id);
