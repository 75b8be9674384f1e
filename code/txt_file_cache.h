#pragma once
// The game's text logs (news, transactions, injuries, draft log, development, player history)
// grow one dated line at a time. TXT_FILE_CACHE holds those lines and appends them to their
// files in one pass when it fills up or is flushed.
#include <cstdint>

#include "folder.h"
#include "qelm_string.h"

class CALENDAR_DATE;

enum TXT_FILE_KIND : int32_t {
    TXT_FILE_LEAGUE_TRANSACTIONS = 4,
    TXT_FILE_LEAGUE_ALL_TRANSACTIONS = 5,
    TXT_FILE_LEAGUE_NEWS = 6,
    TXT_FILE_LEAGUE_INJURIES = 7,
    TXT_FILE_LEAGUE_DRAFT_LOG = 8,
    TXT_FILE_TEAM_TRANSACTIONS = 9,
    TXT_FILE_TEAM_ALL_TRANSACTIONS = 10,
    TXT_FILE_TEAM_NEWS = 11,
    TXT_FILE_TEAM_INJURIES = 12,
    TXT_FILE_TEAM_DEVELOPMENT = 13,
    TXT_FILE_PLAYER_HISTORY = 14,
};

enum TXT_FILE_FOLDER : int32_t { TXT_FOLDER_LEAGUES = 0, TXT_FOLDER_TEAMS = 1, TXT_FOLDER_PLAYERS = 2 };

struct TXT_FILE_TYPE {
    int32_t kind;
    const char* prefix;
    const char* suffix;
    TXT_FILE_FOLDER folder;
};

// The kinds 4..14 in order; null for another kind.
const TXT_FILE_TYPE* find_txt_file_type(int32_t kind);
// prefix + id + suffix, with "_" + year before ".txt" when the year is not 0. False for an
// unknown kind.
bool make_txt_file_name(int32_t kind, int32_t id, int32_t year, char* name, int32_t size);

// The loaded game's text folders (news/txt/leagues, teams and players); set by the game loader.
void set_txt_file_folders(const FOLDER& leagues, const FOLDER& teams, const FOLDER& players);
void clear_txt_file_folders();
// The folder of a kind, or null when the folders are not set or the kind is unknown.
const FOLDER* get_txt_file_folder(int32_t kind);

// Lines the cache holds before it writes them out (the "max_txt_file_cache_size" setting).
extern int32_t max_txt_file_cache_size;
constexpr int32_t default_txt_file_cache_size = 3000;

struct TXT_FILE_CACHE_ITEM {
    int32_t kind = 0;
    int32_t id = 0;
    QELM_STRING line;
    // "YYYYMMDD" (year "%hd"), a tab, the text and "\n"; without a date a tab, the text, "\n".
    void init(int32_t kind, int32_t id, const CALENDAR_DATE* date, const char* text);
};

class TXT_FILE_CACHE {
public:
    TXT_FILE_CACHE();
    // Flushes and frees the lines.
    ~TXT_FILE_CACHE();
    TXT_FILE_CACHE(const TXT_FILE_CACHE&) = delete;
    TXT_FILE_CACHE& operator=(const TXT_FILE_CACHE&) = delete;

    // Caches one line for the file of the kind and id, flushing first when the cache is full.
    // A null or empty text is refused with an error box; an unknown kind is refused too.
    bool add_line_to_txt_file(int32_t kind, int32_t id, const CALENDAR_DATE* date, const char* text);
    // Appends every cached line to its file, in order, and empties the cache. False when a file
    // could not be written (its lines are dropped and traced).
    bool flush_txt_file_cache();
    // Drops the cached, not yet written history lines of a player (of every player for id < 0).
    void drop_player_history(int32_t id);
    void discard_player_history(int32_t id) { drop_player_history(id); }
    int32_t get_length() const;
    const TXT_FILE_CACHE_ITEM* get(int32_t index) const;

private:
    struct STATE;
    STATE* state;
};

// The program's cache; null until start-up creates it.
extern TXT_FILE_CACHE* txt_file_cache;

// Moves a log to its season archive (name with "_" + year before ".txt"), replacing an older
// archive. True when the log does not exist; false for an unknown kind or a failed move.
bool rename_txt_file(int32_t kind, int32_t id, int32_t year);
// Deletes a log (or, with a year, its archive; kind 14 never takes a year). True for every
// known kind; false, and traced, for another kind.
bool delete_txt_file(int32_t kind, int32_t id, int32_t year = 0);
