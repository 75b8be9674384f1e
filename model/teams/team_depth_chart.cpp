// Placing one fielder in a depth chart: the best free position for him, or a weaker starter's
// place (who is then placed in turn), or, when allowed, a swap that frees a position for him.
#include "player.h"
#include "team.h"

namespace {

// Catcher, shortstop, centre field, second base, third base, right field, left field, first base,
// designated hitter; indexed from 2.
constexpr int32_t position_priority[11] = {0, 0, 2, 6, 8, 4, 5, 9, 7, 3, 10};
constexpr double DISPLACE_MARGIN = 1.02;

int32_t value_at(const PLAYER* player, int32_t position) {
    if (!player || position < 1 || position > 10) return 0;
    return player->lineup_values[position - 1];
}

void put(PLAYER* player, int32_t position, DEPTH_CHART_ENTRY chart[13], PLAYER* occupants[13]) {
    chart[position].starter = player ? player->id : 0;
    occupants[position] = player;
}

} // namespace

void TEAM::place_fielder(PLAYER* player, DEPTH_CHART_ENTRY chart[13], PLAYER* occupants[13],
                         int16_t last_index, bool allow_out_of_position) {
    const int32_t last = last_index < 10 ? last_index : 10;
    while (player) {
        for (int32_t position = 2; position <= 10; ++position)
            if (chart[position].starter == player->id) return;

        const int32_t own = player->lineup_position;
        if (own >= 2 && own <= last && chart[own].starter == 0) {
            put(player, own, chart, occupants);
            return;
        }

        PLAYER* pushed = nullptr;
        bool placed = false;
        for (int32_t i = 2; i <= last && !placed; ++i) {
            const int32_t position = position_priority[i];
            const int32_t v = value_at(player, position);
            if (v <= 0) {
                if (!allow_out_of_position || chart[position].starter != 0 ||
                    player->get_position_rating(position, false, false) <= 10)
                    continue;
                put(player, position, chart, occupants);
                return;
            }
            if (chart[position].starter == 0) {
                put(player, position, chart, occupants);
                return;
            }
            PLAYER* occupant = occupants[position];
            if (occupant && occupant->lineup_locked_position != 0) continue;
            const int32_t w = value_at(occupant, position);
            const bool better = DISPLACE_MARGIN * w < v;
            const bool own_place =
                v > w && position == own && (!occupant || position != occupant->lineup_position);
            if (!better && !own_place) continue;
            pushed = occupant;
            put(player, position, chart, occupants);
            placed = true;
        }
        if (placed) {
            player = pushed;
            continue;
        }
        if (!allow_out_of_position) return;

        for (int32_t i = 2; i <= last; ++i) {
            const int32_t position = position_priority[i];
            if (chart[position].starter == 0) continue;
            PLAYER* occupant = occupants[position];
            if (!occupant || occupant->lineup_locked_position == position) continue;
            if (value_at(player, position) <= 0) continue;
            for (int32_t k = 2; k <= last; ++k) {
                const int32_t other = position_priority[k];
                if (chart[other].starter != 0 || value_at(occupant, other) <= 0) continue;
                put(occupant, other, chart, occupants);
                put(player, position, chart, occupants);
                return;
            }
        }
        return;
    }
}
