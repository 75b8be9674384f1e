#pragma once
// The data versions that the statistics readers consult. The world file stores them ahead of its
// records; its reader sets these before the records are read and its writer sets them to the
// current values. Until a world file has been read or written they hold 1.
#include <cstdint>

constexpr int32_t CURRENT_LEAGUE_DATA_VERSION = 106;
constexpr int32_t CURRENT_BATTING_STATS_VERSION = 6;
constexpr int32_t CURRENT_PITCHING_STATS_VERSION = 6;
constexpr int32_t CURRENT_FIELDING_STATS_VERSION = 5;

struct STATS_DATA_VERSIONS {
    int32_t league_data = 1;
    int32_t batting_stats = 1;
    int32_t pitching_stats = 1;
    int32_t fielding_stats = 1;

    void set_current();
};

extern STATS_DATA_VERSIONS stats_data_versions;

// Level codes of files before league data version 77 lacked one level above 6.
uint8_t upgrade_stored_level_id(uint8_t level_id);
