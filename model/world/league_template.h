#pragma once
// The one recipe every built-in league template follows: a league head of its kind, its
// sub-leagues and divisions with one club per table row (city, colours, parent club), then the
// league's totals, calendar, settings and playoff format from the template settings table. A
// template is data (LEAGUE_TEMPLATE); building it is this recipe.
#include <cstdint>
#include <span>

#include "template_settings.h"

class DATABASE;
class QELM_STRING;

struct TEMPLATE_CLUB {
    const char* nickname;
    const char* abbr;
    const char* city;                  // the club's `name`
    const char* city_lookup = nullptr; // the city's name where it differs from `city`
    const char* parent_city = "";
    const char* parent_nickname = "";
    const char* nation = nullptr; // a nation other than the league's
};

struct TEMPLATE_DIVISION {
    const char* name;
    int32_t id;
    std::span<const TEMPLATE_CLUB> clubs;
};

struct TEMPLATE_SUB_LEAGUE {
    const char* name;
    const char* abbr;
    int32_t sub_league_id;
    uint8_t designated_hitter;
    std::span<const TEMPLATE_DIVISION> divisions;
};

struct LEAGUE_TEMPLATE {
    const char* name;
    const char* abbr; // also names the row of the settings table
    int32_t league_level;
    int32_t league_id;
    int32_t parent_league_id; // minor head only
    const char* nation_name;  // stand-alone head (and a minor head outside the USA); null: the USA
    std::span<const TEMPLATE_SUB_LEAGUE> sub_leagues;
    const char* nation = nullptr;
};

// Builds the template's league in the database's world. Refused (false, nothing built, the
// reason in `message`) when the world already lists a league with the template's id, deleted
// or not: a second run would make a second league under the same id.
bool build_league_template(DATABASE& database, const LEAGUE_TEMPLATE& league_template, QELM_STRING& message);

// The template league year: the world's start year while the game is being built as a new
// game, else the year of the world's date.
int32_t template_league_year(const DATABASE& database);

// The major league's template: thirty clubs in two sub-leagues of three divisions.
const LEAGUE_TEMPLATE& major_league_template();
