// Pre-game services other work builds (roster legality, weather, attendance and revenue), each with the least body: every roster passes, the sky is clear, the gate and
// the files wait for their Parts.
#include "game.h"

bool GAME::check_roster(int32_t) {
    return true;
}
void GAME::generate_weather() {}
bool GAME::rained_out() {
    return false;
}
void GAME::compute_attendance() {}
void GAME::credit_game_revenue() {}
void GAME::set_crowd_level() {}
