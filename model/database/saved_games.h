#pragma once
// The saved-games list: one entry per game folder of $SAVEDGAMES with what the load dialog shows
// (main league and logo, game date, favourite mark, last backup). It is kept in "saved_games.dat",
// reconciled with the ".lg" folders found there, and the open game's entry is refreshed at every
// save.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

class FOLDER;
class PTRARRAY;

class SAVED_GAME_FILE : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING league_name;
    QELM_STRING league_logo;
    QELM_STRING logo_folder;
    QELM_STRING game_name; // the key of the entry
    QELM_STRING folder_name;
    QELM_STRING folder_path; // without a trailing separator
    QELM_STRING description;
    CALENDAR_DATE game_date;
    uint8_t favourite = 0;
    uint8_t missing = 0; // skipped by every look-up and dropped when the list is read
    uint8_t last_loaded = 0;
    CALENDAR_DATE last_loaded_at;
    CALENDAR_DATE backup_game_date;
    CALENDAR_DATE backup_made_at;
    int32_t list_id = -1; // the load dialog's button number; not stored
    uint8_t online_registered = 0;
    int32_t online_id = 0;

    // Read against saved_game_data_version (versions 1 to 5); written in the version 5 layout.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

constexpr const char* SAVED_GAMES_FILE = "saved_games.dat";
constexpr int32_t SAVED_GAMES_DATA_VERSION = 5;

// The program's list of SAVED_GAME_FILE entries (owning); null until start-up makes it.
extern PTRARRAY* saved_games_list;
// Makes the list when there is none.
void create_saved_games_list();
// Deletes the list and its entries.
void delete_saved_games_list();

// Replaces the list's entries by those of "saved_games.dat" in the folder; false when the file is
// missing, empty or its header does not read. Entries marked missing are dropped.
bool load_saved_games_list(const FOLDER& folder);
// Writes every entry (missing ones included) with a version 5 header; false on any failure.
bool save_saved_games_list(const FOLDER& folder);
// Marks entries whose game folder or "world.dat" is gone as missing and adds the ".lg" folders that
// hold a "world.dat" and have no entry; writes the list when it changed or the file is absent.
bool scan_saved_games_folder(const FOLDER& folder);

// The entry of a game (appended when missing); null for a null name.
SAVED_GAME_FILE* get_saved_game_file(const char* game_name);
SAVED_GAME_FILE* find_saved_game_by_id(int32_t list_id);
int32_t count_saved_games();
int32_t count_favourite_saved_games();
// What the load dialog does after a game opened: that entry becomes the last loaded one.
void mark_last_loaded_game(const char* folder_name);
