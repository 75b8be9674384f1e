// Opening the record files of the collection stores and the file table rows they install.
#include "database_stores.h"

#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_files.h"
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
        ok = read_dat_file_header(opened, file_name, &stored_version, count, &database.header_format) &&
             *count >= 0 && opened->length_fits(int64_t(*count) * smallest_record);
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
    if (*count < 0 || !file.length_fits(int64_t(*count) * smallest_record)) {
        file.failure = 1;
        return false;
    }
    return true;
}

void install_database_store_handlers() {
    static const DATABASE_COLLECTION_HANDLERS players{[](DATABASE& db) { return db.save_players(); },
                                                      [](DATABASE& db) { return db.load_players(); },
                                                      [](DATABASE& db) { db.clear_players(); }};
    static const DATABASE_COLLECTION_HANDLERS scouting{[](DATABASE& db) { return db.save_scouting_sets(); },
                                                       [](DATABASE& db) { return db.load_scouting_sets(); },
                                                       [](DATABASE& db) { db.clear_scouting_sets(); }};
    static const DATABASE_COLLECTION_HANDLERS offers{[](DATABASE& db) { return db.save_contract_offers(); },
                                                     [](DATABASE& db) { return db.load_contract_offers(); },
                                                     [](DATABASE& db) { db.clear_contract_offers(); }};
    static const DATABASE_COLLECTION_HANDLERS trades{[](DATABASE& db) { return db.save_trades(); },
                                                     [](DATABASE& db) { return db.load_trades(); },
                                                     [](DATABASE& db) { db.clear_trades(); }};
    static const DATABASE_COLLECTION_HANDLERS messages{[](DATABASE& db) { return db.save_messages(); },
                                                       [](DATABASE& db) { return db.load_messages(); },
                                                       [](DATABASE& db) { db.clear_messages(); }};
    static const DATABASE_COLLECTION_HANDLERS managers{[](DATABASE& db) { return db.save_human_managers(); },
                                                       [](DATABASE& db) { return db.load_human_managers(); },
                                                       [](DATABASE& db) { db.clear_human_managers(); }};
    install_collection_handlers(DBC_PLAYERS, &players);
    install_collection_handlers(DBC_HUMAN_MANAGERS, &managers);
    install_collection_handlers(DBC_SCOUTING, &scouting);
    install_collection_handlers(DBC_OFFERS, &offers);
    install_collection_handlers(DBC_TRADES, &trades);
    install_collection_handlers(DBC_MESSAGES, &messages);
}
