#pragma once
// The checks a ball in play asks of the parts built beside it: whether a fielder errs on the
// play, and whether someone is hurt at a base. Each answers "nothing happened" until its part is
// in the engine, so that switching one on is one line here and no handler changes.
#include <cstdint>
#include <initializer_list>

class GAME;
class PLAYER;

// Each returns true when an error took the play over (the caller then stops).
inline bool fielding_error(GAME&, int32_t /*position*/, bool /*charge_batter*/) {
    return false;
}
inline bool throwing_error(GAME&, int32_t /*position*/, int32_t /*base*/, bool /*batter_play*/,
                           bool /*charge_batter*/) {
    return false;
}
inline bool dropped_throw(GAME&, int32_t /*receiver*/, int32_t /*thrower*/, int32_t /*base*/) {
    return false;
}
inline bool advance_throw_error(GAME&, int32_t /*position*/, int32_t /*from_base*/) {
    return false;
}
inline bool outfield_error_on_single(GAME&, int32_t /*position*/) {
    return false;
}

// One injury check after a play at a base: the situation kind and the player at risk.
struct INJURY_CHECK {
    int32_t kind;
    PLAYER* player;
};
// Runs the checks in order until one hurts a player, who is then replaced; true when one did.
inline bool injury_chain(GAME&, std::initializer_list<INJURY_CHECK>) {
    return false;
}
