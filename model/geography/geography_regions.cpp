// Automatic regions and the region queries of the geography.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "geography.h"
#include "standin_debug_info.h"
#include "text_helpers.h"
#include "trace_log.h"

namespace {

// The names of the automatic regions; the quality digit stands at position 30.
constexpr const char* exact_quality_regions[] = {
    "AUTO-REGION: Baseball Quality 0 Nations", "AUTO-REGION: Baseball Quality 1 Nations",
    "AUTO-REGION: Baseball Quality 2 Nations", "AUTO-REGION: Baseball Quality 3 Nations",
    "AUTO-REGION: Baseball Quality 4 Nations", "AUTO-REGION: Baseball Quality 5 Nations",
};
constexpr const char* minimum_quality_regions[] = {
    "AUTO-REGION: Baseball Quality 1+ Nations",
    "AUTO-REGION: Baseball Quality 2+ Nations",
    "AUTO-REGION: Baseball Quality 3+ Nations",
    "AUTO-REGION: Baseball Quality 4+ Nations",
};
constexpr int32_t quality_digit_position = 30;

bool name_in(const QELM_STRING& name, const char* const* names, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (name.compare_text(names[i], true) == 0) return true;
    return false;
}

int32_t quality_digit(const QELM_STRING& name) {
    char digit[2] = {name.c_str()[quality_digit_position], 0};
    return int32_t(std::atol(digit));
}

bool list_has_nation_id(const PTRARRAY& list, int32_t id) {
    for (int32_t i = 0; i < list.length; ++i)
        if (const auto* nation = list.get_as<NATION>(i); nation && nation->id == id) return true;
    return false;
}

} // namespace

void GEOGRAPHY::auto_regions() {
    for (int32_t r = 0; r < regions.length; ++r) {
        REGION* region = get_region_at(r);
        if (!region) continue;
        int32_t quality = -1;
        if (name_in(region->name, exact_quality_regions, std::size(exact_quality_regions))) {
            region->nations.clear();
            quality = quality_digit(region->name);
            if (quality >= 0 && quality <= 5)
                for (int32_t i = 0; i < nations.length; ++i) {
                    const NATION* nation = get_nation_at(i);
                    if (!nation || nation->baseball_quality != quality) continue;
                    if (NATION* found = find_nation(nation->id)) region->nations.add(found);
                }
        } else if (name_in(region->name, minimum_quality_regions, std::size(minimum_quality_regions))) {
            region->nations.clear();
            quality = quality_digit(region->name);
            if (quality >= 1 && quality <= 5)
                for (int32_t i = 0; i < nations.length; ++i) {
                    const NATION* nation = get_nation_at(i);
                    if (!nation || nation->baseball_quality < quality) continue;
                    if (NATION* found = find_nation(nation->id)) region->nations.add(found);
                }
        } else {
            continue;
        }
        if (program_debug_information) {
            char text[512];
            std::snprintf(text, sizeof text, "Name='%s', bbqual=%d, number of nations=%d",
                          region->name.c_str(), quality, region->nations.length);
            trace_log(text, "auto_regions");
        }
    }
}

REGION* GEOGRAPHY::find_region(int32_t id) const {
    return region_index.find(regions, id);
}

REGION* GEOGRAPHY::find_region_by_name(const char* name) const {
    if (!name) return nullptr;
    for (int32_t i = 0; i < regions.length; ++i)
        if (REGION* region = get_region_at(i);
            region && region->name.text && region->name.compare_text(name, true) == 0)
            return region;
    return nullptr;
}

void collect_region_nations(PTRARRAY& list, const REGION* region) {
    if (!region) return;
    for (int32_t i = 0; i < region->states.length; ++i) {
        const STATE* state = region->state_at(i);
        if (state && state->nation && !list_has_nation_id(list, state->nation->id)) list.add(state->nation);
    }
    for (int32_t i = 0; i < region->nations.length; ++i) {
        NATION* nation = region->nation_at(i);
        if (nation && !list_has_nation_id(list, nation->id)) list.add(nation);
    }
}

void GEOGRAPHY::get_region_nations(PTRARRAY& list, int32_t region_id) const {
    list.clear();
    if (const REGION* region = find_region(region_id)) collect_region_nations(list, region);
}

void GEOGRAPHY::get_region_cities(PTRARRAY& list, const REGION* region) const {
    list.clear();
    if (!region) return;
    for (int32_t i = 0; i < cities.length; ++i) {
        CITY* city = cities.get_as<CITY>(i);
        if (city && (region->has_state(city->state) || region->has_nation(city->nation))) list.add(city);
    }
    list.sort(compare_city_populations, 0);
}

void GEOGRAPHY::get_nation_states(PTRARRAY& list, int32_t nation_id) {
    list.clear();
    const NATION* nation = find_nation(nation_id);
    if (!nation) return;
    for (int32_t i = 0; i < states.length; ++i)
        if (STATE* state = states.get_as<STATE>(i); state && state->nation == nation && state->id > 0)
            list.add(state);
}
