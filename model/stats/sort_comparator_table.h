#pragma once
// Every list comparator of the program in one table, with the kind of record its list holds, so
// that one check can walk them all (each must be a strict weak order in both directions).
#include <cstdint>
#include <span>

#include "ptrarray.h"

enum SORT_RECORD_KIND : int32_t {
    SORT_RECORD_PERSON,         // PERSON and its kinds
    SORT_RECORD_TEAM,           // TEAM
    SORT_RECORD_BATTING_LINE,   // BASIC_BATTING_STATS
    SORT_RECORD_PITCHING_LINE,  // BASIC_PITCHING_STATS
    SORT_RECORD_FIELDING_LINE,  // BASIC_FIELDING_STATS
    SORT_RECORD_TEAM_SLOT,      // TEAM_SLOT
    SORT_RECORD_SCHEDULED_GAME, // SCHEDULED_GAME
    SORT_RECORD_ORIGIN_SHARE,   // ORIGIN_SHARE
    SORT_RECORD_LEAGUE,         // LEAGUE
    SORT_RECORD_SEEDING_ROW,    // PLAYOFF_SEEDING_ROW
    SORT_RECORD_TEAM_SEASON,    // TEAM_SEASON_ROW
    SORT_RECORD_TABLE_CELL,     // TABLE_CELL
    SORT_RECORD_MESSAGE,        // MAIL_MESSAGE
    SORT_RECORD_PARK,           // PARK
    SORT_RECORD_CITY,           // CITY
};

struct SORT_COMPARATOR_ROW {
    const char* name;
    SORT_COMPARATOR comparator;
    SORT_RECORD_KIND kind;
};

std::span<const SORT_COMPARATOR_ROW> sort_comparator_table();
