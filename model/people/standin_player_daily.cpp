// Calls of the daily update into subsystems built later, each with the least body: no contract
// offer answered, no injury away from the field.
#include "player.h"

void PLAYER::process_contract_offers() {}
