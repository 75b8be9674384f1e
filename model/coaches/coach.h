#pragma once
// COACH is every non-playing person who works for a team or could: managers, coaches, general
// managers, scouting directors and scouts, trainers and team owners. The database owns them in
// one collection (id = 1-based slot) stored in "coaches.dat"; a coach of a team that travels in
// a team export file goes with it in a shorter record. Beside his person he carries a contract,
// 16-bit ratings, managing tendencies, the traits only owners use, his scouting assignments, a
// career of season records, the job offers he holds and, as an owner, his goals.
#include <cstdint>
#include <memory>
#include <vector>

#include "coach_records.h"
#include "person.h"
#include "qelm_string.h"

class ID_TRANSLATION;
class LEAGUE;
class SQL_TABLE;
class TEAM;
class TEAM_HISTORY;

// The coach's preferred job (`position`).
enum COACH_TYPE : uint8_t {
    COACH_TYPE_MANAGER = 1,
    COACH_TYPE_BENCH_COACH = 2,
    COACH_TYPE_GENERAL_MANAGER = 3,
    COACH_TYPE_PITCHING_COACH = 4,
    COACH_TYPE_HITTING_COACH = 5,
    COACH_TYPE_SCOUTING_DIRECTOR = 6,
    COACH_TYPE_SCOUT = 7,
    COACH_TYPE_TEAM_TRAINER = 8,
    COACH_TYPE_OWNER = 9,
};

// The job held (`occupation`), the team's staff slot codes and the role of every offer; 0 none.
enum STAFF_ROLE : uint8_t {
    STAFF_ROLE_NONE = 0,
    STAFF_ROLE_GENERAL_MANAGER = 1,
    STAFF_ROLE_MANAGER = 2,
    STAFF_ROLE_BENCH_COACH = 3,
    STAFF_ROLE_PITCHING_COACH = 4,
    STAFF_ROLE_HITTING_COACH = 5,
    STAFF_ROLE_SCOUTING_DIRECTOR = 6,
    STAFF_ROLE_FIRST_SCOUT = 7,
    STAFF_ROLE_LAST_SCOUT = 11,
    STAFF_ROLE_TEAM_TRAINER = 12,
    STAFF_ROLE_TEAM_OWNER = 13,
};

// An owner's mood without goals, and the mark of goals reset that the next update replaces.
constexpr int16_t OWNER_GOAL_MOOD_START = 75;
constexpr int16_t OWNER_GOAL_MOOD_RESET = 200;

constexpr int32_t COACH_PERSONAL_SEED_COUNT = 10;
constexpr int32_t COACH_PERSONAL_SEED_MAX = 10000000;

// What a coach asks for a job.
struct COACH_DEMAND {
    int32_t salary = 0;
    uint8_t years = 0;
};

// A coach's games, wins and losses over a set of career seasons.
struct MANAGING_TOTALS {
    int16_t games = 0;
    int16_t wins = 0;
    int16_t losses = 0;
    double winning_share = 0; // wins / games; 0 without games
};

class COACH : public PERSON {
public:
    int32_t contract_salary = 0; // a year, in the world's base currency
    uint8_t contract_years = 0;  // left
    // An extension already signed: it takes over when the contract runs out.
    int32_t contract_extension_salary = 0;
    uint8_t contract_extension_years = 0;

    // 0 "-", 1 "Conventional", 2 "Sabermetric", 3 "Smallball", 4 "Unorthodox", 5 "Tactician".
    int16_t management_style = 0;
    // 0 "Personable", 1 "Easygoing", 2 "Normal", 3 "Temperamental", 4 "Controlling".
    int16_t personality = 0;
    int16_t hitting_focus = 0;  // 0 Contact, 1 Power, 2 Patience, 3 Neutral
    int16_t pitching_focus = 0; // 0 Power, 1 Finesse, 2 Groundballers, 3 Neutral
    int16_t training_focus = 0; // 0 Unknown, 1 Prevention, 2 Recovery, 3 Balanced

    int16_t scout_amateur = 0, scout_major = 0, scout_minor = 0, scout_international = 0;
    int16_t scout_amateur_preference = 0; // 0 highly favour ability .. 4 highly favour tools
    int16_t teach_hitting = 0, teach_pitching = 0, teach_fielding = 0, teach_running = 0;
    int16_t handle_veterans = 0, handle_rookies = 0, handle_players = 0;
    int16_t strategy_knowledge = 0;
    int16_t heal_legs = 0, heal_arms = 0, heal_back = 0, heal_other = 0;
    int16_t heal_rest = 0; // shown as "Fatigue Recovery"
    int16_t prevent_legs = 0, prevent_arms = 0, prevent_back = 0, prevent_other = 0;

    // Managing tendencies: small signed steps around 0.
    int32_t stealing = 0, running = 0, pinchrun = 0, pinchhit_pos = 0, pinchhit_pitch = 0, hook_start = 0,
            hook_relief = 0, closer = 0, lr_matchup = 0, bunt_hit = 0, bunt = 0, hit_run = 0, run_hit = 0,
            squeeze = 0, pitch_around = 0, intentional_walk = 0, hold_runner = 0, guard_lines = 0,
            infield_in = 0, outfield_in = 0, corners_in = 0, shift_if = 0, shift_of = 0;
    uint8_t num_pitchers = 0, num_hitters = 0; // the roster make-up he prefers

    // How he judges players (signed, about -5..5; 0 neutral).
    int32_t favor_speed_to_power = 0;
    int32_t favor_avg_to_obp = 0;
    int32_t favor_defense_to_offense = 0;
    int32_t favor_pitching_to_hitting = 0;
    int32_t favor_veterans_to_prospects = 0;

    // An owner's traits: spending 1..10, patience 1..10, priority 1..5, involvement 1
    // "Hands-off" .. 4 "Interfering".
    int16_t owner_fiscal = 0, owner_patience = 0, owner_priority = 0, owner_involvement = 0;

    uint8_t manager_value = 0, pitching_coach_value = 0, hitting_coach_value = 0, scout_value = 0,
            doctor_value = 0;

    COACH_TASK current_task;  // the assignment in hand
    COACH_TASK standing_task; // taken when the queue is used up
    uint8_t send_opponent_reports = 1;
    uint8_t opponent_reports_allowed = 1; // a second switch no screen changes
    uint8_t repeat_task_queue = 1;
    int16_t task_cursor = 0; // index in task_queue of the task in hand
    std::vector<std::unique_ptr<COACH_TASK>> task_queue;
    std::vector<std::unique_ptr<TEAM_HISTORY>> career; // one entry per team and season, oldest first
    std::vector<std::unique_ptr<COACH_CONTRACT>> contract_offers;
    std::vector<std::unique_ptr<OWNER_GOAL>> owner_goals;

    // `experience` (seasons worked) is the person's; it is stored as a byte here.
    uint8_t position = 0;   // a COACH_TYPE
    uint8_t occupation = 0; // a STAFF_ROLE
    uint8_t reputation = 0; // 1..200 in steps of 20
    int32_t random_seed_1 = 0, random_seed_2 = 0;
    int32_t refusal_reason = 0; // of his last refusal of a job; not stored
    // The salary he asks of the team a coach list works for, written by the list before it sorts
    // by demand (0 for a coach under contract); not stored.
    int32_t contract_demand = 0;
    int32_t former_player_id = 0;
    int32_t personal_seeds[COACH_PERSONAL_SEED_COUNT] = {}; // each 1..10,000,000
    int16_t quick_left = 0;                                 // quick-scout actions left
    int16_t owner_goal_mood = OWNER_GOAL_MOOD_START;
    uint8_t owner_impatient = 0;
    QELM_STRING historical_id; // the text id of a coach imported from historical data

    // Set by a world template's loader on the coaches it added until their ids are rewritten.
    uint8_t ids_pending = 0;

    // Draws his personal seeds.
    COACH();
    ~COACH() override;

    // The coaches.dat record after the person: read under coach_data_version (lists append),
    // written in the newest layout.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The same at a chosen layout (fixtures of older files).
    bool stream(DATA_DEVICE& device, bool reading, int32_t version);
    // The short record inside a team export file; reading replaces his task queue.
    bool read_team_file_record(DATA_DEVICE& device);
    bool write_team_file_record(DATA_DEVICE& device);

    // Each destroys every record of its list; clear_tasks also sets task_cursor to 0 (the
    // current and standing tasks stay).
    void clear_tasks();
    void clear_career();
    void clear_contracts();
    void clear_owner_goals();

    // Career queries. "Managing" entries are those of role kind 0 or 2.
    // The last entry with that team and year; when none and `create`, a new one (a first entry
    // of that year adds a season of experience). Marks the person updated.
    TEAM_HISTORY* get_or_add_career_entry(int32_t team_id, int32_t year, bool create);
    // A managing entry in that league (0: any); `recent`: of last year or later.
    bool has_managed_in_league(int32_t league_id, bool recent) const;
    // A managing entry in a league that exists, is active and feeds no other league.
    bool has_managed_in_active_league() const;
    // The same over the last four entries only.
    bool has_managed_in_active_league_recently() const;
    void get_managing_totals(int32_t league_id, bool managing_only, MANAGING_TOTALS& out) const;
    // The year of the first or last managing entry in that league (0: any); 0 without one.
    int32_t first_managing_year(int32_t league_id) const;
    int32_t last_managing_year(int32_t league_id) const;
    int32_t count_seasons_in_league(int32_t league_id) const;
    int32_t count_seasons_with_team(int32_t team_id) const;

    // The coach's row of the "coaches" dump table; false (with a log line) without a table.
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table) const;
    // Rewrites every id he holds through the translation.
    void translate_ids(const ID_TRANSLATION& translation);

    // His habits with a batting order (coach_lineup_habits.cpp): moving the heart of the order
    // up a slot, and batting the pitcher eighth.
    bool moves_lineup_up() const;
    bool bats_pitcher_eighth() const;

    // ---- Job values, strategy control and owner behaviour (coach_values.cpp) ----
    // Recomputes the five job values from his ratings and reputation.
    void update_values();
    // Who decides a strategy category (0..15) of his team's play: 0 he keeps full control, 1 the
    // general manager has limited influence, 2 the general manager decides.
    int32_t get_strategy_control(int32_t category) const;
    // Whether an owner sets the scouting or development budget himself.
    bool owner_controls_scouting_budget() const;
    bool owner_controls_development_budget() const;
    // The coach list's style columns; -1 where a column does not apply to him.
    int32_t get_listed_personality() const;
    int32_t get_listed_hitting_focus() const;
    int32_t get_listed_pitching_focus() const;
    int32_t get_listed_training_focus() const;
    // The job that goes with his preferred one; other positions leave it.
    void set_occupation_from_position();
    // Re-rolls his personality, focuses and style (and a trainer's prevention ratings).
    void regenerate_style();

    // ---- Reputation (coach_reputation.cpp) ----
    // Recomputes `reputation` from his career, or for scouts, trainers and newcomers from his
    // experience and job value.
    void update_reputation();

    // ---- Contracts, demands and offers (coach_contracts.cpp, coach_offers.cpp) ----
    // How much he would like to work for the team, 0..100; 0 for no team.
    int32_t rate_team_attractiveness(int32_t for_team_id) const;
    // Whether he would take the job; a refusal sets `refusal_reason` (1 not interested in the
    // team, 2 not the right job for him).
    bool is_willing_to_join(int32_t for_team_id, int32_t role);
    // 100 for a team near his birthplace, less the farther it is and the more he minds it.
    int32_t home_preference(const TEAM& team) const;
    // What he asks of a team for a role (0: the job of his preferred type); (0, 0) without
    // finances in the team's league.
    COACH_DEMAND compute_contract_demand(int32_t for_team_id, int32_t role, bool is_extension) const;
    // His favourite among the answered acceptable offers (and, when asked, the pending ones);
    // each offer's value is cached. Offers of equal value keep their list order.
    COACH_CONTRACT* get_best_offer(bool include_pending) const;
    COACH_CONTRACT* find_offer_from_team(int32_t for_team_id) const;
    // How much of the job's quality the team gets for its money; 0 when he is not worth it.
    double rate_hiring_value(const TEAM& team, int32_t role) const;
    bool is_foreign_to_league(int32_t for_league_id, int32_t for_team_id) const;
    // The day's answers to his offers, an extension signed or the job he takes.
    void process_contract_offers();

    // ---- The daily routine and scouting assignments (coach_daily.cpp) ----
    void daily_update();
    // Takes the next assignment: the queue in order, then the repeated queue, then the standing task.
    void start_next_task();
    // Every queued copy of the task in hand loses a day.
    void count_down_queued_task();
    void queue_player_scouting(int32_t player_id);
    COACH_TASK* queue_own_team_scouting();
    // The status line of the assignment in hand; a single blank when idle.
    QELM_STRING get_task_text() const;

    // ---- Owner goals (coach_owner_goals.cpp; one goal's review is owner_goal_review.cpp).
    // The owner's mood is coach_owner_mood.cpp's. ----
    // Judges the goals into the goal mood and, in a full update, retires finished goals and sets
    // new ones. `removed` (may be null) receives the goals taken off the list.
    void update_owner_goals(bool mid_season, std::vector<std::unique_ptr<OWNER_GOAL>>* removed = nullptr);
    // Candidate kinds, repeated as weights.
    void collect_owner_goal_candidates(std::vector<int32_t>& kinds) const;
    bool has_owner_goal(uint32_t kind) const;
    // A new goal of `kind`, set up for now; null when the kind does not apply.
    std::unique_ptr<OWNER_GOAL> create_owner_goal(uint32_t kind, const LEAGUE& league);
    bool set_up_owner_goal(OWNER_GOAL& goal);
    // An owner's mood about his team, 1..100 (0 without a team in a league): the season against
    // the last two, his patience, priority and money, and his goals' mood.
    int16_t compute_owner_mood() const;
};
