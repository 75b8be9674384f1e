// The names file ("names.dat") of a game: the persons of a game refer to their names by id, so
// the names travel with the game's other record files inside the save transaction.
#include "coach.h"
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "folder.h"
#include "names_database.h"
#include "person.h"
#include "player.h"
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

namespace {

void link_names(NAMES_DATABASE& names, PERSON& person) {
    PERSON_NAME_REFS refs;
    refs.first_name_id = person.first_name_id;
    refs.last_name_id = person.last_name_id;
    refs.nick_name_id = person.nick_name_id;
    names.link_person_names(refs);
    person.first_name = refs.first_name;
    person.last_name = refs.last_name;
    person.nick_name = refs.nick_name;
    person.nick_name_id = refs.nick_name_id;
}

} // namespace

void DATABASE::link_person_names() {
    NAMES_DATABASE& names = game_names_database();
    for (int32_t i = 0; i < players.get_length(); ++i)
        if (auto* player = players.get_as<PLAYER>(i)) link_names(names, *player);
    for (int32_t i = 0; i < coaches.get_length(); ++i)
        if (auto* coach = coaches.get_as<COACH>(i)) link_names(names, *coach);
}
