// Calls of the daily update into subsystems built later, each with the least body: morale and
// popularity as stored, no contract offer answered, no injury away from the field.
#include "player.h"

int32_t PLAYER::compute_morale() {
    return morale;
}
void PLAYER::update_local_popularity() {}
void PLAYER::process_contract_offers() {}
