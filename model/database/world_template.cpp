#include "world_template.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "calendar_date.h"
#include "coach.h"
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_lookups.h"
#include "database_records.h"
#include "folder.h"
#include "geo_places.h"
#include "geography.h"
#include "id_translation.h"
#include "league.h"
#include "message_boxes.h"
#include "names_database.h"
#include "nation.h"
#include "park.h"
#include "person_name.h"
#include "player.h"
#include "progress_dialog.h"
#include "ptrarray.h"
#include "school_weather.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

bool world_template_old_layout = false;
bool developer_tools_enabled = false;
bool keep_it_real_setting = false;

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

// A block of count plus records; false when the count cannot be right or a record does not
// read whole (the device's failure flag is then set).
template <typename RECORD>
bool read_block(DATA_DEVICE& device, std::vector<std::unique_ptr<RECORD>>& records) {
    int32_t count = 0;
    if (!read_count(device, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        if (!record->get_from_data_device(device)) {
            device.failure = 1;
            return false;
        }
        records.push_back(std::move(record));
    }
    return true;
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
        PERSON_NAME* own = game_names_database().get_name(int32_t(w) + 1);
        if (!own || !own->text.equals(name.text.c_str()))
            own = had_players ? game_names_database().find_name(name.text.c_str(), false, -1) : nullptr;
        if (!own) {
            own = name.is_nick_name    ? game_names_database().add_nick_name(name.text.c_str())
                  : name.is_first_name ? game_names_database().add_first_name(name.text.c_str())
                                       : game_names_database().add_last_name(name.text.c_str());
            own->ethnicity = name.ethnicity;
            own->weight = name.weight;
            own->template_mark = 1;
        }
        translation.add_pair(ID_KIND_NAME, own->id, name.id);
    }
}

// Everything a template holds, read whole before anything joins the game.
struct TEMPLATE_CONTENT {
    std::unique_ptr<WORLD> world;
    std::vector<LEAGUE> leagues;
    std::vector<std::unique_ptr<TEAM>> teams;
    std::vector<std::unique_ptr<PLAYER>> players;
    std::vector<std::unique_ptr<COACH>> coaches;
    std::vector<std::unique_ptr<PARK>> parks;
    std::vector<std::unique_ptr<WEATHER>> weather;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::vector<std::unique_ptr<SCOUTING_SET>> scouting_sets;
};

// Reading a template sets the program-wide record versions to the template's; the game's own
// come back when the load ends, whatever its outcome, together with the layout switches.
class READING_STATE {
public:
    explicit READING_STATE(bool old_layout)
        : short_load(team_legacy_short_load), scouting_loading(scouting_template_loading),
          conversion(data_conversion_flag), being_read(world_being_read) {
        for (int32_t i = 0; i < WORLD_VERSION_TABLE_SIZE; ++i)
            if (world_version_table[i].value) versions[i] = *world_version_table[i].value;
        world_template_old_layout = old_layout;
    }
    ~READING_STATE() {
        for (int32_t i = 0; i < WORLD_VERSION_TABLE_SIZE; ++i)
            if (world_version_table[i].value) *world_version_table[i].value = versions[i];
        team_legacy_short_load = short_load;
        scouting_template_loading = scouting_loading;
        data_conversion_flag = conversion;
        world_being_read = being_read;
        world_template_old_layout = false;
    }
    READING_STATE(const READING_STATE&) = delete;
    READING_STATE& operator=(const READING_STATE&) = delete;

private:
    int32_t versions[WORLD_VERSION_TABLE_SIZE] = {};
    bool short_load;
    uint8_t scouting_loading;
    uint8_t conversion;
    WORLD* being_read;
};

bool read_world(DATABASE& database, WORLD& world, DATA_DEVICE& device) {
    WORLD* being_read = world_being_read;
    world.storyline_engine = database.storyline_engine;
    const bool ok = world.get_from_data_device(device);
    world.storyline_engine = nullptr;
    world_being_read = being_read;
    return ok;
}

// The world's leagues follow its own fields until the world record carries them itself.
bool read_leagues(DATA_DEVICE& device, std::vector<LEAGUE>& leagues) {
    int32_t count = 0;
    if (!read_count(device, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE league;
        if (!get_template_league(league, device)) {
            device.failure = 1;
            return false;
        }
        leagues.push_back(std::move(league));
    }
    return true;
}

// False for a template that does not read whole: nothing of it is then taken over.
bool read_template(DATABASE& database, DATA_DEVICE& device, TEMPLATE_CONTENT& content) {
    content.world = std::make_unique<WORLD>(&database);
    if (!read_world(database, *content.world, device) || !read_leagues(device, content.leagues)) return false;
    team_legacy_short_load = world_template_old_layout;
    scouting_template_loading = world_template_old_layout;
    return read_block(device, content.teams) && read_block(device, content.players) &&
           read_block(device, content.coaches) && read_block(device, content.parks) &&
           read_block(device, content.weather) && read_block(device, content.names) &&
           read_block(device, content.scouting_sets) && !device.failure;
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
    file->write_int(int32_t(list_records<LEAGUE>(world.leagues).size()));
    for (LEAGUE* league : list_records<LEAGUE>(world.leagues))
        put_template_league(*league, *file);
    write_records(*file, list_records<TEAM>(database.teams));
    write_records(*file, list_records<PLAYER>(database.players));
    write_records(*file, list_records<COACH>(database.coaches));
    write_records(*file, list_records<PARK>(database.parks));
    write_records(*file, list_records<WEATHER>(database.weather));
    std::vector<PERSON_NAME*> names;
    for (int32_t id = 1; id <= game_names_database().count(); ++id)
        if (PERSON_NAME* name = game_names_database().get_name(id)) names.push_back(name);
    write_records(*file, names);
    std::vector<SCOUTING_SET*> sets;
    for (SCOUTING_SET* set : list_records<SCOUTING_SET>(database.scouting_sets))
        if (!set->vacant) sets.push_back(set);
    write_records(*file, sets);
    file->flush();
    const bool written = !file->failure;
    // A template that did not reach the disk whole would block the name and fail to load.
    if (!close_data_file(&file) || !written) {
        folder.delete_file(file_name.c_str());
        return false;
    }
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
    READING_STATE reading_state(version == WORLD_TEMPLATE_OLD_VERSION);
    const int32_t world_start = file->tell();
    TEMPLATE_CONTENT content;
    if (!read_template(database, *file, content)) {
        // A damaged template is refused whole rather than merged in part.
        trace_log("Error, invalid world template file.", load_label);
        close_data_file(&file);
        return false;
    }
    const bool has_selection = selection && selection_count > 0;
    auto selected = [&](int32_t league_id) {
        return is_league_selected(league_id, selection, selection_count);
    };
    int32_t saved_league = current_league_id, saved_team = current_team_id;
    ID_TRANSLATION translation;

    open_progress_dialog("Please wait, loading template...", "Initializing", 38);
    set_progress_dialog_message("Loading world");
    step_progress_dialog();
    const bool replace = database.world && database.world->leagues.get_length() == 0 && has_selection;
    if (!replace &&
        (!database.world || !database.world->geography || database.world->geography->count_nations() == 0))
        database.construct_database();
    if (!database.world->geography) database.world->geography = new GEOGRAPHY;
    WORLD& world = *database.world;
    WORLD& other = *content.world;

    std::vector<int32_t> taken_out;
    std::vector<int32_t> added_leagues;
    // A league of the template: marked for the id pass and renumbered into the world's list.
    auto add_league = [&](LEAGUE league) {
        league.take_out = 0;
        league.has_players = 1;
        league.template_id = league.league_id;
        league.logo_file_name.assign("");
        league.ids_pending = 1;
        if (has_selection) {
            const bool kept =
                league.parent_league_id ? selected(league.parent_league_id) : selected(league.league_id);
            if (!kept) league.take_out = 1;
        }
        league.league_id = get_free_league_id(*database.world);
        league.second_id = league.league_id;
        translation.add_pair(ID_KIND_LEAGUE, league.league_id, league.template_id);
        if (league.take_out) taken_out.push_back(league.league_id);
        added_leagues.push_back(league.league_id);
        auto* own = new LEAGUE(std::move(league));
        if (!database.world->leagues.add(own)) {
            delete own;
            return static_cast<LEAGUE*>(nullptr);
        }
        return own;
    };

    int32_t years = 0;
    if (replace) {
        translation.deletion_mode = 1;
        database.load_weather_text();
        // The template's world becomes the game's world: read again into the game's object.
        if (file->seek(world_start, false)) read_world(database, world, *file);
        if (!world.geography) world.geography = new GEOGRAPHY;
        GEOGRAPHY* saved_loading = geography_being_loaded;
        geography_being_loaded = world.geography;
        world.geography->rebuild_auto_regions();
        geography_being_loaded = saved_loading;
        for (LEAGUE& league : content.leagues)
            if (LEAGUE* own = add_league(std::move(league))) own->selected = 1;
    } else {
        if (&database == new_game_database) {
            int32_t year = other.current_date.year < 0 ? 0 : other.current_date.year;
            if (world.leagues.get_length() == 0) world.current_date = other.current_date;
            world.current_date.year = int16_t(year);
            if (world.current_date.day > days_in_month(world.current_date.month, year))
                world.current_date.day = 0;
            world.start_year = other.current_date.year;
        } else {
            years = world.current_date.year - other.current_date.year;
        }
        for (LEAGUE& template_league : content.leagues) {
            const bool own_selected = has_selection && selected(template_league.league_id);
            LEAGUE* league = add_league(std::move(template_league));
            if (!league) continue;
            league->selected = own_selected;
            for (CALENDAR_DATE* date :
                 {&league->start_date, &league->preferred_start_date, &league->draft_date,
                  &league->rule_5_draft_date, &league->roster_expand_date, &league->trade_deadline_date,
                  &league->allstar_date, &league->international_fa_reveal_date})
                move_template_date(*date, years);
            league->season_year += years;
            if (league->season_year == 0) league->season_year = world.current_date.year;
            league->historical_year = league->season_year;
        }
        if (other.geography) {
            set_progress_dialog_message("Importing continents");
            step_progress_dialog();
            merge_places(*world.geography, *other.geography, translation);
        }
    }

    set_progress_dialog_message("Loading teams");
    step_progress_dialog();
    int32_t players_before = int32_t(list_records<PLAYER>(database.players).size());
    std::vector<TEAM*> added_teams;
    for (auto& team : content.teams) {
        // The team with id N sits at index N-1 of the game's list.
        TEAM* own = team.release();
        if (!database.teams.add(own)) {
            delete own;
            continue;
        }
        int32_t new_id = database.teams.get_length();
        translation.add_pair(ID_KIND_TEAM, new_id, own->team_id);
        own->team_id = new_id;
        added_teams.push_back(own);
    }

    set_progress_dialog_message("Loading players");
    step_progress_dialog();
    if (content.players.empty())
        for (int32_t id : added_leagues)
            if (LEAGUE* league = database.get_league(id)) league->has_players = 0;
    std::vector<PLAYER*> added_players;
    for (auto& player : content.players) {
        // Linked by his organisation's league, by his league or its parent, or by his history.
        bool direct = !has_selection, by_history = false;
        const LEAGUE* league = nullptr;
        for (int32_t id : added_leagues)
            if (const LEAGUE* candidate = database.get_league(id);
                candidate && candidate->template_id == player->league_id)
                league = candidate;
        for (int32_t i = 0; has_selection && i < selection_count && !direct; ++i) {
            const int32_t v = selection[i];
            direct = v == player->primary_league_id || v == player->league_id ||
                     (league && league->parent_league_id == v);
            by_history = by_history || player->ever_played_in_league(v);
        }
        if (player->deleted || !(direct || by_history)) {
            translation.add_pair(ID_KIND_PLAYER, 0, player->id);
            continue;
        }
        if (!direct) {
            // Kept for his past only: he leaves his club.
            player->last_team_id = player->team_id;
            player->last_organization_id = player->organization_id;
            player->last_league_id = player->league_id;
            player->team_id = player->organization_id = player->league_id = 0;
            player->retired = 1;
            player->free_agent = 1;
        }
        PLAYER* own = player.release();
        if (!database.players.add(own)) {
            delete own;
            continue;
        }
        int32_t new_id = database.players.get_length();
        translation.add_pair(ID_KIND_PLAYER, new_id, own->id);
        own->id = new_id;
        if (!own->retired && !own->deleted) database.active_players.add(own);
        if (own->face) own->face->owner_id = new_id;
        added_players.push_back(own);
    }

    set_progress_dialog_message("Loading coaches");
    step_progress_dialog();
    std::vector<COACH*> added_coaches;
    for (auto& coach : content.coaches) {
        // The league a person stores last is his organisation's.
        const bool linked = !has_selection || coach->primary_league_id == 0 ||
                            selected(coach->primary_league_id) || selected(coach->league_id);
        if (coach->deleted || !linked) continue;
        COACH* own = coach.release();
        if (!database.coaches.add(own)) {
            delete own;
            continue;
        }
        own->ids_pending = 1;
        const int32_t new_id = database.coaches.get_length();
        translation.add_pair(ID_KIND_COACH, new_id, own->id);
        own->id = new_id;
        added_coaches.push_back(own);
    }

    set_progress_dialog_message("Loading parks");
    step_progress_dialog();
    for (auto& park : content.parks) {
        int32_t old_id = park->park_id;
        PARK* own = park.release();
        if (!database.parks.add(own)) {
            delete own;
            continue;
        }
        own->park_id = database.parks.get_length();
        translation.add_pair(ID_KIND_PARK, own->park_id, old_id);
    }
    for (auto& weather : content.weather) {
        bool known = false;
        for (WEATHER* own : list_records<WEATHER>(database.weather))
            if (own->city_name.equals(weather->city_name.c_str()) &&
                own->state_name.equals(weather->state_name.c_str()))
                known = true;
        if (known) continue;
        int32_t old_id = weather->id;
        weather->nation_id = translation.translate_id(weather->nation_id, ID_KIND_NATION);
        WEATHER* own = weather.release();
        if (!database.weather.add(own)) {
            delete own;
            continue;
        }
        own->id = database.weather.length;
        translation.add_pair(ID_KIND_WEATHER, own->id, old_id);
    }
    set_progress_dialog_message("Loading names");
    step_progress_dialog();
    merge_names(std::move(content.names), players_before > 0, translation);

    set_progress_dialog_message("Loading scouting sets");
    step_progress_dialog();
    // Reports follow the leagues picked; without a pick they stay behind.
    for (auto& set : content.scouting_sets) {
        if (!has_selection) break;
        set->author_id = translation.translate_id(set->author_id, ID_KIND_COACH);
        for (int32_t i = 0; i < set->reports.get_length(); ++i)
            if (auto* report = set->reports.get_as<SCOUTING_REPORT>(i)) {
                report->scout_id = translation.translate_id(report->scout_id, ID_KIND_COACH);
                report->player_id = translation.translate_id(report->player_id, ID_KIND_PLAYER);
                report->team_id = translation.translate_id(report->team_id, ID_KIND_TEAM);
            }
        SCOUTING_SET* own = set.release();
        if (!database.scouting_sets.add(own)) delete own;
    }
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
    set_progress_dialog_message("Assigning coach IDs");
    step_progress_dialog();
    for (COACH* coach : added_coaches) {
        move_template_date(coach->date_of_birth, years);
        coach->age = uint16_t(coach->date_of_birth.is_valid() && world.current_date.is_valid()
                                  ? coach->date_of_birth.years_until(world.current_date)
                                  : 0);
        coach->translate_ids(translation);
        coach->ids_pending = 0;
    }
    set_progress_dialog_message("Assigning team IDs");
    step_progress_dialog();
    for (TEAM* team : added_teams) {
        team->human_id = 0;
        team->human_team = 0;
        team->translate_ids(translation);
    }
    set_progress_dialog_message("Assigning league IDs");
    step_progress_dialog();
    for (LEAGUE& league : each_record<LEAGUE>(world.leagues)) {
        if (!league.ids_pending) continue;
        for (const PLAYER* player : list_records<PLAYER>(database.players))
            if (player->league_id == league.league_id) league.has_players = 1;
        league.translate_ids(translation);
        league.ids_pending = 0;
    }
    world.geography->sort_nations_by_short_name();

    if (has_selection) {
        for (int32_t league_id : taken_out)
            database.delete_league(league_id, false);
        if (!keep_it_real_setting)
            for (const LEAGUE& league : each_record<LEAGUE>(world.leagues))
                if (!league.inactive && league.selected)
                    database.load_team_nick_names(league.league_id, nullptr);
    }
    close_progress_dialog();
    // Leagues the load marked inactive or took out must not be served from the cache.
    world.clear_league_cache();
    current_league_id = saved_league;
    current_team_id = saved_team;
    start_page_league_id = saved_league;
    return true;
}
