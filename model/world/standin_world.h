#pragma once
// Stand-in for the few calls the geography makes into the world root before that root exists.
// The world will own one GEOGRAPHY and answer these itself; until then the bodies keep settable
// values so that the geography runs on its own and in tests.
#include <cstdint>
#include <vector>

class GEOGRAPHY;

// The loaded world's geography, null when no world is loaded.
GEOGRAPHY* world_geography();
void standin_set_world_geography(GEOGRAPHY* geography);

// The world's current year (the year of its current date).
int16_t world_current_year();
void standin_set_world_year(int16_t year);

// What the park set-up reads of a league found with the world's league lookup.
struct LEAGUE_FACTS {
    int32_t league_id = 0;
    uint32_t rules_average_attendance = 0;
    int32_t level = 0; // 10 college, 11 high school
};
// The league with that id (the world's league lookup); false when there is none.
bool world_league_facts(int32_t league_id, LEAGUE_FACTS& facts);
// The world's leagues in list order.
int32_t world_league_count();
bool world_league_at(int32_t index, LEAGUE_FACTS& facts);
void standin_add_league(const LEAGUE_FACTS& facts);
void standin_clear_leagues();
