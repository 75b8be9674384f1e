#include "standin_roster_moves.h"

#include "database_records.h"
#include "league.h"
#include "player.h"
#include "team.h"

namespace {

bool add_to_list(int32_t* list, int32_t player_id) {
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] == player_id) return true;
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] == 0) {
            list[slot] = player_id;
            return true;
        }
    return false;
}

void remove_from_lists(TEAM& team, int32_t player_id) {
    for (int32_t* list : {team.roster, team.active_roster, team.secondary_roster, team.disabled_list,
                          team.playoff_roster, team.international_complex})
        for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
            if (list[slot] == player_id) list[slot] = 0;
}

} // namespace

bool roster_is_major(const PLAYER& player) {
    return player.contract.is_major != 0;
}

bool roster_refuses_demotion(const PLAYER&) {
    return false;
}

void roster_assign_player(TEAM& team, PLAYER& player) {
    player.team_id = team.team_id;
    player.league_id = team.league_id;
    add_to_list(team.roster, player.id);
}

void roster_add_to_active_roster(TEAM& team, PLAYER& player) {
    add_to_list(team.active_roster, player.id);
}

bool roster_place_on_active_roster(TEAM& team, PLAYER& player) {
    return add_to_list(team.active_roster, player.id);
}

void roster_release_player(TEAM& team, PLAYER& player) {
    remove_from_lists(team, player.id);
    player.team_id = 0;
    player.league_id = 0;
    player.organization_id = 0;
    player.free_agent = 1;
    player.designated_for_assignment = 0;
}

void roster_add_event(PLAYER&, int32_t) {}

int32_t roster_limit(int32_t league_id) {
    const LEAGUE* league = database_find_league(league_id);
    return league && league->rules_active_roster_limit > 0 ? league->rules_active_roster_limit : 0;
}
