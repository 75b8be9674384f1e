#include "game_resave.h"

#include <string>

#include "database.h"
#include "game_place.h"
#include "new_game_database.h"
#include "qelm_string.h"

bool resave_game(const char* source, const char* target, QELM_STRING& error, bool finish) {
    std::string source_parent, source_name, target_parent, target_name;
    if (!split_game_path(source, source_parent, source_name) ||
        !split_game_path(target, target_parent, target_name)) {
        error = "game folder names must end in \".lg\"";
        return false;
    }
    const char* not_a_folder = game_path_is_not_a_folder(source_parent, source_name)   ? source
                               : game_path_is_not_a_folder(target_parent, target_name) ? target
                                                                                       : nullptr;
    if (not_a_folder) {
        error.printf("%s exists and is not a game folder", not_a_folder);
        return false;
    }
    // Opening makes the folder tree of a game: a path without a game must stay as it was.
    if (!game_folder_holds_game(source_parent, source_name)) {
        error.printf("no game at %s", source);
        return false;
    }
    if (game_folder_holds_game(target_parent, target_name)) {
        error = "the target folder holds a game already";
        return false;
    }
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(source_parent, false)) {
        error = "the source folder does not exist";
        return false;
    }
    DATABASE database(source_name.c_str());
    if (!database.open_game(1)) {
        error.printf("the game did not open (load result code %d)", load_result_code);
        return false;
    }
    if (finish) {
        database.create_missing_parks();
        database.create_schedules();
        database.announce_inaugural_drafts();
        create_missing_team_owners(database);
    }
    if (!saved_games.point_at(target_parent, true)) {
        error = "the target's folder cannot be made";
        database.loaded = 0;
        return false;
    }
    database.set_folder_name(target_name.c_str());
    if (!prepare_game_folder(database, error)) {
        database.loaded = 0;
        return false;
    }
    if (!database.save_database(1)) {
        error = "the game did not save";
        database.loaded = 0;
        return false;
    }
    return true;
}
