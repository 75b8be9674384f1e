// Runner moves of the plays that push every runner on (errors, balks, wild pitches, walks): the
// walk-off stop holds every later runner once the home side leads in its last half inning, and
// nobody moves after the third out.
#include "game.h"
#include "play_events.h"

bool GAME::runner_may_move() const {
    if (outs >= 3) return false;
    if (half != 1 || get_inning() < 9) return true;
    return runs(0) - runs(1) - int32_t(runs_on_play.size()) >= 0;
}

bool GAME::move_runner(int32_t base, int32_t bases) {
    PLAYER** slots[3] = {&runner_on_first, &runner_on_second, &runner_on_third};
    if (base < 1 || base > 3 || bases < 1) {
        report_fault("Wrong base in advance_base_close!");
        return false;
    }
    PLAYER* runner = *slots[base - 1];
    if (!runner || !runner_may_move()) return false;
    // The line names the runner where he stands, so it goes out before he moves.
    dispatch_play_event(PBP_RUNNER_ADVANCE, base - 1, bases);
    *slots[base - 1] = nullptr;
    const int32_t to = base + bases;
    if (to > 3)
        runs_on_play.push_back(runner);
    else
        *slots[to - 1] = runner;
    return true;
}

void GAME::advance_runners_one_base() {
    for (int32_t base = 3; base >= 1; --base)
        move_runner(base, 1);
}

void GAME::force_batter_to_first() {
    if (runner_on_first) {
        if (runner_on_second) {
            if (runner_on_third) move_runner(3, 1);
            if (!runner_on_third) move_runner(2, 1);
        }
        if (!runner_on_second) move_runner(1, 1);
    }
    // A forced runner is held only once the winning run has scored; the game is over then.
    runner_on_first = batter;
}
