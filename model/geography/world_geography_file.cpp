#include "world_geography_file.h"

#include <cstdio>
#include <utility>

#include "data_versions.h"
#include "geo_places.h"
#include "geo_versions.h"
#include "geography.h"
#include "nation.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* load_label = "load_world";

template <typename RECORD>
bool write_list(DATA_DEVICE& device, int32_t version, const PTRARRAY& list, bool skip_unnumbered) {
    int32_t count = 0;
    for (int32_t i = 0; i < list.length; ++i) {
        const RECORD* record = list.get_as<RECORD>(i);
        if (record && !(skip_unnumbered && record->id < 1)) ++count;
    }
    if (!device.write_int(version) || !device.write_int(count)) return false;
    for (int32_t i = 0; i < list.length; ++i) {
        RECORD* record = list.get_as<RECORD>(i);
        if (!record || (skip_unnumbered && record->id < 1)) continue;
        if (!record->put_to_data_device(device)) return false;
    }
    return true;
}

bool write_geography(WORLD& world, DATA_DEVICE& device) {
    static GEOGRAPHY empty;
    const GEOGRAPHY& geography = world.geography ? *world.geography : empty;
    set_current_data_versions();
    reset_geography_data_versions();
    return write_list<CONTINENT>(device, continent_data_version, geography.continents, false) &&
           write_list<NATION>(device, nation_data_version, geography.nations, false) &&
           write_list<STATE>(device, state_data_version, geography.states, true) &&
           write_list<CITY>(device, city_data_version, geography.cities, false) &&
           write_list<REGION>(device, region_data_version, geography.regions, false);
}

// A place without a name cannot be shown or found again: the whole world is refused.
bool refuse_unnamed(const GEOGRAPHIC_BASE& place, const char* kind) {
    if (!place.name.is_empty()) return false;
    trace_log("WORLD::get_from_data_device - invalid record", load_label, kind);
    return true;
}

void default_abbreviation(GEOGRAPHIC_BASE& place) {
    if (!place.abbreviation.is_empty()) return;
    place.abbreviation.assign(place.name.c_str(), place.name.length() < 2 ? place.name.length() : 2);
    place.abbreviation.to_upper();
}

void name_nation(NATION& nation) {
    if (nation.name.is_empty()) {
        if (!nation.short_name.is_empty())
            nation.name = nation.short_name;
        else if (!nation.abbreviation.is_empty())
            nation.name = nation.abbreviation;
        else {
            nation.name.assign("#EMPTY");
            nation.short_name.assign("#EMPTY");
            nation.abbreviation.assign("???");
        }
    }
    default_abbreviation(nation);
    if (nation.demonym.is_empty()) nation.demonym = nation.name;
    if (nation.short_name.is_empty()) nation.short_name = nation.name;
}

bool read_count(DATA_DEVICE& device, int32_t& version, int32_t& count) {
    return device.read_int(version) && device.read_count(count, PLACE_RECORD_MIN_BYTES);
}

// Worlds stored before this version hold their nations alone, as a bare count and the records.
constexpr int32_t first_full_geography_version = 35;

bool read_nations(GEOGRAPHY& geography, DATA_DEVICE& device, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        auto* nation = new NATION;
        if (!nation->get_from_data_device(device)) {
            delete nation;
            return false;
        }
        name_nation(*nation);
        if (!geography.add_nation(nation)) {
            delete nation;
            return false;
        }
    }
    geography.sort_nations();
    return true;
}

// Worlds before this version did not store which nation stands for the United States.
constexpr int32_t first_usa_flag_version = 48;

// Marks the United States in worlds that predate the flags, and says in the trace log which
// nations carry them and the best baseball quality of the world.
void settle_usa_flags(GEOGRAPHY& geography) {
    char line[512];
    int32_t best_quality = 0;
    if (world_data_version >= 0 && world_data_version < first_usa_flag_version) {
        bool found = false;
        for (int32_t i = 0; i < geography.count_nations(); ++i) {
            NATION* nation = geography.get_nation_at(i);
            if (!nation ||
                (!nation->name.equals("The United States") && !nation->name.equals("United States")))
                continue;
            nation->use_hardcoded_ml_player_origins = 1;
            nation->this_is_the_usa = 1;
            found = true;
            std::snprintf(line, sizeof line,
                          "Updated nation file version. Enabled 'use_hardcoded_ml_player_origins' and "
                          "'this_is_the_usa' for nation ID %d (%s)",
                          int(nation->id), nation->name.c_str());
            trace_log(line, load_label);
        }
        if (!found)
            trace_log(
                "Updated nation file version, but were not able to find the nation record for the USA. "
                "Could NOT enable 'use_hardcoded_ml_player_origins' and 'this_is_the_usa' for any nation "
                "record.",
                load_label);
    } else {
        for (int32_t i = 0; i < geography.count_nations(); ++i) {
            const NATION* nation = geography.get_nation_at(i);
            if (!nation) continue;
            const std::pair<uint8_t, const char*> flags[] = {
                {nation->use_hardcoded_ml_player_origins, "use_hardcoded_ml_player_origins"},
                {nation->this_is_the_usa, "this_is_the_usa"}};
            for (const auto& [flag, flag_name] : flags) {
                if (!flag) continue;
                std::snprintf(line, sizeof line, "The flag '%s' is enabled for nation ID %d (%s)", flag_name,
                              int(nation->id), nation->name.c_str());
                trace_log(line, load_label);
            }
            if (nation->baseball_quality > best_quality) best_quality = nation->baseball_quality;
        }
    }
    std::snprintf(line, sizeof line, "Max baseball quality in this world file is %d", int(best_quality));
    trace_log(line, load_label);
}

bool read_places(GEOGRAPHY& geography, DATA_DEVICE& device) {
    int32_t count = 0;
    if (world_data_version >= 0 && world_data_version < first_full_geography_version) {
        if (!device.read_count(count, PLACE_RECORD_MIN_BYTES) || !read_nations(geography, device, count))
            return false;
        settle_usa_flags(geography);
        geography.add_default_continents();
        return true;
    }
    if (!read_count(device, continent_data_version, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* continent = new CONTINENT;
        if (!continent->get_from_data_device(device) || refuse_unnamed(*continent, "continent") ||
            !geography.add_continent(continent)) {
            delete continent;
            return false;
        }
    }
    geography.add_default_continents();

    if (!read_count(device, nation_data_version, count) || !read_nations(geography, device, count))
        return false;
    settle_usa_flags(geography);

    if (!read_count(device, state_data_version, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* state = new STATE;
        bool ok = state->get_from_data_device(device) && !refuse_unnamed(*state, "state");
        if (ok) default_abbreviation(*state);
        // A state whose nation is gone has nowhere to belong; it is dropped, not the world.
        if (!ok || !geography.add_state(state->nation, state)) {
            delete state;
            if (!ok) return false;
        }
    }
    geography.sort_states_by_id();

    if (!read_count(device, city_data_version, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* city = new CITY;
        bool ok = city->get_from_data_device(device) && !refuse_unnamed(*city, "city");
        if (ok) default_abbreviation(*city);
        if (!ok || !geography.add_city(city->nation, city->state, city)) {
            delete city;
            if (!ok) return false;
        }
    }

    if (!read_count(device, region_data_version, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* region = new REGION;
        if (!region->get_from_data_device(device) || refuse_unnamed(*region, "region") ||
            !geography.add_region(region)) {
            delete region;
            return false;
        }
    }
    geography.sort_regions();
    return true;
}

bool read_geography(WORLD& world, DATA_DEVICE& device) {
    auto* geography = new GEOGRAPHY;
    geography->add_built_in_languages();
    GEOGRAPHY* saved_loading = geography_being_loaded;
    geography_being_loaded = geography;
    bool ok = read_places(*geography, device);
    geography_being_loaded = saved_loading;
    // Partly read places stay with the world, as every partly read record does.
    world.geography = geography;
    return ok;
}

void release_geography(WORLD& world) {
    delete world.geography;
    world.geography = nullptr;
}

const WORLD_GEOGRAPHY_HOOKS geography_hooks = {write_geography, read_geography, release_geography};

} // namespace

bool write_world_geography_block(WORLD& world, DATA_DEVICE& device) {
    return write_geography(world, device);
}

bool read_world_geography_block(WORLD& world, DATA_DEVICE& device) {
    release_geography(world);
    return read_geography(world, device);
}

void install_world_geography_hooks() {
    set_world_geography_hooks(&geography_hooks);
}
