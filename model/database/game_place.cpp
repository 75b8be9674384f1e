#include "game_place.h"

#include <filesystem>

#include "database.h"
#include "geography.h"
#include "qelm_string.h"
#include "world.h"
#include "world_geography_file.h"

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

bool game_folder_holds_game(const std::string& parent, const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::path(parent) / name / "world.dat", ignored);
}

bool game_path_is_not_a_folder(const std::string& parent, const std::string& name) {
    std::error_code ignored;
    const std::filesystem::path path = std::filesystem::path(parent) / name;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored)) &&
           !std::filesystem::is_directory(path, ignored);
}

SAVED_GAMES_PLACE::SAVED_GAMES_PLACE() {
    had_macro = previous.set("$SAVEDGAMES");
}

SAVED_GAMES_PLACE::~SAVED_GAMES_PLACE() {
    if (had_macro) set_folder_macro("$SAVEDGAMES", previous);
}

bool SAVED_GAMES_PLACE::point_at(const std::string& path, bool create) {
    FOLDER folder;
    if (!goto_absolute_path(path.c_str(), folder, create)) return false;
    set_folder_macro("$SAVEDGAMES", folder);
    return true;
}

void install_game_tool_hooks() {
    install_world_geography_hooks();
}

bool prepare_game_folder(DATABASE& database, QELM_STRING& error) {
    if (!database.create_folder_tree()) {
        error = "the game's folder tree cannot be made";
        return false;
    }
    database.read_game_settings();
    return true;
}

bool settle_new_game(const char* name, QELM_STRING& error) {
    DATABASE settled(name);
    if (!settled.open_game(1)) {
        error.printf("the new game did not open (load result code %d)", load_result_code);
        return false;
    }
    if (!settled.save_database(1)) {
        error = "the new game did not save after its first opening";
        settled.loaded = 0;
        return false;
    }
    return true;
}

bool check_new_game_path(const char* path, std::string& parent, std::string& name, QELM_STRING& error) {
    if (!split_game_path(path, parent, name)) {
        error = "the game folder's name must end in \".lg\"";
        return false;
    }
    if (game_path_is_not_a_folder(parent, name)) {
        error.printf("%s exists and is not a game folder", path);
        return false;
    }
    if (game_folder_holds_game(parent, name)) {
        error = "the folder holds a game already";
        return false;
    }
    return true;
}

bool build_new_game_base(DATABASE& database, QELM_STRING& error) {
    if (!prepare_game_folder(database, error)) return false;
    if (!database.construct_database()) {
        error = "the game's base data cannot be made";
        return false;
    }
    if (!database.world->geography || database.world->geography->count_nations() == 0) {
        error = "the default geography (world_default.xml) cannot be read";
        return false;
    }
    return true;
}
