// Reloading the geography XML into a running game: the update merges the file into the game's
// geography by id (states by name); the replace rebuilds the geography from the file.
#include <cstdio>
#include <string>

#include "database.h"
#include "geography.h"
#include "player.h"
#include "progress_dialog.h"
#include "standin_debug_info.h"
#include "trace_log.h"

namespace {

// One phase's progress dialog: steps at index 0 and at every multiple of the interval.
struct PHASE {
    int32_t interval;
    PHASE(const char* title, const char* message, int32_t maximum, int32_t interval) : interval(interval) {
        open_progress_dialog(title, message, maximum);
    }
    ~PHASE() { close_progress_dialog(); }
    void at(int32_t index) const {
        if (index % interval == 0) step_progress_dialog();
    }
};

void log_counts(const char* label, int32_t added, const char* kind, int32_t updated) {
    char line[160];
    if (updated < 0)
        std::snprintf(line, sizeof line, "Added %d %s", added, kind);
    else
        std::snprintf(line, sizeof line, "Added %d %s, updated %d", added, kind, updated);
    trace_log(line, label);
}

void copy_place(GEOGRAPHIC_BASE& target, const GEOGRAPHIC_BASE& source) {
    target.time_zone = source.time_zone;
    target.observes_dst = source.observes_dst;
    target.name.assign(source.name.c_str());
    target.abbreviation.assign(source.abbreviation.c_str());
    target.population = source.population;
    source.copy_language_shares_to(target);
}

void copy_nation(NATION& target, const NATION& source) {
    target.time_zone = source.time_zone;
    target.observes_dst = source.observes_dst;
    target.use_hardcoded_ml_player_origins = source.use_hardcoded_ml_player_origins;
    target.this_is_the_usa = source.this_is_the_usa;
    target.name.assign(source.name.c_str());
    target.short_name.assign(source.short_name.c_str());
    target.abbreviation.assign(source.abbreviation.c_str());
    target.demonym.assign(source.demonym.c_str());
    target.gender = source.gender;
    target.baseball_quality = source.baseball_quality;
    target.update_quality_weight();
    target.population = source.population;
    target.quality_total = source.quality_total;
    target.city_population_total = source.city_population_total;
    source.copy_language_shares_to(target);
    source.copy_ethnicity_weights_to(target);
    target.import_flag_image();
    target.cities_sorted_by_population = 0;
}

void copy_city(CITY& target, const CITY& source) {
    copy_place(target, source);
    target.altitude = source.altitude;
    target.latitude = source.latitude;
    target.longitude = source.longitude;
    target.clear_ethnicity_weights();
    for (int32_t i = 0; i < source.ethnicity_weights.length; ++i)
        if (const auto* entry = source.ethnicity_weights.get_as<ETHNICITY_WEIGHT>(i))
            target.set_ethnicity_weight(entry->ethnicity, entry->weight);
    if (target.nation) target.nation->cities_sorted_by_population = 0;
}

void update_capitals(GEOGRAPHY& game, GEOGRAPHY& scratch) {
    PHASE phase("Please wait...", "Updating capitals...", scratch.nations.length / 50, 50);
    for (int32_t i = 0; i < scratch.nations.length; ++i) {
        phase.at(i);
        const NATION* source = scratch.get_nation_at(i);
        NATION* target = source ? game.find_nation(source->id) : nullptr;
        if (!target) continue;
        if (game.find_city(source->capital_id)) target->capital_id = source->capital_id;
        if (source->continent)
            if (CONTINENT* continent = game.find_continent(source->continent->id))
                target->continent = continent;
    }
}

void log_regions(const GEOGRAPHY& game, const char* label) {
    for (int32_t r = 0; r < game.regions.length; ++r) {
        const REGION* region = game.get_region_at(r);
        if (!region) continue;
        std::string line = region->name.c_str();
        line += " - nations: ";
        for (int32_t i = 0; i < region->nations.length; ++i)
            if (region->nation_at(i)) line += std::string(region->nation_at(i)->name.c_str()) + ", ";
        line += " - states: ";
        for (int32_t i = 0; i < region->states.length; ++i)
            if (region->state_at(i)) line += std::string(region->state_at(i)->name.c_str()) + ", ";
        trace_log(line.c_str(), label);
    }
}

// The players whose places of origin the rebuilt geography no longer has.
void check_player_origins(GEOGRAPHY& game) {
    const DATABASE* database = game_database();
    int32_t count = database ? database->players.get_length() : 0;
    PHASE phase("Please wait....", "Writing debug info 2...", count / 100, 100);
    int32_t bad_city = 0, bad_nation = 0, bad_second = 0;
    const char* label = "replace_world_data_from_xml_file";
    char line[96];
    for (int32_t i = 0; i < count; ++i) {
        phase.at(i);
        const PLAYER* record = database->players.get_as<PLAYER>(i);
        if (!record || record->retired) continue;
        const PLAYER& player = *record;
        if (player.city_of_birth_id > 0 && !game.find_city(player.city_of_birth_id)) {
            std::snprintf(line, sizeof line, "Invalid city of birth ID: %d", player.city_of_birth_id);
            trace_log(line, label);
            bad_city++;
        }
        if (player.nation_id > 0 && !game.find_nation(player.nation_id)) {
            std::snprintf(line, sizeof line, "Invalid nation ID: %d", player.nation_id);
            trace_log(line, label);
            bad_nation++;
        }
        if (player.second_nation_id > 0 && !game.find_nation(player.second_nation_id)) {
            std::snprintf(line, sizeof line, "Invalid second nation ID: %d", player.second_nation_id);
            trace_log(line, label);
            bad_second++;
        }
    }
    std::snprintf(line, sizeof line, "Players with invalid city of birth ID: %d", bad_city);
    trace_log(line, label);
    std::snprintf(line, sizeof line, "Players with invalid nation ID: %d", bad_nation);
    trace_log(line, label);
    std::snprintf(line, sizeof line, "Players with invalid second nation ID: %d", bad_second);
    trace_log(line, label);
}

} // namespace

bool GEOGRAPHY::reload_world_xml() {
    auto* scratch = new GEOGRAPHY;
    if (!scratch->import_from_xml()) {
        delete scratch;
        close_progress_dialog();
        return true;
    }
    close_progress_dialog();
    const char* label = "reload_world_xml";
    int32_t added = 0, updated = 0;
    {
        PHASE phase("Please wait...", "Updating nations...", scratch->nations.length, 50);
        for (int32_t i = 0; i < scratch->nations.length; ++i) {
            phase.at(i);
            const NATION* source = scratch->get_nation_at(i);
            if (!source) continue;
            NATION* target = find_nation(source->id);
            if (!target) {
                target = new NATION;
                target->id = source->id;
                add_nation(target);
                added++;
            } else {
                updated++;
            }
            copy_nation(*target, *source);
        }
        log_counts(label, added, "nations", updated);
    }
    added = updated = 0;
    {
        PHASE phase("Please wait....", "Updating states...", scratch->states.length / 500, 50);
        for (int32_t i = 0; i < scratch->states.length; ++i) {
            phase.at(i);
            const STATE* source = scratch->states.get_as<STATE>(i);
            if (!source) continue;
            NATION* nation = source->nation ? find_nation(source->nation->id) : nullptr;
            STATE* target = nullptr;
            if (nation)
                target = find_state(find_state_id_in_nation(nation, source->name.c_str()));
            else
                target = find_state_by_name(source->name.c_str());
            if (!target && nation) {
                target = new STATE;
                add_state(nation, target);
                added++;
            } else if (target) {
                updated++;
            } else {
                continue;
            }
            copy_place(*target, *source);
            source->copy_ethnicity_weights_to(*target);
        }
        log_counts(label, added, "states", updated);
    }
    added = updated = 0;
    {
        PHASE phase("Please wait....", "Updating cities...", scratch->cities.length / 500, 500);
        for (int32_t i = 0; i < scratch->cities.length; ++i) {
            phase.at(i);
            const CITY* source = scratch->cities.get_as<CITY>(i);
            if (!source) continue;
            CITY* target = find_city(source->id);
            if (target) {
                updated++;
            } else {
                NATION* nation = source->nation ? find_nation(source->nation->id) : nullptr;
                STATE* state = source->state ? find_state(source->state->id) : nullptr;
                if (!nation || !state) continue;
                target = new CITY;
                target->id = source->id;
                add_city(nation, state, target);
                added++;
            }
            copy_city(*target, *source);
        }
        log_counts(label, added, "cities", updated);
    }
    update_capitals(*this, *scratch);
    added = updated = 0;
    {
        GEOGRAPHY* saved = geography_being_loaded;
        geography_being_loaded = this;
        PHASE phase("Please wait....", "Updating regions...", scratch->regions.length / 5, 5);
        for (int32_t i = 0; i < scratch->regions.length; ++i) {
            phase.at(i);
            const REGION* source = scratch->get_region_at(i);
            if (!source) continue;
            REGION* target = find_region_by_name(source->name.c_str());
            if (target) {
                target->copy_from(*source);
                updated++;
            } else {
                target = new REGION;
                target->copy_from(*source);
                add_region(target);
                added++;
            }
        }
        log_counts(label, added, "regions", updated);
        log_regions(*this, "list regions");
        geography_being_loaded = saved;
    }
    delete scratch;
    return true;
}

bool GEOGRAPHY::replace_world_data_from_xml_file() {
    auto* scratch = new GEOGRAPHY;
    if (!scratch->import_from_xml()) {
        delete scratch;
        close_progress_dialog();
        return true;
    }
    close_progress_dialog();
    close_geography();
    const char* label = "replace_world_data_from_xml_file";
    int32_t added = 0;
    {
        PHASE phase("Please wait...", "Updating continents...", scratch->continents.length, 1);
        for (int32_t i = 0; i < scratch->continents.length; ++i) {
            phase.at(i);
            const CONTINENT* source = scratch->continents.get_as<CONTINENT>(i);
            if (!source) continue;
            auto* target = new CONTINENT;
            target->id = source->id;
            add_continent(target);
            target->name.assign(source->name.c_str());
            target->abbreviation.assign(source->abbreviation.c_str());
            target->demonym.assign(source->demonym.c_str());
            target->population = source->population;
            source->copy_language_shares_to(*target);
            source->copy_ethnicity_weights_to(*target);
            added++;
        }
        log_counts(label, added, "continents", -1);
    }
    added = 0;
    {
        PHASE phase("Please wait...", "Updating nations...", scratch->nations.length, 50);
        for (int32_t i = 0; i < scratch->nations.length; ++i) {
            phase.at(i);
            const NATION* source = scratch->get_nation_at(i);
            if (!source) continue;
            auto* target = new NATION;
            target->id = source->id;
            add_nation(target);
            copy_nation(*target, *source);
            added++;
        }
        log_counts(label, added, "nations", -1);
    }
    added = 0;
    {
        PHASE phase("Please wait....", "Updating states...", scratch->states.length / 500, 50);
        for (int32_t i = 0; i < scratch->states.length; ++i) {
            phase.at(i);
            const STATE* source = scratch->states.get_as<STATE>(i);
            NATION* nation = source && source->nation ? find_nation(source->nation->id) : nullptr;
            if (!nation) continue;
            auto* target = new STATE;
            target->id = source->id;
            add_state(nation, target);
            copy_place(*target, *source);
            source->copy_ethnicity_weights_to(*target);
            added++;
        }
        log_counts(label, added, "states", -1);
    }
    added = 0;
    {
        PHASE phase("Please wait....", "Updating cities...", scratch->cities.length / 500, 500);
        for (int32_t i = 0; i < scratch->cities.length; ++i) {
            phase.at(i);
            const CITY* source = scratch->cities.get_as<CITY>(i);
            if (!source || !source->nation || !source->state) continue;
            NATION* nation = find_nation(source->nation->id);
            STATE* state = find_state(source->state->id);
            if (!nation || !state) continue;
            auto* target = new CITY;
            target->id = source->id;
            add_city(nation, state, target);
            copy_city(*target, *source);
            added++;
        }
        log_counts(label, added, "cities", -1);
    }
    update_capitals(*this, *scratch);
    added = 0;
    {
        GEOGRAPHY* saved = geography_being_loaded;
        geography_being_loaded = this;
        PHASE phase("Please wait....", "Updating regions...", scratch->regions.length / 5, 5);
        for (int32_t i = 0; i < scratch->regions.length; ++i) {
            phase.at(i);
            const REGION* source = scratch->get_region_at(i);
            if (!source) continue;
            auto* target = new REGION;
            target->copy_from(*source);
            add_region(target);
            added++;
        }
        log_counts(label, added, "regions", -1);
        if (program_debug_information) {
            PHASE debug("Please wait....", "Writing debug info 1...", regions.length / 5, 5);
            log_regions(*this, "replace_world_data_from_xml_file: list resulting regions");
        }
        geography_being_loaded = saved;
    }
    if (program_debug_information) check_player_origins(*this);
    delete scratch;
    return true;
}
