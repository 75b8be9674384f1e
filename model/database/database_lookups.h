#pragma once
// Further look-ups of the current database (current_database) by id, beside the DATABASE's own.
// Text results come from rings of three texts per call, like the DATABASE's name texts.
#include <cstdint>

class WORLD;

#include "qelm_string.h"

class TEAM;
class PLAYER;
class PERSON;
class LEAGUE;

// "name nickname" of a club, or its name alone; " " for none.
const QELM_STRING& get_team_full_name(const TEAM* team);
// The club's nickname, or its name when it has none; " " for none.
const QELM_STRING& get_team_nickname_or_name(int32_t team_id);
// The club's name (with nickname) and abbreviation in a season; "-" for none.
const QELM_STRING& get_team_name_in_year(int32_t team_id, int32_t year);
const QELM_STRING& get_team_abbreviation_in_year(int32_t team_id, int32_t year);

// The current injury of the player by the catalogue entry's second text, else his own injury
// text; " " when that is empty.
const QELM_STRING& get_player_injury_text(const PLAYER* player);
// Kind 0 a player, 1 a coach, 2 a human manager of the current database; null otherwise.
PERSON* get_person_by_kind(int32_t kind, int32_t id);
int32_t get_team_league_id(int32_t team_id);
// The 0-based sub-league of the club's league whose divisions hold the club; 0 when none.
int32_t get_team_sub_league_index(int32_t team_id);
// The league's season year; else the main league's, else that of the program's current league,
// else the year of the world's date (0 without a world).
int32_t get_season_year(int32_t league_id);
// The active league paying best (average of salary levels 1, 4 and 7); after the first
// candidate only leagues with financial rules count. Null without a world.
LEAGUE* get_richest_league();
// Whether another active top league with financial rules signs free agents from other leagues
// (now: and its season state is 0 or 4).
bool other_league_takes_free_agents(int32_t league_id);
bool other_league_takes_free_agents_now(int32_t league_id);

// League selections of world templates: a list of ids; null means every league.
bool is_league_selected(int32_t league_id, const int32_t* selection, int32_t count);
// The smallest id from 100 up that no league of the world uses.
int32_t get_free_league_id(const WORLD& world);
