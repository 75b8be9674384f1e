#pragma once
// Stand-in for what the game database reads of the world root before the world owns its
// events and game options: the league events (ids = slot + 1,
// deleted ones keep their slots), the options the consistency pass and the picture generation
// consult, and the league list that the players' league-indexed record lists point into.
#include <cstdint>

#include "calendar_date.h"
#include "ptrarray.h"
#include "qelm_string.h"

class ID_TRANSLATION;

// Event types the database creates or looks for.
constexpr int32_t EVENT_REGULAR_SEASON_START = 20;
constexpr int32_t EVENT_ALLSTAR_VOTING = 29;
constexpr int32_t EVENT_HALL_OF_FAME_VOTING = 30;
constexpr int32_t EVENT_HALL_OF_FAME_INDUCTION = 33;

class LEAGUE_EVENT {
public:
    int32_t id = 0;
    int32_t league_id = 0;
    int32_t type = 0;
    CALENDAR_DATE date;
    QELM_STRING name;
    uint8_t deleted = 0;
    uint8_t ids_pending = 0;
};

struct WORLD_ROOT_OPTIONS {
    uint8_t use_coaches = 1;
    uint8_t owner_goals = 1;
    uint8_t face_pictures = 0;      // fictional face pictures are made
    uint8_t top_level_pictures = 0; // only for players of top-level leagues
};

WORLD_ROOT_OPTIONS& world_root_options();
// Owning list of LEAGUE_EVENT records.
PTRARRAY& world_league_events();
// The length of the world's list that the players' league-indexed record lists point into.
int32_t world_record_league_count();
void standin_set_world_record_league_count(int32_t count);

// A not deleted event of the league and type dated on or after `today`.
bool world_has_event_ahead(const CALENDAR_DATE& today, int32_t league_id, int32_t type);
// Marks every event of the league and type deleted.
void world_delete_league_events(int32_t league_id, int32_t type);
// Stores the event in the first deleted slot (freeing the old one) or appends it; its id is the
// slot number, which is returned.
int32_t world_store_league_event(LEAGUE_EVENT* event);

// Empties the lists and restores the default options.
void standin_reset_world_root();
