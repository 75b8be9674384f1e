// A side's chance of winning from the game as it stands, looked up in the engine's table of
// situations.
#include "engine_tuning.h"
#include "game.h"
#include "scheduled_game.h"

double GAME::win_probability(int32_t side) const {
    if (is_game_over()) return runs(side) > runs(1 - side) ? 1.0 : 0.0;
    WPA_SITUATION situation;
    int32_t batting = half, inning = get_inning();
    situation.outs = outs;
    situation.runner_on_first = runner_on_first != nullptr;
    situation.runner_on_second = runner_on_second != nullptr;
    situation.runner_on_third = runner_on_third != nullptr;
    if (outs >= 3) {
        // Three outs: the next half inning begins with the bases empty.
        if (batting == 1) ++inning;
        batting = 1 - batting;
        situation.outs = 0;
        situation.runner_on_first = situation.runner_on_second = situation.runner_on_third = false;
    }
    situation.home_batting = batting == 1;
    situation.inning = inning;
    situation.lead = runs(batting) - runs(1 - batting);
    const double value = engine_tuning.win_probability(situation);
    return side == batting ? value : 1 - value;
}
