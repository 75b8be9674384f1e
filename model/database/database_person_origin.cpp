// Where a new person comes from and what he is called: his nation from the league's origin
// tables, his languages from the nation's shares, a birth city weighted by population (within
// the league's region when it has one), names from the lists of his languages and a facial
// type; or, rarely for an amateur, the identity of a former player's son.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "database.h"
#include "geo_places.h"
#include "geography.h"
#include "league.h"
#include "names_database.h"
#include "nation.h"
#include "person_name.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"
#include "world.h"

namespace {

// Cities weighted by population: running sums beside the city ids, so that a draw is one
// binary search. The cache only saves work; a draw gives what a walk over the list would.
struct CITY_WEIGHTS {
    std::vector<int64_t> running; // running population after each city
    std::vector<int32_t> ids;
    int64_t total() const { return running.empty() ? 0 : running.back(); }
    // The first city whose running sum reaches t.
    int32_t pick(int64_t t) const {
        auto at = std::lower_bound(running.begin(), running.end(), t);
        return at == running.end() ? 0 : ids[size_t(at - running.begin())];
    }
};

// The nation's cities lying in the region, largest first; rebuilt when the region or the nation
// differs from the last draw's.
const CITY_WEIGHTS& region_cities(const GEOGRAPHY& geography, const REGION* region, const NATION* nation) {
    static CITY_WEIGHTS cache;
    static int32_t cached_region = -1, cached_nation = -1;
    static const GEOGRAPHY* cached_geography = nullptr;
    const int32_t region_id = region ? region->id : 0, nation_id = nation ? nation->id : 0;
    if (region_id == cached_region && nation_id == cached_nation && &geography == cached_geography)
        return cache;
    cached_region = region_id;
    cached_nation = nation_id;
    cached_geography = &geography;
    cache = CITY_WEIGHTS();
    if (!region || !nation) return cache;
    std::vector<const CITY*> cities;
    for (int32_t i = 0; i < geography.cities.length; ++i) {
        const CITY* city = geography.cities.get_as<CITY>(i);
        if (city && city->nation == nation &&
            (region->has_nation(city->nation) || region->has_state(city->state)))
            cities.push_back(city);
    }
    std::stable_sort(cities.begin(), cities.end(),
                     [](const CITY* a, const CITY* b) { return a->population > b->population; });
    int64_t sum = 0;
    for (const CITY* city : cities) {
        sum += city->population;
        cache.running.push_back(sum);
        cache.ids.push_back(city->id);
    }
    return cache;
}

// The nation-wide draw: t from the nation's population; the first city with s <= t <= s + its
// population, walking the cities largest first.
int32_t nation_city(NATION& nation) {
    nation.sort_cities();
    if (nation.city_count() == 0) return 0;
    const int64_t t = nation.draw_population_point();
    static std::map<int32_t, CITY_WEIGHTS> by_nation;
    CITY_WEIGHTS& weights = by_nation[nation.id];
    if (weights.ids.size() != size_t(nation.city_count()) ||
        (weights.ids.size() && weights.ids.front() != nation.city_at(0)->id)) {
        weights = CITY_WEIGHTS();
        int64_t sum = 0;
        for (int32_t i = 0; i < nation.city_count(); ++i) {
            const CITY* city = nation.city_at(i);
            sum += city ? city->population : 0;
            weights.running.push_back(sum);
            weights.ids.push_back(city ? city->id : 0);
        }
    }
    // s <= t <= s + population holds at the first running sum that reaches t.
    const int32_t id = weights.pick(std::max<int64_t>(t, 0));
    return id != 0 ? id : nation.city_at(0)->id;
}

int32_t weighted_language(const LANGUAGE_SHARES& shares) {
    const int32_t t = shares.total > 0 ? random_1_to_n(shares.total) : 0;
    int32_t sum = 0;
    for (int32_t i = 0; i < shares.count(); ++i) {
        const LANGUAGE_SHARE* share = shares.at(i);
        if (!share) continue;
        sum += share->share;
        if (sum >= t) return share->language_id;
    }
    return 0;
}

// A facial type 1..5 by the nation's five shares (per mille); 4 without a nation.
int32_t draw_facial_type(const NATION* nation) {
    if (!nation) return pick_ethnicity_class(nullptr);
    int16_t shares[PERSON_ETHNICITY_COUNT] = {};
    for (int32_t k = 0; k < PERSON_ETHNICITY_COUNT; ++k)
        shares[k] = int16_t(nation->get_ethnicity_weight(k));
    return pick_ethnicity_class(shares);
}

int32_t name_list_of(int32_t language) {
    return language >= 0 && language < NAME_ETHNICITIES ? language : 0;
}

} // namespace

void draw_person_languages(const NATION* nation, int32_t& first_name_group, int32_t& language) {
    first_name_group = language = 0;
    if (!nation || !nation->language_shares || nation->language_shares->count() == 0) return;
    const LANGUAGE_SHARES& shares = *nation->language_shares;
    language = weighted_language(shares);
    if (random_1_to_n(5) == 1)
        first_name_group = nation->get_main_language();
    else if (random_1_to_n(50) == 1)
        first_name_group = weighted_language(shares);
    else
        first_name_group = language;
}

void DATABASE::assign_origin_and_name(PERSON& person, const LEAGUE& league, int32_t kind, int32_t nation_id) {
    GEOGRAPHY* geography = world ? world->geography : nullptr;
    person.ethnicity = 0;
    int32_t nation_of = nation_id;
    if (nation_of == 0 && world) nation_of = world->pick_origin_nation(league.league_id, kind);
    if (nation_of == 0) nation_of = league.nation_id;
    person.nation_id = nation_of;
    NATION* nation = geography && nation_of > 0 ? geography->find_nation(nation_of) : nullptr;

    int32_t group = 0, language = 0;
    draw_person_languages(nation, group, language);
    if (language >= 0) person.add_language(language);
    if (random_coin_flip() && nation) {
        const int32_t main = nation->get_main_language();
        if (main != -1 && !person.speaks_language(main)) person.add_language(main);
    }

    person.city_of_birth_id = 0;
    if (geography && league.region_id != 0) {
        const CITY_WEIGHTS& cities =
            region_cities(*geography, geography->find_region(league.region_id), nation);
        if (cities.total() > 0)
            person.city_of_birth_id =
                cities.pick(random_1_to_n(int32_t(std::min<int64_t>(cities.total(), INT32_MAX))));
    }
    if (person.city_of_birth_id == 0 && nation) person.city_of_birth_id = nation_city(*nation);

    PERSON_NAME_REFS refs;
    game_names_database().choose_person_names(refs, name_list_of(group), name_list_of(language));
    person.first_name = refs.first_name;
    person.first_name_id = refs.first_name_id;
    person.last_name = refs.last_name;
    person.last_name_id = refs.last_name_id;
    person.ethnicity = draw_facial_type(nation);
}

bool DATABASE::make_son_of_former_player(PLAYER& player, const LEAGUE& league) {
    std::vector<PLAYER*> fathers;
    for (int32_t i = 0; i < players.get_length(); ++i) {
        PLAYER* candidate = players.get_as<PLAYER>(i);
        if (!candidate || candidate->deleted) continue;
        const int32_t older = player.date_of_birth.year - candidate->date_of_birth.year;
        if (older < 18 || older > 43 || !candidate->ever_played_in_league(league.league_id)) continue;
        fathers.push_back(candidate);
    }
    if (fathers.size() < 11) return false;
    const PLAYER* father = fathers[size_t(random_1_to_n(int32_t(fathers.size())) - 1)];
    const std::string last = std::string(father->get_last_name()) + " Jr.";
    const std::string first = father->get_first_name();
    player.set_last_name(last.c_str());
    player.set_first_name(first.c_str());
    player.ethnicity = father->ethnicity;
    player.nation_id = league.nation_id;
    if (father->language_ids[0] >= 0) player.add_language(father->language_ids[0]);
    NATION* nation = world && world->geography ? world->geography->find_nation(league.nation_id) : nullptr;
    int32_t group = 0, language = 0;
    draw_person_languages(nation, group, language);
    if (language >= 0) player.add_language(language);
    player.city_of_birth_id = nation ? nation_city(*nation) : 0;
    return true;
}
