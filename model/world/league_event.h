#pragma once
// LEAGUE_EVENT is one dated entry of a league's calendar (season start, drafts, deadlines,
// awards, playoffs ...), kept in the world's `league_events` list. The table of event types below
// gives each type number its usual name and whether it holds the day for a human user.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

class FIELD_WALK;
class SQL_TABLE;

// The type numbers every caller uses. Types from EVENT_BATTER_OF_THE_MONTH on are the periodic
// awards of the season; below it are the ordinary calendar events.
enum LEAGUE_EVENT_TYPE : int32_t {
    EVENT_CUSTOM = 0,
    EVENT_INAUGURAL_DRAFT = 1,
    EVENT_AMATEUR_DRAFT = 2,
    EVENT_DRAFT_POOL_ANNOUNCEMENT = 3,
    EVENT_RULE_5_DRAFT = 4,
    EVENT_TRADING_DEADLINE = 5,
    EVENT_PROTECTION_LISTS_DEADLINE = 6,
    EVENT_EXPANSION_DRAFT = 7,
    EVENT_ARBITRATION_HEARINGS = 8,
    EVENT_ROSTER_EXPANSION = 9,
    EVENT_PRESEASON_BEGINS = 10,
    EVENT_SPRING_TRAINING = 11,
    EVENT_OPENING_DAY = 12,
    EVENT_REGULAR_SEASON_ENDS = 13,
    EVENT_ALLSTAR_TEAMS = 14,
    EVENT_PLAYOFFS_BEGIN = 15,
    EVENT_OFFSEASON_STARTS = 16,
    EVENT_FREE_AGENCY_FILINGS = 17,
    EVENT_WINTER_MEETINGS_START = 18,
    EVENT_WINTER_MEETINGS_END = 19,
    EVENT_ALLSTAR_GAME = 20,
    EVENT_MANAGER_AWARD = 21,
    EVENT_MVP_AWARD = 22,
    EVENT_PITCHER_AWARD = 23,
    EVENT_ROOKIE_AWARD = 24,
    EVENT_DEFENSE_AWARD = 25,
    EVENT_DRAFT_PICK_SIGNING = 26,
    EVENT_INTERNATIONAL_SIGNING = 27,
    EVENT_FREE_AGENT_DRAFT = 28,
    EVENT_ALLSTAR_VOTING = 29,
    EVENT_HALL_OF_FAME_RESULTS = 30,
    EVENT_OFFENSE_AWARD = 31,
    EVENT_RELIEVER_AWARD = 32,
    EVENT_HALL_OF_FAME_VOTING = 33,
    EVENT_BATTER_OF_THE_MONTH = 34,
    EVENT_PITCHER_OF_THE_MONTH = 35,
    EVENT_ROOKIE_OF_THE_MONTH = 36,
    EVENT_PLAYER_OF_THE_WEEK = 37,
};
constexpr int32_t LEAGUE_EVENT_TYPE_COUNT = 38;

struct LEAGUE_EVENT_TYPE_INFO {
    int32_t type;
    // The name the builders give; the award types take the league's award name before " announced",
    // and the weekly award the week number after it.
    const char* name;
    uint8_t needs_human_action;
};
// Rows in type order, one per type.
extern const LEAGUE_EVENT_TYPE_INFO league_event_types[LEAGUE_EVENT_TYPE_COUNT];
// The row of the type, or null outside 0..37.
const LEAGUE_EVENT_TYPE_INFO* find_league_event_type(int32_t type);

// The type as stored by a world file of `world_version`, renumbered to today's numbering: types
// were inserted over the versions, moving the later ones up.
int32_t renumber_stored_event_type(int32_t type, int32_t world_version);

class LEAGUE_EVENT : public DATA_DEVICE_CLIENT {
public:
    int32_t league_id = 0;
    CALENDAR_DATE start_date; // matched by day, month and year
    int32_t type = 0;
    uint8_t event_over = 0;
    // A deleted event keeps its slot until the next stored event takes it.
    uint8_t deleted = 0;
    QELM_STRING name;
    int32_t gender = 0; // exported; not kept in the world file
    uint8_t needs_human_action = 0;
    int32_t event_id = 0; // 1-based slot in the world's list

    // The stored form; the types are those of the file, which the list reader renumbers.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool walk_fields(FIELD_WALK& walk);
    // The league-events row of the database export, under the league id given (the event's
    // own, as the dump passes it); false (with the error box) without a table
    // (league_export_rows.cpp).
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table, int32_t for_league_id) const;

    // The smallest stored event: four ints, a date, an empty name and three bytes.
    static constexpr int64_t smallest_stored_size = 4 + 4 + 4 + 7 + 4 + 3;
};
