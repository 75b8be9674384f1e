#include "game_create.h"

#include <filesystem>
#include <string>

#include "database.h"
#include "folder.h"
#include "geography.h"
#include "qelm_string.h"
#include "standin_database.h"
#include "world.h"
#include "world_geography_file.h"

namespace {

constexpr const char* default_geography_file = "world_default.xml";

bool split_game_path(const char* path, std::string& parent, std::string& name) {
    if (!path || !*path) return false;
    std::error_code ignored;
    std::filesystem::path full = std::filesystem::absolute(path, ignored).lexically_normal();
    if (!full.has_filename()) full = full.parent_path();
    name = full.filename().string();
    parent = full.parent_path().string();
    return name.size() > 3 &&
           QELM_STRING(name.substr(name.size() - 3).c_str()).compare_text(".lg", true) == 0;
}

// Points $SAVEDGAMES at another folder for as long as it lives.
class SAVED_GAMES_PLACE {
public:
    SAVED_GAMES_PLACE() { had_macro = previous.set("$SAVEDGAMES"); }
    ~SAVED_GAMES_PLACE() {
        if (had_macro) set_folder_macro("$SAVEDGAMES", previous);
    }
    SAVED_GAMES_PLACE(const SAVED_GAMES_PLACE&) = delete;
    SAVED_GAMES_PLACE& operator=(const SAVED_GAMES_PLACE&) = delete;
    bool point_at(const std::string& path) {
        FOLDER folder;
        if (!goto_absolute_path(path.c_str(), folder, true)) return false;
        set_folder_macro("$SAVEDGAMES", folder);
        return true;
    }

private:
    FOLDER previous;
    bool had_macro = false;
};

// Finds the folder holding the default geography; the nation flags are looked up beside it.
bool find_geography_folder(const DATABASE& database, FOLDER& found) {
    if (database.custom_database_folder &&
        database.custom_database_folder->file_exists(default_geography_file)) {
        found = *database.custom_database_folder;
        return true;
    }
    for (const char* base : {"$MYCUSTDATA", "$APP"}) {
        FOLDER folder;
        if (folder.set(base) && folder.enter("database", false) &&
            folder.file_exists(default_geography_file)) {
            found = folder;
            return true;
        }
    }
    return false;
}

} // namespace

bool load_default_world_geography(DATABASE& database) {
    if (!database.world) return false;
    FOLDER folder;
    if (!find_geography_folder(database, folder)) return false;
    if (!database.world->geography) database.world->geography = new GEOGRAPHY;
    // The flag pictures are read from the same place as the file for the length of the load.
    bool lent_folder = !database_custom_folder();
    if (lent_folder) standin_set_database_custom_folder(folder.path);
    bool ok = database.world->geography->import_from_xml_file(folder, default_geography_file);
    if (lent_folder) standin_set_database_custom_folder(nullptr);
    return ok;
}

bool make_new_game(const char* path, QELM_STRING& error) {
    std::string parent, name;
    if (!split_game_path(path, parent, name)) {
        error = "the game folder's name must end in \".lg\"";
        return false;
    }
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::path(parent) / name / "world.dat", ignored)) {
        error = "the folder holds a game already";
        return false;
    }
    install_world_geography_hooks();
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent)) {
        error = "the folder's parent cannot be made";
        return false;
    }
    DATABASE database(name.c_str());
    if (!database.create_folder_tree()) {
        error = "the game's folder tree cannot be made";
        return false;
    }
    database.read_game_settings();
    if (!database.construct_database()) {
        error = "the game's base data cannot be made";
        return false;
    }
    if ((!database.world->geography || database.world->geography->count_nations() == 0) &&
        !load_default_world_geography(database)) {
        error = "the default geography (world_default.xml) cannot be read";
        return false;
    }
    database.world->new_game = 1;
    database.loaded = 1;
    if (!database.save_database(1)) {
        error = "the game did not save";
        database.loaded = 0;
        return false;
    }
    return true;
}
