#include "world.h"

#include <cstring>

#include "association.h"
#include "data_versions.h"
#include "database.h"
#include "date_helpers.h"
#include "day_game_engine.h"
#include "geography.h"
#include "league.h"
#include "league_event.h"
#include "person_name.h"
#include "random.h"
#include "record_file.h"
#include "scheduled_game.h"
#include "trace_log.h"

WORLD* world_being_read = nullptr;

namespace {

WORLD_GEOGRAPHY_HOOKS g_geography_hooks{};

constexpr const char* world_label = "WORLD::~WORLD";
constexpr const char* world_id_characters = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Continents, nations, states, cities and regions, each stored as its version and its records.
constexpr int32_t geography_list_count = 5;
// Files from this version on store every geographic list with its version.
constexpr int32_t FIRST_FULL_GEOGRAPHY_VERSION = 35;

void delete_scheduled_game(void* item) {
    delete static_cast<SCHEDULED_GAME*>(item);
}

void delete_rescheduled_note(void* item) {
    delete static_cast<RESCHEDULED_GAME*>(item);
}

void delete_language(void* item) {
    delete static_cast<LANGUAGE*>(item);
}

int32_t compare_language_names(const void* first, const void* second, int32_t reverse) {
    int result = std::strcmp(static_cast<const LANGUAGE*>(first)->name.c_str(),
                             static_cast<const LANGUAGE*>(second)->name.c_str());
    if (reverse) result = -result;
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

int32_t* geography_versions[geography_list_count] = {&continent_data_version, &nation_data_version,
                                                     &state_data_version, &city_data_version,
                                                     &region_data_version};

bool write_empty_geography(DATA_DEVICE& device) {
    for (int32_t* version : geography_versions)
        if (!device.write_int(*version) || !device.write_int(0)) return false;
    return true;
}

// Files before version 35 hold the nations alone, as a bare count.
bool read_empty_geography(DATA_DEVICE& device) {
    const bool nations_only = world_data_version >= 0 && world_data_version < FIRST_FULL_GEOGRAPHY_VERSION;
    for (int32_t* version : geography_versions) {
        if (nations_only && version != &nation_data_version) continue;
        int32_t count = 0;
        if ((!nations_only && !device.read_int(*version)) || !device.read_int(count)) return false;
        if (count != 0) {
            // Geographic records need the geography reader; without it they cannot be skipped.
            device.failure = 1;
            return false;
        }
    }
    return true;
}

} // namespace

int16_t world_current_year() {
    const WORLD* world = game_world();
    return world ? world->current_date.year : int16_t(2015);
}

CALENDAR_DATE world_current_date() {
    const WORLD* world = game_world();
    return world ? world->current_date : CALENDAR_DATE();
}

double world_exchange_rate() {
    const WORLD* world = game_world();
    return world ? world->exchange_rate : 1.0;
}

void set_world_geography_hooks(const WORLD_GEOGRAPHY_HOOKS* hooks) {
    g_geography_hooks = hooks ? *hooks : WORLD_GEOGRAPHY_HOOKS{};
}

WORLD::WORLD(DATABASE* owner_database)
    : languages(10, 40, delete_language), leagues(10, 10, free_league_record),
      associations(10, 10, free_association_record),
      ethnicities(10, 10, ptrarray_delete_item<PERSON_ETHNICITY>), owner(owner_database),
      schedule(1000, 1000, delete_scheduled_game), rescheduled_games(100, 100, delete_rescheduled_note),
      league_events(100, 100, ptrarray_delete_item<LEAGUE_EVENT>),
      score_updates(10, 0, ptrarray_delete_item<SCORE_UPDATE>) {
    make_world_id();
    spare_date.set_date(1, 1, 1);
    world_data_version = -1;
    build_language_table();
    world_being_read = nullptr;
}

WORLD::~WORLD() {
    trace_log("Closing world object", world_label);
    trace_log("Closing languages", world_label);
    languages.free_all();
    close_geography();
    trace_log("Closing associations", world_label);
    associations.free_all();
    trace_log("Closing leagues", world_label);
    leagues.free_all();
    // Live games point at scheduled games: they go first.
    for (const LIVE_GAME& game : live.games)
        if (day_game_engine.discard_live_game) day_game_engine.discard_live_game(game.game);
    live.games.clear();
    trace_log("Closing schedule", world_label);
    schedule.free_all();
    trace_log("Closing league_events", world_label);
    league_events.free_all();
    trace_log("Closing ethnicities", world_label);
    ethnicities.free_all();
    rescheduled_games.free_all();
    trace_log("Running clear_score_updates", world_label);
    clear_score_updates();
    if (world_being_read == this) world_being_read = nullptr;
    trace_log("Finished", world_label);
}

void WORLD::make_world_id() {
    world_id = get_current_date_time_string(15);
    world_id.append_printf("_%d_%d_%d_", PROGRAM_MAJOR_VERSION, PROGRAM_MINOR_VERSION, PROGRAM_BUILD);
    int32_t pool = int32_t(std::strlen(world_id_characters));
    while (world_id.length() < WORLD_ID_LENGTH)
        world_id.append_char(world_id_characters[random_1_to_n(pool) - 1]);
    if (world_id.length() > WORLD_ID_LENGTH) world_id.erase(WORLD_ID_LENGTH, -1);
}

void WORLD::build_language_table() {
    // The table itself is the geography's; the world takes its records over.
    GEOGRAPHY table;
    table.add_built_in_languages();
    for (int32_t i = 0; i < table.languages.get_length(); ++i)
        languages.add(table.languages.get(i));
    table.languages.length = 0;
    languages.sort(compare_language_names);
}

bool WORLD::add_ethnicity(PERSON_ETHNICITY* ethnicity) {
    return ethnicity && ethnicities.add(ethnicity);
}

void WORLD::clear_ethnicities() {
    ethnicities.free_all();
}

void WORLD::clear_score_updates() {
    score_updates.free_all();
}

const LANGUAGE* WORLD::find_language(int32_t id) const {
    for (int32_t i = 0; i < languages.get_length(); ++i) {
        const auto* language = languages.get_as<LANGUAGE>(i);
        if (language && language->id == id) return language;
    }
    return nullptr;
}

void WORLD::close_geography() {
    // The hits point into the geography's nations.
    recent_nation_hits.clear();
    usa_looked_up = 0;
    usa_found = 0;
    // The world owns its geography whether or not hooks are installed.
    if (geography && g_geography_hooks.release)
        g_geography_hooks.release(*this);
    else
        delete geography;
    geography = nullptr;
}

void WORLD::sort_after_load() {
    languages.sort(compare_language_names);
}

bool WORLD::write_geography_block(DATA_DEVICE& device) {
    return g_geography_hooks.write ? g_geography_hooks.write(*this, device) : write_empty_geography(device);
}

bool WORLD::read_geography_block(DATA_DEVICE& device) {
    return g_geography_hooks.read ? g_geography_hooks.read(*this, device) : read_empty_geography(device);
}

// The games in progress (none kept yet), then the live simulation of the day when one is under
// way. Without one the file ends after the count, as it did before live games were kept.
bool WORLD::save_games_in_progress(DATA_DEVICE& device) {
    if (!device.write_int(0)) return false;
    const bool live_state = live.running || !live.games.empty() || live.scoring_updates.get_length() > 0;
    return !live_state || put_live_simulation(device);
}

bool WORLD::load_games_in_progress(DATA_DEVICE& device) {
    int32_t count = 0;
    if (!device.read_int(count)) return false;
    // Games in progress need the game records to be read; none can be kept without them.
    if (count != 0) return false;
    return device.remaining() == 0 || get_live_simulation(device);
}
