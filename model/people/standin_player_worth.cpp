#include "standin_player_worth.h"

double compute_player_worth(const PLAYER&, int32_t, int32_t) {
    return 0;
}
