#pragma once
// The checks a ball in play asks of the parts built beside it: whether a fielder errs on the
// play, and whether someone is hurt at a base. A check whose part is not yet in the engine answers
// "nothing happened", so that switching it on is one line here and no handler changes.
#include <cstdint>
#include <initializer_list>

#include "game.h"

class PLAYER;

// Each returns true when an error took the play over (the caller then stops).
inline bool fielding_error(GAME& game, int32_t position, bool charge_batter) {
    return game.try_fielding_error(position, charge_batter);
}
inline bool throwing_error(GAME& game, int32_t position, int32_t base, bool batter_play, bool charge_batter) {
    return game.try_throwing_error(position, base, batter_play, charge_batter);
}
inline bool dropped_throw(GAME& game, int32_t receiver, int32_t thrower, int32_t base) {
    return game.try_dropped_throw_error(receiver, thrower, base);
}
inline bool advance_throw_error(GAME& game, int32_t position, int32_t from_base) {
    return game.try_advance_throw_error(position, from_base);
}
inline bool outfield_error_on_single(GAME& game, int32_t position) {
    return game.try_outfield_error_on_single(position);
}

// One injury check after a play at a base: the situation kind and the player at risk.
struct INJURY_CHECK {
    int32_t kind;
    PLAYER* player;
};
// Runs the checks in order until one hurts a player, who is then replaced; true when one did.
inline bool injury_chain(GAME& game, std::initializer_list<INJURY_CHECK> checks) {
    for (const INJURY_CHECK& check : checks)
        if (game.check_injury_and_replace(check.kind, check.player)) return true;
    return false;
}
