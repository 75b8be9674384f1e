#include "world_template.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "calendar_date.h"
#include "data_file.h"
#include "database.h"
#include "folder.h"
#include "geo_places.h"
#include "geography.h"
#include "id_translation.h"
#include "nation.h"
#include "park.h"
#include "person_name.h"
#include "player.h"
#include "ptrarray.h"
#include "school_weather.h"
#include "standin_database.h"
#include "standin_msgbox.h"
#include "standin_people_database.h"
#include "standin_team_world.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

bool world_template_old_layout = false;
bool developer_tools_enabled = false;

namespace {

constexpr const char* load_label = "add_world_template";
constexpr const char* template_folder_name = "world_templates";

bool is_plain_file_name(const char* name) {
    return name && *name && !std::strchr(name, '/') && !std::strchr(name, '\\') &&
           std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

bool template_folder(FOLDER& folder, bool create) {
    return folder.set("$MYCUSTDATA", create) && folder.enter(template_folder_name, create);
}

// Records of a kind as count plus records.
template <typename RECORD>
void write_records(DATA_DEVICE& device, const std::vector<RECORD*>& records) {
    device.write_int(int32_t(records.size()));
    for (RECORD* record : records)
        record->put_to_data_device(device);
}

template <typename RECORD>
std::vector<RECORD*> list_records(const PTRARRAY& list) {
    std::vector<RECORD*> records;
    for (int32_t i = 0; i < list.length; ++i)
        if (RECORD* record = list.get_as<RECORD>(i)) records.push_back(record);
    return records;
}

// A stored count that a file could not hold stops the reading of that block.
bool read_count(DATA_DEVICE& device, int32_t& count) {
    count = 0;
    if (!device.read_int(count)) return false;
    if (count < 0 || int64_t(count) > device.remaining()) {
        device.failure = 1;
        count = 0;
        return false;
    }
    return true;
}

template <typename RECORD>
std::vector<std::unique_ptr<RECORD>> read_records(DATA_DEVICE& device) {
    std::vector<std::unique_ptr<RECORD>> records;
    int32_t count = 0;
    if (!read_count(device, count)) return records;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        if (!record->get_from_data_device(device)) break;
        records.push_back(std::move(record));
    }
    return records;
}

// ---- Places ----

// A copy of a nation's stored fields, without its cities (they are merged one by one).
NATION* copy_nation(NATION& nation) {
    MEMORY_DEVICE device;
    if (!nation.put_to_data_device(device) || !device.seek(0, false)) return nullptr;
    auto* copy = new NATION;
    if (!copy->get_from_data_device(device)) {
        delete copy;
        return nullptr;
    }
    copy->cities.length = 0;
    copy->city_population_total = 0;
    return copy;
}

void merge_places(GEOGRAPHY& world, GEOGRAPHY& other, ID_TRANSLATION& translation) {
    GEOGRAPHY* saved_loading = geography_being_loaded;
    geography_being_loaded = &world;
    for (CONTINENT* continent : list_records<CONTINENT>(other.continents)) {
        int32_t found = 0;
        for (CONTINENT* own : list_records<CONTINENT>(world.continents))
            if (own->name.compare_text(continent->name.c_str(), true) == 0) found = own->id;
        if (!found) {
            auto* copy = new CONTINENT(*continent);
            copy->id = -1;
            if (world.add_continent(copy))
                found = copy->id;
            else
                delete copy;
        }
        translation.add_pair(ID_KIND_CONTINENT, found, continent->id);
    }
    for (NATION* nation : list_records<NATION>(other.nations)) {
        int32_t found = 0;
        for (NATION* own : list_records<NATION>(world.nations))
            if (own->name.compare_text(nation->name.c_str(), true) == 0) found = own->id;
        if (!found) {
            NATION* copy = copy_nation(*nation);
            if (copy) {
                copy->id = -1;
                copy->continent = nation->continent ? world.find_continent(translation.translate_id(
                                                          nation->continent->id, ID_KIND_CONTINENT))
                                                    : nullptr;
                copy->update_quality_total();
                if (world.add_nation(copy))
                    found = copy->id;
                else
                    delete copy;
            }
        }
        translation.add_pair(ID_KIND_NATION, found, nation->id);
    }
    world.sort_nations();
    for (STATE* state : list_records<STATE>(other.states)) {
        NATION* nation = state->nation
                             ? world.find_nation(translation.translate_id(state->nation->id, ID_KIND_NATION))
                             : nullptr;
        int32_t found = world.find_state_id_by_name(state->name.c_str());
        if (!found && nation) {
            auto* copy = new STATE(*state);
            copy->id = -1;
            if (world.add_state(nation, copy))
                found = copy->id;
            else
                delete copy;
        }
        translation.add_pair(ID_KIND_STATE, found, state->id);
    }
    world.sort_states_by_id();
    for (CITY* city : list_records<CITY>(other.cities)) {
        if (!city->nation || !city->state) continue;
        NATION* nation = world.find_nation(translation.translate_id(city->nation->id, ID_KIND_NATION));
        int32_t found = 0;
        if (nation) {
            for (int32_t i = 0; i < nation->cities.length && !found; ++i)
                if (const CITY* own = nation->city_at(i); own && own->id == city->id) found = own->id;
            for (int32_t i = 0; i < nation->cities.length && !found; ++i)
                if (const CITY* own = nation->city_at(i);
                    own && own->name.compare_text(city->name.c_str(), true) == 0)
                    found = own->id;
        }
        if (!found) {
            STATE* state = world.find_state(translation.translate_id(city->state->id, ID_KIND_STATE));
            if (state && state->nation) {
                auto* copy = new CITY(*city);
                copy->id = -1;
                if (world.add_city(state->nation, state, copy))
                    found = copy->id;
                else
                    delete copy;
            }
        }
        if (found) translation.add_pair(ID_KIND_CITY, found, city->id);
    }
    for (REGION* region : list_records<REGION>(other.regions)) {
        REGION* own = world.find_region_by_name(region->name.c_str());
        if (!own) {
            own = new REGION;
            own->name = region->name;
            own->abbreviation = region->abbreviation;
            own->id = -1;
            for (int32_t i = 0; i < region->states.length; ++i)
                if (const STATE* state = region->state_at(i))
                    own->add_state_by_id(world.find_state_id_by_name(state->name.c_str()));
            for (int32_t i = 0; i < region->nations.length; ++i)
                if (const NATION* nation = region->nation_at(i))
                    for (NATION* candidate : list_records<NATION>(world.nations))
                        if (candidate->name.compare_text(nation->name.c_str(), true) == 0)
                            own->add_nation_by_id(candidate->id);
            if (!world.add_region(own)) {
                delete own;
                continue;
            }
        }
        translation.add_pair(ID_KIND_REGION, own->id, region->id);
    }
    world.sort_regions();
    geography_being_loaded = saved_loading;
}

// ---- Names ----

// The w-th template name is the w-th name of the game when the texts agree; else, when the game
// had players, the first name with its text; else it is added.
void merge_names(std::vector<std::unique_ptr<PERSON_NAME>> names, bool had_players,
                 ID_TRANSLATION& translation) {
    for (size_t w = 0; w < names.size(); ++w) {
        PERSON_NAME& name = *names[w];
        PERSON_NAME* own = people_database_get_name(int32_t(w) + 1);
        if (!own || !own->text.equals(name.text.c_str()))
            own = had_players ? people_database_find_name(name.text.c_str()) : nullptr;
        if (!own) {
            own = name.is_nick_name    ? people_database_add_nick_name(name.text.c_str())
                  : name.is_first_name ? people_database_add_first_name(name.text.c_str())
                                       : people_database_add_last_name(name.text.c_str());
            own->ethnicity = name.ethnicity;
            own->weight = name.weight;
            own->template_mark = 1;
        }
        translation.add_pair(ID_KIND_NAME, own->id, name.id);
    }
}

bool player_linked(const PLAYER& player, const int32_t* selection, int32_t count) {
    if (!selection) return true;
    for (int32_t i = 0; i < count; ++i)
        if (selection[i] == player.primary_league_id || selection[i] == player.league_id) return true;
    return false;
}

} // namespace

void move_template_date(CALENDAR_DATE& date, int32_t years) {
    int32_t year = date.year + years;
    if (year < 0) year = 0;
    date.year = int16_t(year);
    if (date.day < 1 || date.day > days_in_month(date.month, year)) date.day = 0;
}

bool save_world_template(DATABASE& database, const char* name) {
    if (!database.world || !is_plain_file_name(name)) return false;
    FOLDER folder;
    if (!template_folder(folder, true)) return false;
    std::string file_name = std::string(name) + ".wtp";
    // An existing template is never overwritten in normal use.
    if (!developer_tools_enabled && folder.file_exists(file_name.c_str())) return false;
    DATA_FILE* file =
        folder.open_data_file(file_name.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    if (!file) return false;
    WORLD& world = *database.world;
    file->write_int(WORLD_TEMPLATE_VERSION);
    world.storyline_engine = database.storyline_engine;
    world.put_to_data_device(*file);
    world.storyline_engine = nullptr;
    write_records(*file, team_world().teams);
    write_records(*file, team_world().players);
    file->write_int(0); // coaches
    write_records(*file, list_records<PARK>(database_park_list()));
    write_records(*file, list_records<WEATHER>(database_weather_list()));
    std::vector<PERSON_NAME*> names;
    for (int32_t id = 1; id <= people_database_name_count(); ++id)
        if (PERSON_NAME* name = people_database_get_name(id)) names.push_back(name);
    write_records(*file, names);
    file->write_int(0); // scouting sets
    file->flush();
    close_data_file(&file);
    return true;
}

bool add_world_template(DATABASE& database, const int32_t* selection, int32_t selection_count,
                        const char* file_name) {
    FOLDER folder;
    DATA_FILE* file = nullptr;
    if (is_plain_file_name(file_name) && template_folder(folder, false))
        file = folder.open_data_file(file_name, DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
    if (!file) {
        trace_log("Error, could not open world template file.", load_label);
        return false;
    }
    int32_t version = 0;
    file->read_int(version);
    if (version != WORLD_TEMPLATE_VERSION && version != WORLD_TEMPLATE_OLD_VERSION) {
        trace_log("Error, invalid world template file.", load_label);
        close_data_file(&file);
        return false;
    }
    world_template_old_layout = version == WORLD_TEMPLATE_OLD_VERSION;
    int32_t saved_league = current_league_id, saved_team = current_team_id;
    ID_TRANSLATION translation;

    open_progress_dialog("Please wait, loading template...", "Initializing", 38);
    set_progress_dialog_message("Loading world");
    step_progress_dialog();
    if (!database.world || !database.world->geography || database.world->geography->count_nations() == 0)
        database.construct_database();
    if (!database.world->geography) database.world->geography = new GEOGRAPHY;
    WORLD& world = *database.world;

    WORLD other(&database);
    other.storyline_engine = database.storyline_engine;
    other.get_from_data_device(*file);
    other.storyline_engine = nullptr;
    int32_t years = 0;
    if (&database == new_game_database) {
        int32_t year = other.current_date.year < 0 ? 0 : other.current_date.year;
        world.current_date.year = int16_t(year);
        if (world.current_date.day > days_in_month(world.current_date.month, year))
            world.current_date.day = 0;
        world.start_year = other.current_date.year;
    } else {
        years = world.current_date.year - other.current_date.year;
    }
    if (other.geography) {
        set_progress_dialog_message("Importing continents");
        step_progress_dialog();
        merge_places(*world.geography, *other.geography, translation);
    }

    set_progress_dialog_message("Loading teams");
    step_progress_dialog();
    bool saved_short_load = team_legacy_short_load;
    team_legacy_short_load = world_template_old_layout;
    int32_t players_before = int32_t(team_world().players.size());
    std::vector<TEAM*> added_teams;
    for (auto& team : read_records<TEAM>(*file)) {
        TEAM* own = team.release();
        team_world().teams.push_back(own);
        int32_t new_id = int32_t(team_world().teams.size());
        translation.add_pair(ID_KIND_TEAM, new_id, own->team_id);
        own->team_id = new_id;
        added_teams.push_back(own);
    }
    team_legacy_short_load = saved_short_load;

    set_progress_dialog_message("Loading players");
    step_progress_dialog();
    std::vector<PLAYER*> added_players;
    for (auto& player : read_records<PLAYER>(*file)) {
        if (player->deleted || !player_linked(*player, selection, selection_count)) {
            translation.add_pair(ID_KIND_PLAYER, 0, player->id);
            continue;
        }
        PLAYER* own = player.release();
        team_world().players.push_back(own);
        int32_t new_id = int32_t(team_world().players.size());
        translation.add_pair(ID_KIND_PLAYER, new_id, own->id);
        own->id = new_id;
        added_players.push_back(own);
    }
    int32_t coach_count = 0;
    read_count(*file, coach_count); // coaches join with their records

    set_progress_dialog_message("Loading parks");
    step_progress_dialog();
    for (auto& park : read_records<PARK>(*file)) {
        int32_t old_id = park->park_id;
        int32_t new_id = standin_database_add_park(park.release());
        if (new_id) translation.add_pair(ID_KIND_PARK, new_id, old_id);
    }
    for (auto& weather : read_records<WEATHER>(*file)) {
        bool known = false;
        for (WEATHER* own : list_records<WEATHER>(database_weather_list()))
            if (own->city_name.equals(weather->city_name.c_str()) &&
                own->state_name.equals(weather->state_name.c_str()))
                known = true;
        if (known) continue;
        int32_t old_id = weather->id;
        weather->nation_id = translation.translate_id(weather->nation_id, ID_KIND_NATION);
        WEATHER* own = weather.release();
        if (!database_weather_list().add(own)) {
            delete own;
            continue;
        }
        own->id = database_weather_list().length;
        translation.add_pair(ID_KIND_WEATHER, own->id, old_id);
    }
    set_progress_dialog_message("Loading names");
    step_progress_dialog();
    merge_names(read_records<PERSON_NAME>(*file), players_before > 0, translation);
    close_data_file(&file);

    set_progress_dialog_message("Assigning player IDs");
    step_progress_dialog();
    for (PLAYER* player : added_players) {
        move_template_date(player->date_of_birth, years);
        player->age = uint16_t(player->date_of_birth.is_valid() && world.current_date.is_valid()
                                   ? player->date_of_birth.years_until(world.current_date)
                                   : 0);
        player->translate_ids(translation);
        player->resolve_names();
    }
    set_progress_dialog_message("Assigning team IDs");
    step_progress_dialog();
    for (TEAM* team : added_teams) {
        team->human_id = 0;
        team->human_team = 0;
        team->translate_ids(translation);
    }
    world.geography->sort_nations_by_short_name();
    close_progress_dialog();
    current_league_id = saved_league;
    current_team_id = saved_team;
    world_template_old_layout = false;
    return true;
}
