// Runner moves of the plays that push every runner on (errors, balks, wild pitches, walks),
// made through the base-running move so that the walk-off stop and the third out hold them
// the same way as on a ball in play.
#include "game.h"

void GAME::advance_runners_one_base() {
    for (int32_t base = 2; base >= 0; --base)
        advance_runner(base, 1, false);
}

void GAME::force_batter_to_first() {
    // The runner on first pushes on only the runners ahead of him who must move.
    if (runner_on_first) advance_runner(0, 1, false);
    runner_on_first = batter;
}
