#pragma once
// The program-wide data versions that record readers test to know which fields a stored record
// has. "world.dat" carries a table of them (read and written by the world), and each record file's
// header sets the version of its own kind while that file is read.
#include <cstdint>

// The geography's and the statistics' own versions live with their records.
#include "geo_versions.h"
#include "stats_versions.h"

extern int32_t world_data_version; // -1 until a world has been read
extern int32_t world_minor_version;
extern int32_t coach_data_version;
extern int32_t ethnicity_data_version;
extern int32_t face_data_version;
extern int32_t human_manager_data_version;
extern int32_t message_data_version;
extern int32_t names_data_version;
extern int32_t contract_data_version;
extern int32_t player_data_version;
extern int32_t scouting_data_version;
extern int32_t team_data_version;
extern int32_t trade_data_version;
extern int32_t weather_data_version;
extern int32_t person_data_version;
extern int32_t award_data_version;
extern int32_t saved_game_data_version;
extern int32_t storyline_data_version;
extern int32_t article_data_version;
extern int32_t ongoing_story_data_version;
extern int32_t continent_data_version;
extern int32_t state_data_version;
extern int32_t school_data_version;
extern int32_t ballpark_model_data_version;
// Versions of record files that the world's table does not carry.
extern int32_t accounts_commish_data_version;
extern int32_t accounts_gms_data_version;

constexpr int32_t CURRENT_WORLD_DATA_VERSION = 82;
// A world of this data version or lower stores its collection files without headers.
constexpr int32_t LAST_HEADERLESS_WORLD_VERSION = 4;

// One row of the world's version table, in file order: #1 is the world data version, #2 to #39
// follow it in "world.dat". Spare rows have no variable.
struct DATA_VERSION_ENTRY {
    const char* name;
    int32_t* value;
    int32_t current;
};
constexpr int32_t WORLD_VERSION_TABLE_SIZE = 39;
extern const DATA_VERSION_ENTRY world_version_table[WORLD_VERSION_TABLE_SIZE];

// One kind of record file with the data version its writer stores in the header.
struct RECORD_FILE_KIND {
    const char* file_name;
    int32_t* version; // the program-wide variable set while the file is read
    int32_t current;  // written by this program
};
constexpr int32_t RECORD_FILE_KIND_COUNT = 19;
extern const RECORD_FILE_KIND record_file_kinds[RECORD_FILE_KIND_COUNT];
// The row of a file name (exact), or null.
const RECORD_FILE_KIND* find_record_file_kind(const char* file_name);

// Set by record readers that met an old layout that needs the game saved again right after it
// was loaded; opening a game reads and clears it.
extern uint8_t data_conversion_flag;

// Sets every version of the world's table to its current value, as the writer does.
void set_current_data_versions();
