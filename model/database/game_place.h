#pragma once
// What the game-folder tools (make-game, resave, dump --game) share: a game folder path taken
// apart, the program's saved-games folder pointed elsewhere for a while, and the set-up every
// tool gives a database before it opens or saves a game.
#include <string>

#include "folder.h"

class DATABASE;
class QELM_STRING;

// Splits a game folder path into its absolute parent folder and its name; false unless the
// name ends in ".lg" (any letter case).
bool split_game_path(const char* path, std::string& parent, std::string& name);

// True when the folder at `parent`/`name` holds a game (its "world.dat").
bool game_folder_holds_game(const std::string& parent, const std::string& name);
// True when `parent`/`name` exists and is not a folder: a game written there would land in the
// parent folder instead, over whatever game is there.
bool game_path_is_not_a_folder(const std::string& parent, const std::string& name);

// The checks before a game is made at `path`: a name ending in ".lg", nothing there but a
// folder, no game in it yet. Fills `parent` and `name`; false with a reason in `error`.
bool check_new_game_path(const char* path, std::string& parent, std::string& name, QELM_STRING& error);

// Points $SAVEDGAMES at another folder for as long as it lives, then back.
class SAVED_GAMES_PLACE {
public:
    SAVED_GAMES_PLACE();
    ~SAVED_GAMES_PLACE();
    SAVED_GAMES_PLACE(const SAVED_GAMES_PLACE&) = delete;
    SAVED_GAMES_PLACE& operator=(const SAVED_GAMES_PLACE&) = delete;
    // False when the folder does not exist and `create` is off, or cannot be made.
    bool point_at(const std::string& path, bool create);

private:
    FOLDER previous;
    bool had_macro = false;
};

// The hooks the tools need before any game is opened or saved: the world's geography reader
// and writer.
void install_game_tool_hooks();

// Makes the database's folder tree and reads its settings file; false with a reason.
bool prepare_game_folder(DATABASE& database, QELM_STRING& error);
// The folder, the base data and the default geography of a database about to become a new
// game; false with a reason.
bool build_new_game_base(DATABASE& database, QELM_STRING& error);

// The first opening settles a new game (the places take their stored order, the default manager
// joins): opened and saved once right after it is made, the game comes out of every later
// resave as it went in. `name` is the game folder's name in the saved-games folder.
bool settle_new_game(const char* name, QELM_STRING& error);
