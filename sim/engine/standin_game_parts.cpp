// Parts of the game that later work builds, each with the least body that keeps a game going:
// the play-out of outcomes (runners move by force, outs count), the batted-ball chain, running
// plays, weather, the computer manager's in-game choices, replays and the end-of-game records.
#include <algorithm>

#include "game.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

// Moves every runner `bases` bases on; runners passing home score.
void advance_all(GAME& game, int32_t bases) {
    PLAYER* on[3] = {game.runner_on_first, game.runner_on_second, game.runner_on_third};
    PLAYER* after[3] = {};
    for (int32_t base = 2; base >= 0; --base) {
        if (!on[base]) continue;
        const int32_t to = base + bases;
        if (to >= 3)
            game.runs_on_play.push_back(on[base]);
        else
            after[to] = on[base];
    }
    game.runner_on_first = after[0], game.runner_on_second = after[1], game.runner_on_third = after[2];
}

// The batter takes first and pushes on only the runners who must move.
void force_to_first(GAME& game) {
    if (game.runner_on_first) {
        if (game.runner_on_second) {
            if (game.runner_on_third) game.runs_on_play.push_back(game.runner_on_third);
            game.runner_on_third = game.runner_on_second;
        }
        game.runner_on_second = game.runner_on_first;
    }
    game.runner_on_first = game.batter;
}

} // namespace

void GAME::resolve_strikeout() {
    credit_plate_appearance();
    record_out();
}

void GAME::resolve_walk(bool intentional) {
    if (intentional) pa_outcome = PA_WALK;
    credit_plate_appearance();
    force_to_first(*this);
}

void GAME::resolve_hit_by_pitch() {
    credit_plate_appearance();
    force_to_first(*this);
}

void GAME::resolve_catcher_interference() {
    credit_plate_appearance();
    force_to_first(*this);
}

void GAME::resolve_ground_ball_out() {
    credit_plate_appearance();
    record_out();
}

void GAME::resolve_fly_ball_out() {
    credit_plate_appearance();
    record_out();
}

void GAME::resolve_single() {
    credit_plate_appearance();
    advance_all(*this, 1);
    runner_on_first = batter;
}

void GAME::resolve_double() {
    credit_plate_appearance();
    advance_all(*this, 2);
    runner_on_second = batter;
}

void GAME::resolve_triple() {
    credit_plate_appearance();
    advance_all(*this, 3);
    runner_on_third = batter;
}

void GAME::resolve_home_run() {
    credit_plate_appearance();
    advance_all(*this, 3);
    runs_on_play.push_back(batter);
}

bool GAME::resolve_bunt() {
    return false;
}

bool GAME::try_foul_ball_error() {
    return false;
}
void GAME::resolve_foul_ball() {}
bool GAME::try_steal() {
    return false;
}
bool GAME::try_wild_pitch_passed_ball_balk_or_pickoff() {
    return false;
}
bool GAME::try_balk_or_pickoff() {
    return false;
}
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
