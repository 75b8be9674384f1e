#pragma once
// LEAGUE is one league of a game world, kept in the world's league list (WORLD::leagues) and
// found by its id. This is its first share: the identity, structure, rules and season state
// that the database, teams, persons, contracts and statistics read today. The rest of the record
// and its stored form in the world file join it with the league code.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "batting_stats.h"
#include "calendar_date.h"
#include "playoff_series.h"
#include "qelm_string.h"

class ID_TRANSLATION;
class PLAYER_CURSOR;
class DATA_DEVICE;
class WORLD;

// The team that won a sub-league's pennant in a season.
struct LEAGUE_PENNANT {
    int32_t year = 0;
    int32_t sub_league_id = 0;
    int32_t team_id = 0;
};

// Where a team stands in the league's structure: its sub-league and division.
struct LEAGUE_TEAM_DIVISION {
    int32_t team_id = 0;
    int32_t sub_league_id = 0;
    int32_t division_id = 0;
};

// A division of a sub-league: its name and its team-id slots (0 = empty slot).
struct DIVISION {
    QELM_STRING name;
    std::vector<int32_t> team_ids;
};

struct SUB_LEAGUE {
    QELM_STRING name;
    std::vector<DIVISION> divisions;
    int16_t structure_settings[5] = {}; // five settings the structure check compares
};

// The league's batting line and ERA of a finished season, as the player values read them. The
// league history entries (one per season, with each sub-league's totals) take these over.
struct LEAGUE_SEASON_LINE {
    int32_t year = 0;
    BATTING_STATS batting;
    double era = 0;
};

// The season states of `league_state`.
enum LEAGUE_STATE : int32_t {
    LEAGUE_STATE_PRESEASON = 0,
    LEAGUE_STATE_SPRING_TRAINING = 1,
    LEAGUE_STATE_REGULAR_SEASON = 2,
    LEAGUE_STATE_PLAYOFFS = 3,
    LEAGUE_STATE_OFFSEASON = 4,
};

class LEAGUE {
public:
    // ---- Identity and relations ----
    int32_t league_id = 0;
    int32_t nation_id = 0;
    int32_t region_id = 0;
    int32_t association_id = 0; // 0: no association
    int32_t parent_league_id = 0;
    int16_t feeding_league_id = 0; // the league whose first-year draft pool this one feeds; 0 none
    int16_t second_parent = 0;     // the 16-bit second parent reference
    int32_t league_level = 1;      // 1 major league .. 10 college, 11 high school
    bool historical_league = false;
    uint8_t inactive = 0;
    bool deleted = false;
    QELM_STRING name;
    QELM_STRING abbr;
    QELM_STRING logo_file_name;

    // ---- Calendar and season state ----
    int32_t season_year = 0;
    int32_t league_state = LEAGUE_STATE_PRESEASON;
    CALENDAR_DATE start_date, preferred_start_date, draft_date, rule_5_draft_date, roster_expand_date,
        trade_deadline_date, allstar_date, amateur_reveal_date;
    bool opening_day_today = false;     // event 12 dated today and not over
    int32_t games_played = 0;           // games per team already played this season
    std::vector<int32_t> history_years; // the league's own yearly history, oldest first
    int32_t first_history_year = 0;     // 0: the league has no history (its year counts)
    int32_t contract_season_year = 0;   // the season a contract signed now starts its count from
    bool contract_renewal_done = false; // the automatic renewal and arbitration step has run
    int32_t draft_mode = 0;             // 1 inaugural draft scheduled, 2 expansion draft
    bool signings_set_up = true;
    // The season's calendar rules: spring training and its weeks (0: five), the first-year
    // draft and the days its pool is announced before it, trades (with their deadline), the
    // international amateur free agents generated (0 none .. 4), the statistics kept (0 low ..
    // 3 very high; weekly and monthly awards from 1), and the weekday (1 Sunday .. 7 Saturday) a
    // season must start on when forced.
    uint8_t rules_spring_training = 0;
    int16_t spring_training_weeks = 0;
    uint8_t rules_amateur_draft = 1;
    uint8_t draft_pool_reveal_days = 30;
    uint8_t rules_trading = 1;
    uint8_t intl_amateur_fa_generation = 2;
    int32_t stats_detail = 3;
    uint8_t playoffs_disabled = 0;
    uint8_t rules_schedule_force_start_day = 0;
    int16_t rules_schedule_preferred_start_day = 2;
    uint8_t rules_schedule_auto_adjust_dates = 1;

    // ---- Structure ----
    std::vector<SUB_LEAGUE> sub_leagues;
    std::vector<LEAGUE_TEAM_DIVISION> divisions;
    std::vector<int32_t> team_ids; // the league's teams
    std::vector<LEAGUE_PENNANT> pennants;
    std::vector<PLAYOFF_SERIES> playoff_series; // the series of the current playoffs
    uint8_t structure_layout_flag = 0;
    int16_t structure_values[6] = {}; // the first value, the next four, the 16-bit extra value
    int16_t structure_count = 0;

    // ---- Rules ----
    int32_t rules_schedule_games_per_team = 162;
    int32_t starters_in_rotation = 5;
    uint8_t rules_financials = 0;
    uint8_t rules_free_agents_from_other_leagues = 0;
    uint8_t rules_average_coach_salary = 0;
    int32_t rules_active_roster_limit = 0;
    int32_t rules_expanded_roster_limit = 0;
    int32_t rules_foreigner_limit = 0;
    uint32_t rules_average_attendance = 0;
    int32_t rules_minimum_salary = 0;
    int32_t rules_player_salary[8] = {}; // rules_player_salary0 .. 7, lowest quality first
    int32_t rules_waiver_period_length = 0;
    int32_t rules_fa_minimum_years = 6;
    int32_t rules_salary_arbitration_minimum_years = 3;
    bool reserve_clause_rules = false;      // "Enable Reserve-Clause Era Rules"
    int32_t multi_year_contracts_given = 0; // 0 "None", 1 "Only Star Players", 2 "Random"
    int32_t guaranteed_contracts_given = 0; // the same three choices
    int32_t salary_rounding_step = 1;       // salaries are rounded down to a multiple of it
    double currency_factor = 1.0;
    int32_t contract_years_max = 10;
    int32_t limit_age = 0; // 0: none
    int32_t second_budget_value = 0;
    int16_t affiliate_setting = 0; // the further 16-bit setting of the weighted affiliate key
    int32_t first_value = 0;       // the league's first stored value

    // ---- All-star game, Hall of Fame and league values ----
    uint8_t allstar_game = 0;
    int32_t allstar_team_ids[2] = {};
    uint8_t hall_of_fame_flags[2] = {};
    int64_t totals[3] = {};           // cleared for a league without association
    int64_t league_values_total = 0;  // the first total of the kind-0 league values
    double league_values_average = 0; // the stored average of the kind-1 league values

    // ---- Statistical environment ----
    double ml_equivalencies_avg = 0, ml_equivalencies_bb = 0, ml_equivalencies_hr = 0;
    double avg_rating_overall = 0;
    // The league's average player value by position code (11 starters, 12 relievers); 0 unknown.
    int32_t position_values[13] = {};
    // Averages and standard deviations of the league's ratings, for ratings shown league-relative.
    double avg_rating_contact = 0, avg_rating_gap = 0, avg_rating_power = 0, avg_rating_eye = 0,
           avg_rating_strikeouts = 0, avg_rating_stuff_starters = 0, avg_rating_stuff_relievers = 0,
           avg_rating_movement = 0, avg_rating_control = 0;
    double dev_rating_contact = 0, dev_rating_gap = 0, dev_rating_power = 0, dev_rating_eye = 0,
           dev_rating_strikeouts = 0, dev_rating_stuff_starters = 0, dev_rating_stuff_relievers = 0,
           dev_rating_movement = 0, dev_rating_control = 0;
    // Projection environment: league totals with their modifiers (0 or less: not applied).
    int32_t league_totals_ab = 0, league_totals_h = 0, league_totals_d = 0, league_totals_t = 0,
            league_totals_hr = 0, league_totals_bb = 0, league_totals_hp = 0, league_totals_k = 0,
            league_totals_pa = 0;
    double league_totals_babip = 0.3;
    double league_totals_mod_h = 0, league_totals_mod_d = 0, league_totals_mod_t = 0,
           league_totals_mod_hr = 0, league_totals_mod_bb = 0, league_totals_mod_hp = 0,
           league_totals_mod_k = 0;
    bool home_run_modifier_off = false;
    int32_t avg_rating_stuff = 100, avg_rating_babip = 100;
    // The league's OPS and plate appearances by position (1..10) and its pitching FIP and
    // batters faced, for season performance.
    double position_ops[11] = {};
    int32_t position_pa[11] = {};
    double fip = 0;
    int32_t pitching_bf = 0;
    std::vector<LEAGUE_SEASON_LINE> season_lines;

    // The report cache of every player who played in the league, built for a report set.
    std::shared_ptr<PLAYER_CURSOR> report_cache;

    // ---- What a world template carries beyond the above, and the marks its loader sets ----
    int32_t second_id = 0;
    int32_t historical_year = 0;
    int32_t template_id = 0; // its id in the template it came from
    uint8_t take_out = 0, selected = 0, ids_pending = 0, has_players = 0;

    // ---- The season calendar (league_season_calendar.cpp) ----
    // Throws away the league's in-season events and makes them again from its dates and rules.
    // keep_draft_year 0 (a new season, a new game, an import) moves a draft date of another year
    // into the current one.
    void create_season_events(WORLD& world, uint8_t keep_draft_year);
    // start_date from preferred_start_date, moved on to the forced weekday; in the preseason the
    // spring-training event follows it.
    void reset_season_start_date(WORLD& world);
    // The standard dates of a season of that year for the league's level.
    void set_default_season_dates(int16_t year);

    // The league uses its Hall of Fame.
    bool uses_hall_of_fame() const { return hall_of_fame_flags[0] == 0 || hall_of_fame_flags[1] != 0; }
    bool is_team_in_playoff_series(int32_t team_id) const;
    // The league's series between the two teams in either order; null when it has none. (The
    // series of an association that runs its members' playoffs are the association's.)
    PLAYOFF_SERIES* find_series_between(int32_t team_a, int32_t team_b);
    // Decides the series when a side has its wins, and then drops the league's unplayed playoff
    // games between the two teams (a team id of 0 matching any); false while undecided.
    bool decide_playoff_series(WORLD& world, PLAYOFF_SERIES& series) const;
    int32_t find_team_division(int32_t team_id, int32_t sub_league_id) const;
    int32_t pennant_winner(int32_t year, int32_t sub_league_id) const;
    // The season's batting line and ERA; null when the league keeps none for that year.
    const LEAGUE_SEASON_LINE* find_season_line(int32_t year) const;
    // Rewrites the parent league, nation and the team ids of its structure through the translation.
    void translate_ids(const ID_TRANSLATION& translation);
};

// The values of a new league, for readers that take a league the game does not have as one.
const LEAGUE& default_league();

// The league in the stored form a world template gives it: ids, names, level, parent, place,
// season, the calendar dates and the team ids.
bool put_template_league(LEAGUE& league, DATA_DEVICE& device);
bool get_template_league(LEAGUE& league, DATA_DEVICE& device);

// The free callback of the world's league list.
void free_league_record(void* item);
