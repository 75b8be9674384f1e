// Where a new person of a league comes from: a draw from one of the league's origin tables, with
// the share the table leaves open going to a nation drawn by its quality as a source of players.
#include <algorithm>
#include <vector>

#include "geography.h"
#include "league.h"
#include "random.h"
#include "world.h"

namespace {

// The origin kinds the person generator passes.
enum ORIGIN_KIND : int32_t {
    ORIGIN_KIND_DEFAULT = 0,
    ORIGIN_KIND_DRAFT = 1,
    ORIGIN_KIND_INTERNATIONAL = 2,
    ORIGIN_KIND_ESTABLISHED = 3,
    ORIGIN_KIND_LEAGUE_NATION = 4,
    ORIGIN_KIND_COACH = 5,
};

// A roll in percent above 0 and at most 100, in steps of 0.0001.
double roll_percent() {
    constexpr int32_t steps = 1000000;
    const int32_t roll = std::min(steps, 1 + int32_t(double(qelm_rand()) / QELM_RAND_MAX * steps));
    return roll / 10000.0;
}

std::vector<int32_t> nation_ids(const std::vector<ORIGIN_SHARE>& table) {
    std::vector<int32_t> ids;
    ids.reserve(table.size());
    for (const ORIGIN_SHARE& entry : table)
        ids.push_back(entry.nation_id);
    return ids;
}

} // namespace

int32_t WORLD::pick_origin_nation(int32_t league_id, int32_t origin_kind) const {
    const int32_t usa = geography ? geography->get_usa_nation_id() : 0;
    const LEAGUE* league = get_league_by_id(league_id);
    if (!league) return usa;
    // An affiliate draws from its parent's tables; a league that feeds a draft pool keeps its own.
    if (league->parent_league_id != 0 && league->feeding_league_id == 0) {
        league = get_league_by_id(league->parent_league_id);
        if (!league) return usa;
    }
    int32_t kind = origin_kind;
    if (league->feeding_league_id != 0 && kind >= ORIGIN_KIND_DRAFT && kind <= ORIGIN_KIND_LEAGUE_NATION)
        kind = ORIGIN_KIND_DEFAULT;
    const std::vector<ORIGIN_SHARE>* table = nullptr;
    const std::vector<ORIGIN_SHARE>* second_exclusions = nullptr;
    bool fallback = true;
    switch (kind) {
    case ORIGIN_KIND_DEFAULT:
    case ORIGIN_KIND_COACH:
        table = &league->origin_default;
        break;
    case ORIGIN_KIND_DRAFT:
        table = &league->origin_draft;
        break;
    case ORIGIN_KIND_INTERNATIONAL:
        table = &league->origin_international;
        second_exclusions = &league->origin_draft;
        break;
    case ORIGIN_KIND_ESTABLISHED:
        table = &league->origin_established;
        second_exclusions = &league->origin_draft;
        break;
    case ORIGIN_KIND_LEAGUE_NATION:
        if (!random_coin_flip() && league->region_id == 0) return league->nation_id;
        table = &league->origin_default;
        fallback = false;
        break;
    default:
        return league->nation_id;
    }
    const double roll = roll_percent();
    double sum = 0;
    for (const ORIGIN_SHARE& entry : *table) {
        sum += entry.share;
        if (sum >= roll) return entry.nation_id;
    }
    if (fallback) {
        const std::vector<int32_t> first = nation_ids(*table);
        const std::vector<int32_t> second =
            second_exclusions ? nation_ids(*second_exclusions) : std::vector<int32_t>();
        const int32_t nation =
            pick_weighted_nation(league->nation_id, &first, second_exclusions ? &second : nullptr);
        if (nation != 0) return nation;
    }
    return league->nation_id;
}

void WORLD::remove_league_nations_from_origins() {
    for (int32_t i = 0; i < leagues.length; ++i) {
        auto* league = leagues.get_as<LEAGUE>(i);
        if (!league || league->inactive || league->parent_league_id != 0) continue;
        std::erase_if(league->origin_established,
                      [this](const ORIGIN_SHARE& entry) { return nation_has_top_league(entry.nation_id); });
        league->rescale_origin_established();
    }
}
