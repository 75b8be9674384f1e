#pragma once
// Stand-in for what persons and players ask of the game database before it exists: the names
// database, the teams and leagues as far as persons read them, and the picture folders. The
// database will own these; until then the bodies keep settable lists.
#include <cstdint>

#include "qelm_string.h"

class FOLDER;
class PERSON_NAME;
class PLAYER;

// The names database: every name in one list, id = position + 1.
// A name with that text in any list and of any ethnicity; null when there is none.
PERSON_NAME* people_database_find_name(const char* text);
// Appends a new name of weight 1 with the matching kind flag and the next id.
PERSON_NAME* people_database_add_first_name(const char* text);
PERSON_NAME* people_database_add_last_name(const char* text);
PERSON_NAME* people_database_add_nick_name(const char* text);
PERSON_NAME* people_database_get_name(int32_t id);

struct PEOPLE_TEAM_FACTS {
    int32_t team_id = 0;
    int32_t parent_team_id = 0;
    int32_t league_id = 0;
    bool allows_beards = true;
};

struct PEOPLE_LEAGUE_FACTS {
    int32_t league_id = 0;
    int32_t parent_league_id = 0;
    QELM_STRING abbreviation;
    int32_t year = 0;
    int32_t season_state = 0; // 0 preseason .. 4 offseason
    int32_t games_per_team = 162;
    int32_t games_played = 0; // games per team already played this season
    int32_t rules_minimum_salary = 0;
    int32_t rules_player_salary[8] = {};
    int32_t starters_in_rotation = 5;
    int32_t contract_season_year = 0; // the season a contract signed now starts its count from
};

bool people_database_team(int32_t team_id, PEOPLE_TEAM_FACTS& facts);
bool people_database_league(int32_t league_id, PEOPLE_LEAGUE_FACTS& facts);
void standin_people_add_team(const PEOPLE_TEAM_FACTS& facts);
void standin_people_add_league(const PEOPLE_LEAGUE_FACTS& facts);

// Picture folders of the loaded database; null when not set.
FOLDER* people_database_photo_folder();
FOLDER* people_database_profile_folder();
FOLDER* people_database_cards_folder();
void standin_people_set_folders(FOLDER* photos, FOLDER* profiles, FOLDER* cards);
bool people_database_loaded();
void standin_people_set_database_loaded(bool loaded);

// The player with that id (active or retired); null when none. The stand-in keeps references.
PLAYER* people_database_find_player(int32_t player_id);
void standin_people_add_player(PLAYER* player);

// Forgets every name, team, league and folder.
void standin_people_reset_database();
