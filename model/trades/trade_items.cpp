// The trade screens' and proposals' view of what a trade holds.
#include "trade.h"

#include "database.h"
#include "player.h"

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

bool TRADE::add_player(int32_t side, int32_t player_id) {
    if (side < 0 || side > 1 || player_id == 0) return false;
    for (int32_t slot = 0; slot < TRADE_ITEM_PLAYER_SLOTS; ++slot)
        if (player_ids[side][slot] == 0) {
            player_ids[side][slot] = player_id;
            return true;
        }
    return false;
}

bool TRADE::contains_player(int32_t player_id) const {
    if (player_id == 0) return false;
    for (const auto& side : player_ids)
        for (int32_t slot = 0; slot < TRADE_ITEM_PLAYER_SLOTS; ++slot)
            if (side[slot] == player_id) return true;
    return false;
}

void TRADE::remove_player(int32_t player_id) {
    if (player_id == 0) return;
    for (auto& side : player_ids)
        for (int32_t& id : side)
            if (id == player_id) id = 0;
}

bool TRADE::add_player_by_id(int32_t player_id) {
    DATABASE* db = game_database();
    const PLAYER* player = db ? db->get_player(player_id) : nullptr;
    if (!player || player->deleted || player->no_history || contains_player(player_id)) return false;
    if (!db->can_player_be_traded(player_id)) return false;
    for (int32_t side = 0; side < 2; ++side)
        if (team_ids[side] != 0 && player->organization_id == team_ids[side])
            return add_player(side, player_id);
    return false;
}
