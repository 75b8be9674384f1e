#pragma once
// Stand-in for what persons and players ask of the game database before it exists: the names
// database, the teams and leagues as far as persons read them, and the picture folders. The
// database will own these; until then the bodies keep settable lists.
#include <cstdint>

#include "qelm_string.h"

class FOLDER;
class PERSON_NAME;
class PLAYER;
class BATTING_STATS;

// The names of the loaded game (game_names_database, database.h), id = position + 1.
// A name with that text in any list and of any ethnicity; null when there is none.
PERSON_NAME* people_database_find_name(const char* text);
// Appends a new name of weight 1 with the matching kind flag and the next id.
PERSON_NAME* people_database_add_first_name(const char* text);
PERSON_NAME* people_database_add_last_name(const char* text);
PERSON_NAME* people_database_add_nick_name(const char* text);
PERSON_NAME* people_database_get_name(int32_t id);
int32_t people_database_name_count();

struct PEOPLE_TEAM_FACTS {
    int32_t team_id = 0;
    int32_t parent_team_id = 0;
    int32_t league_id = 0;
    bool allows_beards = true;
    int32_t games_played = 0; // `g` of the team's record this season
};

struct PEOPLE_LEAGUE_FACTS {
    int32_t league_id = 0;
    int32_t parent_league_id = 0;
    QELM_STRING abbreviation;
    int32_t year = 0;
    int32_t season_state = 0; // 0 preseason .. 4 offseason
    int32_t games_per_team = 162;
    int32_t games_played = 0; // games per team already played this season
    int32_t rules_minimum_salary = 0;
    int32_t rules_player_salary[8] = {};
    int32_t starters_in_rotation = 5;
    int32_t contract_season_year = 0; // the season a contract signed now starts its count from
    int32_t level = 1;                // 1 major league .. 11 high school
    // The league's average player value by position code (11 starters, 12 relievers); 0 unknown.
    int32_t position_values[13] = {};
    // Averages and standard deviations of the league's ratings, for ratings shown league-relative.
    double avg_rating_contact = 0, avg_rating_gap = 0, avg_rating_power = 0, avg_rating_eye = 0,
           avg_rating_strikeouts = 0, avg_rating_stuff_starters = 0, avg_rating_stuff_relievers = 0,
           avg_rating_movement = 0, avg_rating_control = 0;
    double dev_rating_contact = 0, dev_rating_gap = 0, dev_rating_power = 0, dev_rating_eye = 0,
           dev_rating_strikeouts = 0, dev_rating_stuff_starters = 0, dev_rating_stuff_relievers = 0,
           dev_rating_movement = 0, dev_rating_control = 0;
    // Contract rules.
    int32_t rules_fa_minimum_years = 6;
    int32_t rules_salary_arbitration_minimum_years = 3;
    bool reserve_clause_rules = false;      // "Enable Reserve-Clause Era Rules"
    int32_t multi_year_contracts_given = 0; // 0 "None", 1 "Only Star Players", 2 "Random"
    int32_t guaranteed_contracts_given = 0; // the same three choices
    int32_t salary_unit = 1;                // salaries are rounded down to a multiple of it
    double currency_factor = 1.0;
    int32_t maximum_contract_length = 10;
    int32_t limit_age = 0;              // 0: none
    bool contract_renewal_done = false; // the automatic renewal and arbitration step has run
    int32_t first_history_year = 0;     // 0: the league has no history (its year counts)
    int32_t draft_mode = 0;             // 1 inaugural draft scheduled, 2 expansion draft
    bool deleted = false;
    bool signings_set_up = true;
    // Projection environment: league totals with their modifiers (0 or less: not applied).
    int32_t league_totals_ab = 0, league_totals_h = 0, league_totals_d = 0, league_totals_t = 0,
            league_totals_hr = 0, league_totals_bb = 0, league_totals_hp = 0, league_totals_k = 0,
            league_totals_pa = 0;
    double league_totals_babip = 0.3;
    double league_totals_mod_h = 0, league_totals_mod_d = 0, league_totals_mod_t = 0,
           league_totals_mod_hr = 0, league_totals_mod_bb = 0, league_totals_mod_hp = 0,
           league_totals_mod_k = 0;
    bool home_run_modifier_off = false;
    bool historical_league = false;
    int32_t avg_rating_stuff = 100, avg_rating_babip = 100;
    // The league's OPS and plate appearances by position (1..10) and its pitching FIP and
    // batters faced, for season performance.
    double position_ops[11] = {};
    int32_t position_pa[11] = {};
    double fip = 0;
    int32_t pitching_bf = 0;
};

// The facts given with standin_people_add_team, else those of the team the world shows.
bool people_database_team(int32_t team_id, PEOPLE_TEAM_FACTS& facts);
bool people_database_league(int32_t league_id, PEOPLE_LEAGUE_FACTS& facts);
void standin_people_add_team(const PEOPLE_TEAM_FACTS& facts);
void standin_people_add_league(const PEOPLE_LEAGUE_FACTS& facts);
// The ids of every league, in id order.
int32_t people_database_league_count();
int32_t people_database_league_id_at(int32_t index);
// The league that rules a league's contracts: its parent when it has one, else itself.
bool people_database_contract_league(int32_t league_id, PEOPLE_LEAGUE_FACTS& facts);

// The league's batting line of a year (false, out unchanged, when nothing is known) and its ERA
// of a year (4.2 when nothing is known).
bool people_database_league_batting_line(int32_t league_id, int32_t year, BATTING_STATS& out);
double people_database_league_era(int32_t league_id, int32_t year);
void standin_people_set_league_batting_line(int32_t league_id, int32_t year, const BATTING_STATS& line);
void standin_people_set_league_era(int32_t league_id, int32_t year, double era);

// Picture folders of the loaded database; null when not set.
FOLDER* people_database_photo_folder();
FOLDER* people_database_profile_folder();
FOLDER* people_database_cards_folder();
void standin_people_set_folders(FOLDER* photos, FOLDER* profiles, FOLDER* cards);
bool people_database_loaded();
void standin_people_set_database_loaded(bool loaded);

// The player with that id (active or retired) among those the world shows; null when none.
PLAYER* people_database_find_player(int32_t player_id);
// Shows a player owned by the caller in the world's list until the stand-in is reset.
void standin_people_add_player(PLAYER* player);

// Forgets every name, team, league and folder.
void standin_people_reset_database();
