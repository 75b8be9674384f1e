// Opening the record files of the collection stores and the file table rows they install.
#include "database_stores.h"

#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_files.h"
#include "person.h"
#include "record_file.h"
#include "trace_log.h"

STORE_OPEN open_store_file(DATABASE& database, const char* file_name, const char* label, int32_t* version,
                           int32_t smallest_record, DATA_FILE** file, int32_t* count) {
    *file = nullptr;
    *count = 0;
    if (!database.game_folder) return STORE_OPEN_FAILED;
    if (!database.game_folder->file_exists(file_name)) return STORE_OPEN_MISSING;
    DATA_FILE* opened =
        database.game_folder->open_data_file(file_name, DATA_FILE_READ, DATA_FILE_ORDER_HEADER);
    if (!opened) return STORE_OPEN_FAILED;
    if (opened->length() == 0) {
        trace_log("Could not load file. It exists but does not contain any data (file size = 0 bytes).",
                  label);
        close_data_file(&opened);
        return STORE_OPEN_FAILED;
    }
    bool ok;
    if (world_data_version <= LAST_HEADERLESS_WORLD_VERSION) {
        ok = read_store_count(*opened, smallest_record, count);
    } else {
        int32_t stored_version = -1;
        const RECORD_FILE_KIND* kind = find_record_file_kind(file_name);
        ok = read_dat_file_header(opened, file_name, &stored_version, count, &database.header_format) &&
             (!kind || data_version_is_readable(stored_version, kind->current, label, file_name)) &&
             opened->count_fits(*count, smallest_record);
        if (ok && version) *version = stored_version;
    }
    if (!ok) {
        trace_log("Could not read file header!", label, file_name);
        close_data_file(&opened);
        return STORE_OPEN_BAD_HEADER;
    }
    *file = opened;
    return STORE_OPEN_OK;
}

bool read_store_count(DATA_FILE& file, int32_t smallest_record, int32_t* count) {
    *count = 0;
    if (!file.read_int(*count)) return false;
    if (!file.count_fits(*count, smallest_record)) {
        file.failure = 1;
        return false;
    }
    return true;
}

void check_person_links(const DATABASE& database, PERSON& person, const char* kind, bool check_leagues) {
    auto check = [&](int32_t& value, const char* field, bool is_league) {
        if (value == 0) return;
        if (is_league ? database.get_league(value) != nullptr : database.get_team(value) != nullptr) return;
        DATABASE::report_invalid_id(kind, person.id, field, value);
        value = 0;
    };
    if (check_leagues) {
        check(person.last_league_id, "last_league_id", true);
        check(person.league_id, "league_id", true);
    }
    check(person.last_team_id, "last_team_id", false);
    check(person.last_organization_id, "last_organization_id", false);
    check(person.team_id, "team_id", false);
    check(person.organization_id, "organization_id", false);
}

namespace {

// One row of the file table for each collection whose routines are the database's own.
struct OWN_HANDLERS {
    DATABASE_COLLECTION collection;
    DATABASE_COLLECTION_HANDLERS handlers;
};

template <bool (DATABASE::*load)(), bool (DATABASE::*save)(), void (DATABASE::*clear)()>
constexpr DATABASE_COLLECTION_HANDLERS own() {
    return {[](DATABASE& db) { return (db.*save)(); }, [](DATABASE& db) { return (db.*load)(); },
            [](DATABASE& db) { (db.*clear)(); }};
}

// A collection read from elsewhere at every opening and never saved.
template <bool (DATABASE::*load)(), void (DATABASE::*clear)()>
constexpr DATABASE_COLLECTION_HANDLERS read_only() {
    return {nullptr, [](DATABASE& db) { return (db.*load)(); }, [](DATABASE& db) { (db.*clear)(); }};
}

} // namespace

void install_database_store_handlers() {
    static const OWN_HANDLERS rows[] = {
        {DBC_NAMES, own<&DATABASE::load_names, &DATABASE::save_names, &DATABASE::clear_names>()},
        {DBC_PLAYERS, own<&DATABASE::load_players, &DATABASE::save_players, &DATABASE::clear_players>()},
        {DBC_TEAMS, own<&DATABASE::load_teams, &DATABASE::save_teams, &DATABASE::clear_teams>()},
        {DBC_WEATHER, own<&DATABASE::load_weather, &DATABASE::save_weather, &DATABASE::clear_weather>()},
        {DBC_PARKS, own<&DATABASE::load_parks, &DATABASE::save_parks, &DATABASE::clear_parks>()},
        {DBC_HUMAN_MANAGERS, own<&DATABASE::load_human_managers, &DATABASE::save_human_managers,
                                 &DATABASE::clear_human_managers>()},
        {DBC_SCOUTING,
         own<&DATABASE::load_scouting_sets, &DATABASE::save_scouting_sets, &DATABASE::clear_scouting_sets>()},
        {DBC_OFFERS, own<&DATABASE::load_contract_offers, &DATABASE::save_contract_offers,
                         &DATABASE::clear_contract_offers>()},
        {DBC_TRADES, own<&DATABASE::load_trades, &DATABASE::save_trades, &DATABASE::clear_trades>()},
        {DBC_MESSAGES, own<&DATABASE::load_messages, &DATABASE::save_messages, &DATABASE::clear_messages>()},
        {DBC_COACHES, own<&DATABASE::load_coaches, &DATABASE::save_coaches, &DATABASE::clear_coaches>()},
        // The catalogues come from the reference files: read at every opening, never saved.
        {DBC_INJURIES, read_only<&DATABASE::load_injuries, &DATABASE::clear_injuries>()},
        {DBC_OFF_FIELD_INJURIES,
         read_only<&DATABASE::load_off_field_injuries, &DATABASE::clear_off_field_injuries>()},
    };
    for (const OWN_HANDLERS& row : rows) {
        const DATABASE_COLLECTION_HANDLERS& present = collection_handlers(row.collection);
        if (!present.save && !present.load && !present.clear)
            install_collection_handlers(row.collection, &row.handlers);
    }
}
