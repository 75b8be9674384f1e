#pragma once
// Stand-in for what persons and players read of the world root before it exists: its options,
// its current date, its places and its scheduled games. The world will answer these itself;
// until then the values are settable so that the person and player records run on their own.
#include <cstdint>
#include <vector>

#include "calendar_date.h"
#include "qelm_string.h"

struct PEOPLE_WORLD_FACTS {
    bool loaded = false;
    bool show_nicknames = false;
    bool beard_option = true;    // beards allowed in generated pictures
    int32_t no_beard_share = 30; // percent of persons without a beard
    CALENDAR_DATE current_date;
    // What a season keeps of its records: 2 everything, 1 major-league records only, 0 nothing.
    int32_t keep_career_splits = 2;
    int32_t keep_career_fielding = 2;
    int32_t keep_career_postseason = 2;
    // The application setting "facegen_female_faces" that new persons take as gender.
    int32_t facegen_female_faces = 0;
    int32_t hair_style_count = 10;
    // Percent weights of this season, last season, two seasons ago and the ratings in the
    // player values.
    int32_t stats_weights[4] = {40, 15, 5, 40};
    bool ratings_relative_to_league = false;
    bool allow_potential_below_current = false;
    int32_t main_league_id = 0;
    int32_t human_manager_league_id = 0; // the current human manager's league; 0 none
    double exchange_rate = 1.0;          // money in exports is multiplied by it
};

PEOPLE_WORLD_FACTS& people_world();

struct PEOPLE_CITY_FACTS {
    QELM_STRING name;
    QELM_STRING state_name;         // empty when the city has no state
    QELM_STRING state_abbreviation; // empty when the city has no state
};

struct PEOPLE_NATION_FACTS {
    QELM_STRING name;
    bool this_is_the_usa = false;
};

// The city with that id in that nation; false when there is none.
bool people_world_find_city_in_nation(int32_t city_id, int32_t nation_id, PEOPLE_CITY_FACTS& facts);
bool people_world_find_nation(int32_t nation_id, PEOPLE_NATION_FACTS& facts);
void standin_people_add_city(int32_t city_id, int32_t nation_id, const PEOPLE_CITY_FACTS& facts);
void standin_people_add_nation(int32_t nation_id, const PEOPLE_NATION_FACTS& facts);

// A scheduled game of the world by id; false when there is none.
bool people_world_scheduled_game(int32_t game_id, int32_t& league_id, int32_t& game_type);
void standin_people_add_scheduled_game(int32_t game_id, int32_t league_id, int32_t game_type);

// The face kit's beard styles (id and draw weight), as the face generator loads them.
struct PEOPLE_BEARD_STYLE {
    int32_t id = 0;
    int32_t weight = 0;
};
int32_t people_beard_style_count();
const PEOPLE_BEARD_STYLE* people_beard_style_at(int32_t index);
void standin_people_add_beard_style(int32_t id, int32_t weight);

// Forgets every place and game and restores the default facts.
void standin_people_reset_world();
