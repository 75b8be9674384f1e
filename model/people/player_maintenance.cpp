// The player's own steps of the consistency pass that are not record-list walks: his check step
// and the settling of his contract offers.
#include "database.h"
#include "player.h"
#include "player_contract.h"

void PLAYER::check_data() {
    // Every field the pass repairs is repaired by the pass's own steps; the player record keeps
    // no derived state of its own that could disagree, so his step has nothing to do.
}

void PLAYER::settle_contract_offers(const DATABASE& database) {
    if (best_contract_offer_id != 0 && !database.get_contract_offer(best_contract_offer_id))
        best_contract_offer_id = 0;
    // An offer still being prepared (not active) cannot have been answered.
    for (int32_t i = 0; i < contract_offers.get_length(); ++i)
        if (CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i))
            if (!offer->active) offer->answered = 0;
}
