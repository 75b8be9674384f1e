#pragma once
// The names file ("names.dat") of a game as one collection of the save and load chains: the
// persons of a game refer to their names by id, so the names travel with the game's other
// record files inside the save transaction.
class NAMES_DATABASE;

// The names of the loaded game (one game at a time, as the database's other collections).
NAMES_DATABASE& game_names_database();

// Installs the names file's saver, loader and clear routine (repeated calls change nothing).
// A game without a names file opens with no names, as games made before the file was kept, and
// a game without names saves no names file.
void install_game_names_store();
// Takes the routines out again and forgets the names: saves then write no names file.
void remove_game_names_store();

// The names file is part of the chains for as long as it lives, unless the names already have
// routines of their own (which then stay as they are).
class GAME_NAMES_STORE_SCOPE {
public:
    GAME_NAMES_STORE_SCOPE();
    ~GAME_NAMES_STORE_SCOPE();
    GAME_NAMES_STORE_SCOPE(const GAME_NAMES_STORE_SCOPE&) = delete;
    GAME_NAMES_STORE_SCOPE& operator=(const GAME_NAMES_STORE_SCOPE&) = delete;

private:
    bool installed = false;
};
