#pragma once
// Stand-in for what the game database reads of the world root before the world owns its
// schedule: the scheduled games and the league list that the players' league-indexed record
// lists point into.
#include <cstdint>

#include "calendar_date.h"
#include "ptrarray.h"
#include "qelm_string.h"

class ID_TRANSLATION;

class SCHEDULED_GAME {
public:
    int32_t id = 0;
    int32_t league_id = 0;
    int32_t game_type = 0; // 1 regular season
    int32_t home_team_id = 0;
    int32_t away_team_id = 0;
    CALENDAR_DATE date; // with the time of day
    uint8_t played = 0;
    uint8_t deleted = 0;
    uint8_t ids_pending = 0;
    int32_t player_ids[5] = {};

    void translate_ids(const ID_TRANSLATION& translation);
};

// Owning list of SCHEDULED_GAME records.
PTRARRAY& world_scheduled_games();
// The length of the world's list that the players' league-indexed record lists point into.
int32_t world_record_league_count();
void standin_set_world_record_league_count(int32_t count);

// Empties the lists.
void standin_reset_world_root();
