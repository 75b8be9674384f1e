#include "standin_positional_strength.h"

double team_positional_strength(const TEAM&, int32_t, int32_t) {
    return 0;
}
