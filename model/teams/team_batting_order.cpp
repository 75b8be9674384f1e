// The computer's batting order for one line-up type, built from that type's depth-chart
// starters. The ordinary style puts power in the middle, the best leadoff man first and contact
// second; the statistics style bats the best hitters second and fourth and weighs getting on
// base in the leadoff man. Both alternate hands at the bottom of the order.
#include "team.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "world.h"

namespace {

struct BATTER {
    PLAYER* player = nullptr;
    int32_t position = 0, value = 0, leadoff = 0, hr = 0;
    double avg = 0, obp = 0, slg = 0;
};

bool coaching_on() {
    const DATABASE* database = game_database();
    return database && database->world && database->world->settings.use_coaches;
}

// V and Q and his line against the hand faced.
BATTER make_batter(PLAYER& player, int32_t position, bool versus_right, bool mix, bool talent,
                   bool statistics, const COACH* coach) {
    BATTER b;
    b.player = &player;
    b.position = position;
    const VALUE_BLOCK& v = coach ? player.staff_values() : player.values;
    if (mix) {
        b.value = versus_right ? (v.offensive_value_vsl + 3 * v.offensive_value_vsr) / 4
                               : (v.offensive_value_vsl + v.offensive_value_vsr) / 2;
        b.leadoff = versus_right ? (v.leadoff_value_vsl + 3 * v.leadoff_value_vsr) / 4
                                 : (v.leadoff_value_vsl + v.leadoff_value_vsr) / 2;
    } else {
        b.value = versus_right ? v.offensive_value_vsr : v.offensive_value_vsl;
        b.leadoff = versus_right ? v.leadoff_value_vsr : v.leadoff_value_vsl;
    }
    player.project_batting_line_from_ratings(talent ? 3 : (versus_right ? 1 : 2), mix);
    b.avg = player.work_batting().avg;
    b.obp = player.work_batting().obp;
    b.slg = player.work_batting().slg;
    b.hr = player.work_batting().hr;
    if (talent) {
        // A prospect is ranked by what he will hit, a step down against his own side; his
        // leadoff value stays that of the hand faced, as on every other path.
        b.value = v.offensive_value_talent;
        if (!versus_right && player.bats == 2) {
            b.value = round_to_int(b.value * 0.9);
            b.avg *= 0.95;
            b.slg *= 0.9;
        } else if (versus_right && player.bats == 1) {
            b.value = round_to_int(b.value * 0.95);
            b.avg *= 0.98;
            b.slg *= 0.95;
        }
    }
    if (statistics) b.leadoff += int32_t(2000 * (b.obp - (b.slg - b.avg)));
    return b;
}

} // namespace

void TEAM::auto_set_batting_order(int32_t type, bool mix) {
    auto_set_batting_order(type, nullptr, mix);
}

void TEAM::auto_set_batting_order(int32_t type, const COACH* coach, bool mix) {
    if (type < 0 || type > 3) return;
    LINEUP_SLOT* order = lineups[type];
    for (int32_t slot = 0; slot < 9; ++slot)
        order[slot] = LINEUP_SLOT{};
    const bool versus_right = type % 2 == 0;
    const bool with_dh = type >= 2;
    const int32_t last = with_dh ? 10 : 9;
    bool statistics = false;
    if (coach && coaching_on()) {
        if (coach->management_style == 2) {
            statistics = true;
            mix = false;
        } else if (coach->management_style == 5) {
            mix = false;
        } else if (coach->management_style == 3) {
            mix = true;
        }
    }
    const LEAGUE* league = database_find_league(league_id);
    const bool talent = league && league->parent_league_id != 0 && league->depth_chart_by_potential;
    const bool eighth_habit = coach && coach->bats_pitcher_eighth();
    const bool pitcher_eighth = eighth_habit && !with_dh;

    std::vector<BATTER> left;
    for (int32_t position = 2; position <= last; ++position)
        if (PLAYER* player = database_find_player(depth_charts[type][position].starter))
            left.push_back(make_batter(*player, position, versus_right, mix, talent, statistics, coach));

    auto by_leadoff = [](const BATTER& a, const BATTER& b) {
        if (a.leadoff != b.leadoff) return a.leadoff > b.leadoff;
        if (a.player->values.talent_value != b.player->values.talent_value)
            return a.player->values.talent_value > b.player->values.talent_value;
        return a.player->id > b.player->id;
    };
    auto by_value = [&](const BATTER& a, const BATTER& b) {
        return a.value != b.value ? a.value > b.value : by_leadoff(a, b);
    };
    auto by_name = [](const BATTER& a, const BATTER& b) {
        return std::strcmp(a.player->get_name(), b.player->get_name()) < 0;
    };
    auto by_slugging = [&](const BATTER& a, const BATTER& b) {
        return a.slg != b.slg ? a.slg > b.slg : by_name(a, b);
    };
    auto by_average = [&](const BATTER& a, const BATTER& b) {
        return a.avg != b.avg ? a.avg > b.avg : by_name(a, b);
    };
    auto by_on_base = [&](const BATTER& a, const BATTER& b) {
        return a.obp != b.obp ? a.obp > b.obp : by_name(a, b);
    };

    BATTER slots[10];
    bool filled[10] = {};
    auto place = [&](int32_t slot, auto better) {
        if (left.empty()) return false;
        auto it = std::min_element(left.begin(), left.end(), better);
        slots[slot] = *it;
        filled[slot] = true;
        left.erase(it);
        return true;
    };
    auto bats = [&](int32_t slot) { return int32_t(slots[slot].player->bats); };
    auto exchange = [&](int32_t a, int32_t b) {
        std::swap(slots[a], slots[b]);
        std::swap(filled[a], filled[b]);
    };

    if (statistics) {
        place(1, by_leadoff);
        place(4, by_value);
        if (place(2, by_value) && slots[4].obp > slots[2].obp) exchange(2, 4);
        place(5, by_value);
        if (place(3, by_value) && filled[5] && slots[3].hr < slots[5].hr &&
            !(filled[2] && filled[4] && bats(2) == bats(4) && bats(4) == bats(5) && bats(3) != bats(2)))
            exchange(3, 5);
    } else {
        place(3, by_value);
        if (place(4, by_slugging) && slots[4].hr < slots[3].hr && slots[3].avg < slots[4].avg) exchange(3, 4);
        place(1, by_leadoff);
        place(5, by_slugging);
        if (!coach) {
            place(2, by_average);
        } else if (coach->moves_lineup_up()) {
            for (int32_t slot = 2; slot <= 4; ++slot)
                exchange(slot, slot + 1);
            filled[5] = false;
            place(5, by_value);
        } else if (coach->management_style == 3) {
            for (BATTER& b : left)
                b.leadoff = int32_t(b.player->true_batting_ratings_misc.bunt / 2 + 1000 * b.avg + b.leadoff);
            place(2, by_leadoff);
        } else if (coach->favor_avg_to_obp > 0) {
            place(2, by_on_base);
        } else {
            place(2, by_average);
        }
        if (filled[2] && filled[3] && filled[4] && filled[5] && bats(3) != bats(4) && bats(3) == bats(2) &&
            bats(4) == bats(5))
            exchange(3, 4);
    }

    for (int32_t slot = 6; slot <= 9; ++slot) {
        if (slot == 8 && pitcher_eighth) continue;
        if (!place(slot, by_value)) break;
        const BATTER& m = slots[slot];
        const BATTER& p = slots[slot - 1];
        const bool near = filled[slot - 1] && m.value > 0.95 * p.value;
        // A batter nearly as good as the one before, from the other side, breaks up a run of
        // same-handed hitters; in the statistics style a runner goes ahead of a slap hitter.
        if (near && ((filled[slot - 2] && m.player->bats != p.player->bats &&
                      p.player->bats == slots[slot - 2].player->bats) ||
                     (statistics && m.player->values.stealing_value > 20 && p.slg - p.avg < 0.1))) {
            exchange(slot, slot - 1);
        } else if (slot == 9 && filled[8]) {
            const BATTER& eighth = slots[8];
            if ((filled[7] && m.value > 0.95 * eighth.value && m.player->bats != eighth.player->bats &&
                 filled[1] && m.player->bats == slots[1].player->bats) ||
                (eighth_habit && m.value < 2 * eighth.value / 3))
                exchange(8, 9);
        }
    }
    // A weak bat at seven or nine sends the last hitter up to eight, ahead of the pitcher.
    if (!statistics && pitcher_eighth && filled[7] && filled[9] &&
        (slots[7].slg - slots[7].avg < 0.1 || slots[9].obp < slots[7].obp))
        exchange(8, 9);
    for (int32_t slot = 1; slot <= 9; ++slot)
        if (filled[slot]) order[slot - 1] = {slots[slot].player->id, uint8_t(slots[slot].position)};
}

void TEAM::auto_set_batting_orders(bool mix) {
    for (int32_t type = 0; type < 4; ++type)
        auto_set_batting_order(type, nullptr, mix);
}

void TEAM::auto_set_batting_orders(int32_t coach_id, bool mix) {
    const DATABASE* database = game_database();
    const COACH* coach = database ? database->get_coach(coach_id) : nullptr;
    for (int32_t type = 0; type < 4; ++type)
        auto_set_batting_order(type, coach, mix);
}
