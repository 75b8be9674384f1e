// The computer's batting order for one line-up type, built from that type's depth-chart
// starters: power in the middle, the best leadoff man first, contact second, hands alternating
// at the bottom.
#include "team.h"

#include <algorithm>
#include <vector>

#include "database_records.h"
#include "player.h"

namespace {

struct BATTER {
    PLAYER* player = nullptr;
    int32_t position = 0, value = 0, leadoff = 0, hr = 0;
    double avg = 0, obp = 0, slg = 0;
};

} // namespace

void TEAM::auto_set_batting_order(int32_t type, bool mix) {
    if (type < 0 || type > 3) return;
    LINEUP_SLOT* order = lineups[type];
    for (int32_t slot = 0; slot < 9; ++slot)
        order[slot] = LINEUP_SLOT{};
    const bool versus_right = type % 2 == 0;
    const int32_t last = type < 2 ? 9 : 10;

    std::vector<BATTER> left;
    for (int32_t position = 2; position <= last; ++position) {
        PLAYER* player = database_find_player(depth_charts[type][position].starter);
        if (!player) continue;
        BATTER b;
        b.player = player;
        b.position = position;
        const VALUE_BLOCK& v = player->staff_values();
        if (mix) {
            b.value = versus_right ? (v.offensive_value_vsl + 3 * v.offensive_value_vsr) / 4
                                   : (v.offensive_value_vsl + v.offensive_value_vsr) / 2;
            b.leadoff = versus_right ? (v.leadoff_value_vsl + 3 * v.leadoff_value_vsr) / 4
                                     : (v.leadoff_value_vsl + v.leadoff_value_vsr) / 2;
        } else {
            b.value = versus_right ? v.offensive_value_vsr : v.offensive_value_vsl;
            b.leadoff = versus_right ? v.leadoff_value_vsr : v.leadoff_value_vsl;
        }
        // His line against the hand faced, from his ratings.
        player->project_batting_line_from_ratings(versus_right ? 1 : 2, mix);
        b.avg = player->work_batting().avg;
        b.obp = player->work_batting().obp;
        b.slg = player->work_batting().slg;
        b.hr = player->work_batting().hr;
        left.push_back(b);
    }

    auto by_leadoff = [](const BATTER& a, const BATTER& b) {
        if (a.leadoff != b.leadoff) return a.leadoff > b.leadoff;
        if (a.player->values.talent_value != b.player->values.talent_value)
            return a.player->values.talent_value > b.player->values.talent_value;
        return a.player->id > b.player->id;
    };
    auto by_value = [&](const BATTER& a, const BATTER& b) {
        return a.value != b.value ? a.value > b.value : by_leadoff(a, b);
    };
    auto take = [&](auto better) {
        auto it = std::min_element(left.begin(), left.end(), better);
        BATTER b = *it;
        left.erase(it);
        return b;
    };
    BATTER slots[9];
    bool filled[9] = {};
    auto place = [&](int32_t slot, auto better) {
        if (left.empty()) return false;
        slots[slot - 1] = take(better);
        filled[slot - 1] = true;
        return true;
    };
    auto by_slugging = [](const BATTER& a, const BATTER& b) { return a.slg > b.slg; };
    auto by_average = [](const BATTER& a, const BATTER& b) { return a.avg > b.avg; };

    place(3, by_value);
    if (place(4, by_slugging) && slots[3].hr < slots[2].hr && slots[2].avg < slots[3].avg)
        std::swap(slots[2], slots[3]);
    place(1, by_leadoff);
    place(5, by_slugging);
    place(2, by_average);
    auto bats = [&](int32_t slot) { return int32_t(slots[slot - 1].player->bats); };
    if (filled[1] && filled[2] && filled[3] && filled[4] && bats(3) != bats(4) && bats(3) == bats(2) &&
        bats(4) == bats(5))
        std::swap(slots[2], slots[3]);
    for (int32_t slot = 6; slot <= 9; ++slot) {
        if (!place(slot, by_value)) break;
        // A batter nearly as good as the one before, from the other side, breaks up a run of
        // same-handed hitters.
        const BATTER& m = slots[slot - 1];
        const BATTER& p = slots[slot - 2];
        if (filled[slot - 3] && m.value > 0.95 * p.value && m.player->bats != p.player->bats &&
            p.player->bats == slots[slot - 3].player->bats)
            std::swap(slots[slot - 1], slots[slot - 2]);
    }
    for (int32_t slot = 0; slot < 9; ++slot)
        if (filled[slot]) order[slot] = {slots[slot].player->id, uint8_t(slots[slot].position)};
}

void TEAM::auto_set_batting_orders(bool mix) {
    for (int32_t type = 0; type < 4; ++type)
        auto_set_batting_order(type, mix);
}
