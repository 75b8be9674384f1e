#include "data_versions.h"

#include <cstring>

uint8_t data_conversion_flag = 0;
int32_t world_data_version = -1;
int32_t world_minor_version = 0;
int32_t coach_data_version = 10;
int32_t ethnicity_data_version = 2;
int32_t face_data_version = 14;
int32_t human_manager_data_version = 32;
int32_t message_data_version = 5;
int32_t names_data_version = 2;
int32_t contract_data_version = 5;
int32_t player_data_version = 59;
int32_t scouting_data_version = 7;
int32_t team_data_version = 50;
int32_t trade_data_version = 4;
int32_t weather_data_version = 2;
int32_t person_data_version = 8;
int32_t award_data_version = 3;
int32_t saved_game_data_version = 5;
int32_t storyline_data_version = 9;
int32_t article_data_version = 11;
int32_t ongoing_story_data_version = 6;
int32_t continent_data_version = 2;
int32_t state_data_version = 2;
int32_t school_data_version = 2;
int32_t ballpark_model_data_version = 7;
int32_t accounts_commish_data_version = 4;
int32_t accounts_gms_data_version = 2;

const DATA_VERSION_ENTRY world_version_table[WORLD_VERSION_TABLE_SIZE] = {
    {"world_data_version", &world_data_version, CURRENT_WORLD_DATA_VERSION},
    {"world_minor_version", &world_minor_version, 2},
    {"coach_data_version", &coach_data_version, 10},
    {"ethnicity_data_version", &ethnicity_data_version, 2},
    {"face_data_version", &face_data_version, 14},
    {"human_manager_data_version", &human_manager_data_version, 32},
    {"message_data_version", &message_data_version, 5},
    {"names_data_version", &names_data_version, 2},
    {"nation_data_version", &nation_data_version, 7},
    {"contract_data_version", &contract_data_version, 5},
    {"park_data_version", &park_data_version, 8},
    {"player_data_version", &player_data_version, 59},
    {"scouting_data_version", &scouting_data_version, 7},
    {"team_data_version", &team_data_version, 50},
    {"trade_data_version", &trade_data_version, 4},
    {"weather_data_version", &weather_data_version, 2},
    {"league_data_version", &stats_data_versions.league_data, 106},
    {"person_data_version", &person_data_version, 8},
    {"batting_stats_data_version", &stats_data_versions.batting_stats, 6},
    {"spare_version_20", nullptr, 2},
    {"spare_version_21", nullptr, 2},
    {"award_data_version", &award_data_version, 3},
    {"pitching_stats_data_version", &stats_data_versions.pitching_stats, 6},
    {"fielding_stats_data_version", &stats_data_versions.fielding_stats, 5},
    {"spare_version_25", nullptr, 2},
    {"spare_version_26", nullptr, 2},
    {"spare_version_27", nullptr, 2},
    {"saved_game_data_version", &saved_game_data_version, 5},
    {"storyline_data_version", &storyline_data_version, 9},
    {"article_data_version", &article_data_version, 11},
    {"ongoing_story_data_version", &ongoing_story_data_version, 6},
    {"spare_version_32", nullptr, 2},
    {"continent_data_version", &continent_data_version, 2},
    {"state_data_version", &state_data_version, 2},
    {"city_data_version", &city_data_version, 3},
    {"region_data_version", &region_data_version, 3},
    {"school_data_version", &school_data_version, 2},
    {"geographic_data_version", &geographic_data_version, 4},
    {"ballpark_model_data_version", &ballpark_model_data_version, 7},
};

const RECORD_FILE_KIND record_file_kinds[RECORD_FILE_KIND_COUNT] = {
    {"world.dat", &world_data_version, CURRENT_WORLD_DATA_VERSION},
    {"players.dat", &player_data_version, 59},
    {"retired.dat", &player_data_version, 59},
    {"teams.dat", &team_data_version, 50},
    {"human_managers.dat", &human_manager_data_version, 32},
    {"faces.dat", &face_data_version, 14},
    {"coaches.dat", &coach_data_version, 10},
    {"storylines.dat", &storyline_data_version, 9},
    {"parks.dat", &park_data_version, 8},
    {"scouting.dat", &scouting_data_version, 7},
    {"offers.dat", &contract_data_version, 5},
    {"messages.dat", &message_data_version, 5},
    {"saved_games.dat", &saved_game_data_version, 5},
    {"trades.dat", &trade_data_version, 4},
    {"accountsdata_commish.dat", &accounts_commish_data_version, 4},
    {"accountsdata_gms.dat", &accounts_gms_data_version, 2},
    {"names.dat", &names_data_version, 2},
    {"weather.dat", &weather_data_version, 2},
    // Written with the world's data version, whatever it is at that moment.
    {"games_in_progress.dat", &world_data_version, CURRENT_WORLD_DATA_VERSION},
};

const RECORD_FILE_KIND* find_record_file_kind(const char* file_name) {
    if (!file_name) return nullptr;
    for (const RECORD_FILE_KIND& kind : record_file_kinds)
        if (std::strcmp(kind.file_name, file_name) == 0) return &kind;
    return nullptr;
}

void set_current_data_versions() {
    for (const DATA_VERSION_ENTRY& entry : world_version_table)
        if (entry.value) *entry.value = entry.current;
}
