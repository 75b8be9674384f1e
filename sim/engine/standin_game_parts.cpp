// Parts of the game that later work builds, each with the least body that keeps a game going:
// the play-out of outcomes (runners move by force, outs count), the batted-ball chain, running
// plays, weather, replays and the end-of-game records.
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

} // namespace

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

bool GAME::check_pitcher_injury() {
    return false;
}
bool GAME::check_weather() {
    return false;
}
void GAME::update_crowd_excitement() {}
void GAME::record_replay_step() {}
void GAME::check_game_achievements() {}
void GAME::record_game_results() {}
void GAME::post_ticker_note(int32_t, const std::string&) {}
