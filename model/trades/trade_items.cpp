// The trade screens' and proposals' view of what a trade holds.
#include "standin_trade.h"

bool TRADE::has_items() const {
    return count_items() > 0;
}

int32_t TRADE::count_items() const {
    int32_t count = 0;
    for (const auto& side : player_ids)
        for (int32_t slot = 0; slot < TRADE_ITEM_PLAYER_SLOTS; ++slot)
            if (side[slot]) ++count;
    for (const auto& side : draft_rounds)
        for (int32_t round : side)
            if (round) ++count;
    return count + (cash[0] ? 1 : 0) + (cash[1] ? 1 : 0);
}

int32_t TRADE::count_players(int32_t side) const {
    if (side < 0 || side > 1) return 0;
    int32_t count = 0;
    for (int32_t slot = 0; slot < TRADE_ITEM_PLAYER_SLOTS; ++slot)
        if (player_ids[side][slot]) ++count;
    return count;
}

void TRADE::clear_items() {
    // All stored slots, not only the five in use: a player left in a cleared trade would still
    // count as being traded.
    for (auto& side : player_ids)
        for (int32_t& id : side)
            id = 0;
    for (auto& side : draft_rounds)
        for (int32_t& round : side)
            round = 0;
    cash[0] = cash[1] = 0;
}
