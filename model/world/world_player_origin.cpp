// The nation a new person of a league comes from: drawn from the league's origin table of his
// kind, with the rest of the share given to the nations outside the table by their quality; and
// the tables' upkeep when nations gain leagues of their own.
#include <vector>

#include "geography.h"
#include "league.h"
#include "random.h"
#include "world.h"

namespace {

std::vector<int32_t> ids_of(const std::vector<ORIGIN_SHARE>& table) {
    std::vector<int32_t> ids;
    ids.reserve(table.size());
    for (const ORIGIN_SHARE& entry : table)
        ids.push_back(entry.nation_id);
    return ids;
}

} // namespace

int32_t WORLD::pick_origin_nation(int32_t league_id, int32_t kind) const {
    const int32_t usa = geography ? geography->get_usa_nation_id() : 0;
    const LEAGUE* league = get_league_by_id(league_id);
    if (!league) return usa;
    if (league->parent_league_id != 0 && league->feeding_league_id == 0) {
        league = get_league_by_id(league->parent_league_id);
        if (!league) return usa;
    }
    if (league->feeding_league_id != 0 && kind >= 1 && kind <= 4) kind = 0;
    const std::vector<ORIGIN_SHARE>* table = nullptr;
    const std::vector<ORIGIN_SHARE>* second = nullptr;
    bool fallback = true;
    switch (kind) {
    case 0:
    case 5:
        table = &league->origin_default;
        break;
    case 1:
        table = &league->origin_draft;
        break;
    case 2:
        table = &league->origin_international;
        second = &league->origin_draft;
        break;
    case 3:
        table = &league->origin_established;
        second = &league->origin_draft;
        break;
    case 4:
        if (!random_coin_flip() && league->region_id == 0) return league->nation_id;
        table = &league->origin_default;
        fallback = false;
        break;
    default:
        return league->nation_id;
    }
    const int32_t roll = random_1_to_n(1000000);
    const double percent = roll / 10000.0;
    double sum = 0;
    for (const ORIGIN_SHARE& entry : *table) {
        sum += entry.share;
        if (sum >= percent) return entry.nation_id;
    }
    if (fallback) {
        const std::vector<int32_t> first_ids = ids_of(*table);
        const std::vector<int32_t> second_ids = second ? ids_of(*second) : std::vector<int32_t>();
        const int32_t nation =
            pick_weighted_nation(league->nation_id, &first_ids, second ? &second_ids : nullptr);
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
