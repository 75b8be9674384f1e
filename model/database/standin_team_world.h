#pragma once
// Stand-in for what the team operations read of the game before the database owns its team,
// league, player and coach lists: teams by id, the league facts that organisations, histories
// and pennants need, the players and coaches whose organisation follows an affiliate, the
// bulk-update flag and the team-logo folder. The bodies keep settable lists, not owned.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "calendar_date.h"
#include "qelm_string.h"
#include "scouting_report.h"

class TEAM;
class PLAYER;
class FOLDER;
class ID_TRANSLATION;

struct TEAM_WORLD_PENNANT {
    int32_t year = 0;
    int32_t sub_league_id = 0;
    int32_t team_id = 0;
};

struct TEAM_WORLD_DIVISION {
    int32_t team_id = 0;
    int32_t sub_league_id = 0;
    int32_t division_id = 0;
};

class PLAYER_CURSOR;

// A division of a league's structure: its name and its team-id slots (0 = empty slot).
struct TEAM_WORLD_STRUCTURE_DIVISION {
    QELM_STRING name;
    std::vector<int32_t> team_slots;
};

struct TEAM_WORLD_SUB_LEAGUE {
    QELM_STRING name;
    std::vector<TEAM_WORLD_STRUCTURE_DIVISION> divisions;
    int16_t structure_settings[5] = {}; // five settings the structure check compares
};

struct TEAM_WORLD_LEAGUE {
    int32_t league_id = 0;
    // What the database's look-ups and chores read and change of a league.
    QELM_STRING name;
    QELM_STRING abbreviation;
    QELM_STRING logo_file_name;
    int32_t level = 1; // 1 top level, 10 college, 11 high school
    uint8_t inactive = 0;
    int32_t parent_league_id = 0;
    bool deleted = false;
    // The report cache of every player who played in the league, built for a report set.
    std::shared_ptr<PLAYER_CURSOR> report_cache;
    int16_t second_parent = 0; // the 16-bit second parent reference
    int32_t nation_id = 0;
    int32_t region_id = 0;
    uint8_t rules_financials = 0;
    uint8_t rules_free_agents_from_other_leagues = 0;
    int32_t rules_player_salary1 = 0, rules_player_salary4 = 0, rules_player_salary7 = 0;
    uint32_t rules_average_attendance = 0;
    double avg_rating_overall = 0;
    std::vector<TEAM_WORLD_SUB_LEAGUE> sub_leagues;
    int32_t season_state = 0; // 0 preseason, 1 spring training, 2 regular season, 3 playoffs, 4 offseason
    int32_t current_season = 0;
    bool opening_day_today = false;     // event 12 dated today and not over
    std::vector<int32_t> history_years; // the league's own yearly history, oldest first
    double ml_equivalencies_avg = 0, ml_equivalencies_bb = 0, ml_equivalencies_hr = 0;
    int32_t rules_foreigner_limit = 0;
    int16_t affiliate_setting = 0; // the further 16-bit setting of the weighted affiliate key
    int32_t first_value = 0;       // the league's first stored value
    std::vector<TEAM_WORLD_PENNANT> pennants;
    std::vector<TEAM_WORLD_DIVISION> divisions;
    std::vector<int32_t> team_ids; // the league's teams
    // What the consistency pass, the league removal and the id translation read and change.
    uint8_t rules_average_coach_salary = 0;
    int32_t rules_active_roster_limit = 0;
    int32_t rules_expanded_roster_limit = 0;
    int32_t second_budget_value = 0;
    uint8_t allstar_game = 0;
    int32_t allstar_team_ids[2] = {};
    int32_t association_id = 0; // 0: no association
    uint8_t hall_of_fame_flags[2] = {};
    int64_t totals[3] = {};           // cleared for a league without association
    int64_t league_values_total = 0;  // the first total of the kind-0 league values
    double league_values_average = 0; // the stored average of the kind-1 league values
    uint8_t structure_layout_flag = 0;
    int16_t structure_values[6] = {}; // the first value, the next four, the 16-bit extra value
    int16_t structure_count = 0;
    std::vector<std::pair<int32_t, int32_t>> playoff_series; // the team pairings

    // The league uses its Hall of Fame.
    bool uses_hall_of_fame() const { return hall_of_fame_flags[0] == 0 || hall_of_fame_flags[1] != 0; }
    bool is_team_in_playoff_series(int32_t team_id) const;
    // Rewrites the parent league, nation and the team ids of its structure through the translation.
    void translate_ids(const ID_TRANSLATION& translation);
    // What a world template carries of a league beyond the above, and the marks its loader sets.
    int32_t second_id = 0;
    int32_t historical_year = 0;
    CALENDAR_DATE start_date, preferred_start_date, draft_date, rule_5_draft_date, roster_expansion_date,
        trade_deadline_date, all_star_date, amateur_reveal_date;
    int32_t template_id = 0; // its id in the template it came from
    uint8_t take_out = 0, selected = 0, ids_pending = 0, has_players = 0;

    int32_t find_team_division(int32_t team_id, int32_t sub_league_id) const;
    int32_t pennant_winner(int32_t year, int32_t sub_league_id) const;
};

struct TEAM_WORLD_COACH {
    int32_t coach_id = 0;
    int32_t team_id = 0;
    int32_t organization_id = 0;
};

struct TEAM_WORLD {
    std::vector<TEAM*> teams;
    std::vector<TEAM_WORLD_LEAGUE> leagues;
    std::vector<PLAYER*> players;
    std::vector<TEAM_WORLD_COACH> coaches;
    bool bulk_update = false;
    const FOLDER* team_logo_folder = nullptr; // null: no database loaded
    bool complete_scouting = false;           // the world option "Use Complete Scouting System"
    std::vector<std::unique_ptr<SCOUTING_REPORT>> scouting_reports; // the database's reports
    // The organisation's scouting director (a coach id, 0 when none); null hook: none.
    int32_t (*scouting_director)(const TEAM& team) = nullptr;
    // Renews or fills a report; a null hook leaves the report as it is.
    void (*refresh_report)(SCOUTING_REPORT& report) = nullptr;
    void (*generate_report)(SCOUTING_REPORT& report) = nullptr;
    // The zone rating of the player's current fielding for the team; false when he has no
    // season record with it. Null hook: no player has one.
    bool (*team_season_zone_rating)(const PLAYER& player, int32_t team_id, double& zr) = nullptr;

    TEAM* find_team(int32_t team_id) const;
    TEAM_WORLD_LEAGUE* find_league(int32_t league_id);
    SCOUTING_REPORT* find_scouting_report(int32_t player_id, int32_t scout_id) const;
};

TEAM_WORLD& team_world();
void standin_reset_team_world();

// The database owns every team and player; the world's two lists show the same records (not
// owning them) until the world and league code read the database's lists themselves.
// Shows exactly the records of the database's list, in its order.
void standin_team_world_show_teams(const PTRARRAY& teams);
void standin_team_world_show_players(const PTRARRAY& players);
// Takes the records of a database list out of the world's lists before the database frees them.
void standin_team_world_forget(const PTRARRAY& records);
// Shows `player` in the place of `old` (a record the database frees), or after the others.
void standin_team_world_place_player(PLAYER* player, const PLAYER* old);

// The league operations the database runs (structure, season end, statistics, free agency)
// until the league code exists. A null hook does nothing.
struct LEAGUE_SERVICES {
    void (*sort_division_standings)(TEAM_WORLD_LEAGUE& league) = nullptr;
    void (*compute_league_values)(TEAM_WORLD_LEAGUE& league, int32_t kind) = nullptr;
    void (*refresh_batting_norms)(TEAM_WORLD_LEAGUE& league) = nullptr;
    void (*create_allstar_teams)(TEAM_WORLD_LEAGUE& league) = nullptr;
    void (*make_allstar_game_events)(TEAM_WORLD_LEAGUE& league) = nullptr;
    void (*start_allstar_voting)(TEAM_WORLD_LEAGUE& league) = nullptr;
    void (*make_hall_of_fame_events)(TEAM_WORLD_LEAGUE& league) = nullptr;
    void (*release_all_players)(TEAM_WORLD_LEAGUE& league) = nullptr;
};

LEAGUE_SERVICES& league_services();
void standin_reset_league_services();
class DATA_DEVICE;
class ID_TRANSLATION;
class PTRARRAY;

// A league in the stored form a world template gives it until the league record exists: ids,
// names, level, parent, place, season, the calendar dates and the team ids.
bool put_template_league(TEAM_WORLD_LEAGUE& league, DATA_DEVICE& device);
bool get_template_league(TEAM_WORLD_LEAGUE& league, DATA_DEVICE& device);
