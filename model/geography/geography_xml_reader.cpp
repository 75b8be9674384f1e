#include <strings.h>

#include <cstdio>
#include <cstdlib>

#include "data_file.h"
#include "database.h"
#include "database_data_folder.h"
#include "folder.h"
#include "geography.h"
#include "geography_xml.h"
#include "message_boxes.h"
#include "progress_dialog.h"
#include "text_helpers.h"
#include "trace_log.h"

int32_t world_database_complexity = 0;
int32_t nation_minimum_population[6] = {};
int32_t city_minimum_population[6] = {};

void set_minimum_population_tables(int32_t complexity) {
    static const int32_t city_tables[3][6] = {
        {0, 0, 0, 0, 0, 0},
        {100000, 50000, 10000, 5000, 2500, 0},
        {1000000, 500000, 100000, 50000, 10000, 5000},
    };
    int32_t row = complexity >= 0 && complexity <= 2 ? complexity : 0;
    for (int32_t q = 0; q < 6; ++q) {
        nation_minimum_population[q] = 0;
        city_minimum_population[q] = city_tables[row][q];
    }
}

namespace {

bool is(const char* name, const char* wanted) {
    return name && strcasecmp(name, wanted) == 0;
}

int32_t as_int(const char* value) {
    return text_to_int32(value);
}

bool quality_in_range(int32_t quality) {
    return quality >= 0 && quality <= 5;
}

// The attributes every place element shares. "lid" goes to the parser's language slot.
bool read_place_attribute(GEOGRAPHIC_BASE& record, const char* name, const char* value, int32_t& language) {
    if (is(name, "id"))
        record.id = as_int(value);
    else if (is(name, "name"))
        record.name.assign(value);
    else if (is(name, "abbr"))
        record.abbreviation.assign(value);
    else if (is(name, "pop"))
        record.population = as_int(value);
    else if (is(name, "lid"))
        language = as_int(value);
    else if (is(name, "time_zone"))
        record.set_time_zone(float(std::atof(value)));
    else if (is(name, "observes_dst"))
        record.observes_dst = as_int(value) == 1 ? 1 : 0;
    else
        return false;
    return true;
}

// Missing populations are estimated from the kept cities; a smaller one is raised to their sum.
void settle_population(GEOGRAPHIC_BASE& record, int64_t city_sum) {
    if (record.population < 1)
        record.population = scaled_population(city_sum, 1.3);
    else if (city_sum > record.population)
        record.population = city_sum;
}

void trace_nation_warning(const char* text, int32_t id) {
    char line[128];
    std::snprintf(line, sizeof line, "%s%d", text, id);
    trace_log(line, "world_parser");
}

} // namespace

WORLD_GEO_XML_PARSER::WORLD_GEO_XML_PARSER(GEOGRAPHY* target)
    : world(target), nation_states(50, 0), nation_cities(100, 0) {}

WORLD_GEO_XML_PARSER::~WORLD_GEO_XML_PARSER() {
    if (open_nation) drop_open_nation("parse error");
    if (open_region && report) report->dropped_regions++;
    delete open_region;
}

GEOGRAPHIC_BASE* WORLD_GEO_XML_PARSER::innermost_record() {
    if (open_city) return open_city;
    if (city_skipped) return nullptr;
    if (open_state) return open_state;
    if (state_skipped) return nullptr;
    if (open_nation) return open_nation;
    if (nation_skipped) return nullptr;
    return open_continent;
}

void WORLD_GEO_XML_PARSER::start_tag(const char* name, const char** attributes) {
    if (!world || !name) return;
    if (is(name, "CONTINENT"))
        start_continent(attributes);
    else if (is(name, "NATION"))
        start_nation(attributes);
    else if (is(name, "CAPITAL")) {
        if (open_nation)
            for (int32_t i = 0; attributes[2 * i]; ++i)
                if (is(attributes[2 * i], "id")) open_nation->capital_id = as_int(attributes[2 * i + 1]);
    } else if (is(name, "STATE"))
        start_state(attributes);
    else if (is(name, "CITY"))
        start_city(attributes);
    else if (is(name, "REGION"))
        start_region(attributes);
    else if (is(name, "REGION_STATE") || is(name, "REGION_NATION")) {
        if (!open_region) return;
        bool states = is(name, "REGION_STATE");
        for (int32_t i = 0; attributes[2 * i]; ++i) {
            if (!is(attributes[2 * i], "id")) continue;
            int32_t id = as_int(attributes[2 * i + 1]);
            if (states)
                open_region->add_state_by_id(id);
            else
                open_region->add_nation_by_id(id);
        }
    } else if (is(name, "ETHNICITY"))
        add_share(attributes);
}

void WORLD_GEO_XML_PARSER::end_tag(const char* name) {
    if (!world || !name) return;
    if (is(name, "CONTINENT"))
        end_continent();
    else if (is(name, "NATION"))
        end_nation();
    else if (is(name, "STATE"))
        end_state();
    else if (is(name, "CITY"))
        end_city();
    else if (is(name, "REGION"))
        end_region();
}

void WORLD_GEO_XML_PARSER::start_continent(const char** attributes) {
    if (open_continent) end_continent();
    auto* continent = new CONTINENT;
    bool have_pop = false;
    int32_t other_population = 0;
    for (int32_t i = 0; attributes[2 * i]; ++i) {
        const char* key = attributes[2 * i];
        const char* value = attributes[2 * i + 1];
        if (is(key, "pop")) have_pop = true;
        if (read_place_attribute(*continent, key, value, continent_language)) continue;
        if (is(key, "dem"))
            continent->demonym.assign(value);
        else if (is(key, "population"))
            other_population = as_int(value); // the export's name for it
    }
    if (!have_pop) continent->population = other_population;
    world->add_continent(continent);
    open_continent = continent;
}

void WORLD_GEO_XML_PARSER::end_continent() {
    if (!open_continent) return;
    open_continent->derive_abbreviation();
    if (open_continent->has_language(continent_language))
        open_continent->set_main_language(continent_language);
    open_continent = nullptr;
    continent_language = 0;
}

void WORLD_GEO_XML_PARSER::start_nation(const char** attributes) {
    if (open_nation) end_nation();
    nation_skipped = false;
    auto* nation = new NATION;
    nation_city_population = 0;
    nation_city_count = 0;
    nation_language = 0;
    step_progress_dialog();
    for (int32_t i = 0; attributes[2 * i]; ++i) {
        const char* key = attributes[2 * i];
        const char* value = attributes[2 * i + 1];
        if (read_place_attribute(*nation, key, value, nation_language)) {
            if (is(key, "name") && nation->short_name.is_empty()) nation->short_name.assign(value);
            continue;
        }
        if (is(key, "short"))
            nation->short_name.assign(value);
        else if (is(key, "dem"))
            nation->demonym.assign(value);
        else if (is(key, "gender"))
            nation->gender = as_int(value);
        else if (is(key, "bbqual")) {
            nation->baseball_quality = as_int(value);
            nation->update_quality_weight();
        } else if (is(key, "capid"))
            nation->capital_id = as_int(value);
        else if (is(key, "use_hardcoded_ml_player_origins"))
            nation->use_hardcoded_ml_player_origins = as_int(value) == 1 ? 1 : 0;
        else if (is(key, "this_is_the_usa"))
            nation->this_is_the_usa = as_int(value) == 1 ? 1 : 0;
    }
    char line[640];
    if (nation->use_hardcoded_ml_player_origins) {
        std::snprintf(line, sizeof line, "Enabled 'use_hardcoded_ml_player_origins' for nation ID %d (%s)",
                      nation->id, nation->name.c_str());
        trace_log(line, "world_parser");
    }
    if (nation->this_is_the_usa) {
        std::snprintf(line, sizeof line, "Enabled 'this_is_the_usa' for nation ID %d (%s)", nation->id,
                      nation->name.c_str());
        trace_log(line, "world_parser");
    }
    nation->continent = open_continent;
    int32_t quality = nation->baseball_quality;
    if (quality_in_range(quality) && nation_minimum_population[quality] <= nation->population) {
        open_nation = nation;
        return;
    }
    if (report)
        report->dropped_nations.push_back(
            {nation->id, nation->name.c_str(),
             quality_in_range(quality) ? "population below minimum" : "bad quality"});
    delete nation;
    nation_skipped = true;
}

void WORLD_GEO_XML_PARSER::drop_open_nation(const char* reason) {
    NATION* nation = open_nation;
    open_nation = nullptr;
    if (report) report->dropped_nations.push_back({nation->id, nation->name.c_str(), reason});
    // Everything placed under the nation goes with it, so nothing is left pointing at it.
    for (int32_t i = nation_cities.length - 1; i >= 0; --i) {
        auto* city = nation_cities.get_as<CITY>(i);
        if (city == open_city) open_city = nullptr;
        world->remove_city(city);
        if (report) report->dropped_cities++;
    }
    for (int32_t i = nation_states.length - 1; i >= 0; --i) {
        auto* state = nation_states.get_as<::STATE>(i);
        if (state == open_state) open_state = nullptr;
        if (open_region)
            for (int32_t j = open_region->states.length - 1; j >= 0; --j)
                if (open_region->states.get(j) == state) open_region->states.remove_at(j);
        world->remove_state(state);
        if (report) report->dropped_states++;
    }
    nation_cities.clear();
    nation_states.clear();
    delete nation;
}

void WORLD_GEO_XML_PARSER::end_nation() {
    nation_skipped = false;
    if (!open_nation) return;
    NATION* nation = open_nation;
    if (nation_city_count == 0) {
        trace_nation_warning("Warning - this nation has no cities: ID #", nation->id);
        drop_open_nation("no cities");
    } else if (nation->capital_id < 1) {
        trace_nation_warning("Warning - this nation has no capital: ID #", nation->id);
        drop_open_nation("no capital");
    } else {
        nation->derive_abbreviation();
        if (nation->short_name.is_empty()) nation->short_name.assign(nation->name.c_str());
        if (nation_language > 0) {
            if (!nation->has_language(nation_language)) nation->add_language_share(nation_language, 100);
            nation->set_main_language(nation_language);
        }
        nation->city_population_total = nation_city_population;
        settle_population(*nation, nation_city_population);
        world->add_nation(nation);
        open_nation = nullptr;
        nation_states.clear();
        nation_cities.clear();
    }
    nation_language = 0;
}

void WORLD_GEO_XML_PARSER::start_state(const char** attributes) {
    if (open_state) end_state();
    state_skipped = false;
    auto* state = new ::STATE;
    state_city_population = 0;
    state_language = 0;
    for (int32_t i = 0; attributes[2 * i]; ++i)
        read_place_attribute(*state, attributes[2 * i], attributes[2 * i + 1], state_language);
    if (open_nation && world->add_state(open_nation, state)) {
        nation_states.add(state);
        open_state = state;
        return;
    }
    if (report) report->dropped_states++;
    delete state;
    state_skipped = true;
}

void WORLD_GEO_XML_PARSER::end_state() {
    state_skipped = false;
    if (!open_state) return;
    open_state->derive_abbreviation();
    if (open_state->has_language(state_language)) open_state->set_main_language(state_language);
    settle_population(*open_state, state_city_population);
    open_state = nullptr;
    state_language = 0;
}

void WORLD_GEO_XML_PARSER::start_city(const char** attributes) {
    if (open_city) end_city();
    city_skipped = false;
    auto* city = new CITY;
    city_language = 0;
    for (int32_t i = 0; attributes[2 * i]; ++i) {
        const char* key = attributes[2 * i];
        const char* value = attributes[2 * i + 1];
        if (read_place_attribute(*city, key, value, city_language)) continue;
        if (is(key, "lat"))
            city->latitude = std::atof(value);
        else if (is(key, "long"))
            city->longitude = std::atof(value);
        else if (is(key, "altitude"))
            city->altitude = int8_t(uint8_t(as_int(value) & 0xFF));
    }
    bool kept = false;
    if (open_nation && open_state && quality_in_range(open_nation->baseball_quality)) {
        int32_t quality = open_nation->baseball_quality;
        kept = city->id == open_nation->capital_id || city_minimum_population[quality] <= city->population;
    }
    if (kept && world->add_city(open_nation, open_state, city)) {
        nation_cities.add(city);
        nation_city_count++;
        open_city = city;
        return;
    }
    if (report) report->dropped_cities++;
    delete city;
    city_skipped = true;
}

void WORLD_GEO_XML_PARSER::end_city() {
    city_skipped = false;
    if (!open_city) return;
    open_city->derive_abbreviation();
    if (open_city->has_language(city_language)) open_city->set_main_language(city_language);
    if (open_city->population < 1000) open_city->population = 1000;
    state_city_population = saturating_add(state_city_population, open_city->population);
    nation_city_population = saturating_add(nation_city_population, open_city->population);
    open_city = nullptr;
    city_language = 0;
}

void WORLD_GEO_XML_PARSER::start_region(const char** attributes) {
    if (open_region) end_region();
    auto* region = new REGION;
    for (int32_t i = 0; attributes[2 * i]; ++i) {
        const char* key = attributes[2 * i];
        const char* value = attributes[2 * i + 1];
        if (is(key, "id"))
            region->id = as_int(value);
        else if (is(key, "name"))
            region->name.assign(value);
        else if (is(key, "sort_order"))
            region->sort_order = as_int(value);
    }
    open_region = region;
}

void WORLD_GEO_XML_PARSER::end_region() {
    if (!open_region) return;
    REGION* region = open_region;
    open_region = nullptr;
    region->derive_abbreviation();
    bool has_members = region->states.length > 0 || region->nations.length > 0;
    bool automatic = !region->name.is_empty() && find_text_nocase(region->name.c_str(), "AUTO-REGION");
    if (has_members || automatic) {
        world->add_region(region);
        return;
    }
    if (report) report->dropped_regions++;
    delete region;
}

void WORLD_GEO_XML_PARSER::add_share(const char** attributes) {
    int32_t language = 0, share = 0;
    for (int32_t i = 0; attributes[2 * i]; ++i) {
        if (is(attributes[2 * i], "lid"))
            language = as_int(attributes[2 * i + 1]);
        else if (is(attributes[2 * i], "pct"))
            share = as_int(attributes[2 * i + 1]);
    }
    if (share <= 0) return;
    if (GEOGRAPHIC_BASE* record = innermost_record()) record->add_language_share(language, share);
}

// ---- Loading ----

bool GEOGRAPHY::import_from_xml(GEO_XML_LOAD_REPORT* report) {
    const char* file_name = "world_default.xml";
    FOLDER folder;
    if (FOLDER* custom = game_custom_folder(); custom && custom->file_exists(file_name))
        return import_from_xml_file(*custom, file_name, report);
    if (find_database_data_file(nullptr, file_name, folder))
        return import_from_xml_file(folder, file_name, report);
    return false;
}

bool GEOGRAPHY::import_from_xml_file(const FOLDER& folder, const char* file_name,
                                     GEO_XML_LOAD_REPORT* report) {
    if (!file_name || !folder.file_exists(file_name)) return false;
    if (report) report->file_found = true;
    auto* parser = new WORLD_GEO_XML_PARSER(this);
    parser->report = report;
    set_minimum_population_tables(world_database_complexity);
    int32_t saved_allocation = qelm_string_min_allocation;
    qelm_string_min_allocation = 1;
    GEOGRAPHY* saved_loading = geography_being_loaded;
    geography_being_loaded = this;
    bool own_dialog = !progress_dialog_is_open();
    if (own_dialog)
        open_progress_dialog("Please wait...", "Loading Geographic Data", 300);
    else {
        set_progress_dialog_message("Loading Geographic Data");
        step_progress_dialog();
    }

    bool success = false;
    if (DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_READ)) {
        success = parser->parse(*file);
        close_data_file(&file);
    }
    trace_log(success ? "Successfully read world db file " : "Error reading world db file ",
              "import_from_xml", file_name);
    if (report) report->parsed = success;
    delete parser;

    auto_regions();
    for (int32_t r = 0; r < regions.length; ++r) {
        REGION* region = get_region_at(r);
        if (!region) continue;
        int64_t sum = 0;
        for (int32_t i = 0; i < region->states.length; ++i)
            if (region->state_at(i)) sum += region->state_at(i)->population;
        for (int32_t i = 0; i < region->nations.length; ++i)
            if (region->nation_at(i)) sum += region->nation_at(i)->population;
        settle_population(*region, sum);
    }
    set_progress_dialog_message("Sorting Nations");
    step_progress_dialog();
    sort_nations_by_short_name();
    set_progress_dialog_message("Loading Nation Flags");
    step_progress_dialog();
    import_all_flag_images();
    sort_regions();

    if (own_dialog) close_progress_dialog();
    qelm_string_min_allocation = saved_allocation;
    geography_being_loaded = saved_loading;
    return success;
}

bool GEOGRAPHY::import_all_flag_images() {
    FOLDER folder;
    if (!get_nation_flag_folder(folder)) {
        error_msgbox("NATION::import_flag_image - unable to move down into nation_flags directory");
        return false;
    }
    for (int32_t i = 0; i < nations.length; ++i) {
        NATION* nation = get_nation_at(i);
        if (!nation) continue;
        QELM_STRING file_name(nation->abbreviation.c_str());
        file_name.to_lower();
        file_name.append(".png");
        if (!folder.file_exists(file_name.c_str())) continue;
        if (nation->flag.load_from_folder(folder, file_name.c_str()))
            nation->flag.resize_default_filter(20, 14);
    }
    return true;
}
