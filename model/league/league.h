#pragma once
// LEAGUE is one league of a game world, kept in the world's league list (WORLD::leagues) and
// found by its id: its identity, structure (sub-leagues, divisions and their team ids), rules and
// settings, season state, playoffs, history and the drafts and record books it owns. Its stored
// form is one record of "world.dat" (league_io.cpp).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batting_stats.h"
#include "calendar_date.h"
#include "career_record_book.h"
#include "data_device.h"
#include "draft.h"
#include "fielding_stats.h"
#include "league_history.h"
#include "league_records.h"
#include "league_structure.h"
#include "league_trans.h"
#include "linear_weights.h"
#include "logo_cache.h"
#include "pitching_stats.h"
#include "playoff_series.h"
#include "qelm_string.h"
#include "record_book.h"
#include "rule5_draft.h"

class DATABASE;
class FIELD_WALK;
class FOLDER;
class IMAGE;
class SQL_TABLE;
class ID_TRANSLATION;
class PTRARRAY;
class TEAM;
class WORLD;
class PLAYER_CURSOR;
class PLAYER;
class TEAM;

// A club about to join the league: its names and where it goes (sub-league index x 100 +
// division index; -1 while not placed).
struct NEW_TEAM_DESCRIPTOR {
    QELM_STRING name;
    QELM_STRING nickname;
    QELM_STRING abbr;
    int32_t placement = -1;
};

// The team that won a sub-league's pennant in a season.
struct LEAGUE_PENNANT {
    int32_t year = 0;
    int32_t sub_league_id = 0;
    int32_t team_id = 0;
};

// One matchup slot of the custom playoff bracket; a slot is in use when any of team_slot,
// source_c, source_d and slot_flag is set.
struct BRACKET_SLOT {
    uint16_t team_slot = 0;
    uint8_t source_a = 0, source_b = 0, source_c = 0, source_d = 0;
    uint8_t slot_flag = 0;
};

constexpr int32_t LEAGUE_PLAYOFF_ROUNDS = 50;
constexpr int32_t LEAGUE_QUALIFICATION_ROWS = 51;
constexpr int32_t LEAGUE_QUALIFICATION_CELLS = 50;
constexpr int32_t LEAGUE_BRACKET_SLOTS = 512 * 10 * 2;
constexpr int32_t LEAGUE_DAILY_RANDOM_VALUES = 5;
// The colour of league pages that set none of their own: white text on dark blue.
constexpr int32_t LEAGUE_DEFAULT_BACKGROUND_COLOR = 0x1F3A6B;
constexpr int32_t LEAGUE_DEFAULT_TEXT_COLOR = 0xFFFFFF;

// One kind of yearly league change: whether it may happen and the season it last happened in
// (0 = never).
struct LEAGUE_EVOLUTION_OPTION {
    uint8_t enabled = 0;
    int32_t year = 0;
};

constexpr int32_t LEAGUE_EVOLUTION_KINDS = 29;
// The kind that changes the schedule's length; switching evolution on leaves it off.
constexpr int32_t LEAGUE_EVOLUTION_SCHEDULE_LENGTH = 3;

// One nation of an origin table and its share of the table's draws, percent.
struct ORIGIN_SHARE {
    int32_t nation_id = 0;
    double share = 0;
};

// The season states of `league_state`.
enum LEAGUE_STATE : int32_t {
    LEAGUE_STATE_PRESEASON = 0,
    LEAGUE_STATE_SPRING_TRAINING = 1,
    LEAGUE_STATE_REGULAR_SEASON = 2,
    LEAGUE_STATE_PLAYOFFS = 3,
    LEAGUE_STATE_OFFSEASON = 4,
};

class LEAGUE : public DATA_DEVICE_CLIENT {
public:
    // A league with every default of a new league: level 1, season 2015 with its draft, Rule 5,
    // roster-expansion and reveal dates, playoff rounds of 5 then 7 games named "Round <n>",
    // and five daily random values drawn from the game's generator.
    LEAGUE();

    // ---- Identity and relations ----
    int32_t league_id = 0;
    int32_t nation_id = 0;
    int32_t region_id = 0;
    int32_t language_id = 0;
    int32_t association_id = 0; // 0: no association
    int32_t gender = 0;
    int32_t parent_league_id = 0;
    int16_t feeding_league_id = 0;      // the unaffiliated league whose draft pool this one feeds
    uint16_t feeding_league_choice = 0; // the choice of the feeding-league selection meanwhile
    int16_t second_parent = 0;          // the 16-bit second parent reference
    int32_t league_level = 1;           // 1 major league .. 10 college, 11 high school
    // The league template's standing among leagues of one level (5 to 10), which the league
    // lists order by after the level; written by the templates, not saved.
    int32_t league_rank_value = 0;
    uint8_t historical_league = 0;
    uint8_t inactive = 0;
    bool deleted = false;
    QELM_STRING name;
    QELM_STRING abbr;
    QELM_STRING logo_file_name;
    QELM_STRING picture_name_1, picture_name_2;
    uint8_t picture_flag = 1;
    QELM_STRING background_picture;
    QELM_STRING players_path; // the folder of its player pictures; not stored
    int32_t background_color_id = LEAGUE_DEFAULT_BACKGROUND_COLOR; // red-green-blue, low 24 bits
    int32_t text_color_id = LEAGUE_DEFAULT_TEXT_COLOR;

    // ---- Calendar and season state ----
    int32_t season_year = 2015;
    int32_t league_state = LEAGUE_STATE_PRESEASON;
    CALENDAR_DATE start_date, preferred_start_date, draft_date, rule_5_draft_date, roster_expand_date,
        trade_deadline_date, allstar_date, international_fa_reveal_date, extra_calendar_date;
    int32_t days_until_deadline = -1; // -1: none
    int32_t next_draft_type = 0;
    uint8_t trading_deadline = 0; // the deadline has passed
    uint8_t winter_meetings = 0, arbitration_offering = 0, show_draft_pool = 0, rosters_expanded = 0;
    uint8_t fictional_players = 0, start_fantasy_draft = 0, amateur_draft_held = 0;
    uint8_t needs_fictional_schedule = 0; // the event dispatcher makes one and clears it
    uint8_t playoffs_reset = 0;           // the playoff step skips one follow-up action
    // Redrawn every day; other code adds an id and takes a remainder for choices that hold all day.
    int32_t daily_random_values[LEAGUE_DAILY_RANDOM_VALUES] = {};
    bool opening_day_today = false;     // event 12 dated today and not over
    int32_t games_played = 0;           // games per team already played this season
    std::vector<int32_t> history_years; // the league's own yearly history, oldest first
    int32_t first_history_year = 0;     // 0: the league has no history (its year counts)
    int32_t contract_season_year = 0;   // the season a contract signed now starts its count from
    bool contract_renewal_done = false; // the automatic renewal and arbitration step has run
    int32_t draft_mode = 0;             // 1 inaugural draft scheduled, 2 expansion draft
    bool signings_set_up = true;
    uint8_t schedule_alteration_pending = 0; // the set of teams changed; alter_schedule acts on it
    uint8_t schedule_outdated = 0;           // the structure changed and no new schedule was made
    // A new world's finishing step made the league's schedule: its season events follow. Not stored.
    uint8_t schedule_generated = 0;
    // The season's calendar rules: spring training and its weeks (0: five), the first-year
    // draft and the days its pool is announced before it, trades (with their deadline), the
    // international amateur free agents generated (0 none .. 4), the statistics kept (0 low ..
    // 3 very high; weekly and monthly awards from 1). The schedule's own rules follow below.
    uint8_t rules_spring_training = 0;
    int16_t spring_training_weeks = 0;
    uint8_t rules_amateur_draft = 1;
    uint8_t draft_pool_reveal_days = 30;
    uint8_t rules_trading = 1;
    uint8_t intl_amateur_fa_generation = 2;
    int32_t stats_detail = 3;

    // ---- Structure ----
    std::vector<SUB_LEAGUE> sub_leagues;
    std::vector<LEAGUE_PENNANT> pennants;
    std::vector<PLAYOFF_SERIES> playoff_series; // the series of the current playoffs

    // ---- Playoffs ----
    uint8_t playoffs_disabled = 0;
    int16_t play_off_mode = 0; // 0 division winners, 1 with wild cards
    int16_t num_wild_cards = 0;
    int16_t max_round = 0;
    int16_t round = 0;
    int16_t best_of[LEAGUE_PLAYOFF_ROUNDS] = {};
    QELM_STRING round_names[LEAGUE_PLAYOFF_ROUNDS];
    int16_t home_away_format[LEAGUE_PLAYOFF_ROUNDS] = {};
    int16_t round_matchup_mode[LEAGUE_PLAYOFF_ROUNDS] = {};
    int32_t reseed_mode = 0; // 0 "Fixed", 1 "Re-order by seed prior to each round"
    uint8_t wild_cards_seeded_lowest = 0;
    uint8_t custom_playoffs = 0;
    uint8_t qualification_table[2][LEAGUE_QUALIFICATION_ROWS][LEAGUE_QUALIFICATION_CELLS] = {};
    std::vector<BRACKET_SLOT> custom_bracket; // LEAGUE_BRACKET_SLOTS slots, kept off the stack
    uint8_t split_season = 0;
    uint8_t allstar_winner_homefield = 0;
    int32_t allstar_winner = 0; // 0 or 1
    int32_t winner = 0;         // the champion's team id; 0 while none
    uint8_t stagger_series_start = 1;
    uint8_t fixed_series_start = 0;
    uint8_t next_round_pending = 0;
    CALENDAR_DATE next_round_date;
    uint8_t structure_layout_flag = 0;
    int16_t structure_values[6] = {}; // the first value, the next four, the 16-bit extra value
    int16_t structure_count = 0;

    // ---- Rules ----
    int32_t rules_schedule_games_per_team = 162;
    int16_t rules_schedule_typical_series = 0;      // 1 to 5 games
    int16_t rules_schedule_preferred_start_day = 2; // 1 Sunday .. 7 Saturday
    uint8_t rules_schedule_balanced = 0;
    uint8_t rules_schedule_inter_league = 0;
    uint8_t rules_schedule_force_start_day = 0;
    uint8_t rules_schedule_auto_adjust_dates = 1; // adjust the dates when a schedule file fits
    QELM_STRING schedule_file_1, schedule_file_2; // the schedule files in use
    uint8_t historical_lineups = 0;               // use the real historical line-ups

    // ---- Roster rules ----
    int16_t rules_active_roster_limit = 25; // 0: no limit
    int16_t rules_secondary_roster_limit = 40;
    int16_t rules_expanded_roster_limit = 40;
    int16_t rules_foreigner_limit = 0; // 0 no limit, -1 none allowed, n at most n
    uint16_t foreigner_percentage = 0;
    int16_t rules_waiver_period_length = 3;
    int16_t rules_dfa_period_length = 10;
    uint8_t disabled_list_days = 15;
    // Rules the roster moves read that the league file does not store.
    uint8_t keeps_expanded_rosters_in_playoffs = 0;
    uint8_t stops_default_contracts = 0;
    // The computer managers' roster composition, without and with the designated hitter.
    uint16_t relievers_non_dh = 0, position_players_non_dh = 0, relievers_dh = 0, position_players_dh = 0;

    // ---- Service time, contracts, free agency ----
    int16_t rules_min_service_days = 172;
    int16_t rules_fa_minimum_years = 6;
    int16_t rules_salary_arbitration_minimum_years = 3;
    int16_t rules_minor_league_fa_minimum_years = 6;
    int32_t contract_years_max = 10;
    uint8_t rules_free_agents_from_other_leagues = 1;
    uint8_t reset_service_time_for_foreign_fa = 1;
    uint8_t purchase_by_other_leagues = 0;
    int32_t purchase_price = 0;
    bool reserve_clause_rules = false;      // "Enable Reserve-Clause Era Rules"
    int32_t multi_year_contracts_given = 0; // 0 "None", 1 "Only Star Players", 2 "Random"
    int32_t guaranteed_contracts_given = 0; // the same three choices
    uint8_t veteran_trade_veto = 1;         // the 10/5 rule
    int32_t slot_bonus_baseline = 0;
    int32_t limit_age = 0; // 0: none

    // ---- Finances (level defaults: set_default_financials) ----
    uint8_t rules_financials = 1;
    // Money amounts stored as unsigned 32-bit values; they never exceed the signed range, and the
    // contract code computes with them as signed numbers.
    int32_t rules_minimum_salary = 0;
    uint32_t rules_salary_cap = 0;
    int32_t rules_player_salary[8] = {}; // rules_player_salary0 .. 7, lowest quality first
    uint32_t rules_average_coach_salary = 0;
    uint32_t scouting_budget_baseline = 0;
    uint32_t player_development_budget_baseline = 0;
    uint32_t merchandising_revenue_baseline = 0;
    uint32_t local_media_contract_baseline = 0;
    uint32_t rules_average_attendance = 0;
    uint32_t rules_average_national_media_contract = 0;
    uint8_t rules_national_media_contract_fixed = 0;
    uint32_t rules_cash_maximum = 0;
    double rules_average_ticket_price = 0;
    uint8_t rules_owner_decides_budget = 0;
    uint8_t rules_revenue_sharing = 0; // 0 none, 1 luxury tax, 2 share of income
    int32_t international_fa_signing_cap = 0;
    int32_t salary_rounding_step = 100; // salaries are rounded down to a multiple of it
    double currency_factor = 1.0;
    int32_t second_budget_value = 0;
    // Settings the league file does not store yet: every club charges the average price; the
    // draft runs on a fixed budget of 5 times the figure per club.
    uint8_t fixed_ticket_prices = 0;
    uint8_t draft_with_fixed_budget = 0;
    int32_t team_draft_budget_figure = 0;
    int16_t affiliate_setting = 0;  // the further 16-bit setting of the weighted affiliate key
    int32_t first_value = 0;        // the league's first stored value
    int32_t league_reputation = 10; // 0 to 10; the level-1 default

    // ---- Player creation and origins ----
    double ml_equivalencies_avg = 1.0, ml_equivalencies_hr = 1.0, ml_equivalencies_eb = 1.0,
           ml_equivalencies_bb = 1.0, ml_equivalencies_k = 1.0, ml_equivalencies_hp = 1.0;
    // Each table's "% from random origin": its shares sum to 100 minus it.
    double origin_table_total_default = 0, origin_table_total_draft = 0, origin_table_total_established = 0,
           origin_table_total_international = 0;
    // Nations of origin of created players in general, of the amateur draft pool, of
    // international established and of international amateur free agents.
    std::vector<ORIGIN_SHARE> origin_default, origin_draft, origin_established, origin_international;
    uint8_t intl_scouting_discoveries = 2; // 0 none .. 2 default .. 4 the most
    uint8_t intl_established_fa_generation = 2;
    int32_t independent_league_fa_generation = 2;

    // ---- Computer-manager tendencies (-2 very low .. 2 very high) ----
    int16_t use_of_relievers = 3;
    int16_t use_of_closers = 2;
    int16_t pitcher_stamina_tendency = -1;
    int16_t rotation_size = 5; // typical starting rotation, 1 to 6

    // ---- League evolution ----
    uint8_t evolution_enabled = 0;
    LEAGUE_EVOLUTION_OPTION evolution_options[LEAGUE_EVOLUTION_KINDS];

    // ---- All-star game, Hall of Fame and league values ----
    uint8_t allstar_game = 1;
    int16_t allstar_roster_size = 0;
    int32_t allstar_team_id0 = 0, allstar_team_id1 = 0;
    uint8_t hall_of_fame_flags[2] = {};
    int64_t totals[3] = {};           // cleared for a league without association
    int64_t league_values_total = 0;  // the first total of the kind-0 league values
    double league_values_average = 0; // the stored average of the kind-1 league values

    // ---- Statistical environment ----
    double avg_rating_overall = 0;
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
    double league_totals_mod_h = 1.0, league_totals_mod_d = 1.0, league_totals_mod_t = 1.0,
           league_totals_mod_hr = 1.0, league_totals_mod_bb = 1.0, league_totals_mod_hp = 1.0,
           league_totals_mod_k = 1.0, league_totals_mod_babip = 1.0;
    double error_modifier = 1.0;
    // Starter and reliever stamina, groundballs, wild pitches, passed balls, balks, sacrifice
    // bunts and flies, stolen-base attempts and success, ground-ball double plays (1.0 neutral).
    double stat_modifier_sp_stamina = 1.0, stat_modifier_rp_stamina = 1.0, stat_modifier_groundball = 1.0,
           stat_modifier_wild_pitches = 1.0, stat_modifier_passed_balls = 1.0, stat_modifier_balks = 1.0,
           stat_modifier_sac_bunts = 1.0, stat_modifier_sac_flies = 1.0, stat_modifier_sb_attempts = 1.0,
           stat_modifier_sb_success = 1.0, stat_modifier_ground_dp = 1.0;
    double stat_modifier_outfield_assists = 1.0, stat_modifier_line_drive_dp = 1.0;
    bool home_run_modifier_off = false;
    int32_t avg_rating_stuff = 100, avg_rating_babip = 100;
    // The rest of the counted players' averages that compute_league_values keeps (not stored:
    // the game rebuilds them on loading), with the deviations compute_league_value_spreads adds.
    double avg_rating_hp = 0, avg_rating_pitcher_hp = 0;
    int32_t avg_offensive_value = 0, avg_talent_contact = 0, avg_talent_gap = 0, avg_talent_power = 0,
            avg_talent_eye = 0, avg_talent_strikeouts = 0, avg_talent_stuff = 0,
            avg_talent_stuff_starters = 0, avg_talent_stuff_relievers = 0, avg_talent_movement = 0,
            avg_talent_control = 0, avg_talent_overall = 0;
    double dev_rating_babip = 0, dev_rating_hp = 0, dev_offensive_value = 0, dev_talent_contact = 0,
           dev_talent_gap = 0, dev_talent_power = 0, dev_talent_eye = 0, dev_talent_strikeouts = 0,
           dev_rating_stuff = 0, dev_rating_pitcher_hp = 0, dev_talent_stuff = 0,
           dev_talent_stuff_starters = 0, dev_talent_stuff_relievers = 0, dev_talent_movement = 0,
           dev_talent_control = 0;
    double dev_rating_fielding[10] = {};
    CALENDAR_DATE league_values_date; // the day of the last computation with deviations
    // The league's OPS and plate appearances by position (1..10) and its pitching FIP and
    // batters faced, for season performance.
    double position_ops[11] = {};
    int32_t position_pa[11] = {};
    double fip = 0;
    int32_t pitching_bf = 0;

    // ---- Awards, Hall of Fame and milestones ----
    QELM_STRING mvp_award_name, pitcher_award_name, rookie_award_name, defense_award_name,
        reliever_award_name, offense_award_name, custom_award_name;
    uint8_t mvp_award_disabled = 0, pitchers_may_win_mvp = 1, defense_award_disabled = 0,
            pitcher_award_disabled = 0, rookie_award_disabled = 0, reliever_award_disabled = 0,
            offense_award_disabled = 0;
    uint16_t hof_waiting_years = 5;      // after retirement, 0 to 10
    uint16_t hof_min_service_years = 10; // 0, 5, 10 or 15
    uint16_t hof_years_on_ballot = 10;
    uint16_t hof_induction_percent = 75;
    uint16_t hof_drop_percent = 5;
    uint16_t hof_max_votes = 10;
    uint8_t hof_auto_induction_disabled = 0;
    uint8_t hof_manual_voting = 1;
    std::vector<HOF_VOTE> hof_votes;
    uint16_t milestone_career_hr = 300, milestone_season_hr = 50, milestone_career_wins = 200,
             milestone_season_wins = 20, milestone_career_rbi = 1000, milestone_season_rbi = 150,
             milestone_career_runs = 1000, milestone_career_saves = 300, milestone_career_strikeouts = 2000,
             milestone_career_hits = 2000;
    uint8_t auto_schedule_allstar = 1;
    uint8_t allstar_human_voting = 1;
    uint8_t allstar_popularity_influence = 100; // percent
    uint8_t allstar_all_teams_represented = 0;
    uint8_t allstar_force_dh = 1;
    static constexpr int32_t allstar_slots = 14;
    std::vector<ALLSTAR_VOTE> allstar_votes[2][allstar_slots]; // all-star team, position slot

    // ---- Historical leagues ----
    QELM_STRING historical_import_path;
    uint8_t rules_historical_import_rookies = 0, import_rookies_as_free_agents = 0;
    uint16_t rookie_year_min = 0, rookie_year_max = 0; // 0: no bound
    uint8_t historical_transactions = 0;               // replay the real transactions (the list is below)
    uint8_t auto_import_creation_modifiers = 0, auto_adjust_totals_modifiers = 0, auto_adjust_strategy = 0,
            import_financials_yearly = 0, retire_by_history = 0, miss_seasons_by_history = 0,
            player_roles_from_stats = 0, recalc_ratings_from_stats = 0, recalc_base_years = 0,
            recalc_neutralized_stats = 0, recalc_double_current_year = 0, potential_ratings_base = 0,
            potential_base_locked = 0, rookie_fielding_base = 1, pitcher_stamina_base = 1, was_zant6 = 0,
            was_65 = 0;

    // ---- Further roster, contract, draft and trade rules ----
    int16_t reserve_roster_size = 0;
    int16_t spring_training_roster_size = 60;
    uint8_t active_roster_age_min = 0, active_roster_age_max = 0;
    int16_t pro_service_limit_years = 0;
    uint8_t foreigner_limit_by_team_nation = 1;
    int16_t rules_foreigner_pitcher_limit = 0, rules_foreigner_hitter_limit = 0;
    uint8_t rules_minor_league_options = 1, refuse_assignment_disabled = 0, allow_ghost_players = 0,
            block_fictional_from_majors = 0, postseason_roster_rules = 1, postseason_roster_eligibility = 1,
            rules_legacy_flag = 0;
    int32_t international_complex_size = 50;
    int16_t contract_extensions = 0; // 0 allowed, 1 prohibited
    uint8_t rules_fa_compensation = 1, rules_free_agents_leave_other_leagues = 1, posting_system = 0,
            disable_auto_fa_creation = 0, cut_salary_owed_percent = 0;
    int32_t max_posting_fee = 0;
    int16_t rules_amateur_draft_rounds = 0;
    uint8_t import_draft_rounds = 0, generate_draft_rounds = 0, draft_feeding_mode = 0,
            use_predefined_draft_value = 0, advanced_draftee_signing = 1, cba_2012_rules = 0,
            rules_rule_5 = 1;
    int16_t draft_eligibility_start = 0;
    uint8_t expansion_auto = 0, expansion_draft = 0, expansion_protected_players = 25,
            expansion_pick_limit = 0, expansion_auto_protect_years = 3;
    uint8_t rules_draft_pick_trading = 0, rules_trades_other_leagues = 1, trade_recent_draftees = 0;
    int32_t ai_trading_frequency = 0;
    uint8_t revenue_share_percent = 20, luxury_tax_threshold_percent = 120, visitor_gate_share_percent = 20,
            ticket_price_changeable = 0;
    double salary_adjustment_factor = 1.0;

    // ---- Further tendencies and player creation ----
    int16_t pinch_hit_for_pitchers = 2, pinch_hit_for_position_players = -1, stealing_bases = 0,
            hit_and_run = -1, bunting = -1, defensive_substitutions = 0, tendency_spare_1 = 0,
            tendency_spare_2 = 0;
    int16_t rotation_mode = 0;
    uint16_t starters_in_relief = 0, infield_shifts = 0;
    uint8_t depth_chart_by_potential = 0;
    double player_creation_modifier_contact = 1.0, player_creation_modifier_gap = 1.0,
           player_creation_modifier_power = 1.0, player_creation_modifier_eye = 1.0,
           player_creation_modifier_strikeouts = 1.0, player_creation_modifier_stuff = 1.0,
           player_creation_modifier_movement = 1.0, player_creation_modifier_control = 1.0,
           player_creation_modifier_speed = 1.0, player_creation_modifier_fielding = 1.0;
    double pitching_stamina_modifier = 1.0;
    uint8_t created_player_age_min = 0, created_player_age_max = 0;
    // The amateur quality of created prospects (above 1 better, 0 worse); the league file keeps
    // no place for them, so they stay at their neutral values between sessions.
    uint8_t amateur_quality_setting_1 = 1, amateur_quality_setting_2 = 1;

    // ---- Statistical environment the game engine keeps and reads ----
    double position_error_modifier[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double position_range_modifier[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    uint8_t auto_engine_control = 0;
    int32_t engine_event_count = 0;
    static constexpr int32_t engine_batting_categories = 13;
    BATTING_STATS engine_batting_totals[engine_batting_categories];
    // The season's batting of the players listed at a position (by position code; other codes
    // read the first record, the whole league's).
    const BATTING_STATS& position_batting_totals(int32_t position) const {
        return engine_batting_totals[position >= 0 && position < engine_batting_categories ? position : 0];
    }
    // Rebuilds the position totals from the players' regular-season lines of this league's
    // season: the first record the whole league, each other the players now listed there.
    void compute_position_batting_totals();
    PITCHING_STATS engine_pitching_totals;
    FIELDING_STATS engine_fielding_totals[10];

    // ---- League averages and value distributions, stored so ratings relative to the league
    // survive a reload ----
    double avg_rating_age = 0;
    int32_t avg_rating_fielding[10] = {};
    int32_t avg_rating_more[13] = {};
    double avg_rating_doubles[2] = {};
    // The value distributions of compute_league_values by position group (0 every counted player,
    // 1 pitchers, 2..9 position players by position, 10 every position player, 11 starters, 12 and
    // 13 relievers): the averages of the overall, statistics, ratings and alternative values, and
    // their standard deviations. The alternative averages are not stored: they are rebuilt with
    // the others whenever the game is loaded.
    static constexpr int32_t position_value_slots = 14;
    uint16_t group_avg_overall[position_value_slots] = {}, group_avg_stats[position_value_slots] = {},
             group_avg_ratings[position_value_slots] = {}, group_avg_alt[position_value_slots] = {};
    double group_sd_overall[position_value_slots] = {}, group_sd_stats[position_value_slots] = {},
           group_sd_ratings[position_value_slots] = {}, group_sd_alt[position_value_slots] = {};
    int32_t value_stats_count = 0;
    double value_stats_doubles[11] = {};
    double value_stats_by_position[10] = {};
    double value_stats_late[4] = {};
    uint8_t value_flag = 0;
    int32_t snapshot_avg_power = 0, snapshot_avg_movement = 0;
    // The counted players' overall values and ratings values, one entry per group they count in.
    std::vector<LEAGUE_VALUE> league_values, league_rating_values;

    // ---- Records the league keeps in its lists and owns ----
    std::vector<std::unique_ptr<LEAGUE_HISTORY>> history; // one per finished season, oldest first
    std::vector<LEAGUE_ACCOMPLISHMENT> accomplishments;
    std::vector<LEAGUE_HISTORY_NOTE> history_notes;
    std::vector<std::unique_ptr<LEAGUE_TRANS>> transactions;
    std::vector<std::unique_ptr<LEAGUE_HISTORICAL_TRANSACTION>> historical_transaction_list;
    std::vector<std::unique_ptr<LEAGUE_HISTORICAL_LINEUP>> historical_lineup_list;
    // The drafts stay where they are when a league record moves (a world template hands its
    // leagues on), so the league holds them by pointer; they exist from construction on.
    std::unique_ptr<DRAFT> amateur_draft = std::make_unique<DRAFT>(),
                           inaugural_draft = std::make_unique<DRAFT>(),
                           free_agent_draft = std::make_unique<DRAFT>();
    std::unique_ptr<RULE5_DRAFT> rule5_draft = std::make_unique<RULE5_DRAFT>();
    RECORD_BOOK record_books[2];
    CAREER_RECORD_BOOK career_record_book;

    // ---- Further stored values the Parts that use them define ----
    uint8_t contracts_rolled_over = 0, awards_announced = 0, draft_signing_flag = 0,
            historical_import_flag = 0;
    uint8_t flag_v12 = 0;
    int32_t value_v12 = 0;
    uint8_t flag_v38 = 0, flag_v62 = 0;
    int32_t values_v65[3] = {};
    uint8_t flags_v65[2] = {};
    int16_t value_v77 = 0;
    uint8_t flag_v97 = 1;
    QELM_STRING text_pair[2]; // not stored

    // The report cache of every player who played in the league, built for a report set.
    // ---- The season's league totals and run values, kept in memory only ----
    BATTING_STATS season_batting_totals;
    PITCHING_STATS season_pitching_totals;
    FIELDING_STATS season_fielding_totals[10]; // by position number 1..9
    LINEAR_WEIGHTS woba_weights;

    std::shared_ptr<PLAYER_CURSOR> report_cache;

    // ---- What a world template carries beyond the above, and the marks its loader sets ----
    int32_t second_id = 0;
    int32_t historical_year = 2015;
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
    // After the structure is made or changed: empties the qualification table and the custom
    // bracket's first matchups, and derives the playoff mode, rounds and wild cards from the
    // sub-leagues and the first one's divisions.
    void reset_playoff_setup();
    int32_t pennant_winner(int32_t year, int32_t sub_league_id) const;
    // The history entry of a season; null when the league keeps none for that year.
    LEAGUE_HISTORY* find_by_key(int32_t year);
    const LEAGUE_HISTORY* find_by_key(int32_t year) const;
    // Switches evolution on with every kind of change but the schedule's length; the years in
    // which each last happened stay.
    void enable_league_evolution();
    void get_background_color(int32_t& color) const { color = background_color_id; }
    void get_text_color(int32_t& color) const { color = text_color_id; }

    // ---- Structure and team queries ----
    // The sub-league at a position; null outside the list.
    SUB_LEAGUE* get_list_item(int32_t position);
    const SUB_LEAGUE* get_list_item(int32_t position) const;
    // The name of the sub-league at a position; empty when the position is bad.
    QELM_STRING get_list_item_name(int32_t position) const;
    // The division at those positions; null when either is outside its list.
    const DIVISION* get_division(int32_t sub_league, int32_t division) const;
    // Teams are listed sub-league by sub-league, division by division, in the order of the id
    // lists, resolved in the current database; ids that resolve to nothing are skipped. The list
    // does not own them.
    void get_teams(PTRARRAY& list, bool clear_first) const;
    // The computer's roster management (TEAM::manage_roster) with the mode for every team of the
    // league, in list order (model/roster/team_roster_manager.cpp).
    void run_roster_ai_for_all_teams(int32_t mode);
    void get_sub_league_teams(PTRARRAY& list, int16_t sub_league) const; // -1: every sub-league
    void get_division_teams(PTRARRAY& list, int32_t sub_league, int32_t division) const;
    // The position of the first division of that sub-league whose list holds the id; 0 also
    // when none does or the sub-league is out of range.
    int32_t find_team_division(int32_t team_id, int32_t sub_league) const;
    // Whether a sub-league with that id (not position) plays with the designated hitter.
    bool sub_league_uses_dh(int32_t sub_league_id) const;
    // The division's name, else its sub-league's name; empty for bad positions.
    QELM_STRING get_division_name(int32_t division, int32_t sub_league) const;
    // "<sub-league abbr> <division name>" of the team's division, the division name alone
    // without a named sub-league, the sub-league name for an unnamed division; empty when the
    // team does not resolve.
    QELM_STRING get_team_division_name(int32_t team_id) const;
    // An active league of the world names this one as the league it feeds.
    bool is_fed_by_other_league(const WORLD& world) const;
    // An active league of the world is an affiliate of this one (its parent, not a feeder).
    bool has_active_child_league(const WORLD& world) const;
    // The same two questions of the game being built (new_game_database), for templates and
    // imports; an empty list and false while none is.
    void get_teams_in_import_database(PTRARRAY& list) const;
    bool has_active_child_league_in_import_database() const;
    // Empties the list, then adds the players whose last name begins with the initial (without
    // case, accents folded; null or empty: every player): those of the league's report cursor
    // when it has one, else all of the game's.
    void get_players_by_initial(PTRARRAY& list, const char* initial) const;
    // The most games a club of the league has played, in percent of the schedule, rounded and
    // not capped (a tie-breaker takes it past 100); 0 for a schedule of no games.
    int32_t get_season_progress_percent() const;

    // ---- Trades and staff of the day (model/trades/league_trade_day.cpp) ----
    // The computer's trade attempts of the day, more as the deadline nears, and the answers to
    // the proposals waiting for a computer-run club.
    void run_ai_trade_day();
    // Empties the list and adds every free-agent coach who is neither retired nor deleted.
    void get_free_agent_coaches(PTRARRAY& list) const;

    // ---- Transactions (model/league/league_transactions.cpp) ----
    // Appends an entry dated today; the player's last transaction follows kinds 0 to 5 and 10
    // to 13, and the human managers of the teams are told (the second only for kind 1 and up).
    void add_transaction(int32_t player_id, int32_t first_team_id, int32_t kind, int32_t second_team_id,
                         const char* text);

    // ---- Contract classes and player origins (model/contracts/league_service_time.cpp) ----
    // Player ids are the game's; an unknown id gives false.
    bool is_free_agency_eligible(int32_t player_id) const;
    bool is_free_agency_eligible_after(int32_t player_id, int32_t year) const;
    bool is_pre_arbitration(int32_t player_id) const;
    bool is_arbitration_eligible(int32_t player_id) const;
    // One year short of arbitration and among the most served of such players this season.
    bool is_early_arbitration_case(int32_t player_id, bool forced) const;
    // The player is foreign for the team (null: for the league's home nations).
    bool is_foreign(const PLAYER& player, const TEAM* team) const;
    bool player_meets_origin_rules(int32_t player_id, int32_t team_id, bool count_team_foreigners,
                                   bool skip_age_test) const;
    bool team_meets_foreigner_limits(int32_t team_id) const;
    // 0 none, 2 "Type B", 3 "Type A", 4 eligible under the full-season rule.
    int32_t get_compensation_class(int32_t player_id) const;

    // ---- Schedule ----
    // The short text naming the league's schedule rules and structure ("ILY_BGN_G162_SL1D3T5T5T5"
    // and its forms); sub_league -1 is the whole league.
    // ---- Run values ----
    // Runs allowed over outs pitched this season, or the early-season figure before 51 innings.
    double runs_per_out() const;
    // The season's run values, computed from its batting totals on first use or when forced.
    const LINEAR_WEIGHTS& get_woba_constants(bool force = false);
    const LINEAR_WEIGHTS& get_woba_weights(bool force = false) { return get_woba_constants(force); }
    // The consistency pass recomputes the run values, since the totals they come from are not
    // stored with the league.
    void refresh_batting_norms() { get_woba_constants(true); }

    // ---- Standings marks and the shape of the playoff race (league_standings_marks.cpp,
    // league_playoff_race.cpp) ----
    // Marks every club from the current standings: mark 1 "x-" division clinched, 2 "z-" playoff
    // place clinched, 3 "e-" eliminated (the text only up to the regular season), with the games
    // out. With `in_progress` clear the standings count as final and every qualifier is marked.
    // Marks of clubs it does not reach stay: clearing them is the caller's. True, marking
    // nothing, when the custom qualification table has a place that qualifies below one that
    // does not.
    bool set_clinch_marks(bool in_progress);
    // The playoff mode, rounds and wild cards the structure gives (derive_playoff_setup).
    void set_default_playoff_format();
    // The winning percentage of the sub-league's last wild-card place, 1.0 without wild cards or
    // with fewer candidates than places.
    double get_wild_card_cutoff(int32_t sub_league) const;
    // The club with the best record of a half (1 the first, any other the second) of a split
    // season in the division, counted from the world's played regular-season games; null
    // without a split season or clubs.
    TEAM* get_split_season_half_winner(const WORLD& world, int32_t sub_league, int32_t division,
                                       int32_t half) const;

    // ---- Playoff schedule (playoff_schedule.cpp) ----
    // Gives a series of the current round its length and schedules every game it may need from
    // its start date, by the round's home-field format (the default of its length while no
    // custom format is set, which is then stored for the round). With `series` null a new one
    // between the two teams is appended; otherwise its teams are taken. Returns the series.
    PLAYOFF_SERIES& schedule_playoff_series(WORLD& world, int32_t team_a, int32_t team_b,
                                            PLAYOFF_SERIES* series);
    // One playoff game of the league at 19:05, marked as a game of the season's end.
    void add_playoff_game(WORLD& world, int32_t away_team, int32_t home_team,
                          const CALENDAR_DATE& date) const;
    // The days a series of the round takes (get_playoff_series_days); 0 past the last round.
    int32_t get_playoff_round_days(int32_t round) const;
    // The first day of the next round's series (team 0), or of the club's series this round.
    CALENDAR_DATE get_series_start_date(const WORLD& world, int32_t team_id) const;

    // ---- Playoff texts (playoff_status_text.cpp) ----
    // The league's name of a round within its rounds, else its association's (in the loaded
    // game), else empty.
    QELM_STRING get_playoff_round_name(int32_t round) const;
    QELM_STRING get_final_round_name() const { return get_playoff_round_name(max_round - 1); }
    // For the mail to a club that won a playoff game: replaces `text` with where the series of
    // its next opponent stands and when the next round begins; leaves it as it is when the club
    // has no series this round or that series has no partner.
    void write_playoff_status_text(const WORLD& world, int32_t team_id, QELM_STRING& text) const;

    // ---- Value distributions (league_values.cpp) ----
    // Ranks the league's players by overall value and counts the best of each position group
    // (as many as the league's clubs field, plus a third of a club each) into the value lists,
    // the group averages and the league's rating averages; with `with_spreads` (not 0) their
    // standard deviations too.
    void compute_league_values(int32_t with_spreads);
    void compute_league_value_spreads();
    // On opening a game: rebuilds the averages and deviations the file does not hold and keeps
    // the stored ones as they were saved, so that opening and saving changes no byte.
    void rebuild_unsaved_league_values();

    // ---- Leader lists (league_leaders.cpp, league_history_leaders.cpp) and team rankings
    // (league_team_rankings.cpp). The lists do not own their players; a caller reads a list
    // before it builds another that loads the same players' working records. ----
    // Sub-league -1 is the whole league; position 0 any; kind: batting, fielding and streaks 0
    // all, 1 rookies, 2 without qualification; pitching 0 all, 1 relievers, 2 rookies, 3 without
    // qualification; year 0 the current season; scope a display scope (1 the regular season).
    void build_leader_list(PTRARRAY* out, int32_t code, int32_t sub_league, int32_t position, int32_t kind,
                           int32_t year, bool projected, int32_t scope);
    // The league's players of this season; mode 1 qualified batters, 2 qualified pitchers.
    void get_qualified_players(PTRARRAY* out, int32_t mode, bool rookies_only, int32_t sub_league);
    void build_spring_leader_list(PTRARRAY* out, int32_t code, int32_t position, int32_t kind);
    // The sub-league's teams (-1: all) sorted by the team value of the code.
    void sort_teams_by_category(PTRARRAY* out, int32_t code, int32_t sub_league);
    // The best single seasons of the league's history: owned PLAYER_LEAGUE_LEADER rows (the
    // player's id in league_id, the season in year, the value in amount).
    void build_single_season_leader_list(PTRARRAY* out, int32_t code, int32_t position, int32_t split);
    // The best careers in the league, their totals left in the players' working records.
    void build_career_leader_list(PTRARRAY* out, int32_t code, int32_t position, bool active_only,
                                  int32_t split);
    // The league's team seasons of a sub-league (league_team_seasons.cpp): TEAM_SEASON_ROW rows
    // with a value other than 0 for the code, put into both lists, best sorted best first and
    // worst worst first. The two lists hold the same rows: the caller frees them through one.
    void build_team_season_records(PTRARRAY* best, PTRARRAY* worst, int32_t code, int32_t sub_league);
    // The 1-based rank of the team among the league's teams by positional strength, largest
    // first; tied when its value equals the team's before it; 0 when it is not in the league.
    int32_t get_team_rank(int32_t team_id, int32_t type, int32_t position_kind, bool* tied) const;

    // ---- Standings (league_standings.cpp) ----
    // Orders every division, gives games behind, places, division-leader marks and magic
    // numbers (1000: none). Quick marks only the first club of a tied lead and leaves the
    // player histories and the managers' careers alone.
    void sort_division_standings(bool quick = false);
    // The wild-card race of each sub-league: marks 2, games behind and places in the race.
    void compute_games_behind();
    // The playoff marks of the current standings by the league's or its association's format.
    // use_stored_records: the lookups trust the clubs' own records (the playoff odds).
    void mark_playoff_teams(bool clinched_only, bool use_stored_records);
    // The alternative views: the percentage in view_pct and games behind in view_gb.
    void compute_spring_standings();
    void compute_standings_as_of(const CALENDAR_DATE* date);
    // The preseason prediction's records: view_pct from predicted_pct, games behind in predicted_gb.
    void compute_predicted_standings();
    // The club at a division place, best overall record, wild card (1-based), or seed of a
    // sub-league (255: none), ties at equal wins settled by the season series; null for none.
    TEAM* get_division_place_team(int32_t sub_league, int32_t division, int32_t place,
                                  bool use_stored_records) const;
    TEAM* get_best_record_team(int32_t place, bool use_stored_records) const;
    TEAM* get_wild_card_team(int32_t sub_league, int32_t number, bool use_stored_records) const;
    TEAM* get_seeded_team(int32_t sub_league, int32_t seed) const;
    // Set cells of the qualification table.
    int32_t count_playoff_places() const;
    // Each club's chance of a playoff place (0..1, in view_pct) from 2,000 simulated finishes
    // of the remaining regular season, marked by the league's own playoff rules; the real
    // standings are kept. A game naming no club of the league is skipped; a club that has not
    // played counts at .500.
    void compute_playoff_odds();

    // ---- Playoff field, bracket and championship (league_playoff_field.cpp,
    // league_tie_breakers.cpp) and the offseason calendar (league_offseason_calendar.cpp) ----
    // One-game tie-breakers dated today for ties at the last qualifying places; true when a
    // game was added.
    bool schedule_tie_breakers();
    // A regular-season game at 19:05 marked as a game of the season's end.
    void add_tie_breaker_game(int32_t away_team, int32_t home_team, const CALENDAR_DATE& date);
    // The field, its seeding and the first round's series or byes; false when there is none
    // (no playoffs of its own, tie-breakers to play, an empty custom table).
    bool setup_playoff_field();
    // Pairs the next round, or crowns the champion; false while a series of the round still has
    // games ahead.
    bool advance_playoff_round();
    // Every series deleted, no champion, no round pending.
    void clear_playoff_series();
    // The champion's team id into `winner`, its players' awards or history lines; `title` is the
    // text after "Wins the <year> " of the players' history line ("Championship").
    void crown_champion(TEAM& team, const char* title);
    // The next round's pairs of a reseeded custom bracket: winners ordered by sub-league and
    // seeding strength, best against worst.
    std::vector<TEAM*> reseed_winners(const std::vector<TEAM*>& winners) const;
    // After the champion: the offseason calendar, or the association's championship.
    void finish_playoffs_for_association(WORLD& world);
    // The calendar from the day after the championship to the next opening day.
    void create_offseason_events();
    // The expansion draft's protection lists and draft dates, and its draft record.
    void create_expansion_events();
    // Two new clubs placed in the smaller sub-league and its emptiest divisions, with the
    // players they need, a new schedule and the expansion draft's dates.
    bool expand_by_two_teams();
    // The year's automatic changes of a league that evolves by itself: at the offseason's start
    // (state 4) expansion, schedule, rosters, disabled list, designated hitter, offense; at the new
    // season (state 0) relocation, nickname, free-agency service time, pitching
    // (league_evolution.cpp).
    void run_league_evolution();

    // ---- The season archive (league_season_archive.cpp) ----
    // The season's history entry: structure, playoff block and series, the sub-leagues' totals
    // from the clubs' season totals, the fielding by position and the Hall of Fame votes.
    void archive_season();
    // The award winners of the season's entry from the players' first-place awards.
    void record_season_awards();
    // History, accomplishments, notes and transactions all deleted.
    void clear_history_lists();
    void add_history_note(const char* text, uint8_t kind, uint8_t flag);

    // ---- New teams (league_new_teams.cpp) ----
    // Every transaction deleted.
    void clear_transactions();
    // A new club from a descriptor (placement: sub-league x 100 + division), in the database
    // and its division, with a park of its own.
    TEAM* create_new_team(const NEW_TEAM_DESCRIPTOR& descriptor);
    // A new affiliate club of a parent club in the division, with its park.
    TEAM* create_affiliate_team(int32_t sub_league, int32_t division, int32_t parent_team_id);
    // The new clubs' affiliates in the organisation's minor leagues, and (regenerate) their new
    // schedules.
    void add_new_teams(const std::vector<TEAM*>& new_teams,
                       const std::vector<NEW_TEAM_DESCRIPTOR>& descriptors, uint8_t regenerate);

    // ---- Services that later steps build (standin_league_operations.cpp: nothing yet) ----
    // The day the phase under way (the regular season or a playoff round) ends. Until the season
    // end builds it: the day of the league's last unplayed regular-season game, else today.
    void get_phase_end_date(CALENDAR_DATE& out, bool flag) const;
    void create_allstar_teams();
    void make_allstar_game_events(int32_t flag);
    void start_allstar_voting();
    void make_hall_of_fame_events();
    void release_all_players_to_draft_pool();
    // The fan votes of the all-star game counted; the computer clubs' strategies brought up to
    // the season (the playoff driver).
    void tally_allstar_votes();
    void update_team_strategies();

    // ---- Money models of free agency (standin_league_finances.cpp until that work lands) ----
    // A home game's attendance for a fan value of 1..100.
    int32_t get_attendance_for_interest(int32_t fan_value) const;
    // The expected fill (percent) after the club's ticket price against its model price.
    void adjust_interest_for_ticket_price(double& fill, const TEAM& team) const;
    // The league's mean per club of a projected figure; kind 0: the season's six revenues.
    int32_t compute_financial_averages(int32_t kind) const;
    int32_t get_average_payroll() const;

    // ---- Ticket-selling window (league_ticket_sales.cpp) ----
    // Days from the last "Winter Meetings end" (else "Offseason starts") to opening day, folded
    // into one year; 320 less the games per club while an event is missing. At least 1.
    int32_t get_ticket_sales_days() const;
    // Offseason, no fixed prices, and "Winter Meetings end" today or still ahead.
    bool is_before_ticket_sales() const;
    // Days from today to the event's date folded into one year (1..365; 365-day wrap).
    static int32_t fold_days_into_year(int32_t days);
    // The season contracts refer to: the season year, the next one in the offseason.
    int32_t get_contract_year() const;

    // ---- Defaults by level, nation and era; each overwrites what it sets and nothing else ----
    // The computer managers' roster-composition targets from rotation, roster and tendencies.
    void set_default_roster_composition();
    // The level's batting totals, with their modifiers and the engine's event modifiers at 1.0.
    void set_default_league_totals();
    // Salaries, budgets, attendance and the like by level, scaled by the nation's quality.
    void set_default_financials();
    // The six player-creation equivalencies: the parent's scaled by level, or from the nation.
    void set_level_modifiers(const DATABASE& database);
    // Rebuilds the four origin tables (a fed league's own nation, the standard tables, the
    // region's nations, or the nations of the league's clubs), then rescales and sorts them.
    void set_default_player_origins(bool standard_tables, bool by_team_counts);
    void clear_origin_tables();
    // Scales the table's shares to sum to 100 minus its random-origin percentage (a table whose
    // shares sum to 0 is left as it is) and sorts it by share, then nation id, larger first.
    void rescale_origin_default();
    void rescale_origin_draft();
    void rescale_origin_established();
    void rescale_origin_international();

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

    // Rewrites the parent league, nation and the team ids of its structure through the translation.
    void translate_ids(const ID_TRANSLATION& translation);

    // The league's record inside "world.dat", read against league_data_version (the world reads
    // the version table before its leagues); the writer always writes the current layout.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // ---- The books of finished games ----
    // Regular-season games finished this season; not stored yet.
    int32_t regular_games_finished = 0;
    // Remembers a player's feat of the season (kind, the figures, the first the main value, for
    // milestones the count), lifts his morale and writes a triple crown or career milestone
    // (kinds 9..16) into his history; nothing for a placeholder player
    // (league_accomplishments.cpp).
    void add_accomplishment(int32_t kind, int32_t player_id, int32_t team_id, int32_t year, int32_t value1,
                            int32_t value2, int32_t value3, int32_t value4, int32_t value5);

    // ---- League memory: season leaders, look-ups of past seasons, logs and small operations
    // (league_season_leaders.cpp, league_season_lookups.cpp, league_small_operations.cpp,
    // league_pictures.cpp, league_farm_systems.cpp, league_export_rows.cpp) ----
    static constexpr int32_t season_leader_categories = 60;
    // The leader-list code of a category index the players' leader entries store; 0 outside.
    static int32_t season_leader_code(int32_t index);
    // Every sub-league's ten best of each category become the players' leader entries (year 0:
    // this season, always added; a past year adds none twice). With `announce` the triple crowns
    // become accomplishments, and the crowns and titles go to the mails and the achievements.
    void compute_season_leaders(int32_t year, bool announce);
    void award_season_leaders(int32_t year, bool announce) { compute_season_leaders(year, announce); }
    // The leader entries of every season of the history, without announcements.
    void recalculate_historical_leaderboards();
    // A line in the league's transaction, complete-transaction (both dated today) or draft log.
    bool add_transaction_log_line(const char* text);
    bool add_all_transactions_log_line(const char* text);
    bool add_draft_log_line(const char* text);
    // The season's totals of a sub-league (-1: all) into the season totals: this season's from
    // the clubs, a past one's from its history entry (fielding in position place 0).
    void collect_season_team_totals(int32_t year, int32_t sub_league);
    // The club that reached the final round from that sub-league in the year; 0 for none.
    int32_t get_pennant_winner(int32_t year, int32_t sub_league) const;
    int32_t get_champion_of_year(int32_t year) const;
    // The first history entry's year; this season's without history.
    int32_t get_first_history_year() const;
    // Games per club of a past season from its clubs' lines; the schedule's length without one.
    int32_t get_games_per_team(int32_t year) const;
    // A past season's ERA, else this season's with 500 innings, else last season's, else 4.2.
    double get_league_era(int32_t year) const;
    // Adds a season's batting totals by the same fallbacks (this season's replace the record).
    void get_batting_totals_for_year(int32_t year, BATTING_STATS& into) const;
    // Logo file names from the league's name ("st_louis_league.png", "..._small.png").
    void make_logo_file_name(QELM_STRING& out, bool with_extension) const;
    void make_small_logo_file_name(QELM_STRING& out) const;
    // The logo at that side from the league-logo folder (an empty logo name is derived and
    // kept); the small logo as its file is. Null when no file loads.
    IMAGE* get_logo(int32_t side);
    IMAGE* get_small_logo();
    // Not stored; held by pointer like the drafts, so that a league record can move.
    std::unique_ptr<LOGO_CACHE> logo_images = std::make_unique<LOGO_CACHE>();
    void clear_league_values();
    // Clubs ordered by the points their organisations' prospects earn (in sort_points), and
    // the prospects in rank order.
    void rank_farm_systems(PTRARRAY& clubs, PTRARRAY& players);
    static int32_t farm_system_points(int32_t position);
    void update_ticket_prices();
    bool is_before_winter_meetings_end() const;
    // Days from the end of the Winter Meetings (or the offseason's start) to Opening Day, folded
    // into 0..365; 320 less the schedule's length while an event is missing.
    int32_t get_offseason_days() const;
    int32_t get_upcoming_season_year() const { return get_contract_year(); }
    // The next season in the offseason once the free-agency filings are past.
    int32_t get_contract_season_year() const;
    // An active league called "MLB", or a league below one.
    bool is_mlb_family() const;
    // The leagues and league-events rows of the database export; false (with the error box)
    // without a table or for an unknown table type.
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table, int32_t table_type) const;
};

// Set while a world is read or written in template form: a league's record then ends after its
// history list, and what follows keeps its constructor value.
extern bool league_template_form;

// The league record's one walk, for the world file and for fixtures of older layouts.
bool walk_league_record(LEAGUE& league, FIELD_WALK& walk);
// The step salaries are rounded to, from the league's minimum salary.
int32_t salary_rounding_step_for(uint32_t minimum_salary);
// A historical league that imports its rookies needs its import folder: a folder that is gone
// is replaced by the "stats" folder of the custom or the application data (the league takes the
// new path), and missing historical files raise the processing status. Reading goes on.
void check_historical_import_folder(LEAGUE& league);
// After the world's leagues are read: a parent or feeding league id that names no league of
// the world is reported under "Invalid ID" and set to 0.
void check_league_references(WORLD& world);

// The values of a new league, for readers that take a league the game does not have as one.
const LEAGUE& default_league();

// Origin shares by larger share first, equal shares by larger nation id first (the comparator
// form of PTRARRAY::sort; the id last so that every platform sorts alike).
int32_t compare_origin_shares(const void* first, const void* second, int32_t reverse);

// The run values of a season's batting totals at a run level; the defaults when the totals hold
// 200 at-bats or fewer. A league and each of its history entries compute theirs with it.
LINEAR_WEIGHTS compute_run_values(const BATTING_STATS& totals, double runs_per_out);

// The free callback of the world's league list.
void free_league_record(void* item);
