#include "stats_versions.h"

STATS_DATA_VERSIONS stats_data_versions;

void STATS_DATA_VERSIONS::set_current() {
    league_data = CURRENT_LEAGUE_DATA_VERSION;
    batting_stats = CURRENT_BATTING_STATS_VERSION;
    pitching_stats = CURRENT_PITCHING_STATS_VERSION;
    fielding_stats = CURRENT_FIELDING_STATS_VERSION;
}

uint8_t upgrade_stored_level_id(uint8_t level_id) {
    // 255 has no code above it; raising it would wrap to 0, the "no level" code.
    if (stats_data_versions.league_data < 77 && level_id > 6 && level_id < 255) return uint8_t(level_id + 1);
    return level_id;
}
