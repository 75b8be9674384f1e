#pragma once
// SCHEDULE_LEAGUE is what the schedule code reads and sets of a league: its structure
// (sub-leagues, divisions, team ids), its schedule rules and dates, and the names of the schedule
// files in use. Its members carry the league record's own names, so that the schedule code moves
// onto the league record unchanged once the world keeps its leagues; until then the caller fills
// one from whatever league it holds and takes the changed dates and flags back.
#include <cstdint>
#include <string>
#include <vector>

#include "calendar_date.h"
#include "qelm_string.h"

class FOLDER;
class WORLD;

struct SCHEDULE_DIVISION {
    std::vector<int32_t> team_ids;
};

struct SCHEDULE_SUB_LEAGUE {
    std::vector<SCHEDULE_DIVISION> divisions;
};

struct SCHEDULE_LEAGUE {
    int32_t league_id = 0;
    QELM_STRING name;
    uint8_t league_level = 1;
    uint8_t historical_league = 0;
    uint8_t league_state = 0;
    int32_t season_year = 2015;
    int16_t historical_year = 0;
    uint8_t historical_lineups = 0;
    uint8_t schedule_alteration_pending = 0;
    CALENDAR_DATE start_date;
    CALENDAR_DATE preferred_start_date;
    CALENDAR_DATE allstar_date;
    uint8_t allstar_game = 0;
    int16_t rules_schedule_games_per_team = 0;
    int16_t rules_schedule_typical_series = 0;
    int16_t rules_schedule_preferred_start_day = 2;
    uint8_t rules_schedule_balanced = 0;
    uint8_t rules_schedule_inter_league = 0;
    uint8_t rules_schedule_force_start_day = 0;
    uint8_t rules_schedule_auto_adjust_dates = 1;
    uint8_t schedule_outdated = 0;
    QELM_STRING schedule_file_1;
    QELM_STRING schedule_file_2;
    std::vector<SCHEDULE_SUB_LEAGUE> sub_leagues;

    // The short text naming the league's schedule rules and structure ("ILY_BGN_G162_SL1D3T5T5T5"
    // and its forms); sub_league -1 is the whole league.
    std::string get_schedule_type_code(int32_t sub_league, bool separators, bool per_division) const;
    // Team-id entries of the sub-league's divisions (-1: of every sub-league).
    int32_t count_teams(int32_t sub_league) const;
    // Drops the league's regular-season and all-star games of the sub-league's teams (negative:
    // all), with its spring-training, playoff and postseason games and its rescheduled notes.
    void delete_regular_season_games(WORLD& world, int32_t team_sub_league) const;
    // start_date from preferred_start_date, moved on to the forced start weekday.
    void reset_season_start_date();
    // The date of the latest regular-season game, or start_date when none is later.
    CALENDAR_DATE get_regular_season_end_date(const WORLD& world) const;
    // Playoffs only: drops the playoff games. Otherwise drops spring-training, playoff and
    // postseason games, clears the regular season's results and puts postponed games back.
    void rewind_schedule(WORLD& world, bool playoffs_only) const;
    // A schedule for the new season: a default schedule file (when loading is allowed), a
    // generated one (when pending), else last season's games with the teams of each division
    // shuffled and moved to start_date. Files come from `schedule_folder`.
    void alter_schedule(WORLD& world, const FOLDER& schedule_folder, bool loading_allowed,
                        bool skip_historical_test);
    // Loads the schedule file that fits the league best, by the options in turn; true when one
    // loaded (the league's games are then replaced).
    bool load_default_schedule(WORLD& world, const FOLDER& schedule_folder, bool called_by_alter_schedule);
};

// The part of a schedule file name that names its kind: before the first "_c_", else before
// ".lsdl", in lower case; "" otherwise.
std::string get_schedule_file_base_name(const char* file_name);
