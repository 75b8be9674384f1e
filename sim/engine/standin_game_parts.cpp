// Parts of the game that later work builds, each with the least body that keeps a game going:
// the play-out of outcomes (runners move by force, outs count), the batted-ball chain, running
// plays, weather, the computer manager's in-game choices, replays and the end-of-game records.
#include <algorithm>

#include "game.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

bool GAME::check_pitcher_injury() {
    return false;
}
void GAME::replace_pitcher() {}
bool GAME::check_weather() {
    return false;
}
void GAME::defensive_moves() {}
void GAME::offensive_moves() {}
void GAME::choose_defense() {}
void GAME::choose_pitching_strategy() {}
void GAME::choose_batting_strategy() {}
PLAYER* GAME::find_substitute(int32_t side, int32_t) {
    // Until the bench choices are built: the first position player of the game roster who has
    // not played in this game.
    TEAM* team = teams[side];
    if (!team) return nullptr;
    for (PLAYER* player : team->game.game_roster)
        if (player->position != 1 &&
            std::find(appeared[side].begin(), appeared[side].end(), player) == appeared[side].end())
            return player;
    return nullptr;
}

void GAME::insert_player_lineup(int32_t side, int32_t slot, PLAYER& player, int32_t position_code) {
    TEAM* team = teams[side];
    if (!team || slot < 0 || slot > 8) return;
    team->game.game_lineup[slot].player_id = player.id;
    team->game.game_lineup[slot].position = uint8_t(position_code);
    slot_players[side][slot].push_back(&player);
    appeared[side].push_back(&player);
    player.set_game_position(position_code);
}
void GAME::tick_bullpen(int32_t) {}
void GAME::update_crowd_excitement() {}
void GAME::record_replay_step() {}
void GAME::post_ticker_note(int32_t, const std::string&) {}
// The game screen's yes-or-no question; until it asks, the manager agrees with the computer.
bool GAME::ask_user_question(const std::string&) {
    return true;
}
