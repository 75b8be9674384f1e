#include "roster_lists.h"

#include "database_records.h"
#include "league.h"
#include "person_face.h"
#include "player.h"
#include "team.h"

bool id_list_holds(const int32_t* list, int32_t player_id) {
    if (player_id <= 0) return false;
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] == player_id) return true;
    return false;
}

bool id_list_can_take(const int32_t* list, int32_t player_id) {
    if (player_id <= 0) return false;
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] == player_id || list[slot] <= 0) return true;
    return false;
}

bool id_list_add(int32_t* list, int32_t player_id) {
    if (player_id <= 0) return false;
    if (id_list_holds(list, player_id)) return true;
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] <= 0) {
            list[slot] = player_id;
            return true;
        }
    return false;
}

void id_list_remove(int32_t* list, int32_t player_id) {
    if (player_id <= 0) return;
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] == player_id) list[slot] = 0;
}

LEAGUE* season_league_of(const TEAM& team) {
    LEAGUE* league = database_find_league(team.league_id);
    if (league && league->parent_league_id > 0)
        if (LEAGUE* parent = database_find_league(league->parent_league_id)) return parent;
    return league;
}

int32_t organization_of(const TEAM& team) {
    return team.parent_team_id > 0 ? team.parent_team_id : team.team_id;
}

void attach_player(TEAM& team, PLAYER& player) {
    if (player.team_id != team.team_id && player.face) player.face->set_update_marks();
    if (player.organization_id == team.parent_team_id) {
        if (player.team_id != 0 && player.team_id != team.team_id) player.last_team_id = player.team_id;
        if (player.league_id != 0 && player.league_id != team.league_id)
            player.last_league_id = player.league_id;
    }
    player.team_id = team.team_id;
    player.league_id = team.league_id;
    player.organization_id = organization_of(team);
    player.free_agent = 0;
    player.updated = 1;
}

TEAM& top_team_of(TEAM& team) {
    TEAM* parent = team.get_parent_team();
    return parent ? *parent : team;
}
