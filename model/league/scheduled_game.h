#pragma once
// SCHEDULED_GAME is one game of a league's calendar: who meets, when, what kind of game, and
// once played the summary of its result. Every game of every league lies in the world's
// `schedule` list, where `game_id` is its 1-based position.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

class ID_TRANSLATION;
class SQL_TABLE;

enum GAME_TYPE : int16_t {
    GT_REGULAR = 0,
    GT_EXHIBITION = 1,
    GT_SPRING = 2,
    GT_PLAYOFF = 3,
    GT_ALLSTAR = 4,
};

// Side 0 is the visiting team, side 1 the home team, for every per-side member.
constexpr int32_t SCHEDULED_GAME_INNING_SLOTS = 40;

class SCHEDULED_GAME : public DATA_DEVICE_CLIENT {
public:
    int32_t game_id = 0;
    int32_t league_id = 0;
    int32_t home_team = 0;
    int32_t away_team = 0;
    int32_t attendance = 0;
    uint8_t day = 0;
    uint8_t month = 0;
    int16_t year = 0;
    uint16_t time = 0; // hhmm
    int16_t game_type = GT_REGULAR;
    uint8_t played = 0;
    uint8_t option_a = 0;
    uint8_t option_b = 0;
    uint8_t dh = 0;
    uint8_t deleted = 0;
    uint8_t postseason_game = 0;
    uint8_t innings = 0;
    uint8_t inning_runs[2][SCHEDULED_GAME_INNING_SLOTS] = {};
    uint8_t runs[2] = {};
    uint8_t hits[2] = {};
    uint8_t errors[2] = {};
    uint8_t side_extra_a[2] = {};
    uint8_t side_extra_b[2] = {};
    int32_t winning_pitcher = 0;
    int32_t losing_pitcher = 0;
    int32_t save_pitcher = 0;
    int32_t starters[2] = {};
    int32_t player_of_the_game = 0;
    uint8_t engine_flag = 0;
    uint8_t in_progress = 0;
    uint8_t played_at_away_park = 0;
    QELM_STRING recap;

    // ---- Kept in memory only, for the season's figures ----
    uint16_t length_minutes = 0; // the played game's length on the engine's clock

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // One row of the games table of the SQL export; table type 0 is the only one.
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table, int32_t table_type) const;

    // Forgets the result, keeping who, when, what kind, and the deleted and postseason marks.
    void clear_result();
    // A start time from the weekday of the game date (afternoon games on weekends).
    void set_random_start_time();
    // The start time as hhmm in another time zone (hours from UTC), from the home team's city
    // or nation; the unchanged time when neither is known. Always a time of day (0000..2359).
    int32_t get_start_time_in_zone(float zone_hours) const;
    // The game day; empty when any part is unset or out of range.
    CALENDAR_DATE get_date() const;
    void set_date(const CALENDAR_DATE& date);

    // Rewrites the game's own id, league, teams and pitchers through the translation.
    void translate_ids(const ID_TRANSLATION& translation);
};

// Three-way order of two games by day (a part out of range counting as 0), then start time.
int32_t compare_game_start(const SCHEDULED_GAME& a, const SCHEDULED_GAME& b);
// List comparators (items are SCHEDULED_GAME). By date and start time, ascending unless
// `descending`; by date, start time and league, earliest first at direction 1. Both decide ties
// by game id, so that every platform's sort gives one order.
int32_t compare_games_by_date(const void* first, const void* second, int32_t descending);
int32_t compare_games_by_date_and_league(const void* first, const void* second, int32_t direction);

// The day of the date (with its time of day) is before `other`, or the same calendar day.
bool is_same_day_or_before(const CALENDAR_DATE& date, const CALENDAR_DATE& other);
