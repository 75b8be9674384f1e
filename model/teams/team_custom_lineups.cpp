// Line-ups a manager keeps beside the four batting orders: the ones he saved under a name, and the
// seven extra lists edited with the same rules as a batting order.
#include "team.h"

#include <algorithm>

#include "database_records.h"
#include "player.h"

namespace {

LINEUP_SLOT* find_entry(LINEUP_SLOT* list, int32_t player_id) {
    if (player_id == 0) return nullptr;
    for (int32_t i = 0; i < 9; ++i)
        if (list[i].player_id == player_id) return &list[i];
    return nullptr;
}

} // namespace

bool TEAM::apply_custom_lineup(int32_t index, int32_t type) {
    if (index < 0 || index >= int32_t(custom_lineups.size()) || type < 0 || type > 3) return false;
    const CUSTOM_LINEUP& saved = *custom_lineups[size_t(index)];
    for (int32_t i = 0; i < 9; ++i)
        lineups[type][i] = is_active_or_playoff(saved.slots[i].player_id) ? saved.slots[i] : LINEUP_SLOT{};
    return true;
}

bool TEAM::save_custom_lineup(int32_t type, const char* name) {
    if (type < 0 || type > 3) return false;
    auto saved = std::make_unique<CUSTOM_LINEUP>();
    saved->name.assign(name ? name : "");
    std::copy(lineups[type], lineups[type] + 9, saved->slots);
    custom_lineups.push_back(std::move(saved));
    return true;
}

void TEAM::remove_from_extra_lineup(int32_t list, int32_t player_id) {
    if (list < 0 || list > 6) return;
    if (LINEUP_SLOT* entry = find_entry(daily_lineups[list], player_id)) *entry = LINEUP_SLOT{};
}

bool TEAM::set_extra_lineup_entry(int32_t list, int32_t player_id, int32_t slot) {
    if (list < 0 || list > 6 || slot < 1 || slot > 9 || player_id == 0) return false;
    LINEUP_SLOT* entries = daily_lineups[list];
    LINEUP_SLOT* previous = find_entry(entries, player_id);
    const int32_t free_entries =
        int32_t(std::count_if(entries, entries + 9, [](const LINEUP_SLOT& e) { return e.player_id == 0; }));
    LINEUP_SLOT& target = entries[slot - 1];
    if (!previous && target.player_id == 0 && free_entries <= 1 && !daily_lineup_days[list]) return false;
    uint8_t position = previous ? previous->position : 0;
    if (previous) *previous = LINEUP_SLOT{};
    if (position == 0) {
        // The place he starts at in the matching depth chart, else his listed one, when free.
        const DEPTH_CHART_ENTRY* chart = depth_charts[daily_lineup_days[list] ? 2 : 0];
        for (int32_t p = 2; p <= 10 && position == 0; ++p)
            if (chart[p].starter == player_id) position = uint8_t(p);
        const PLAYER* player = database_find_player(player_id);
        if (position == 0 && player) position = player->position;
        for (int32_t i = 0; i < 9; ++i)
            if (i != slot - 1 && entries[i].position == position) position = 0;
    }
    target = {player_id, position};
    return true;
}

void TEAM::swap_extra_lineup_entries(int32_t list, int32_t player_id, int32_t slot) {
    if (list < 0 || list > 6 || slot < 1 || slot > 9) return;
    if (LINEUP_SLOT* entry = find_entry(daily_lineups[list], player_id))
        std::swap(*entry, daily_lineups[list][slot - 1]);
}

void TEAM::set_extra_lineup_position(int32_t list, int32_t player_id, int32_t position) {
    if (list < 0 || list > 6) return;
    LINEUP_SLOT* entry = find_entry(daily_lineups[list], player_id);
    if (!entry) return;
    for (LINEUP_SLOT& other : daily_lineups[list])
        if (other.position == position) other.position = 0;
    entry->position = uint8_t(position);
}
