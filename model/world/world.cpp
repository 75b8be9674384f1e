#include "world.h"

#include <cstring>

#include "data_versions.h"
#include "database.h"
#include "date_helpers.h"
#include "geography.h"
#include "league.h"
#include "league_event.h"
#include "random.h"
#include "record_file.h"
#include "scheduled_game.h"
#include "trace_log.h"

WORLD* world_being_read = nullptr;

namespace {

WORLD_GEOGRAPHY_HOOKS g_geography_hooks{};

constexpr const char* world_label = "WORLD::~WORLD";
constexpr const char* world_id_characters = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int32_t reserved_world_ints = 12;
// Continents, nations, states, cities and regions, each stored as its version and its records.
constexpr int32_t geography_list_count = 5;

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

bool read_empty_geography(DATA_DEVICE& device) {
    for (int32_t* version : geography_versions) {
        int32_t count = 0;
        if (!device.read_int(*version) || !device.read_int(count)) return false;
        if (count != 0) {
            // Geographic records need the geography reader; without it they cannot be skipped.
            device.failure = 1;
            return false;
        }
    }
    return true;
}

bool write_base64_text(DATA_DEVICE& device, const QELM_STRING& text) {
    QELM_STRING encoded(text);
    encoded.base64_encode_text();
    return encoded.put_to_data_device(device);
}

bool read_base64_text(DATA_DEVICE& device, QELM_STRING& text) {
    if (!text.get_from_data_device(device)) return false;
    if (text.is_empty()) return true;
    if (!text.base64_decode_text()) {
        device.failure = 1;
        return false;
    }
    return true;
}

// The two backup dates are stored in the short form: 16-bit year, month byte, day byte.
bool write_short_date(DATA_DEVICE& device, const CALENDAR_DATE& date) {
    return device.write_short(date.year) && device.write_byte(date.month) && device.write_byte(date.day);
}

bool read_short_date(DATA_DEVICE& device, CALENDAR_DATE& date) {
    int16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    if (!device.read_short(year) || !device.read_byte(month) || !device.read_byte(day)) return false;
    date.clear();
    date.year = year;
    date.month = month;
    date.day = day;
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
    : languages(10, 40, delete_language), leagues(10, 10, free_league_record), owner(owner_database),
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
    leagues.free_all();
    schedule.free_all();
    rescheduled_games.free_all();
    close_geography();
    trace_log("Closing league_events", world_label);
    league_events.free_all();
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

bool WORLD::put_to_data_device(DATA_DEVICE& device) {
    set_current_data_versions();
    harden_commissioner_password();
    if (!current_date.put_to_data_device(device) || !device.write_int(start_year) ||
        !device.write_int(world_data_version))
        return false;
    for (int32_t i = 1; i < WORLD_VERSION_TABLE_SIZE; ++i) {
        const DATA_VERSION_ENTRY& entry = world_version_table[i];
        if (!device.write_int(entry.value ? *entry.value : entry.current)) return false;
    }
    for (int32_t i = 0; i < reserved_world_ints; ++i)
        if (!device.write_int(0)) return false;
    if (!write_base64_text(device, password_key) || !write_base64_text(device, commissioner_password))
        return false;
    if (!device.write_byte(online_league_mode) || !device.write_byte(service_registered) ||
        !device.write_int(service_league_id) || !device.write_int(current_manager_index))
        return false;
    if (!device.write_uint(backup_state) || !write_short_date(device, backup_game_date) ||
        !write_short_date(device, backup_made_at) || !device.write_byte(new_game))
        return false;
    bool geography_written =
        g_geography_hooks.write ? g_geography_hooks.write(*this, device) : write_empty_geography(device);
    if (!geography_written) return false;
    return write_base64_text(device, world_id);
}

bool WORLD::get_from_data_device(DATA_DEVICE& device) {
    world_being_read = this;
    if (!current_date.get_from_data_device(device)) return false;
    furthest_date = current_date;
    if (!device.read_int(start_year) || !device.read_int(world_data_version)) return false;
    // Very old layouts are converted by saving the game again right after loading it.
    if (world_data_version < 4) data_conversion_flag = 1;
    for (int32_t i = 1; i < WORLD_VERSION_TABLE_SIZE; ++i)
        if (world_version_table[i].value) *world_version_table[i].value = 1;
    if (world_data_version > LAST_HEADERLESS_WORLD_VERSION) {
        for (int32_t i = 1; i < WORLD_VERSION_TABLE_SIZE; ++i) {
            int32_t value = 0;
            if (!device.read_int(value)) return false;
            if (world_version_table[i].value) *world_version_table[i].value = value;
        }
        for (int32_t i = 0; i < reserved_world_ints; ++i) {
            int32_t ignored = 0;
            if (!device.read_int(ignored)) return false;
        }
    }
    if (!read_base64_text(device, password_key) || !read_base64_text(device, commissioner_password))
        return false;
    if (!device.read_byte(online_league_mode) || !device.read_byte(service_registered) ||
        !device.read_int(service_league_id) || !device.read_int(current_manager_index))
        return false;
    if (!device.read_uint(backup_state) || !read_short_date(device, backup_game_date) ||
        !read_short_date(device, backup_made_at) || !device.read_byte(new_game))
        return false;
    close_geography();
    bool geography_read =
        g_geography_hooks.read ? g_geography_hooks.read(*this, device) : read_empty_geography(device);
    if (!geography_read) return false;
    if (!read_base64_text(device, world_id)) return false;
    world_being_read = nullptr;
    return true;
}

bool WORLD::save_games_in_progress(DATA_DEVICE& device) {
    return device.write_int(0);
}

bool WORLD::load_games_in_progress(DATA_DEVICE& device) {
    int32_t count = 0;
    if (!device.read_int(count)) return false;
    // Games in progress need the game records to be read; none can be kept without them.
    return count == 0;
}
