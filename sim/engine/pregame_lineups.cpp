// Before the first pitch: the game roster each side plays with, its starting pitcher and the
// batting order it takes from the club's line-up for the opposing starter's hand.
#include "database.h"
#include "game.h"
#include "player.h"
#include "ptrarray.h"
#include "team.h"

void GAME::build_game_roster(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    PTRARRAY list;
    team->build_active_roster_list(list, true);
    team->game.game_roster.clear();
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (auto* player = static_cast<PLAYER*>(list.get(i))) team->game.game_roster.push_back(player);
}

void GAME::pick_starting_pitcher(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    PLAYER* starter = nullptr;
    const int32_t planned = team->get_starter_in_days(0);
    for (PLAYER* player : team->game.game_roster)
        if (player->id == planned) starter = player;
    for (PLAYER* player : team->game.game_roster)
        if (!starter && player->position == 1) starter = player;
    team->game.game_fielders[1] = starter;
    team->game.starting_pitcher_id = starter ? starter->id : 0;
}

void GAME::confirm_starting_pitcher(int32_t) {}

void GAME::set_up_lineup(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    const PLAYER* opposing = teams[1 - side] ? teams[1 - side]->game.game_fielders[1] : nullptr;
    const int32_t type = (dh_rule[side] ? 2 : 0) + (opposing && opposing->throws == 2 ? 1 : 0);
    for (int32_t slot = 0; slot < 9; ++slot) {
        team->game.game_lineup[slot].player_id = team->lineups[type][slot].player_id;
        team->game.game_lineup[slot].position = team->lineups[type][slot].position;
        // The pitcher bats in the slot the club left for him.
        if (team->game.game_lineup[slot].position == 1) team->game.game_lineup[slot].player_id = 0;
    }
}

void GAME::check_user_lineup(int32_t, bool) {}

void GAME::check_computer_lineup(int32_t) {}
