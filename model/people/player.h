#pragma once
// One baseball player of a game world: a person with true ratings (what the game engine uses)
// and displayed ratings (what users and computer-run teams see), injury, fatigue and roster
// state, contracts, value summaries, draft data, fixed random seeds and the lists that carry
// his statistics, awards, events, scouting reports, salary history and per-club strategies.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "batting_stats.h"
#include "calendar_date.h"
#include "fielding_stats.h"
#include "person.h"
#include "pitching_stats.h"
#include "player_contract.h"
#include "player_game_state.h"
#include "ptrarray_on_use.h"
#include "qelm_string.h"
#include "rating_rates.h"

class DATABASE;
class LEAGUE;
class COACH;
class FIELD_WALK;
class ID_TRANSLATION;
class SCHEDULED_GAME;

constexpr int32_t CURRENT_PLAYER_VERSION = 59;
// The layout the player reader works to; the record-file loader and the world reader set it
// before players are read, and both writers set it to the current version.
extern int32_t player_data_version;

enum PITCH_INDEX : int32_t {
    PITCH_FASTBALL = 0,
    PITCH_SLIDER,
    PITCH_CURVEBALL,
    PITCH_SCREWBALL,
    PITCH_FORKBALL,
    PITCH_CHANGEUP,
    PITCH_SINKER,
    PITCH_SPLITTER,
    PITCH_KNUCKLEBALL,
    PITCH_CUTTER,
    PITCH_CIRCLECHANGE,
    PITCH_KNUCKLECURVE,
    PITCH_COUNT
};

struct BATTING_MISC_RATINGS {
    uint8_t bunt = 0, bunt_for_hit = 0, hitter_type = 0, groundball_pct = 0;
};

struct PITCHING_MISC_RATINGS {
    uint8_t velocity = 0, stamina = 0, ground_fly = 0, hold = 0;
    uint8_t extra_1 = 0, extra_2 = 0; // not saved
};

struct FIELDING_RATINGS {
    uint8_t infield_range = 0, infield_arm = 0, turn_doubleplay = 0, outfield_range = 0, outfield_arm = 0,
            catcher_arm = 0, catcher_ability = 0, infield_error = 0, outfield_error = 0;
};

struct RUNNING_RATINGS {
    uint8_t speed = 0, stealing = 0, baserunning = 0;
};

struct VALUE_BLOCK {
    int16_t offensive_value = 0, offensive_value_talent = 0, offensive_value_vsl = 0, offensive_value_vsr = 0;
    int16_t pitching_value = 0, pitching_value_talent = 0, pitching_value_vsl = 0, pitching_value_vsr = 0;
    int16_t value_slots[10] = {};
    int16_t overall_value = 0, overall_value_vsl = 0, overall_value_vsr = 0, talent_value = 0,
            career_value = 0;
    int16_t leadoff_value_vsl = 0, leadoff_value_vsr = 0, running_value = 0, stealing_value = 0;
    int16_t stats_value = 0, pitching_stats_value = 0, stats_mod = 0, ratings_value = 0;
    int16_t value_extra_1 = 0, value_extra_2 = 0, value_extra_3 = 0;
    double season_performance = 0;
};

// The settings one organisation keeps for a player.
struct PLAYER_STRATEGY {
    int32_t organization_id = 0;
    uint8_t override_team = 0, stealing = 0, running = 0, bunt_for_hit = 0, sac_bunt = 0, hit_run = 0,
            hook_start = 0, hook_relief = 0, pitch_count = 0, only_allow_single_inning_saves = 0,
            pitch_around = 0, sticky_lineup = 0, sticky_position = 0, no_pinch_if_rested = 0,
            never_pinch_hit = 0, defensive_sub = 0, never_defensive_sub_for = 0, extra_1 = 0, extra_2 = 0,
            extra_3 = 0, extra_4 = 0, extra_5 = 0, extra_6 = 0, position = 0, role = 0;

    static constexpr int32_t byte_count = 25;
    // The 25 bytes in member order, for the stored forms.
    uint8_t* bytes() { return &override_team; }
    // `position` and `role` are the organisation's fixed assignment (a hitter's position 2..10,
    // a pitcher's 11 must start, 12 reliever, 13 closer). The bullpen role the staff gives a
    // pitcher, his second role and the usage option ride in the last three spare bytes.
    uint8_t& primary_role() { return extra_4; }
    uint8_t& secondary_role() { return extra_5; }
    uint8_t& usage_option() { return extra_6; }
    int32_t fixed_assignment(bool pitcher) const { return pitcher ? role : position; }
};
static_assert(sizeof(PLAYER_STRATEGY) == 4 + PLAYER_STRATEGY::byte_count + 3);

struct DRAFT_SIGNING_OFFER {
    int32_t signing_bonus = 0;
    uint8_t major_league_contract = 0;
    uint8_t contract_years = 0;
    int32_t salary = 0;
    uint8_t rejected = 0;
    uint8_t offer_flag = 0;
    uint8_t pending = 0;
    CALENDAR_DATE offer_date;
};

// The value of injury_left while an injury waits for its diagnosis.
constexpr uint16_t INJURY_AWAITING_DIAGNOSIS = 1000;

// One pitch of a game repertoire: its code (pitch index + 1) and rating.
struct GAME_PITCH {
    int32_t kind = 0;
    double rating = 0;
};

// How fresh a player is today.
struct FATIGUE_STATE {
    int32_t pitches_left = 50; // pitches he can throw today; 50 for a position player
    int32_t reserved = 0;
    double readiness = 100;  // percent, 100 = fully rested
    int32_t pitch_limit = 0; // his full pitch limit; 0 for a position player
    uint8_t is_tired = 0;
};

// A value graded against a league: tier 0..7 and the step 0..20 within it.
struct LEAGUE_GRADE {
    int32_t tier = 4;
    int32_t step = 10;
};
// A value graded against an average alone (0 counts as 1200), in bands of fractions of it.
LEAGUE_GRADE grade_against_average(int32_t value, int32_t average);

class PLAYER : public PERSON {
public:
    // The working records: what the last statistics accessor of each kind totalled, read by the
    // caller before the next accessor of the same kind runs (player_stats_selection.h); not saved.
    // They are made on first use: most players of a world never have their statistics totalled,
    // and the three records would be a quarter of every player. Before that, the const forms
    // read as empty records.
    BATTING_STATS& work_batting() { return work_records().batting; }
    PITCHING_STATS& work_pitching() { return work_records().pitching; }
    FIELDING_STATS& work_fielding() { return work_records().fielding; }
    const BATTING_STATS& work_batting() const { return work_records_or_empty().batting; }
    const PITCHING_STATS& work_pitching() const { return work_records_or_empty().pitching; }
    const FIELDING_STATS& work_fielding() const { return work_records_or_empty().fielding; }
    // The values as his organisation's staff judge them; not saved. Made on first use: only
    // the players a club weighs for its roster ever have them. Before that the const form
    // reads as an empty block.
    VALUE_BLOCK& staff_values();
    const VALUE_BLOCK& staff_values() const;
    // Zero a working record before a page collects statistics into it; its text stays.
    void clear_working_batting_stats();
    void clear_working_pitching_stats();
    // The first and the highest year the last career accessor counted (0 when none), and the
    // distinct seasons the team-career accessors counted.
    int32_t stats_first_year = 0, stats_last_year = 0, stats_count = 0;
    // Written by a list just before it sorts by them (leader lists, rankings); not saved.
    int32_t sort_key1 = 0, sort_key2 = 0, sort_key3 = 0;
    double sort_score = 0;

    // Injury.
    uint8_t injury_is_injured = 0, injury_dtd_injury = 0, injury_career_ending = 0, injury_dl_left = 0,
            injury_dl_playoff_round = 0;
    uint16_t injury_left = 0, dtd_injury_effect = 0, injury_detail_days = 0;
    int32_t injury_detail_id = 0;
    uint8_t injury_detail_kind = 0, injury_detail_flag = 0;
    // The waiting diagnosis (injury_detail_*: length, id, career-ending, day-to-day, effect) while
    // injury_left holds INJURY_AWAITING_DIAGNOSIS; the length first diagnosed and the setbacks.
    uint16_t injury_detail_value = 0, injury_length = 0, injury_setbacks = 0;
    int32_t injury_id = 0;
    uint8_t prone_overall = 0, prone_leg = 0, prone_back = 0, prone_arm = 0;

    // Fatigue.
    int16_t fatigue_pitches[6] = {};
    int16_t fatigue_spare = 0, fatigue_points = 0;
    uint8_t fatigue_played_today = 0;

    // Game-time state; not saved. The position held in the game in progress, and whether he is
    // in its line-up already.
    uint8_t game_position = 0, in_game_lineup = 0;
    // The answers of get_best_position, one for each argument, each kept with the fielding
    // inputs it came from: an answer whose inputs have changed since is computed again, so no
    // writer of a rating, an experience, the height or the listed position has to clear it. Not
    // saved.
    struct BEST_POSITION_MEMO {
        int32_t answer = 0; // 0: not computed
        std::array<uint8_t, 20> inputs{};
    };
    mutable BEST_POSITION_MEMO best_position_memo[2];
    // The pitches the engine picks from while he pitches, in the order it tries them.
    std::vector<GAME_PITCH> game_repertoire;
    // The rest of his state in the game in progress, made when a game first needs it.
    PLAYER_GAME_STATE& game_state();
    bool has_game_state() const { return game_block != nullptr; }
    // Back to no game state (his lines stay in his lists).
    void clear_game_state() { game_block.reset(); }

    // Roster state.
    uint8_t roster_uniform_number = 0, playing_level = 0;
    uint8_t is_active = 0, is_on_secondary = 0, is_on_dl = 0, is_on_dl60 = 0, must_be_active = 0,
            just_signed = 0;
    uint8_t was_on_active = 0, was_on_secondary = 0, was_on_dl = 0;
    uint8_t mlb_service_years = 0, secondary_service_years = 0, pro_service_years = 0;
    uint16_t mlb_service_days = 0, secondary_service_days = 0, pro_service_days = 0;
    uint16_t mlb_service_days_this_year = 0, secondary_service_days_this_year = 0,
             pro_service_days_this_year = 0, dl_days_this_year = 0;
    uint16_t years_protected_from_rule_5 = 0, roster_count_1 = 0;
    uint8_t is_on_waivers = 0, designated_for_assignment = 0, irrevocable_waivers = 0;
    uint8_t days_on_waivers = 0, days_on_waivers_left = 0, days_on_dfa_left = 0;
    uint8_t trade_status = 0;
    int32_t claimed_team_id = 0;
    uint16_t last_day_on_waivers = 0, options_used = 0;
    uint8_t option_used_this_year = 0, has_received_arbitration = 0, was_traded = 0;
    uint8_t roster_flag_1 = 0, waiver_flag = 0, roster_flag_2 = 0, is_suspended = 0;
    uint16_t suspension_days = 0, suspension_count = 0;
    int32_t arbitration_value = 0, roster_value_2 = 0;
    uint8_t roster_flag_3 = 0, roster_flag_4 = 0, roster_flag_5 = 0, roster_flag_6 = 0, roster_flag_7 = 0;
    uint16_t rehab_days_left = 0;
    uint8_t roster_flag_8 = 0;
    int32_t rule_5_return_team_id = 0;

    PLAYER_CONTRACT contract;
    // The extension signed to follow the contract, blank when he has none. It is made on the
    // first change: few players have one, and a blank one is the stored default. Reading it
    // makes nothing.
    const PLAYER_CONTRACT& contract_extension() const;
    PLAYER_CONTRACT& change_contract_extension();
    // Back to no extension.
    void drop_contract_extension() { extension.reset(); }

    // Ratings.
    BATTING_RATINGS batting_ratings_overall, batting_ratings_vsr, batting_ratings_vsl;
    BATTING_RATINGS unscaled_batting_ratings_overall;
    BATTING_RATINGS true_batting_ratings_overall, true_batting_ratings_vsr, true_batting_ratings_vsl;
    BATTING_RATINGS batting_ratings_talent, true_batting_ratings_talent, initial_batting_ratings_talent;
    BATTING_RATINGS unscaled_batting_ratings_talent;
    BATTING_MISC_RATINGS true_batting_ratings_misc, batting_ratings_misc;
    PITCHING_RATINGS pitching_ratings_overall, pitching_ratings_vsr, pitching_ratings_vsl;
    PITCHING_RATINGS true_pitching_ratings_overall, true_pitching_ratings_vsr, true_pitching_ratings_vsl;
    PITCHING_RATINGS pitching_ratings_talent, true_pitching_ratings_talent, initial_pitching_ratings_talent;
    PITCHING_RATINGS unscaled_pitching_ratings_overall, unscaled_pitching_ratings_talent;
    uint8_t pitching_ratings_pitches[PITCH_COUNT] = {}, pitching_ratings_pitches_talent[PITCH_COUNT] = {};
    uint8_t true_pitching_ratings_pitches[PITCH_COUNT] = {},
            true_pitching_ratings_pitches_talent[PITCH_COUNT] = {},
            initial_pitching_ratings_pitches_talent[PITCH_COUNT] = {};
    uint8_t unscaled_pitching_ratings_pitches[PITCH_COUNT] = {},
            unscaled_pitching_ratings_pitches_talent[PITCH_COUNT] = {};
    PITCHING_MISC_RATINGS true_pitching_ratings_misc, pitching_ratings_misc;
    FIELDING_RATINGS fielding_ratings, true_fielding_ratings;
    uint8_t fielding_experience[10] = {};
    RUNNING_RATINGS displayed_running_ratings, running_ratings;
    double split_ratio_contact = 1.0, split_ratio_power = 1.0, split_ratio_babip = 1.0,
           split_ratio_strikeouts = 1.0, split_ratio_gap = 1.0, split_ratio_eye = 1.0,
           split_ratio_stuff = 1.0, split_ratio_movement = 1.0, split_ratio_control = 1.0;
    double triples_ratio = 0.0;
    uint8_t position = 0, role = 0;
    uint8_t misc_flag_1 = 0, misc_flag_2 = 0;
    VALUE_BLOCK values;

    // Draft, morale and other data.
    uint8_t college = 0;
    // The school a new amateur comes from (0 none) and the level of play he faced there (0..5,
    // 0 shown as "-"). Set when the prospect is made and read by his school season lines; the
    // stored player record (version 59) has no place for them, so they are not saved.
    int32_t school_id = 0;
    uint8_t competition_level = 0;
    int16_t draft_year = 0, draft_overall_pick = 0, draft_eligible_year = 0;
    uint8_t draft_round = 0, draft_pick = 0, draft_supplemental = 0, draft_eligible = 0, hidden = 0;
    uint8_t hot_streak = 0, cold_streak = 0;
    int32_t draft_league_id = 0, draft_team_id = 0;
    uint16_t suspended_games = 0;
    int32_t personality_value_1 = 0, personality_value_2 = 0;
    int32_t compensation_type = 0;
    uint8_t turned_coach = 0, misc_flag_3 = 0, misc_flag_4 = 0, hall_of_fame = 0, draft_protected = 0;
    uint16_t rust = 0, inducted = 0;
    uint8_t local_pop = 0, national_pop = 0, expectation = 0;
    // The morale parts are signed: events push them below zero.
    int16_t morale = 0, morale_player_performance = 0, morale_team_performance = 0,
            morale_team_transactions = 0, morale_player_role = 0;
    uint16_t team_role = 0;
    uint8_t lock_popularity = 0;
    int16_t prospect_rank = 0;
    uint8_t misc_flag_6 = 0;
    int32_t misc_value_1 = 0;
    int32_t bonus_demand = 0;
    uint8_t misc_flag_10 = 0;
    uint16_t misc_count_1 = 0;
    uint8_t misc_flag_7 = 0;
    uint16_t draft_negotiation_days = 0;
    uint8_t misc_flag_11 = 0, draft_flag_2 = 0, draft_flag_1 = 0;
    uint16_t retirement_year = 0;
    uint8_t converted_position = 0;
    // His clubhouse morale part and the signed national and local popularity adjustments.
    int16_t morale_clubhouse = 0, national_pop_adjustment = 0, local_pop_adjustment = 0;
    uint8_t international_amateur_free_agent = 0;
    int32_t misc_value_6 = 0;
    DRAFT_SIGNING_OFFER draft_signing_offer, draft_signing_offer_2;

    int32_t random_seed_1 = 0, random_seed_2 = 0, random_seed_3 = 0;
    int32_t pitch_seed = 0;
    int32_t misc_value_2 = 0;
    int32_t random_seeds[10] = {};
    int32_t historical_season = 0;
    int32_t misc_value_3 = 0;
    uint8_t misc_flag_14 = 0, misc_flag_5 = 0, misc_flag_8 = 0;
    uint8_t pulled_back = 0; // not saved
    // The player keeps no history file (placeholders); not saved.
    uint8_t no_history = 0;
    // The id the projection importer matched him by; not saved.
    int32_t projection_id = 0;
    uint8_t misc_flag_15 = 0, misc_flag_16 = 0;
    int32_t misc_value_4 = 0;
    CALENDAR_DATE injury_date;
    CALENDAR_DATE acquired_date;
    uint16_t acquired_how = 0xFFFF;
    uint16_t status_icon = 0;
    uint8_t misc_flag_17 = 0, misc_flag_9 = 0;
    int32_t misc_value_5 = 0;
    QELM_STRING historical_id, historical_team_id;
    QELM_STRING retro_id, history_site_id, bbref_id, bbref_minor_id;
    QELM_STRING injury_diagnosis;
    QELM_STRING misc_text;

    // Lists; the player owns every element except the contract offers. Each is made on its
    // first item (ptrarray_on_use.h): most players of a large world keep most of them empty.
    PTRARRAY_ON_USE<32, 32> career_batting;
    PTRARRAY_ON_USE<10, 10> real_career_batting;
    PTRARRAY_ON_USE<10, 10> real_adjusted_career_batting;
    PTRARRAY_ON_USE<64, 64> game_batting;
    PTRARRAY_ON_USE<32, 32> individual_career_batting;
    PTRARRAY_ON_USE<32, 32> at_bat_batting;
    PTRARRAY_ON_USE<32, 32> career_pitching;
    PTRARRAY_ON_USE<10, 10> real_career_pitching;
    PTRARRAY_ON_USE<10, 10> real_adjusted_career_pitching;
    PTRARRAY_ON_USE<32, 32> game_pitching;
    PTRARRAY_ON_USE<32, 32> career_fielding;
    PTRARRAY_ON_USE<10, 10> real_career_fielding;
    PTRARRAY_ON_USE<10, 10> real_adjusted_career_fielding;
    PTRARRAY_ON_USE<10, 10> real_fielding_ratings;
    PTRARRAY_ON_USE<10, 10> awards;
    PTRARRAY_ON_USE<10, 10> streaks;
    PTRARRAY_ON_USE<10, 10> leaders;
    PTRARRAY_ON_USE<10, 10> events;
    PTRARRAY_ON_USE<10, 10> scouting_reports;
    PTRARRAY_ON_USE<10, 10> scouting_history;
    PTRARRAY_ON_USE<10, 10> salary_history;
    PTRARRAY_ON_USE<10, 10> game_achievements;
    PTRARRAY_ON_USE<10, 10> pitch_entries;
    PTRARRAY_ON_USE<10, 10> strategies;
    PTRARRAY_ON_USE<10, 10> contract_offers; // the database owns the offers

    int32_t best_contract_offer_id = 0;

    // Line-up working values the line-up builder sets before placing fielders; not saved.
    int16_t lineup_locked_position = 0; // from the team's strategy for him; 0 none
    int16_t lineup_position = 0;        // the position the builder prefers for him
    int16_t lineup_values[10] = {};     // positions 1..10; 0 or less: not suited

    // Marks that the headline and the pitching statistics parts of the values were computed,
    // with the unscaled statistics parts a repeated blend adds; not saved.
    bool stats_value_computed = false, pitching_stats_value_computed = false;
    int32_t stats_part_sum = 0, pitching_stats_part_sum = 0;

    PLAYER();
    ~PLAYER() override;
    // A game holds tens of thousands of players: they come from one pool of large slabs
    // (record_pool.h), which their collection's freeing empties.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);
    // The pool's slabs held now.
    static int32_t pool_slabs();

    // The full record (stored layout of the current version; the reader takes every older one).
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The shorter section that travels in team files.
    bool put_to_team_file(DATA_DEVICE& device);
    bool get_from_team_file(DATA_DEVICE& device);

    // Rewrites every id the player, his contracts and his lists hold through the translation.
    void translate_ids(const ID_TRANSLATION& translation);

    // List lifecycle.
    void free_records();
    void clear_scouting_reports();
    void clear_scouting_history();
    void clear_real_fielding_ratings();
    void clear_salary_history();
    void clear_game_achievements();
    void clear_strategies();
    void set_keyed_value(int32_t salary_team_id, int32_t year, int32_t amount);
    void record_salary_for_year(int32_t extra);
    void add_game_achievement(int32_t kind, const char* text);
    void delete_simulation_game_lines();
    // ---- His list of contract offers (player_offer_list.cpp). The database owns the offers;
    // `extension` picks offers to extend his running contract, else plain ones. ----
    // Voids every offer of his list and empties it; no best offer remains.
    void clear_contract_offers();
    // A team submits an offer already in his list: a binding one replaces the team's other
    // standing offers, a tentative one continues their round count.
    void register_contract_offer(CONTRACT_OFFER& offer);
    void submit_offer(CONTRACT_OFFER& offer) { register_contract_offer(offer); }
    // The team's offer being prepared, or a new one-year minimum offer (`created` set).
    CONTRACT_OFFER* get_prepared_offer(int32_t offer_team_id, bool extension, uint8_t& created);
    CONTRACT_OFFER* get_pending_offer(int32_t offer_team_id, bool extension, uint8_t& created) {
        return get_prepared_offer(offer_team_id, extension, created);
    }
    // The team's newest standing offer not yet answered, or answered; null when none.
    CONTRACT_OFFER* find_pending_offer(int32_t offer_team_id, bool extension) const;
    CONTRACT_OFFER* find_answered_offer(int32_t offer_team_id, bool extension) const;
    // The first standing, unanswered offer of the team: true with its index, else false with the
    // list's length.
    bool find_open_offer(int32_t offer_team_id, bool extension, int32_t& index) const;
    // Any standing, unanswered binding offer of the kind from any team.
    bool has_pending_offer(bool extension) const;
    // Any standing offer dated less than 31 days ago.
    bool has_recent_offer() const;
    // The team's standing offers of the kind, fewest rounds first (the list does not own them).
    void list_team_offers(PTRARRAY& out, int32_t offer_team_id, bool extension) const;
    // The teams with a standing offer of the last 30 days.
    int32_t count_offering_teams() const;
    // His best offer exists, is binding and is the team's.
    bool best_offer_is_from(int32_t offer_team_id) const;
    // ---- How talks with a team stand (player_negotiation_mood.cpp) ----
    // He will not talk to the team: an answered offer of status 8 (its index given), his last
    // organisation released him, or in season a free agent of low loyalty who played for it.
    bool refuses_to_negotiate(int32_t offer_team_id, int32_t& index);
    bool is_negotiation_closed(int32_t offer_team_id, int32_t& index) {
        return refuses_to_negotiate(offer_team_id, index);
    }
    // How much more team a appeals to him than team b, -5..5.
    int32_t get_appeal_difference(int32_t team_a, int32_t team_b);
    // How many more offers he hears from the team.
    int32_t get_negotiation_patience(int32_t offer_team_id);
    // How he feels about the team's offers so far (100 neutral; 5 or less: talks are over).
    int32_t get_negotiation_mood(int32_t offer_team_id);

    // ---- Contract status (player_contract_status.cpp) ----
    // "MiLC" under a minor-league contract; else the running salary and the years left, with
    // ", Min." or ", Arb." in the contract's last season.
    QELM_STRING get_contract_summary() const;

    // ---- Record maintenance of the consistency pass (player.cpp, player_maintenance.cpp) ----
    // Frees his game lines of that league (all of them, with his plate-appearance rows, for 0).
    void delete_records_of_kind(int32_t records_league_id);
    // His own check step: nothing of the player record needs it today.
    void check_data();
    // Deletes his streaks and game achievements that name a league the world no longer has.
    void drop_entries_of_unknown_leagues();
    // A best offer that names no offer of the database becomes 0; an offer that does not stand
    // is not answered.
    void settle_contract_offers(const DATABASE& database);
    PLAYER_STRATEGY* get_strategy(int32_t strategy_team_id);
    void delete_team_strategy();
    void clean_up_season_records(int32_t season_league_id);
    void delete_league_records(int32_t records_league_id);
    void delete_all_statistics();
    void set_triples_ratio_from_rates(const BATTING_RATES& rates);
    // A new amateur's competition level and his one season line of school statistics for the
    // current year (player_amateur_statistics.cpp); two_way: he pitches and bats.
    void generate_amateur_statistics(bool two_way);

    // Queries of the player pages and descriptions.
    // The year of the newest won award of that kind in that league; 0 when there is none.
    int32_t get_award_year(int32_t award_id, int32_t award_league_id) const;
    bool is_rule5_draft_eligible() const;
    // Awards of that league and kind (won or placed), up to a year when it is not 0.
    int32_t count_awards(int32_t award_league_id, int32_t award_id, int32_t up_to_year) const;
    // Whether he won (not merely placed in the voting for) the award of the league in the year
    // (0: any year).
    bool has_won_award(int32_t award_id, int32_t award_league_id, int32_t year) const;
    // Gives every statistics line whose league no longer exists the given league.
    void reassign_missing_leagues(int32_t new_league_id);

    // Ratings.
    void calculate_overall_ratings();
    int32_t compute_split_ratios(bool ignore_platoon);
    void apply_split_ratios();
    // The pitch mix's platoon factor of the true pitches (1.0 without pitches).
    double platoon_factor() const { return get_platoon_factor(); }
    // The true stuff ratings (overall, potential, initial potential, vsL, vsR) from the pitches.
    void derive_true_stuff();
    // The true vsL ratings from the overall ratings and the ratios, then apply_split_ratios.
    void split_overall_ratings();
    // The displayed pitching ratings' three derivation steps (the scouting code calls them too).
    void derive_displayed_movement();
    void derive_displayed_stuff(bool keep_known);
    void apply_velocity_to_pitches();
    // The true overall (or potential) movement folded with the true ground/fly, not stored.
    int32_t true_movement_with_ground_fly(bool potential) const;
    // Displayed ratings against the human manager's league's averages (100 = average).
    void scale_ratings_to_league();
    // The displayed ratings of a fully known player.
    void set_displayed_ratings_from_true();

    // The player's own fields that the rating and rate conversions read.
    RATE_CONVERSION_PLAYER get_rate_conversion_view() const;

    // Values: the value block from the ratings (neutral, or through a coach's eyes), blended
    // with the value earned by the last three seasons' statistics.
    void compute_ratings_summary(const COACH* coach, VALUE_BLOCK* out, bool displayed, bool evaluate_by_role);
    int16_t blend_value_with_stats(int32_t ratings_value, bool recompute, bool headline);
    // On opening a game: the saved statistics parts count as computed, as they did while the game
    // was open, so that the values taken again on loading are the ones saved.
    void take_stored_stats_parts();
    static double batting_run_value(const BATTING_STATS& player, int32_t at_position,
                                    const BATTING_STATS& league);

    // ---- Positions (player_positions.cpp). Ratings are on the fielding scale, 0 = cannot play
    // there; position 0 means the listed position. ----
    // From the true ratings; set B weighs only range and arms.
    int32_t get_position_rating(int32_t at_position, bool use_experience, bool weight_set_b) const;
    // From the displayed ratings, set A.
    int32_t get_scouted_position_rating(int32_t at_position, bool use_experience) const;
    int32_t get_game_turn_double_play() const;
    // His worth at a position for the automatic line-up, from a value block (his own or a
    // coach's view), through the manager's eyes when one is given.
    int32_t get_position_value(int32_t at_position, bool use_experience, bool use_displayed,
                               bool versus_right, const VALUE_BLOCK& v, const COACH* manager) const;
    // Kept per argument until his fielding inputs change; a listed position of 0 counts as 3.
    int32_t get_best_position(bool experienced_only) const;
    // Most career games at a position 1..9 in the league (0: any); loads work_fielding().
    int32_t get_main_position(int32_t league, int32_t max_age);
    // get_main_position, and for a pitcher his role in the league (11, 12, 13); loads the
    // working records.
    int32_t get_season_position(int32_t league, int32_t unused = 0);
    // Most games at a position 1..10 in the year (0: all), league and team (0: any).
    int32_t get_main_position_in_year(int32_t year, int32_t league, int32_t team) const;

    // ---- Position history (player_position_history.cpp) ----
    // Most games at 1..9 over every line of the year; the listed position without games.
    int32_t get_position_with_most_games_in_year(int32_t year) const;
    // From his historical lines of the year; his best position without games.
    int32_t get_real_primary_position(int32_t year) const;
    // Whether his biggest line of the year (league, team 0: any) is at that position.
    bool was_primary_position_in_year(int32_t year, int32_t league, int32_t team, int32_t at_position) const;
    // Games-weighted historical fielding factors (1.0 = league average; 1.0 without games), the
    // games summed into `games`. Mode 2 takes every season, else year - mode .. year + mode (the
    // range factor's mode 1 is the alternative range factor of that season alone).
    double average_real_range_factor(int32_t year, int32_t at_position, int32_t mode, int32_t& games) const;
    double average_real_catcher_ability_factor(int32_t year, int32_t mode, int32_t& games) const;
    double average_real_catcher_arm_factor(int32_t year, int32_t mode, int32_t& games) const;
    double average_real_outfield_arm_factor(int32_t year, int32_t mode, int32_t& games) const;
    double average_real_error_factor(int32_t year, int32_t at_position, int32_t mode, int32_t& games) const;

    // ---- Pitcher role and repertoire (player_pitcher_role.cpp) ----
    // 0..4: 3 and 4 starter material, 0 to 2 relief; league 0 is his own.
    int32_t get_pitcher_role_class(int32_t for_league_id, bool use_potentials) const;
    void build_game_repertoire();
    void clear_game_repertoire();
    // Off waivers: the waiver fields cleared, a designation for assignment kept.
    void clear_waivers();

    // ---- Game statistics crediting (player_game_credit.cpp): the records a game credits, found
    // or made as he enters it, and each event added to them. Season records exist for
    // regular-season and playoff games only; other games reach the game lines alone. ----
    void prepare_game_records(const SCHEDULED_GAME& game);
    void start_batting_game(const SCHEDULED_GAME& game, bool started);
    void start_pitching_game(const SCHEDULED_GAME& game, bool started);
    void start_fielding_game(const SCHEDULED_GAME& game, bool started);
    void set_game_position(int32_t position_code);
    void credit_batting_line(const BASIC_BATTING_STATS& event, const SCHEDULED_GAME& game);
    void credit_pitching_line(const BASIC_PITCHING_STATS& event, const SCHEDULED_GAME& game,
                              bool versus_left);
    void credit_individual_batting(int32_t pitcher_id, int32_t result, bool sacrifice);
    // A new plate-appearance row from the engine's row (batter id 0); kept in his at-bat list
    // when `keep`, always among this game's rows.
    SHORT_BATTING_STATS* add_plate_appearance_record(const SHORT_BATTING_STATS& row, bool keep);
    int32_t get_next_stint(int32_t league, int32_t year, int32_t split) const;

    // ---- Fatigue and availability (player_fatigue.cpp), the daily injury step
    // (player_injury_day.cpp) ----
    FATIGUE_STATE get_fatigue(FATIGUE_STATE& out, bool force_starter) const;
    bool is_available(bool check_tired);
    void advance_fatigue_day();
    void advance_injury_day();

    // ---- The daily update and the drug test (player_daily_update.cpp); the calls of later
    // subsystems it makes have their least bodies in standin_player_daily.cpp ----
    void daily_update();
    void roll_for_suspension();
    bool is_in_international_complex() const;
    int32_t compute_morale();
    void update_local_popularity();
    void process_contract_offers();
    void roll_off_field_injury();
    // The news, history line, injury logs, auto-play notice and mail of his current injury
    // (player_off_field_injury.cpp); `how` tells how it happened, empty or null when untold.
    void announce_injury(bool illness, const char* how);

    // ---- Against his league (player_league_rating.cpp): ratings 20..80, star levels 1..7 ----
    // His current ability (or potential) against the players of his position in the league
    // (0: the main league, a minor league by its parent); 0 when there is no such league.
    // `use_reference` ignores the display of ratings relative to the league.
    int32_t get_rating_vs_league(int32_t for_league_id, int32_t ability, int32_t use_reference) const;
    int32_t get_ability_level() const; // 1..7, against his own league
    // The level (1 highest .. 6) his true value fits, against the league's benchmarks; set
    // `borderline` when he is just inside it (model/roster/team_level_assignment.cpp).
    int32_t get_fitting_level(const LEAGUE* league, bool* borderline) const;
    int32_t get_potential_level() const; // 1..7
    // His potential against a league by his true ratings, whatever the scouting and display
    // settings: what he asks for must not depend on what a club's scouts see.
    int32_t get_true_potential_vs_league(int32_t for_league_id) const;
    double get_ability_stars() const; // 0.5..5
    // The stars (0.5..5) of the rating against a league; 0 when the rating is 0.
    double get_ability_stars_vs_league(int32_t for_league_id, bool use_reference) const;
    double get_potential_stars_vs_league(int32_t for_league_id, bool use_reference) const;
    // 0 insists on a major-league contract, 1 takes a minor-league deal in the preseason, 2
    // accepts one; the team 0 is the main league's first, `any_team` skips the farm-system test.
    int32_t get_negotiation_stance(int32_t for_team_id, bool any_team = false) const;
    // The tier (0..7) and step (0..20) of a value among the league's values of a position group
    // (closers as relievers), from the talent list when asked; tier 4 step 10 without the league.
    LEAGUE_GRADE get_league_grade(int32_t group, int32_t value, int32_t for_league_id,
                                  bool talent_list) const;
    // Service years projected to that year of his league (0: the contract season).
    int32_t get_service_years(int32_t year) const;
    int32_t current_salary() const;
    // The preference of team a over team b, -5..5.
    int32_t compare_team_preference(int32_t team_a, int32_t team_b) const;
    bool is_eligible_for_league(int32_t league_id, int32_t year) const;
    // The contract he demands from a team, his recent playing time applied.
    void build_contract_demand(int32_t team_id, CONTRACT_OFFER& out);

    // ---- What he costs (player_contract_costs.cpp) ----
    // The signing bonus he asks as an international amateur, from his potential, the main
    // league's bonus base and his greed; `for_evaluation` gives the lower sum a club expects to
    // settle on. 0 without a main league.
    int32_t get_amateur_bonus_demand(bool for_evaluation) const;
    int32_t get_international_bonus_demand(bool for_evaluation) const {
        return get_amateur_bonus_demand(for_evaluation);
    }
    // His yearly cost above the league minimum over this season's rest and the next two, from
    // his contract, extension, service time and the league's standard and arbitration pay; team
    // 0 is the main league's first. 0 without a major-league contract.
    int32_t get_three_year_cost(int32_t for_team_id) const;
    int32_t get_salary_burden(int32_t for_team_id) const { return get_three_year_cost(for_team_id); }

    // ---- Statistics selection (player_stats_selection.cpp). Each accessor clears the working
    // record it fills, then totals the matching records into it. League, team and level 0 and
    // sub-league -1 match every record; the current season is the league's (the main league's for
    // league 0). ----
    void get_current_batting_stats(int32_t league, int32_t level, int32_t team, int32_t split,
                                   int32_t sub_league);
    // A pitching record of split 0 (older saves) counts as regular season here.
    void get_current_pitching_stats(int32_t league, int32_t level, int32_t team, int32_t split,
                                    int32_t sub_league);
    // Position 1..10 must match, 0 or above 10 admits every position; designated-hitter lines never count.
    void get_current_fielding_stats(int32_t league, int32_t level, int32_t team, int32_t at_position,
                                    int32_t sub_league);
    // One year (0 is a year here, not a wildcard); split 0 counts as regular season.
    void collect_batting_stats(int32_t year, int32_t league, int32_t team, int32_t split, int32_t sub_league,
                               int32_t level);
    void collect_pitching_stats(int32_t year, int32_t league, int32_t team, int32_t split, int32_t sub_league,
                                int32_t level);
    void collect_fielding_stats(int32_t year, int32_t league, int32_t team, int32_t at_position,
                                int32_t sub_league);
    // The historical season lines of a year (0: the league's current season).
    void total_real_batting_stats_for_year(int32_t league, int32_t year);
    void total_real_pitching_stats_for_year(int32_t league, int32_t year);
    // Career totals, each season totalled first; max_age 0 sets no limit (age on 1 June of the
    // season). Set stats_first_year and stats_last_year.
    void get_career_batting_stats(int32_t league, int32_t split, int32_t at_position, int32_t level,
                                  int32_t max_age);
    void get_career_pitching_stats(int32_t league, int32_t split, int32_t level, int32_t max_age);
    void get_career_fielding_stats(int32_t league, int32_t at_position, int32_t max_age);
    // Regular-season totals with one team; also stats_count, the distinct seasons.
    void get_team_career_batting_stats(int32_t team);
    void get_team_career_pitching_stats(int32_t team);
    void get_team_fielding_stats(int32_t team);
    void get_minor_league_batting_stats();
    void get_minor_league_pitching_stats();
    // This season's regular-season line pro-rated to the league's full schedule by the games his
    // team has played; the plain line when his team is not of the league or has not played.
    void project_batting_stats(int32_t league);
    void project_pitching_stats(int32_t league);
    // The batting line his true ratings give over a season (set 0 overall, 1 versus right-handers,
    // 2 versus left-handers, 3 potential; `blend` mixes in the other side: 3:1 for set 1, 1:1 for
    // set 2); clears the pitching record too. Another set leaves both empty.
    void project_batting_line_from_ratings(int32_t rating_set, bool blend);
    // ---- Measures (player_value_measures.cpp). Year, league, level and team 0: any. ----
    // The runs his fielding was worth against an average position player, with the designated
    // hitter's penalty for starts at bat beyond his starts in the field.
    double get_positional_adjustment(int32_t year, int32_t league, int32_t team, int32_t level) const;
    // Wins above replacement summed over his regular-season records (league 0 with a team: the
    // team's league; 0 when that team does not exist).
    double sum_batting_war(int32_t year, int32_t league, int32_t level, int32_t team);
    double sum_pitching_war(int32_t year, int32_t league, int32_t level, int32_t team);
    // 1000 for identical careers down to 0, into stats_count; the other player's working record
    // must hold his career line and his main_position his main position.
    void compute_similarity_score(PLAYER& other, int32_t league, int32_t max_age);
    // The scores the award votes rank candidates by (player_award_scores.cpp): his current
    // season in the league and sub-league, 10 x WAR (or wRC for the batting score without the
    // WAR flag) raised by a regular's counting and rate figures, times 1 + playoff_bonus when his
    // club is in the league's playoffs; 0 for a missing league. They leave the season's totals
    // in the working record.
    double get_batting_award_score(int32_t league, int32_t sub_league, bool by_war, double playoff_bonus);
    double get_pitching_award_score(int32_t league, int32_t sub_league, double playoff_bonus);
    int32_t main_position = 0; // written by the caller of compute_similarity_score; not saved
    int32_t get_main_team(int32_t league) const;
    int32_t get_main_league() const;
    int32_t get_league_in_year(int32_t year) const;
    // His zone rating with the team in its league's season; 0 without fielding there.
    double get_season_zone_rating_with_team(int32_t with_team_id) const;

    // ---- Statistics by display scope (player_stats_scope.cpp). League, level and team 0 match
    // everything; a second scope above 1 combines two splits (then from plate appearances). ----
    void get_batting_stats_for_scope(int32_t scope, int32_t league, int32_t level, int32_t team,
                                     int32_t second_scope);
    // Empty for the plate-appearance scopes (2, 3, above 32): the pitcher's view of those is
    // get_batting_against_for_scope.
    void get_pitching_stats_for_scope(int32_t scope, int32_t league, int32_t level, int32_t team,
                                      int32_t second_scope);
    // The line of the batters who faced him, from their plate appearances against him (the
    // records' opponent is the batter).
    void get_batting_against_for_scope(const PTRARRAY& plate_appearances, int32_t scope, int32_t league,
                                       int32_t level, int32_t team, int32_t second_scope);
    // The game lines from the date on (the walk stops at the first older game).
    void get_batting_stats_since(const CALENDAR_DATE& date, int32_t league);
    void get_pitching_stats_since(const CALENDAR_DATE& date, int32_t league);
    // The game lines of the game's type up to its day, in an existing league, against the
    // opponent when one is given.
    void get_batting_stats_through_game(const SCHEDULED_GAME* game, int32_t league, int32_t opponent_team);
    void get_pitching_stats_through_game(const SCHEDULED_GAME* game, int32_t league, int32_t opponent_team);
    // Lists of his own season records (not owned by the list): the list is emptied without
    // freeing, filled, and the batting and pitching lists sorted oldest first. Year, level 0:
    // any; the split must be equal.
    void list_batting_season_records(PTRARRAY& list, int32_t year, int32_t level, int32_t split) const;
    void list_pitching_season_records(PTRARRAY& list, int32_t year, int32_t level, int32_t split) const;
    void list_major_batting_records(PTRARRAY& list) const;
    void list_major_pitching_records(PTRARRAY& list) const;
    void list_minor_batting_records(PTRARRAY& list) const;
    void list_minor_pitching_records(PTRARRAY& list) const;
    void list_fielding_season_records(PTRARRAY& list, int32_t year, int32_t level) const;
    void list_real_batting_records(PTRARRAY& list, int32_t level, int32_t split) const;
    void list_real_pitching_records(PTRARRAY& list, int32_t level, int32_t split) const;
    void list_real_fielding_records(PTRARRAY& list, int32_t level) const;
    void list_real_adjusted_batting_records(PTRARRAY& list, int32_t level, int32_t split) const;
    void list_real_adjusted_pitching_records(PTRARRAY& list, int32_t level, int32_t split) const;
    void list_real_adjusted_fielding_records(PTRARRAY& list, int32_t level) const;
    // The names of his teams of that year and league (0: any), ", " between, each once.
    void get_batting_teams_text(QELM_STRING& text, int32_t year, int32_t league) const;
    void get_pitching_teams_text(QELM_STRING& text, int32_t year, int32_t league) const;
    // This season's own record with exactly these keys (the game engine credits it); null when none.
    BASIC_BATTING_STATS* find_batting_season_record(int32_t league, int32_t level, int32_t team,
                                                    int32_t split);
    BASIC_PITCHING_STATS* find_pitching_season_record(int32_t league, int32_t level, int32_t team,
                                                      int32_t split);
    BASIC_FIELDING_STATS* find_fielding_season_record(int32_t league, int32_t level, int32_t team,
                                                      int32_t at_position);

    // ---- Season and career predicates (player_predicates.cpp): read his records, change no
    // working record unless said. A pitcher is judged by his pitching records, others by batting. ----
    int32_t get_first_stats_year(int32_t league, int32_t team) const;
    int32_t get_last_stats_year(int32_t league) const;
    int32_t get_last_real_stats_year() const;
    // With year 0 the team's league's current season, and any game line with the team counts.
    bool has_season_with_team(int32_t team, int32_t year) const;
    bool played_in_year(int32_t league, int32_t year, int32_t sub_league) const;
    bool played_for_team_in_year(int32_t team, int32_t year, bool include_affiliates) const;
    int32_t count_seasons_with_team(int32_t team) const;
    bool played_in_league_this_year(int32_t league, bool include_child_leagues) const;
    bool has_season_record_at_level(int32_t level, int32_t year) const;
    bool has_other_level_record(int32_t year) const;
    // The level of his biggest regular-season line of the year; his league's level without one, else 6.
    int32_t get_main_level_in_year(int32_t year) const;
    bool played_in_season(int32_t year) const;
    bool ever_played_in_league(int32_t league, bool include_parent = false) const;
    // In the league's history: false without the league; else whether he played in it (the league
    // keeps no index of its players yet).
    bool belongs_to_league_history(int32_t league) const;
    bool has_real_stats_after(int32_t year) const;
    bool has_real_stats_in(int32_t year) const;
    int32_t get_real_team_in_year(int32_t year) const;
    bool has_major_league_record() const;
    bool has_only_amateur_records() const;
    bool played_spring_training_game(int32_t league) const;
    int32_t get_last_season_year(int32_t at_position) const;
    bool ever_played_for_team(int32_t team) const;
    bool is_first_season_in_league(int32_t year, int32_t league) const;
    int32_t count_season_records(int32_t league, int32_t year) const;
    // The list (not owning) emptied, then pointers to the team ids of his batting, then pitching
    // season records of the league (0: any), each id once; records without team or league skipped.
    void list_teams_played_for(PTRARRAY& list, int32_t league) const;
    // The list (not owning) emptied, then pointers to the ids of the teams his game lines were
    // played against, each once, where that team's league is in the line's season.
    void list_opponents_this_season(PTRARRAY& list) const;
    // The team of his last season record in the league (0: any) and sub-league (-1: any); 0 when none.
    int32_t get_last_team_in_league(int32_t league, int32_t sub_league) const;
    // Rookie: at most 25 career innings (130 at-bats) before this season and short of a full
    // service year before it. Leaves this season's line in the working record.
    bool is_rookie(int32_t league);
    // Whole years on 1 June of the year; with `historical` counted from his historical season.
    int32_t get_age_in_year(int32_t year, bool historical) const;
    // Ten service years and five straight seasons with his club (the 10-and-5 rule).
    bool has_veteran_no_trade_right() const;
    bool gains_veteran_no_trade_right_soon() const;
    // Service days and years from his last 30 seasons' games; loads the working records.
    void estimate_service_time(int32_t league);

    // ---- History, awards and status (player_history.cpp, player_status.cpp) ----
    // Appends "[tag]text" to his history file with today's date: kind 1 "[A", 2 "[W", 3 "[I",
    // 4 "[S", any other "[G". Nothing for a null text or while history is off; always true.
    bool add_history_entry(int32_t kind, const char* text, int32_t unused = 0);
    // Gives him the award of that league, raises its player event and writes the history line
    // and the news lines of his team and league.
    void add_award(int32_t award_league_id, uint8_t sub_league_index, uint8_t award_kind, uint8_t detail,
                   uint8_t place);
    // ---- Morale, events and popularity (player_morale.cpp, player_clubhouse.cpp,
    // player_popularity.cpp) ----
    // Applies the event kind's effect on his morale parts or remembers it in his event list.
    void add_event(int32_t kind);
    // A remembered event of the kind dated less than 60 days before today.
    bool had_recent_event(int32_t kind) const;
    // 0 none, 1 Captain, 2 Cancer, 3 Selfish, 4 Humble, 5 Fan Fav, 6 Hustler, 7 Outspoken,
    // 8 Prankster, 9 Slacker; 0 while personality ratings are off.
    int32_t get_clubhouse_type() const;
    // 1..200 with 100 neutral; 100 without a coach.
    int32_t get_manager_compatibility(const COACH* coach);
    // The reason code of a negative clubhouse effect, else 0; `apply` adds the effect.
    int32_t update_clubhouse_morale(bool apply);
    void update_expectation();
    bool was_recent_closer(int32_t for_league_id) const;
    void update_national_popularity();

    // ---- Free agency, team appeal and roster-status predicates (player_free_agency.cpp,
    // player_team_appeal.cpp): no random draw, so a question gets one answer a day ----
    bool will_reach_free_agency(int32_t years_ahead) const;
    bool is_trade_restricted() const;
    bool will_test_free_agency(int32_t for_team_id);
    bool is_posting_candidate(int32_t for_team_id, bool forced);
    bool declines_foreign_league(int32_t for_league_id) const;
    bool accepts_team_manager(int32_t for_team_id);
    bool accepts_team_level(int32_t for_team_id) const;
    // At least 0.2.
    double get_league_preference(int32_t for_league_id) const;
    bool prefers_retirement() const;
    bool refuses_outright_assignment() const;
    // Team 0: his own team.
    bool refuses_demotion(int32_t for_team_id) const;
    int32_t get_team_loyalty(int32_t for_team_id) const; // 0..100
    int32_t get_team_appeal(int32_t for_team_id, bool with_league_quality) const;
    // "*", "+", "#", "&", "^", "!" in that order as they apply.
    QELM_STRING get_roster_marks() const;
    bool may_join_league(int32_t for_league_id);

    // ---- Texts that describe him (player_personality_text.cpp, player_stats_line.cpp) ----
    // The profile's paragraph on his character into `out`.
    void get_personality_text(QELM_STRING& out) const;
    int32_t get_durability_class() const; // 1 iron man .. 5 wrecked
    // "Iron Man ", "Durable ", "Normal", "Fragile " or "Wrecked " into `out`.
    void get_durability_text(QELM_STRING& out) const;
    // His line of a season (year 0: his career) in the league, shortened to fit `width` (0 no
    // limit); a pitcher's pitching line unless `as_batter`. Fills the working records.
    QELM_STRING make_stats_line(int32_t for_league_id, int32_t year, int32_t width, bool as_batter);
    // The same from the working records as they stand.
    QELM_STRING format_stats_line(int32_t width, bool as_batter, bool career) const;
    // His won awards of the league, counted by kind; empty without the league.
    QELM_STRING get_trophy_text(int32_t for_league_id, bool abbreviated) const;
    // His place in a past season's leader board of that category code; 0 when none.
    int32_t get_leader_place(int32_t category_code, int32_t year, int32_t for_league_id) const;
    // " (age, ability, potential)" from the two scores the caller fills first.
    QELM_STRING get_scouting_summary(bool verbose) const;
    int32_t ability_score = 0, potential_score = 0; // the scouting summary's inputs; not saved
    // ---- Season leader boards (player_league_leaders.cpp) ----
    // Adds his place on a board (league, sub-league index, category index of the season leaders);
    // with a year above 0 nothing is added when he holds that board's entry for the year already
    // (false), a year of 0 takes the league's season.
    bool add_league_leader(int32_t league_id, int32_t sub_league, int32_t category, int32_t place,
                           double amount, int32_t year);
    // The HTML anchor of his page; the last three results stay valid.
    const char* get_link() const;
    // Days without pitches counted back from today (0 pitched today .. 6).
    int32_t get_days_of_rest() const;
    // He caught in a regular-season game dated today.
    bool caught_today() const;
    // Hot and cold stretches and the list status code (player_hot_cold.cpp). The search marks
    // hot_streak or cold_streak for the longest run of his newest games of the league whose
    // rate stays beyond the mark, leaving its totals in the working record and the game id of
    // the first line outside it in stats_first_year; league 0 only clears the marks.
    void find_hot_cold_stretch(int32_t league_id);
    // 6 injured day-to-day, 5 injured, 4 exhausted, 3 tired, 7 held out (suspended_games), 1 hot,
    // 2 cold, 0 nothing: the first that holds, also kept in status_icon.
    int32_t update_status_code();

    // Contract demands.
    void compute_contract_demand(int32_t league_id, bool own_league_only, int32_t& salary_out,
                                 int32_t& years_out);

    // Season performance and projections.
    // A score of the season against the league (about -25..25 per full season).
    double compute_season_performance(int32_t year, int32_t level);
    // Percent of a full season's playing time.
    double playing_time_share(int32_t year, int32_t level);
    double get_current_season_performance();
    void update_season_performance();
    // A rounded 550 at-bat batting and pitching line from the displayed ratings into the
    // working records; league 0 takes the main league.
    void project_season_stats(int32_t league_id, bool use_potential);
    QELM_STRING get_value_debug_text();

    // Pitch repertoire.
    int32_t stuff_from_pitches(const uint8_t pitches[PITCH_COUNT], bool reliever) const;
    double get_platoon_factor() const;
    int32_t count_pitches(bool potential) const;
    int32_t average_pitch_rating(bool initial_potential) const;
    // One rating of the true pitch array, or null.
    uint8_t* get_favoured_pitch();
    QELM_STRING get_pitch_list_text(bool best_only) const;
    // A repertoire whose stuff approaches the target: chosen from the seeds (or the pitches
    // present kept), then grown round by round.
    void generate_pitch_repertoire(uint8_t pitches[PITCH_COUNT], bool choose_pitches, int32_t for_role,
                                   bool high_stuff, bool special_mix, double target_stuff);

    // ---- Streaks a game continues or ends (player_streaks.cpp); kinds 0 hitting, 1 scoring,
    // 2 home run, 3 RBI, 4 saves, 5 winning, 6 losing, 7 undefeated ----
    // The continued streak's new length, the ended streak's length, 0 when a streak starts or
    // there was none to end.
    int32_t update_streak(int32_t kind, int32_t streak_league_id, bool continues);
    // The length of his open hitting streak in the league; 0 when none is open.
    int32_t get_current_hitting_streak(int32_t streak_league_id) const;

private:
    struct WORK_RECORDS {
        BATTING_STATS batting;
        PITCHING_STATS pitching;
        FIELDING_STATS fielding;
    };
    WORK_RECORDS& work_records();
    const WORK_RECORDS& work_records_or_empty() const;
    std::unique_ptr<WORK_RECORDS> work;
    std::unique_ptr<VALUE_BLOCK> staff;
    std::unique_ptr<PLAYER_CONTRACT> extension;
    std::unique_ptr<PLAYER_GAME_STATE> game_block;
    // The extension through the record walk: a blank one read stays unmade.
    bool walk_contract_extension(FIELD_WALK& io);

    void count_down_disabled_list();
    // After a season-ending or losing event: a trade request or a complaint about the manager.
    void check_unrest(int32_t kind);
    void make_diagnosis();
    // The news line, history line and mails of a setback in his recovery.
    void announce_setback();
    void recover_from_injury(int32_t skill, int32_t body_part);
    // The stored record as one walk over its fields, section by section; `old` gathers the
    // strategy values of layouts before 58.
    bool walk_record(FIELD_WALK& io);
    bool walk_roster_status(FIELD_WALK& io);
    bool walk_ratings(FIELD_WALK& io, PLAYER_STRATEGY& old);
    bool walk_misc(FIELD_WALK& io, PLAYER_STRATEGY& old);
    bool walk_other(FIELD_WALK& io, PLAYER_STRATEGY& old);
    bool walk_lists(FIELD_WALK& io);
    // The season lines in the order of their years, stints, levels and leagues, the latest first.
    void sort_season_lines();
    bool walk_team_file(FIELD_WALK& io);
};

// One pitch of the repertoire generator's work list.
struct PITCH_ENTRY {
    int32_t code = -1; // pitch index + 1; -1 empty
    double rating = 0, weight = 0, level = 0;
};
// The work list: the present pitches in the standard listing order.
std::vector<PITCH_ENTRY>& pitch_work_list();
void fill_pitch_work_list(const uint8_t pitches[PITCH_COUNT]);
// out[code - 1] = round(level x weight), 1..255; true when every entry came out above 255.
bool write_pitch_work_list(uint8_t out[PITCH_COUNT]);
// The first free breaking or off-speed pitch that a seed value picks for a ground/fly rating.
void add_breaking_pitch(int64_t a, uint8_t pitches[PITCH_COUNT], int32_t ground_fly);
void add_offspeed_pitch(int64_t a, uint8_t pitches[PITCH_COUNT], int32_t ground_fly);

// The pitching value of an estimated ERA (negative for a very high ERA).
double pitching_value_from_era(double era);
// The batting value of a weighted on-base figure per plate appearance, 0..2500.
double offence_value_from_woba(double w);
// The stored season performance from the smoothed figure (2 x this season + last season)/3:
// 0 within 3 of 0, else moved 3 towards 0.
double smoothed_season_performance(double smoothed);

// Batting wins above replacement of a totalled record (also stored in it); 0 without plate
// appearances.
double compute_batting_war(PLAYER& player, BATTING_STATS& record, bool with_positional_adjustment);

// The bonus an international amateur of a potential (20..80) asks against a bonus base, by the
// league's bands of potential: low plus his greed's share (0..200) of the band's spread; for a
// club's evaluation divided by 1.5 to 2 by his seed. Each amount is rounded up to the money step.
int32_t amateur_bonus_for_potential(int32_t potential, int32_t base, int32_t greed, int32_t seed,
                                    bool for_evaluation);
