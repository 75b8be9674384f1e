#pragma once
// Stand-in for the few calls the geography and the parks make into the game database before it
// exists: its custom database folder, its teams (as far as parks and the pictures dump read them)
// and its players' places of origin, read from the records the world's lists show, and its park
// and weather lists.
#include <cstdint>

#include "qelm_string.h"

class FOLDER;
class PTRARRAY;

// The custom database folder chosen at game set-up; null when the game has none.
FOLDER* database_custom_folder();
// Sets it (null or "" removes it); the path must name an existing folder.
bool standin_set_database_custom_folder(const char* absolute_path);

// What the parks and the pictures dump read of a team.
struct TEAM_FACTS {
    int32_t team_id = 0;
    int32_t league_id = 0;
    int32_t park_id = 0;
    int32_t city_id = 0;
    int32_t nation_id = 0;
    uint8_t inactive = 0;
    QELM_STRING name;
    QELM_STRING nickname;
    QELM_STRING logo_file_name;
};
// Teams by 1-based id and in list order.
int32_t database_team_count();
bool database_team_facts(int32_t team_id, TEAM_FACTS& facts);
bool database_team_at(int32_t index, TEAM_FACTS& facts);
void standin_add_team(const TEAM_FACTS& facts); // gets id = count + 1 when its id is 0
void standin_clear_teams();

// The database's weather list (owning WEATHER records, ids = position + 1).
PTRARRAY& database_weather_list();

// What the geography replace checks of each player.
struct PLAYER_ORIGIN_FACTS {
    int32_t player_id = 0;
    int32_t nation_id = 0;
    int32_t second_nation_id = 0;
    int32_t city_of_birth_id = 0;
    uint8_t retired = 0;
};
int32_t database_player_count();
bool database_player_at(int32_t index, PLAYER_ORIGIN_FACTS& facts);
void standin_add_player(const PLAYER_ORIGIN_FACTS& facts);
void standin_clear_players();

// The database's park list (owning PARK records); a park added gets id = count.
PTRARRAY& database_park_list();
int32_t standin_database_add_park(class PARK* park);
