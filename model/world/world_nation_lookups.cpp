// The world's nation lookups by name and id, over the geography's nation list.
#include <algorithm>

#include "geo_places.h"
#include "geography.h"
#include "nation.h"
#include "random.h"
#include "text_helpers.h"
#include "world.h"

namespace {

constexpr int32_t recent_hit_limit = 20;
constexpr int32_t text_ring_size = 3;

bool name_equals(const NATION& nation, const char* name) {
    return !nation.name.is_empty() && nation.name.compare_text(name, true) == 0;
}

// The nation that stands for the United States: the one marked so, else the first named "The
// United States", else the first whose name holds "United States".
NATION* find_usa(GEOGRAPHY& geography) {
    if (int32_t id = geography.get_usa_nation_id()) return geography.find_nation(id);
    for (int32_t i = 0; i < geography.nations.length; ++i)
        if (NATION* nation = geography.get_nation_at(i); nation && name_equals(*nation, "The United States"))
            return nation;
    for (int32_t i = 0; i < geography.nations.length; ++i)
        if (NATION* nation = geography.get_nation_at(i);
            nation && !nation->name.is_empty() && find_text_nocase(nation->name.c_str(), "United States"))
            return nation;
    return nullptr;
}

// The next of a lookup's three result strings.
QELM_STRING& next_text(QELM_STRING (&ring)[text_ring_size], int32_t& next) {
    QELM_STRING& text = ring[next];
    next = (next + 1) % text_ring_size;
    return text;
}

bool listed(const std::vector<int32_t>* ids, int32_t id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

} // namespace

int32_t WORLD::find_nation_id_by_name(const char* name) {
    if (!name || !*name || !geography) return 0;
    for (int32_t i = 0; i < recent_nation_hits.length; ++i)
        if (const NATION* nation = recent_nation_hits.get_as<NATION>(i); nation && name_equals(*nation, name))
            return nation->id;
    if (!usa_looked_up) {
        usa_looked_up = 1;
        if (NATION* usa = find_usa(*geography)) {
            recent_nation_hits.add(usa);
            usa_found = 1;
            if (name_equals(*usa, name)) return usa->id;
        }
    }
    for (int32_t i = 0; i < geography->nations.length; ++i) {
        NATION* nation = geography->get_nation_at(i);
        if (!nation || !name_equals(*nation, name)) continue;
        if (recent_nation_hits.length < recent_hit_limit) recent_nation_hits.add(nation);
        return nation->id;
    }
    return 0;
}

namespace {

// One text of the nation into the next string of the lookup's ring; empty for an unknown nation.
struct NATION_TEXT_RING {
    QELM_STRING texts[text_ring_size];
    int32_t next = 0;
};

const QELM_STRING& nation_text(GEOGRAPHY* geography, int32_t nation_id, QELM_STRING NATION::*member,
                               NATION_TEXT_RING& ring) {
    QELM_STRING& text = next_text(ring.texts, ring.next);
    const NATION* nation = geography ? geography->find_nation(nation_id) : nullptr;
    text.assign(nation ? (nation->*member).c_str() : "");
    return text;
}

} // namespace

const QELM_STRING& WORLD::get_nation_name(int32_t nation_id) {
    static NATION_TEXT_RING ring;
    return nation_text(geography, nation_id, &NATION::name, ring);
}

const QELM_STRING& WORLD::get_nation_abbreviation(int32_t nation_id) {
    static NATION_TEXT_RING ring;
    return nation_text(geography, nation_id, &NATION::abbreviation, ring);
}

const QELM_STRING& WORLD::get_nation_demonym(int32_t nation_id) {
    static NATION_TEXT_RING ring;
    return nation_text(geography, nation_id, &NATION::demonym, ring);
}

int32_t WORLD::pick_weighted_nation(int32_t excluded_nation_id, const std::vector<int32_t>* first_exclusions,
                                    const std::vector<int32_t>* second_exclusions) const {
    if (!geography) return 0;
    std::vector<const NATION*> candidates;
    int64_t total = 0;
    for (int32_t i = 0; i < geography->nations.length; ++i) {
        const NATION* nation = geography->get_nation_at(i);
        if (!nation || nation->id == excluded_nation_id || listed(first_exclusions, nation->id) ||
            listed(second_exclusions, nation->id))
            continue;
        candidates.push_back(nation);
        total += nation->quality_total;
    }
    if (candidates.empty()) return 0;
    int64_t roll = 0;
    if (total > 0)
        roll = std::min<int64_t>(total, 1 + int64_t(double(qelm_rand()) / QELM_RAND_MAX * double(total)));
    int64_t sum = 0;
    for (const NATION* nation : candidates) {
        if (roll < sum || roll > sum + nation->quality_total) {
            sum += nation->quality_total;
            continue;
        }
        return nation->id;
    }
    return 0;
}

namespace {

template <typename PLACE>
int32_t first_id_named(const PTRARRAY& places, const char* name) {
    if (!name || !*name) return 0;
    for (int32_t i = 0; i < places.length; ++i)
        if (const PLACE* place = places.get_as<PLACE>(i);
            place && !place->name.is_empty() && place->name.compare_text(name, true) == 0)
            return place->id;
    return 0;
}

} // namespace

int32_t WORLD::find_continent_id_by_name(const char* name) const {
    return geography ? first_id_named<CONTINENT>(geography->continents, name) : 0;
}

int32_t WORLD::find_region_id_by_name(const char* name) const {
    return geography ? first_id_named<REGION>(geography->regions, name) : 0;
}

int32_t WORLD::find_city_id_by_name(const char* name, int32_t nation_id) {
    NATION* nation = geography ? geography->find_nation(nation_id) : nullptr;
    if (!nation) return 0;
    // Most populous first, so that of several cities of one name the largest is meant.
    nation->sort_cities();
    return first_id_named<CITY>(nation->cities, name);
}

void WORLD::get_nations(PTRARRAY& list) const {
    list.forget_items();
    if (!geography) return;
    for (int32_t i = 0; i < geography->nations.length; ++i)
        list.add(geography->nations.get(i));
}
