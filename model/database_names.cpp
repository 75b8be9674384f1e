// The names file ("names.dat") of a game: the persons of a game refer to their names by id, so
// the names travel with the game's other record files inside the save transaction.
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "folder.h"
#include "names_database.h"
#include "trace_log.h"

NAMES_DATABASE& game_names_database() {
    static NAMES_DATABASE names;
    return names;
}

bool DATABASE::save_names() {
    NAMES_DATABASE& names = game_names_database();
    // A game without names (one built before any were drawn) keeps no names file.
    if (names.count() == 0) return true;
    DATA_FILE* file = open_record_file_for_writing("names.dat");
    if (!file) return false;
    names_data_version = NAMES_FILE_DATA_VERSION;
    bool ok = write_record_file_header(*file, "names.dat", NAMES_FILE_DATA_VERSION, names.count()) &&
              names.write_name_records(*file);
    if (!ok) file->failure = 1;
    return finish_record_file(&file) && ok;
}

bool DATABASE::load_names() {
    NAMES_DATABASE& names = game_names_database();
    names.clear_names();
    trace_log("Loading names", "load_names");
    if (!game_folder) return false;
    if (!game_folder->file_exists("names.dat")) return true;
    // Worlds older than the record-file header stored a bare count; a world not read yet is new.
    const int32_t version = world_data_version < 0 ? 5 : world_data_version;
    return names.load_names(*game_folder, version);
}

void DATABASE::clear_names() {
    trace_log("Closing name objects", "clear_names");
    game_names_database().clear_names();
}
