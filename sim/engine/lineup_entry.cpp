// Players entering a game: the starting pitchers, the closing of the line-ups at game start with
// every starter's appearance credits, and a pitcher or batter who enters later.
#include <algorithm>
#include <cmath>

#include "database.h"
#include "game.h"
#include "league.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

bool already_appeared(const std::vector<PLAYER*>& list, const PLAYER* player) {
    return std::find(list.begin(), list.end(), player) != list.end();
}

} // namespace

void GAME::enter_starting_pitchers() {
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = teams[side];
        PLAYER* starter = team ? team->game.game_fielders[1] : nullptr;
        if (!starter) {
            report_fault("NO STARTING PITCHER!");
            continue;
        }
        if (!already_appeared(appeared[side], starter)) appeared[side].push_back(starter);
        scheduled_game->starters[side] = starter->id;
        starter->game_state().game_started = 1;
        enter_pitcher(*starter);
    }
}

void GAME::finalise_lineups() {
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = teams[side];
        if (!team) continue;
        PLAYER* starter = team->game.game_fielders[1];
        for (int32_t s = 8; s >= 0; --s) {
            TEAM_GAME_LINEUP_SLOT& slot = team->game.game_lineup[s];
            if (slot.player_id <= 0 && !dh_rule[side] && starter) {
                pitcher_slot[side] = int16_t(s);
                slot.player_id = starter->id;
                slot.position = 1;
            }
            if (slot.player_id <= 0) {
                report_fault("EMPTY LINEUP SPOT!");
                continue;
            }
            if (slot.position == 0) slot.position = uint8_t(first_uncovered_position(side));
            if (starter && ((slot.position == 1 && slot.player_id != starter->id) ||
                            (slot.position == 0 && s == pitcher_slot[side]))) {
                slot.player_id = starter->id;
                slot.position = 1;
            } else if (slot.position > 10) {
                slot.position = 10;
            }
            PLAYER* player = current_database ? current_database->get_player(slot.player_id) : nullptr;
            if (!player) {
                report_fault("EMPTY LINEUP SPOT!");
                continue;
            }
            team->game.game_fielders[slot.position] = player;
            if (slot.position != 1) player->set_game_position(slot.position);
            slot_players[side][s].push_back(player);
            if (!already_appeared(appeared[side], player)) appeared[side].push_back(player);
            PLAYER_GAME_STATE& state = player->game_state();
            state.game_started = 1;
            player->in_game_lineup = 1;
            if (slot.position != 1) player->start_fielding_game(*scheduled_game, true);
            state.introduced_fielder = 0;
            player->start_batting_game(*scheduled_game, true);
        }
    }
}

void GAME::enter_pitcher(PLAYER& player) {
    player.set_game_position(1);
    player.in_game_lineup = 1;
    PLAYER_GAME_STATE& state = player.game_state();
    const bool started = state.game_started != 0;
    player.start_fielding_game(*scheduled_game, started);
    player.start_pitching_game(*scheduled_game, started);
    state.warmed_up = 1;
    const int32_t side = player.team_id == (teams[1] ? teams[1]->team_id : -1) ? 1 : 0;
    if (!already_appeared(appeared[side], &player)) appeared[side].push_back(&player);
    FATIGUE_STATE fatigue;
    player.get_fatigue(fatigue, started);
    const double stamina = league ? league->stat_modifier_sp_stamina : 1.0;
    state.pitch_limit = int16_t(game_pitch_limit(1.0, fatigue.pitches_left * stamina, temperature));
}

void GAME::enter_batter(PLAYER& player) {
    const int32_t side = half;
    player.in_game_lineup = 1;
    if (TEAM* team = teams[side])
        for (int32_t k = 1; k <= 10; ++k)
            if (team->game.game_fielders[k] == &player) player.set_game_position(k);
    if (!already_appeared(appeared[side], &player)) appeared[side].push_back(&player);
    if (player.game_position != 1)
        player.start_fielding_game(*scheduled_game, player.game_state().game_started);
    player.start_batting_game(*scheduled_game, player.game_state().game_started);
}
