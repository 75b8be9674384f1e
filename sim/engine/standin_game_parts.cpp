// Parts of the game that later work builds, each with the least body that keeps a game going:
// the play-out of outcomes (runners move by force, outs count), the batted-ball chain, running
// plays, weather, replays and the end-of-game records.
#include <algorithm>

#include "game.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

void GAME::post_ticker_note(int32_t, const std::string&) {}
// The game screen's yes-or-no question; until it asks, the manager agrees with the computer.
bool GAME::ask_user_question(const std::string&) {
    return true;
}
