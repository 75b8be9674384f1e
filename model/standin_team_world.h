#pragma once
// Stand-in for what the team operations read of the game before the database owns its team,
// league, player and coach lists: teams by id, the league facts that organisations, histories
// and pennants need, the players and coaches whose organisation follows an affiliate, the
// bulk-update flag and the team-logo folder. The bodies keep settable lists, not owned.
#include <cstdint>
#include <memory>
#include <vector>

#include "calendar_date.h"
#include "qelm_string.h"
#include "standin_scouting.h"

class TEAM;
class PLAYER;
class FOLDER;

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

class DATA_DEVICE;
class ID_TRANSLATION;

// A league in the stored form a world template gives it until the league record exists: ids,
// names, level, parent, place, season, the calendar dates and the team ids.
bool put_template_league(TEAM_WORLD_LEAGUE& league, DATA_DEVICE& device);
bool get_template_league(TEAM_WORLD_LEAGUE& league, DATA_DEVICE& device);
// Its parent (kind 4), nation (8), region (14) and teams (2) after the records were renumbered.
void translate_league_ids(TEAM_WORLD_LEAGUE& league, const ID_TRANSLATION& translation);
