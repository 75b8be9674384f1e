#include "standin_coaching_candidates.h"

int32_t count_coaching_candidates(const WORLD&) {
    return 0;
}

PLAYER* take_coaching_candidate(WORLD&, int32_t) {
    return nullptr;
}
