#include "game_resave.h"

#include <filesystem>
#include <string>

#include "database.h"
#include "folder.h"
#include "qelm_string.h"
#include "world.h"

namespace {

// Splits a game folder path into its parent folder and its name; false unless the name ends
// in ".lg".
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
class SAVED_GAMES_SWITCH {
public:
    SAVED_GAMES_SWITCH() { had_macro = previous.set("$SAVEDGAMES"); }
    ~SAVED_GAMES_SWITCH() {
        if (had_macro) set_folder_macro("$SAVEDGAMES", previous);
    }
    bool point_at(const std::string& path, bool create) {
        FOLDER folder;
        if (!goto_absolute_path(path.c_str(), folder, create)) return false;
        set_folder_macro("$SAVEDGAMES", folder);
        return true;
    }

private:
    FOLDER previous;
    bool had_macro = false;
};

} // namespace

bool resave_game(const char* source, const char* target, QELM_STRING& error) {
    std::string source_parent, source_name, target_parent, target_name;
    if (!split_game_path(source, source_parent, source_name) ||
        !split_game_path(target, target_parent, target_name)) {
        error = "game folder names must end in \".lg\"";
        return false;
    }
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::path(target_parent) / target_name / "world.dat", ignored)) {
        error = "the target folder holds a game already";
        return false;
    }
    SAVED_GAMES_SWITCH saved_games;
    if (!saved_games.point_at(source_parent, false)) {
        error = "the source folder does not exist";
        return false;
    }
    DATABASE database(source_name.c_str());
    if (!database.open_game(1)) {
        error.printf("the game did not open (load result code %d)", load_result_code);
        return false;
    }
    if (!saved_games.point_at(target_parent, true)) {
        error = "the target's folder cannot be made";
        database.loaded = 0;
        return false;
    }
    database.set_folder_name(target_name.c_str());
    if (!database.create_folder_tree()) {
        error = "the target's folder tree cannot be made";
        database.loaded = 0;
        return false;
    }
    database.read_game_settings();
    if (!database.save_database(1)) {
        error = "the game did not save";
        database.loaded = 0;
        return false;
    }
    return true;
}
