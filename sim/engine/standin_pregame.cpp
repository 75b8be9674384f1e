// The weather of a game comes with the weather Part; until then the sky is clear and no game is
// rained out.
#include "game.h"

void GAME::generate_weather() {}
bool GAME::rained_out() {
    return false;
}
