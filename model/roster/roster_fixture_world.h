#pragma once
// A world of organisations for measuring the computer's roster management without the rest of
// the season: a top league of N clubs with its affiliates at the listed levels, each club dealt
// 25 generated players by the roster composition, and a day step that stands in for the day
// advance (the date, the league states from the events, the daily and event-day roster calls,
// injury days and, on request, random injuries).
#include <cstdint>
#include <vector>

#include "calendar_date.h"

class DATABASE;
class QELM_STRING;

struct ROSTER_FIXTURE_OPTIONS {
    int32_t clubs = 30;
    std::vector<int32_t> levels{2, 3, 4, 5, 6};
    uint32_t seed = 1;
};

// Fills a database whose world has a geography with cities and whose names are loaded (the
// generator's needs): leagues 1 (top) and 2.. (one per listed level), clubs, players, the
// season's events of 2015. The world's date becomes 1 January 2015. False with a reason.
bool build_roster_fixture(DATABASE& database, const ROSTER_FIXTURE_OPTIONS& options, QELM_STRING& error);

// One day of the stand-in day advance for every league and club of the database: moves the date
// on by a day (unless `first_day`), applies today's league events, then the daily roster calls.
// Draws come from the program's generator reseeded from (seed, date), so a day depends only on
// the game as it stands and the seed. `injury_rate`: the daily chance that a healthy player gets
// hurt. Returns the league state changes seen today.
int32_t run_roster_day(DATABASE& database, uint32_t seed, double injury_rate, bool first_day);
