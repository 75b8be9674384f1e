#include "game_names_store.h"

#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_files.h"
#include "folder.h"
#include "names_database.h"

namespace {

bool save_names(DATABASE& database) {
    NAMES_DATABASE& names = game_names_database();
    if (names.count() == 0) return true;
    DATA_FILE* file = database.open_record_file_for_writing("names.dat");
    if (!file) return false;
    bool ok = database.write_record_file_header(*file, "names.dat", NAMES_FILE_DATA_VERSION, names.count()) &&
              names.write_name_records(*file);
    if (!ok) file->failure = 1;
    // Through the database so that, inside the transaction, the file is on the disk first.
    return database.finish_record_file(&file) && ok;
}

bool load_names(DATABASE& database) {
    NAMES_DATABASE& names = game_names_database();
    names.clear_names();
    if (!database.game_folder) return false;
    if (!database.game_folder->file_exists("names.dat")) return true;
    // Worlds older than the record-file header stored a bare count; a world not read yet is new.
    const int32_t version = world_data_version < 0 ? 5 : world_data_version;
    return names.load_names(*database.game_folder, version);
}

void clear_names(DATABASE&) {
    game_names_database().clear_names();
}

} // namespace

NAMES_DATABASE& game_names_database() {
    static NAMES_DATABASE names;
    return names;
}

void install_game_names_store() {
    static const DATABASE_COLLECTION_HANDLERS handlers{save_names, load_names, clear_names};
    install_collection_handlers(DBC_NAMES, &handlers);
}

void remove_game_names_store() {
    install_collection_handlers(DBC_NAMES, nullptr);
    game_names_database().clear_names();
}

GAME_NAMES_STORE_SCOPE::GAME_NAMES_STORE_SCOPE() {
    const DATABASE_COLLECTION_HANDLERS& present = collection_handlers(DBC_NAMES);
    if (present.save || present.load || present.clear) return;
    install_game_names_store();
    installed = true;
}

GAME_NAMES_STORE_SCOPE::~GAME_NAMES_STORE_SCOPE() {
    if (installed) remove_game_names_store();
}
