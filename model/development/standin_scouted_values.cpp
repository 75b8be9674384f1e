#include "standin_scouted_values.h"

#include "player.h"

void apply_scouted_ratings(PLAYER& player, const COACH*) {
    player.staff_values() = player.values;
}
