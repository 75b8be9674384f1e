#include "geography.h"
#include "text_ring.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>

#include "database.h"
#include "school_weather.h"
#include "text_helpers.h"
#include "trace_log.h"
#include "world.h"

GEOGRAPHY* geography_being_loaded = nullptr;

GEOGRAPHY* lookup_geography() {
    if (geography_being_loaded) return geography_being_loaded;
    WORLD* world = game_world();
    return world ? world->geography : nullptr;
}

namespace {

template <typename T>
int32_t highest_id(const PTRARRAY& list) {
    int32_t highest = 0;
    for (int32_t i = 0; i < list.length; ++i)
        if (const T* record = list.get_as<T>(i); record && record->id > highest) highest = record->id;
    return highest;
}

// The id a new record gets: one above the highest, never past the int32 limit.
template <typename T>
int32_t next_id(const PTRARRAY& list) {
    int32_t highest = highest_id<T>(list);
    return highest == INT32_MAX ? INT32_MAX : highest + 1;
}

template <typename T>
int32_t compare_ids(const void* first, const void* second, int32_t ascending) {
    int32_t a = static_cast<const T*>(first)->id, b = static_cast<const T*>(second)->id;
    int32_t result = a < b ? -1 : (a > b ? 1 : 0);
    return ascending ? result : -result;
}

// Binary search over a list ordered by compare_ids<T> with the given flag.
template <typename T>
T* search_sorted(const PTRARRAY& list, int32_t id, bool ascending) {
    int32_t low = 0, high = list.length - 1;
    while (low <= high) {
        int32_t middle = low + (high - low) / 2;
        const T* record = list.get_as<T>(middle);
        if (!record) return nullptr;
        if (record->id == id) return const_cast<T*>(record);
        bool go_right = ascending ? record->id < id : record->id > id;
        if (go_right)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return nullptr;
}

template <typename T>
void remove_pointer(PTRARRAY& list, const void* record) {
    for (int32_t i = list.length - 1; i >= 0; --i)
        if (list.get(i) == record) {
            // Take the slot out without running the list's free callback.
            for (int32_t j = i; j + 1 < list.length; ++j)
                list.items[j] = list.items[j + 1];
            list.items[--list.length] = nullptr;
        }
}

int32_t compare_short_names(const void* first, const void* second, int32_t) {
    const auto* a = static_cast<const NATION*>(first);
    const auto* b = static_cast<const NATION*>(second);
    if (!a->short_name.text || !b->short_name.text) return 0;
    return compare_text_folded(a->short_name.text, b->short_name.text, true);
}

struct BUILT_IN_LANGUAGE {
    const char* name;
    int32_t id;
};

// The world's languages, in the order the world adds them (sorted by name afterwards).
constexpr BUILT_IN_LANGUAGE built_in_languages[] = {
    {"African", 19},      {"Albanian", 21}, {"Arabic", 17},       {"Armenian", 26},
    {"Australian", 28},   {"Austrian", 31}, {"Azerbaijan", 29},   {"Canadian", 32},
    {"Chinese", 4},       {"Czech", 14},    {"Danish", 25},       {"Dutch", 6},
    {"Filipino", 34},     {"Finnish", 11},  {"French", 8},        {"German", 7},
    {"Greek", 23},        {"Hispanic", 1},  {"Indian", 27},       {"Indonesian", 36},
    {"Irish", 18},        {"Italian", 9},   {"Japanese", 2},      {"Korean", 3},
    {"Pakistani", 37},    {"Polish", 15},   {"Polynesian", 30},   {"Portugese", 5},
    {"Romanian", 35},     {"Russian", 13},  {"Scandinavien", 10}, {"Scottish", 16},
    {"Serbian", 22},      {"Swedish", 12},  {"Turkish", 24},      {"U.S. (Historical)", 39},
    {"U.S. (Modern)", 0}, {"UK", 20},       {"Vietnamese", 38},
};

int32_t compare_language_names(const void* first, const void* second, int32_t) {
    return static_cast<const LANGUAGE*>(first)->name.compare(static_cast<const LANGUAGE*>(second)->name);
}

} // namespace

int32_t compare_regions(const void* first, const void* second, int32_t reverse) {
    const auto* a = static_cast<const REGION*>(first);
    const auto* b = static_cast<const REGION*>(second);
    int32_t result = 0;
    if (a->sort_order != b->sort_order)
        result = a->sort_order < b->sort_order ? -1 : 1;
    else if (!a->name.text || !b->name.text)
        result = (a->name.text ? 1 : 0) - (b->name.text ? 1 : 0);
    else
        result = a->name.compare(b->name, true);
    result = result < 0 ? -1 : (result > 0 ? 1 : 0);
    return reverse ? -result : result;
}

GEOGRAPHY::GEOGRAPHY()
    : languages(10, 0, ptrarray_delete_item<LANGUAGE>), continents(10, 0, ptrarray_delete_item<CONTINENT>),
      nations(50, 200, ptrarray_delete_item<NATION>), states(50, 100, ptrarray_delete_item<STATE>),
      cities(100, 2000, ptrarray_delete_item<CITY>), regions(50, 200, ptrarray_delete_item<REGION>),
      schools(100, 1000, ptrarray_delete_item<SCHOOL>) {}

GEOGRAPHY::~GEOGRAPHY() {
    if (geography_being_loaded == this) geography_being_loaded = nullptr;
    close_geography();
}

void GEOGRAPHY::add_built_in_languages() {
    for (const BUILT_IN_LANGUAGE& language : built_in_languages)
        add_language(language.id, language.name);
    languages.sort(compare_language_names, 0);
}

bool GEOGRAPHY::add_language(int32_t id, const char* name) {
    auto* language = new LANGUAGE;
    language->id = id;
    language->name.assign(name);
    if (languages.add(language)) return true;
    delete language;
    return false;
}

const char* GEOGRAPHY::get_language_name(int32_t language_id) const {
    for (int32_t i = 0; i < languages.length; ++i)
        if (const auto* language = languages.get_as<LANGUAGE>(i); language && language->id == language_id)
            return language->name.c_str();
    return "";
}

void GEOGRAPHY::add_default_continents() {
    if (continents.length > 0) return;
    static const char* const names[] = {"Africa",        "Asia",    "Europe",
                                        "North America", "Oceania", "South America"};
    for (int32_t i = 0; i < 6; ++i) {
        auto* continent = new CONTINENT;
        continent->id = i + 1;
        continent->name.assign(names[i]);
        add_continent(continent);
    }
}

bool GEOGRAPHY::add_continent(CONTINENT* continent) {
    if (!continent) return false;
    if (continent->id < 1) continent->id = next_id<CONTINENT>(continents);
    return continents.add(continent);
}

bool GEOGRAPHY::add_nation(NATION* nation) {
    if (!nation) return false;
    if (nation->id < 1) nation->id = next_id<NATION>(nations);
    nations_sorted_by_id = 0;
    return nations.add(nation);
}

bool GEOGRAPHY::add_state(NATION* nation, STATE* state) {
    if (!nation || !state) return false;
    if (state->id < 1) state->id = next_id<STATE>(states);
    state->nation = nation;
    states_sorted_by_id = 0;
    return states.add(state);
}

bool GEOGRAPHY::add_city(NATION* nation, STATE* state, CITY* city) {
    if (!nation || !state || !city) return false;
    if (city->id < 1) city->id = next_id<CITY>(cities);
    city->nation = nation;
    city->state = state;
    if (!cities.add(city)) return false;
    nation->cities.add(city);
    nation->cities_sorted_by_population = 0;
    nation->city_population_total = saturating_add(nation->city_population_total, city->population);
    return true;
}

bool GEOGRAPHY::add_region(REGION* region) {
    if (!region) return false;
    if (region->id < 1) region->id = next_id<REGION>(regions);
    return regions.add(region);
}

bool GEOGRAPHY::add_school(SCHOOL* school) {
    return school && schools.add(school);
}

void GEOGRAPHY::close_geography() {
    trace_log("Closing continents", "WORLD::~WORLD");
    continents.free_all();
    trace_log("Closing nations", "WORLD::~WORLD");
    nations.free_all();
    nations_sorted_by_id = 0;
    trace_log("Closing states", "WORLD::~WORLD");
    states.free_all();
    states_sorted_by_id = 0;
    trace_log("Closing cities", "WORLD::~WORLD");
    cities.free_all();
    trace_log("Closing regions", "WORLD::~WORLD");
    regions.free_all();
    nation_index.forget();
    city_index.forget();
    region_index.forget();
}

void GEOGRAPHY::remove_city(CITY* city) {
    if (!city) return;
    if (NATION* nation = city->nation) {
        remove_pointer<CITY>(nation->cities, city);
        nation->city_population_total =
            saturating_add(nation->city_population_total, -std::max(city->population, -INT32_MAX));
    }
    remove_pointer<CITY>(cities, city);
    city_index.forget();
    delete city;
}

void GEOGRAPHY::remove_state(STATE* state) {
    if (!state) return;
    for (int32_t i = cities.length - 1; i >= 0; --i)
        if (CITY* city = cities.get_as<CITY>(i); city && city->state == state) remove_city(city);
    for (int32_t i = 0; i < regions.length; ++i)
        if (REGION* region = get_region_at(i)) remove_pointer<STATE>(region->states, state);
    remove_pointer<STATE>(states, state);
    delete state;
}

CONTINENT* GEOGRAPHY::find_continent(int32_t id) const {
    for (int32_t i = 0; i < continents.length; ++i)
        if (auto* continent = continents.get_as<CONTINENT>(i); continent && continent->id == id)
            return continent;
    return nullptr;
}

NATION* GEOGRAPHY::find_nation(int32_t id) {
    if (nations_sorted_by_id) return search_sorted<NATION>(nations, id, false);
    return nation_index.find(nations, id);
}

STATE* GEOGRAPHY::find_state(int32_t id) {
    if (!states_sorted_by_id) sort_states_by_id();
    return search_sorted<STATE>(states, id, true);
}

CITY* GEOGRAPHY::find_city(int32_t id) const {
    return city_index.find(cities, id);
}

CITY* GEOGRAPHY::find_city_in_nation(int32_t city_id, int32_t nation_id) {
    NATION* nation = find_nation(nation_id);
    if (!nation) return nullptr;
    for (int32_t i = 0; i < nation->cities.length; ++i)
        if (CITY* city = nation->city_at(i); city && city->id == city_id) return city;
    return nullptr;
}

SCHOOL* GEOGRAPHY::find_school(int32_t id) const {
    for (int32_t i = 0; i < schools.length; ++i)
        if (auto* school = schools.get_as<SCHOOL>(i); school && school->id == id) return school;
    return nullptr;
}

STATE* GEOGRAPHY::find_state_by_name(const char* name) const {
    if (!name || !*name) return nullptr;
    for (int32_t i = 0; i < states.length; ++i)
        if (auto* state = states.get_as<STATE>(i);
            state && state->name.text && !strcasecmp(state->name.text, name))
            return state;
    return nullptr;
}

int32_t GEOGRAPHY::find_state_id_by_name(const char* name) const {
    const STATE* state = find_state_by_name(name);
    return state ? state->id : 0;
}

int32_t GEOGRAPHY::find_state_id_in_nation(const NATION* nation, const char* name) const {
    if (!nation || !name || !*name) return 0;
    for (int32_t i = 0; i < states.length; ++i)
        if (auto* state = states.get_as<STATE>(i);
            state && state->nation == nation && state->name.text && state->name.compare_text(name, true) == 0)
            return state->id;
    return 0;
}

int32_t GEOGRAPHY::get_usa_nation_id() const {
    for (int32_t i = 0; i < nations.length; ++i)
        if (const NATION* nation = get_nation_at(i); nation && nation->this_is_the_usa) return nation->id;
    return 0;
}

const char* GEOGRAPHY::get_nation_name(int32_t nation_id) {
    static QELM_STRING_RING<3> ring;
    QELM_STRING& text = ring.take();
    const NATION* nation = find_nation(nation_id);
    text.assign(nation ? nation->name.c_str() : "");
    return text.c_str();
}

void GEOGRAPHY::sort_nations() {
    nations.sort(compare_ids<NATION>, 0);
    nations_sorted_by_id = 1;
}

void GEOGRAPHY::sort_states_by_id() {
    states.sort(compare_ids<STATE>, 1);
    states_sorted_by_id = 1;
}

void GEOGRAPHY::sort_regions() {
    regions.sort(compare_regions, 0);
}

void GEOGRAPHY::sort_nations_by_short_name() {
    nations.sort(compare_short_names, 0);
    nations_sorted_by_id = 0;
}
