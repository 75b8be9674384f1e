#pragma once
// One club at one level of play: identity, links to league, parent and affiliates, the
// manager's on-field settings, the season's statistics and standings, finances, history, and
// its players and staff as id lists and slots (never pointers). Stored as the record stream of
// the game's team file and, in part, as the section of the team exchange file.
#include <cstdint>
#include <memory>
#include <vector>

#include "calendar_date.h"
#include "data_device.h"
#include "image.h"
#include "logo_cache.h"
#include "player_cursor.h"
#include "ptrarray.h"
#include "qelm_string.h"
#include "record_book.h"
#include "scouting_report.h"
#include "team_finances.h"
#include "team_game_state.h"
#include "team_history.h"
#include "team_records.h"

class PLAYER;
class LEAGUE;
class PLAYOFF_SERIES;
class CONTRACT_OFFER;
class FOLDER;
class ID_TRANSLATION;
class SQL_TABLE;
class SCHEDULED_GAME;
class COACH;

struct DEPTH_CHART_SUB {
    int32_t player_id = 0;
    int16_t value_a = 0;
    int16_t value_b = 0;
};

struct DEPTH_CHART_ENTRY {
    int32_t starter = 0;
    DEPTH_CHART_SUB subs[4];
};

// Team focus.
enum TEAM_MODE : uint8_t { TEAM_MODE_NEUTRAL = 0, TEAM_MODE_WIN_NOW, TEAM_MODE_REBUILD, TEAM_MODE_DYNASTY };

// The places of `picture_sources`.
enum TEAM_PICTURE_SOURCE : int32_t {
    PICTURE_SOURCE_LOGO = 0,
    PICTURE_SOURCE_SMALL_LOGO,
    PICTURE_SOURCE_HOME_JERSEY,
    PICTURE_SOURCE_HOME_CAP,
    PICTURE_SOURCE_AWAY_JERSEY,
    PICTURE_SOURCE_AWAY_CAP,
    PICTURE_SOURCE_JERSEY_LOGO,
    PICTURE_SOURCE_CAP_LOGO,
    PICTURE_SOURCE_COUNT
};

constexpr int32_t TEAM_ID_SLOTS = 200;
// The record stream stores only this many disabled-list slots; the team file stores all 200.
constexpr int32_t TEAM_STORED_DISABLED_SLOTS = 166;
constexpr int32_t TEAM_MAX_AFFILIATES = 20;

// A club's record in a split of its games.
struct TEAM_SPLIT_RECORD {
    int16_t games = 0;
    int16_t wins = 0;
    int16_t losses = 0;
    double pct = 0; // 0 while no game counted
};

// A club's playoff games and the series it played past the first round, from one series list.
struct TEAM_PLAYOFF_TALLY {
    int16_t series_after_first_round = 0;
    uint8_t game_wins = 0;
    uint8_t game_losses = 0;
};

// The model ticket price step by step: the league's average, the market's and the fans'
// prices, then after the attendance, park, focus and champion steps, the blend with last
// season's price, and the price returned.
struct TICKET_PRICE_STEPS {
    double average = 0, market = 0, fans = 0, attendance = 0, park = 0, focus = 0, champion = 0, blended = 0,
           result = 0;
    int32_t attendance_for_fans = 0;
};

class TEAM : public DATA_DEVICE_CLIENT {
public:
    TEAM(const char* name = nullptr, const char* abbr = nullptr, const char* nickname = nullptr);
    ~TEAM() override;
    TEAM(const TEAM&) = delete;
    TEAM& operator=(const TEAM&) = delete;

    // Identity, links and level.
    QELM_STRING name;
    QELM_STRING abbr;
    QELM_STRING nickname;
    QELM_STRING logo_file_name;
    QELM_STRING picture_team_name;
    QELM_STRING working_text;
    QELM_STRING background_picture;
    int32_t team_id = 0;
    int32_t city_id = 0;
    int32_t park_id = 0;
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t nation_id = 0;
    int32_t parent_team_id = 0;
    int32_t affiliate_ids[TEAM_MAX_AFFILIATES] = {};
    int32_t level = 0;
    int32_t aux_value = 0;
    // Identity work of the team builders; not part of the record stream.
    QELM_STRING saved_nickname;         // the nickname before a generated one replaced it
    int32_t identity_pair[2] = {};      // (100, 0): a real-world club that keeps city and nickname
    double latitude = 0, longitude = 0; // copied from the city when divisions are drawn

    // Working fields.
    int64_t sort_key = 0;
    int64_t sort_points = 0;   // written by a ranking just before it sorts by it
    double sort_value = 0;     // a team statistic written by a category ranking before it sorts
    QELM_STRING clinch_prefix; // "x-", "z-", "e-" or empty, shown before the name in standings
    int32_t active_roster_copy[TEAM_ID_SLOTS] = {};
    double affiliate_sort_key = 0.0;
    // Every player who played for the team, by season; built for a report set, not stored.
    std::unique_ptr<PLAYER_CURSOR> report_cache;

    RECORD_BOOK record_book;
    uint8_t mode = TEAM_MODE_NEUTRAL;
    uint8_t mode_changed = 0;
    uint16_t mode_year = 0;

    // Control, logs and colours.
    uint8_t prevent_any_moves = 0;
    uint8_t human_team = 0;
    int32_t human_id = 0;
    int32_t aux_value_2 = 0;
    QELM_STRING daily_text_1;
    QELM_STRING daily_text_2;
    QELM_STRING pending_team_transactions;
    QELM_STRING pending_team_all_transactions;
    QELM_STRING pending_league_all_transactions;
    QELM_STRING pending_league_transactions;
    // The mail lines of players the club received and lost since its last transaction mail
    // (one line each); not stored.
    QELM_STRING players_received_text;
    QELM_STRING players_lost_text;
    int32_t gender = 0;
    uint32_t background_color = 0;
    uint32_t second_color = 0;
    uint32_t text_color = 0;
    uint8_t deleted = 0;
    uint8_t allstar_team = 0;
    uint8_t roster_step_done = 0;
    uint8_t expansion_team = 0;
    uint8_t expansion_flag_2 = 0;
    uint8_t draft_pool_flag = 0;
    uint8_t pending_logs_imported = 0;

    // On-field settings.
    DEPTH_CHART_ENTRY depth_charts[4][13];
    LINEUP_SLOT lineups[4][9];
    LINEUP_SLOT daily_lineups[7][9];
    int32_t daily_starters[7] = {};
    uint8_t daily_lineup_clear = 0;
    uint8_t daily_lineup_options[4] = {};
    uint8_t daily_lineup_days[7] = {};
    int32_t rotation[6] = {};
    int32_t bullpen_1[2] = {};
    int32_t bullpen_2[4] = {};
    int32_t bullpen_3[4] = {};
    int32_t bullpen_4[2] = {};
    int32_t bullpen_5 = 0;
    LINEUP_SLOT pitcher_pairs[2]; // the byte is a share in percent
    uint8_t rotation_size = 0;
    uint8_t next_starter = 0;
    // The line-up in force while a game is played; not saved.
    TEAM_GAME_STATE game;
    uint8_t rotation_mode = 0;
    uint8_t allow_sp_in_relief = 0;
    int32_t strategy[4][9][23] = {};
    uint8_t roster_strategy_flags[2] = {};
    int32_t roster_strategy[5] = {};
    int16_t max_pitch_count = 0;
    uint16_t manager_setting = 0;
    uint8_t strategy_locked = 0;
    // The staff keeps the manual pitching roles and line-up positions; set by the team screen.
    // Not stored: no stored field carries it yet, so every loaded club lets the computer rebuild.
    uint8_t keep_manual_settings = 0;
    uint8_t defensive_sub_inning = 9;
    uint8_t defensive_sub_lead = 3;

    // Statistics, standings and finances.
    TEAM_STATS stats;
    TEAM_STANDING record;
    TEAM_STATS working_stats;
    TEAM_STANDING working_record;
    TEAM_FINANCES finances;
    TEAM_FINANCES finances_other;

    // Player id lists (0 = free slot).
    int32_t roster[TEAM_ID_SLOTS] = {};
    int32_t active_roster[TEAM_ID_SLOTS] = {};
    int32_t secondary_roster[TEAM_ID_SLOTS] = {};
    int32_t disabled_list[TEAM_ID_SLOTS] = {};
    int32_t playoff_roster[TEAM_ID_SLOTS] = {};
    int32_t international_complex[TEAM_ID_SLOTS] = {};

    // Staff.
    int32_t playoff_roster_replacements = 0;
    // The club forbids beards on its people's generated faces. Not stored: no stored field
    // carries the rule yet, so every loaded club allows them.
    uint8_t forbids_beards = 0;
    int32_t head_scout = 0;
    int32_t scouts[5] = {};
    int32_t manager = 0;
    int32_t general_manager = 0;
    int32_t pitching_coach = 0;
    int32_t hitting_coach = 0;
    int32_t bench_coach = 0;
    int32_t owner = 0;
    int32_t doctor = 0;
    int32_t spare_values[5] = {};
    uint8_t manager_fired = 0;
    uint8_t general_manager_fired = 0;
    uint8_t pitching_coach_fired = 0;
    uint8_t hitting_coach_fired = 0;

    // Owned lists.
    std::vector<std::unique_ptr<TEAM_HISTORY>> history;
    std::vector<std::unique_ptr<GAME_RESULT>> results;
    std::vector<std::unique_ptr<SCOUTING_REPORT>> scouting_reports;
    std::vector<int32_t> value_list;
    std::vector<std::unique_ptr<DRAFT_LIST>> draft_lists;
    std::vector<int32_t> unsigned_draft_picks;
    std::vector<int32_t> trading_block;
    std::vector<std::unique_ptr<RETIRED_NUMBER>> retired_numbers;
    std::vector<std::unique_ptr<CUSTOM_LINEUP>> custom_lineups;

    // Seasons, marks, budgets and working state.
    // [0] the international amateur bonuses spent in the signing period.
    int32_t international_values[2] = {};
    uint8_t playoff_mark = 0; // 0 none, 1 division clinched, 2 playoff place clinched, 3 eliminated
    // Games out of a playoff place, a signed byte (get_games_out); written with the mark.
    uint8_t playoff_mark_2 = 0;
    uint8_t playoff_mark_announced = 0;
    int32_t seed_a = 0;
    int32_t seed_b = 0;
    CALENDAR_DATE last_team_file_export;
    int32_t projected_budget = 0;
    QELM_STRING historical_id;
    QELM_STRING historical_franchise_id;
    QELM_STRING spare_text;
    QELM_STRING sim_email_text;
    uint8_t flag_b = 0;
    int16_t last_power_rank = 0;
    int32_t chemistry = 0;
    BATTING_STATS year_batting;
    PITCHING_STATS year_pitching;
    FIELDING_STATS year_fielding;
    TEAM_STANDING year_record;
    uint8_t flag_c = 1;
    // The totals of its last regular-season game and its exhibition totals and record, kept by
    // the end of each game; not stored yet.
    TEAM_STATS last_game_stats;
    TEAM_STATS exhibition_stats;
    TEAM_STANDING exhibition_record;

    // Pictures and colours.
    QELM_STRING picture_sources[PICTURE_SOURCE_COUNT];
    uint8_t picture_check = 0;
    uint8_t picture_state = 1;
    uint32_t ballcaps_main_color = 0;
    uint32_t ballcaps_visor_color = 0;
    uint32_t jersey_main_color = 0;
    uint32_t jersey_away_color = 0;
    uint32_t jersey_secondary_color = 0;
    uint32_t jersey_pin_stripes_color = 0;
    int16_t jersey_styles[2] = {-1, -1};
    int16_t cap_styles[2] = {-1, -1};
    int32_t picture_kind = 0;

    // ---- Standings and playoff working values (model/league/league_standings.cpp and the
    // playoff field); recomputed by every standings call, so not stored ----
    int32_t standings_mark = 0; // 0 none, 1 division leader or in the field, 2 wild-card place
    int64_t seed_value = 0;     // the seeding value of the field, or a count of the playoff odds
    double view_pct = 0;        // the percentage of an alternative view, a seeding key or the odds
    double view_gb = 0;         // the games behind of an alternative view
    uint8_t is_wild_card = 0;   // qualified for the field as a wild card
    // The preseason prediction's record (filled by the prediction report) and the games behind
    // the predicted standings give it.
    int16_t predicted_g = 0, predicted_w = 0, predicted_l = 0;
    double predicted_pct = 0;
    double predicted_gb = 0;

    // The record stream: written in the newest layout, read under `team_data_version` (and the
    // league data version for the level).
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The section of the team exchange file: what a remote general manager may change.
    bool get_from_team_file(DATA_DEVICE& device);
    bool put_to_team_file(DATA_DEVICE& device);

    // Rewrites every id the team holds through the translation; a deleted team loses its staff.
    void translate_ids(const ID_TRANSLATION& translation);

    void clear_history() { history.clear(); }
    // The first history entry of the year; null when there is none.
    TEAM_HISTORY* get_history_entry(int32_t year) const;
    void clear_scouting_reports_list() { scouting_reports.clear(); }
    void clear_draft_lists() { draft_lists.clear(); }
    void clear_value_list() { value_list.clear(); }
    int32_t count_playoff_roster() const;
    // The games out of a playoff place, kept in one byte: values past its range are cut to it.
    int32_t get_games_out() const { return int8_t(playoff_mark_2); }
    void set_games_out(int32_t games) {
        playoff_mark_2 = uint8_t(int8_t(games < -128 ? -128 : games > 127 ? 127 : games));
    }

    // "name nickname", or the name alone (a missing nickname adds nothing).
    QELM_STRING full_name() const;

    // A value in 1..10,000,000 drawn as the seeds are.
    static int32_t draw_seed();

    // ---- Names and links. Each returns one of three texts of its own, used in turn, so a
    // result stays valid until the same call has been made three more times. ----
    const QELM_STRING& get_name(bool with_nickname);
    const QELM_STRING& get_link_markup(bool with_nickname, bool nickname_only);
    const QELM_STRING& get_abbr_link_markup();
    // Builds the anchor in the shared buffer `html_link_buffer`.
    void build_html_link(bool with_nickname);
    const QELM_STRING& get_html_link(bool with_nickname);
    const QELM_STRING& get_html_file_name();

    // ---- Colours (ARGB). The later six store a default for an unset colour. ----
    uint32_t get_background_color() const { return background_color; }
    uint32_t get_second_color() const { return second_color; }
    uint32_t get_text_color() const { return text_color; }
    uint32_t get_ballcaps_main_color();
    uint32_t get_ballcaps_visor_color();
    uint32_t get_jersey_main_color();
    uint32_t get_jersey_away_color();
    uint32_t get_jersey_secondary_color();
    uint32_t get_jersey_pin_stripes_color();
    // Gives all nine colours (the later six through their defaults) a fully opaque alpha byte.
    void make_colors_opaque();
    // The built-in colours of a real club when its full name is listed (club_color_table.h);
    // otherwise the colours stay as they are.
    void apply_club_colors();

    // ---- Organisation ----
    void add_affiliate(int32_t affiliate_id, bool update_links);
    void remove_affiliate(int32_t affiliate_id, bool update_links);
    bool has_affiliates() const;
    int32_t count_affiliates() const; // the affiliate slots that hold a club
    bool organization_in_regular_season() const;
    bool is_opening_day_in_organization() const;
    // Fills `list` (not owning) with the affiliate teams: level up, then key down, then name.
    void get_affiliates(PTRARRAY& list, bool weighted);
    bool is_last_affiliate();

    // ---- Player lists (model/roster/team_player_lists.cpp). A working list is the caller's
    // own, emptied first and filled in slot order, so nested walks never clash. An id of 0 or
    // below is on no list. ----
    void build_roster_list(PTRARRAY& out) const;
    // The playoff roster while it is in force, unless keep_active.
    void build_active_roster_list(PTRARRAY& out, bool keep_active) const;
    void build_playoff_roster_list(PTRARRAY& out) const;
    void build_active_and_dl60_list(PTRARRAY& out) const;
    // Roster players neither active nor on a disabled list of the organisation.
    void build_reserve_list(PTRARRAY& out) const;
    void build_secondary_roster_list(PTRARRAY& out) const;
    void build_dl60_list(PTRARRAY& out) const;
    void build_international_complex_list(PTRARRAY& out) const;
    // The roster, then each direct affiliate's roster, then (when asked) the complex.
    void build_organization_player_list(PTRARRAY& out, bool with_complex) const;
    void build_affiliates_player_list(PTRARRAY& out) const;
    // The team plays in a playoff series of its league (or, when asked, of its association).
    bool is_in_playoffs(bool with_association) const;
    bool is_playoff_roster_in_force() const;
    bool is_on_roster(int32_t player_id) const;
    bool is_on_active_roster(int32_t player_id) const;
    bool is_on_secondary_roster(int32_t player_id) const;
    bool is_on_playoff_roster(int32_t player_id) const;
    bool is_in_international_complex(int32_t player_id) const;
    // Without own_team_only the search runs down the organisation tree.
    bool is_on_dl60_list(int32_t player_id, bool own_team_only) const;
    bool is_in_organization(int32_t player_id) const;
    // True for 0: an empty line-up slot never counts as an inactive player.
    bool is_active_or_playoff(int32_t player_id) const;
    // The filled slots of the 200-slot roster list (what the draft calls count_roster_players).
    int32_t count_roster() const;
    int32_t count_active() const;
    int32_t count_secondary_roster() const;
    int32_t count_international_complex() const;
    int32_t count_dl60(bool only_unflagged) const;
    int32_t count_reserve() const;
    int32_t count_foreign_active_hitters() const;
    int32_t count_foreign_active_pitchers() const;
    int32_t count_foreign_playoff_hitters() const;
    int32_t count_foreign_playoff_pitchers() const;
    int32_t count_protected_players() const;
    TEAM* get_parent_team() const;
    // The team itself or the first affiliate playing in the league; null when none does.
    TEAM* find_organization_team_in_league(int32_t in_league_id);
    // Players of the list at a position code, pitchers counted under their role (11, 12, 13).
    static int32_t count_at_position(const PTRARRAY& list, int32_t code);
    bool is_number_retired(int32_t number) const;
    bool is_uniform_number_free(int32_t number, const PLAYER* self) const;
    // Keeps a free number, else takes the next free one upward (wrapping once past 99).
    void assign_free_uniform_number(PLAYER& player) const;

    // ---- Roster moves (model/roster/team_*.cpp). Every move checks for room in every list it
    // writes first: a refused move returns false and changes nothing, writing no text. ----
    // Joining: a signed free agent (offer null: he keeps his contract; season_year 0: the
    // season league's season, the next one in the offseason), plain list insertions, and the
    // purchase of a contract from a club of another league.
    bool receive_signed_free_agent(PLAYER& player, const CONTRACT_OFFER* offer, int32_t season_year,
                                   bool force_active, bool no_affiliate_search, bool keep_at_team,
                                   bool skip_free_agent_bookkeeping);
    bool add_to_roster_list(PLAYER& player);
    bool add_to_international_complex(PLAYER& player);
    bool add_to_active_roster(PLAYER& player);
    bool purchase_contract(PLAYER& player);
    // Leaving: list removals (with the line-up clean-up), detaching, the pay-out of a released
    // contract, releases and free agency.
    void remove_from_lists(int32_t player_id, bool from_roster, bool from_secondary);
    void remove_from_playoff_roster(PLAYER& player);
    void remove_from_secondary_roster(PLAYER& player);
    void detach_player(PLAYER& player, bool reset_contract, bool fan_reaction);
    int32_t pay_out_player_contract(const PLAYER& player, bool apply, bool charge_now);
    void release_player(PLAYER& player, bool write_logs, bool charge_now);
    void make_free_agent(PLAYER& player, bool not_offered_arbitration);
    // Placements and level moves inside the organisation.
    int32_t get_active_roster_limit() const;
    bool place_on_active_roster(PLAYER& player);
    bool place_on_secondary_roster(PLAYER& player);
    void place_on_reserve_roster(PLAYER& player);
    void log_level_move(PLAYER& player, int32_t from_team_id, int32_t to_team_id);
    bool promote_to_team(PLAYER& player, int32_t to_team_id);
    bool demote_to_team(PLAYER& player, int32_t to_team_id);
    TEAM* get_lowest_affiliate();
    bool promote_from_international_complex(PLAYER& player, TEAM* target);
    // Designation for assignment and waivers.
    bool designate_for_assignment(PLAYER& player);
    void place_on_waivers(PLAYER& player, bool irrevocable);
    bool designate_and_place_on_waivers(PLAYER& player, bool irrevocable, bool write_log);
    bool claim_off_waivers(PLAYER& player);
    // Disabled lists and rehab.
    bool place_on_disabled_list(PLAYER& player, bool sixty_day);
    bool transfer_to_60_day_dl(PLAYER& player);
    bool activate_from_dl(PLAYER& player, bool no_rehab);
    bool send_on_rehab(PLAYER& player);
    // The daily pass over the team's injured players: activations, releases for career-ending
    // injuries and placements on the lists. An affiliate walks its roster; a top team the list
    // its caller built (null: its roster).
    void handle_injured_players(const PTRARRAY* list);
    // Playoff roster.
    bool add_to_playoff_roster(PLAYER& player);
    void reset_playoff_rosters();
    bool fill_playoff_roster_from_active();
    // The organisation's players eligible for the playoffs and not out hurt.
    void build_playoff_eligible_list(PTRARRAY& out) const;
    // Makes an eligible player of the position (pitchers by role 11 to 13) available, spending
    // one replacement; from the club's own list first, then from its affiliates.
    void fill_playoff_vacancy(int32_t position);
    // Rebuilds the organisation's 40-man roster (top teams), with its texts and designations.
    void rebuild_secondary_roster();
    // A weaker active player of the candidate's place whom the candidate replaces; null when none.
    PLAYER* find_secondary_swap(PLAYER& candidate, bool active_only);

    // ---- The computer's roster management (model/roster/team_roster_*.cpp). Working lists are
    // the call's own, so nested runs never clash. ----
    // mode 0 runs every pass, mode 1 only the passes the computer handles for the club.
    void manage_roster(int32_t mode, bool light_run, bool force_roster_pass);
    void manage_minor_league_system(int32_t mode);
    // The team-view values of the list's players (the organisation when null) through the
    // coach's eyes; at_most_101 stops after index 100.
    void evaluate_players(int32_t coach_id, const PTRARRAY* list, bool at_most_101);
    void evaluate_active_roster();
    bool organization_has_new_signing() const;
    // Upkeep inside every run and on event days.
    void drop_flagged_players();
    void ensure_major_contracts();
    void set_running_instructions();
    void call_up_secondary_roster_to_camp();
    void return_camp_invitees();
    // The roster pass: an affiliate activates its healthy roster; a top team re-picks its active
    // roster from the organisation, cuts and reassigns the levels.
    void rebuild_active_roster(bool full_run);
    // Places the listed players (removed from the list as they are placed) at the affiliates.
    void assign_organization_levels(PTRARRAY& players, bool reassign);
    void select_playoff_roster(bool top_up);
    bool would_make_active_roster(PLAYER* candidate, bool rebuild_list, bool claim_mode);
    bool would_protect_on_secondary_roster(PLAYER* candidate);
    // Daily status of an organisation (service time, options, waiver and designation countdowns,
    // rehab), and the release of designated players whose time ran out.
    void update_daily_roster_status();
    bool release_expired_designations();
    // Part of the season queries: false only for a top team in the playoffs whose series of the
    // current round has started and stopped running.
    bool is_not_idle_in_playoffs() const;

    // ---- Player selection (model/roster/team_selection.cpp). Role kinds: 1..9 a fielding
    // position, 10 any non-pitcher, 11 a starter (role class 3 and up), 12 and 13 relievers
    // and closers, 19 any pitcher below starter class. ----
    // The n-th best player of the kind in the list (n drawn for starters and relievers).
    PLAYER* pick_player_for_role_random_rank(const PTRARRAY& list, int32_t kind) const;
    // The same among players of 25 and older, one place further down.
    PLAYER* pick_prime_player_for_role(const PTRARRAY& list, int32_t kind) const;
    // The best foreign pitcher (or non-pitcher) of the list.
    PLAYER* find_first_player_of_kind(const PTRARRAY& list, bool pitcher) const;
    static bool foreigner_limit_allows(const PLAYER& player, const LEAGUE& league, const TEAM& team,
                                       int32_t foreign_pitchers, int32_t foreign_hitters);
    // Scope 0 the active roster, 1 the organisation's prospects, 3 active and disabled; the
    // best `count` players of the kind, ranked, appended to `out`.
    void collect_players(std::vector<PLAYER*>& out, int32_t scope, int32_t kind, int32_t count) const;
    PLAYER* get_best_collected_player(int32_t scope, int32_t kind) const;
    int32_t sum_collected_values(int32_t scope, int32_t kind) const;
    PLAYER* pick_random_available_player(const PTRARRAY& list) const;
    double get_roster_weight_modifier(const PLAYER& player) const;
    // A young player of a value band (1 best .. 4), drawn at random; the next band when empty.
    PLAYER* pick_player_by_value_band(const PTRARRAY& list, int32_t band) const;
    // The organisation's best ranked prospect under 26.
    PLAYER* find_young_prospect() const;
    // Marks the organisation's players protected from an expansion draft; nothing for an
    // expansion club, a club already done or a league that protects none.
    void mark_protected_players(bool only_once);
    // The split of a protection count: quarter, hitters, relievers, starters.
    static void split_protection_count(int32_t count, int32_t rotation_size, int32_t& quarter,
                                       int32_t& hitters, int32_t& relievers, int32_t& starters);

    // ---- Season records (model/teams/team_season_records.cpp) ----
    // Wins and losses of a split of the team's played games of a game type (codes: 0 all, 1
    // home, 2 away, 3 extra innings, 4 one-run, 5..16 a month, 17 and 18 before and after the
    // split date, 19 and 20 against a left- or right-handed starter, 21 last 10, 22 last 5, 23
    // last 20, 24 up to the date, 25 the season's first games, 26 the last game); the games.
    int32_t compute_split_record(TEAM_SPLIT_RECORD& out, int32_t game_type, int32_t split,
                                 int32_t opponent_id, const CALENDAR_DATE* date) const;
    // The regular season's games, newest first, up to the schedule's length.
    void compute_season_record(TEAM_SPLIT_RECORD& out) const;
    // Per mille: the last season's winning percentage, or the current one without history.
    int32_t get_last_winning_pct() const;
    // 0 out, 1 in a playoff series of the league (or association), 2 the champion.
    int32_t get_playoff_status() const;

    // ---- Staff season lines (model/teams/team_staff_records.cpp). The staff credited are
    // the head scout, manager, general manager, pitching, hitting and bench coach and trainer. ----
    // Each such coach's entry of the league's season with this club takes the season line's
    // standing, honours and (with financials) finances, or without a line the club's current
    // place and games behind; his job and salary are stored in it too.
    void update_staff_team_history(const TEAM_HISTORY* line);
    // One more game won or lost in those coaches' and the human manager's season entries; the
    // human manager's 500th, 1500th and 3000th career win at a top club is an achievement.
    void record_staff_game_result(bool won);

    // ---- Trade value (model/trades/team_trade_value.cpp) ----
    // How strong the club would be with these candidates (its organisation, or that list as a
    // trade would change it), scaled to a 25-man roster: mode 0 now, 1 in a few years, 2 as
    // prospects. Sorts the list and writes the players' trade scratch values.
    int32_t get_trade_value(PTRARRAY& candidates, int32_t mode);

    // ---- Roster checks (model/roster/roster_checks.cpp) ----
    // True with the first broken rule's text in `message` (left untouched when legal).
    bool check_roster(QELM_STRING& message) const;
    bool is_active_roster_over_limit() const;
    bool is_secondary_roster_full() const;
    // Repairs the pre-game check asks for (model/roster/team_pregame_roster.cpp): the roster
    // preparation pass, and an affiliate of a parent league that plays it with incomplete
    // rosters completed with newly generated players.
    void prepare_roster();
    void fill_roster_with_generated_players();
    // Signs free agents to the major-league roster; true when somebody signed.
    bool sign_free_agents_major(bool emergency);

    // ---- Task control (model/roster/team_tasks.cpp) ----
    bool is_task_computer_controlled(int32_t task, bool ignore_history_rule) const;
    bool is_managed_by_human() const;
    bool human_has_manager_duties() const;

    // ---- Money (model/teams/team_payroll.cpp) ----
    int32_t get_payroll(bool include_offers, bool minors_reduced) const;
    int32_t get_open_offer_total() const;
    int32_t get_open_international_bonus_total() const;
    int32_t get_open_offer_salary() const;
    int32_t get_extra_salary_total() const;
    int32_t get_draft_pick_bonus_demand_total() const;
    int32_t get_average_salary() const;
    int32_t get_financial_balance() const;
    int32_t get_last_season_financial_balance() const;
    int32_t get_effective_fan_interest() const;
    // Salaries of the staff under contract `year_offset` seasons on, affiliates included.
    int32_t get_staff_salary_total(int32_t year_offset) const;
    // Money the club may still commit (its finance room, within the salary cap).
    int32_t get_available_budget(bool allow_negative, int32_t extra_payroll, int32_t extra_one_time) const;
    int32_t get_projected_balance(bool include_offers, bool with_all_items) const;
    int32_t get_next_season_balance() const;

    // ---- Revenue models, ticket sales and the yearly budget (model/teams/team_revenue.cpp) ----
    // The club's park capacity, 2 x the league's average attendance without a park; at least 1.
    int32_t get_capacity(const LEAGUE& league) const;
    int32_t estimate_attendance(const LEAGUE& league) const;
    int32_t estimate_season_tickets(const LEAGUE& league) const;
    // The model price; `use_defaults` ignores the market, the fans and last season. `steps`, when
    // given, receives the price after each step (the tools show how a price came about).
    double compute_ticket_price(const LEAGUE& league, bool use_defaults,
                                TICKET_PRICE_STEPS* steps = nullptr) const;
    void update_ticket_price();
    bool may_change_ticket_price(const LEAGUE& league) const;
    void sell_season_tickets();
    void complete_season_ticket_sales();
    // Counts the record's two media contracts down, renews the ones that ran out and sets its
    // media revenue.
    void renew_media_contracts(const LEAGUE& league, TEAM_FINANCES& record, bool use_defaults) const;
    int32_t compute_next_budget(const TEAM_FINANCES& record, int32_t revenue) const;
    void close_finance_season();

    // ---- Budget and grading rules (model/teams/team_budget_rules.cpp) ----
    // An expansion club in its first three seasons: its prices and budgets follow their own caps.
    bool is_young_expansion_club() const {
        return (expansion_team || expansion_flag_2) && history.size() < 3;
    }
    void set_scouting_budget();
    void set_development_budget();
    // The season graded 1 and up (50 is an average season); 0 without a league.
    int32_t compute_season_score() const;
    int32_t get_season_rating(bool use_owner) const;
    void get_playoff_series_record(TEAM_PLAYOFF_TALLY& tally,
                                   const std::vector<PLAYOFF_SERIES>& series) const;
    // -1 (a poor season) to 5 (champion); 4 and up for playoff clubs.
    double get_playoff_success() const;
    int32_t get_playoff_rounds_reached() const;
    bool reached_last_playoff_round() const;
    bool may_make_roster_moves_in_playoffs() const;
    bool is_in_current_playoff_round() const;

    // ---- Newspaper names, standings figures and season counts (model/teams/team_season_counts.cpp) ----
    // kind 0 the local paper, 1 the national one, 2 the baseball news (a magazine up to 1995),
    // any other a baseball magazine; the name is in `out` and returned.
    const QELM_STRING& get_newspaper_name(QELM_STRING& out, int16_t kind);
    // Games ahead of the division's second club (9999 with none behind), or minus games behind.
    double get_games_ahead() const;
    int32_t count_first_place_finishes() const;
    // Seasons with a title (`titles`) or in the playoffs: the current streak for 0, else among
    // the last `seasons` seasons.
    int32_t count_playoff_seasons(int32_t seasons, bool titles) const;
    // Seasons and titles a dynasty goal of `goal_seasons` seasons counts.
    void count_dynasty_seasons(int32_t& seasons, int32_t& titles, int32_t goal_seasons) const;
    // Days until the club's season ends: the phase under way, and the next playoff round when
    // it plays in the current one; `minus_half` takes off half the next round's days.
    int32_t get_days_left_in_season(bool minus_half) const;

    // ---- Finance projections (model/teams/team_finance_projection.cpp); none changes the club ----
    void get_season_estimate(TEAM_FINANCES& out) const;
    void get_finance_projection(TEAM_FINANCES& out, int32_t extra_salary, int32_t fixed_extra) const;
    // `season` 0: the running season with the open offers; else that season year.
    void get_finance_projection_for(TEAM_FINANCES& out, int32_t season, bool guaranteed_only,
                                    bool with_budget) const;
    int32_t get_future_payroll(int32_t seasons_ahead, int32_t& guaranteed, int32_t& options,
                               int32_t& arbitration, int32_t& offered) const;
    int32_t compute_draft_budget(const LEAGUE& league) const;
    // 0, or the code of the first season the trade's salaries (index 0 this season) and cash
    // cannot be paid in: 1 cash, 12 + i budget, 2 + i salary cap.
    int32_t check_trade_finances(const int32_t salaries[10], int32_t cash_paid) const;

    // ---- Logs ----
    bool add_team_log_line(const char* text, bool transaction, bool to_league);
    bool add_team_transaction_line(const char* text);
    bool add_team_news_line(const char* text, bool to_league);
    bool add_team_injury_line(const char* text);

    // ---- Scouting and queries ----
    void purge_scouting_reports();
    void clear_scouting_reports();
    // The organisation's scouting director: the team's own, or its parent club's for an
    // affiliate; 0 when there is none or the parent club is missing.
    int32_t get_scouting_director() const;
    // Renews or makes the scouting director's report on every visible player (human teams with
    // the complete scouting system only).
    void scout_all_players();
    double get_zone_rating_total() const;
    PLAYER* find_player_by_historical_id(const char* historical);
    double get_defensive_efficiency() const;
    void find_background_picture();

    // ---- History queries (entries oldest first) ----
    const QELM_STRING& get_name_in_year(int32_t year, bool with_nickname);
    const QELM_STRING& get_abbr_in_year(int32_t year);
    int32_t get_league_in_year(int32_t year) const;
    int32_t get_sub_league_in_year(int32_t year) const;
    int32_t get_first_season(int32_t for_league_id) const;
    int32_t get_last_season(int32_t for_league_id, bool current_only) const;
    bool played_in_league(int32_t for_league_id) const;
    void get_former_names(QELM_STRING& out) const;
    int32_t seasons_since_playoffs(bool titles) const;
    int32_t count_titles() const;
    int32_t count_pennants() const;
    int32_t get_league_rank(bool by_runs_allowed) const;
    // Fills the selected-year block from the current season or from that year's entries.
    void load_year_stats(int32_t year);
    // Career totals in one league into `year_record`; returns wins plus losses.
    int32_t sum_league_seasons(int32_t for_league_id);
    void clear_season_stats();

    // ---- Draft lists (numbered from 1; rank 1 is the top) ----
    // Moves every rank below `rank` one place down, making room right after it.
    void shift_draft_list_ranks(int32_t list_number, int32_t rank);
    // Puts the player at the rank (replacing whoever holds it); list 0 adds him at the first
    // free rank of every list 1..list_count that lacks him.
    void set_draft_list_entry(int32_t player_id, int32_t list_number, int32_t rank, int32_t list_count);
    void swap_draft_list_players(int32_t player_a, int32_t player_b, int32_t list_number);
    DRAFT_LIST* find_draft_list_entry(int32_t list_number, int32_t rank);
    void remove_player_from_draft_lists(int32_t player_id);
    void remove_draft_list_entry(int32_t list_number, int32_t rank);
    void copy_draft_list(int32_t source, int32_t target);
    // Closes the gaps in the list's ranks.
    void compact_draft_list(int32_t list_number);
    // List 0 clears every list.
    void clear_draft_list(int32_t list_number);
    bool draft_list_has_rank_from(int32_t list_number, int32_t rank) const;

    // ---- Database dump ----
    // One row of the dump table of that type: 0 identity, 1 batting, 2 pitching, 3 bullpen,
    // 4 starters, 5 fielding, 6 standings, 7 and 8 finances, 11 staff.
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table, int32_t table_type);

    // ---- Strategy file and designated hitter ----
    // Writes "<name nickname>.str" into the exchange folder (the game's "import_export" when
    // null), replacing an older one; the name written is given back when asked.
    bool export_strategy_file(const FOLDER* exchange_folder = nullptr, QELM_STRING* written_name = nullptr);
    // Reads a strategy file into the matrix; a short file fails after the cells it holds.
    bool import_strategy_file(const FOLDER& folder, const char* file_name);
    bool uses_dh() const;

    // ---- Pitching staff (team_pitching_staff.cpp) ----
    // Empties the rotation and bullpen slots (size, next starter and mode stay) and the bullpen
    // roles this organisation gives the active pitchers.
    void clear_pitching_roles();
    // The computer's staff from the active roster's pitchers: rotation size and mode, roles
    // (11 starter, 12 reliever, 13 closer), the rotation places and the bullpen roles. A manager
    // id means the players' staff values already hold his view of them.
    void set_pitching_staff(int32_t manager_id);

    // ---- Owner's settings (team_owner_settings.cpp) ----
    // Whether a manager keeps the fixed assignments his organisation set for its players.
    static bool manager_keeps_owner_settings(const COACH& manager);
    // The computer's pitching staff honours fixed pitcher assignments.
    bool honours_fixed_pitching_roles() const;
    // The computer's depth chart honours fixed positions, judged for that coach (null: none).
    bool honours_fixed_positions(const COACH* coach) const;
    // An affiliate, or a club of a league under another, ranked by talent when its league says so.
    bool ranks_by_talent() const;
    // The club's league takes its players' roles and positions from their historical lines.
    bool rates_by_history() const;

    // ---- Bullpen roles and staff slots (team_staff_slots.cpp). Groups: 1 the rotation, 2 the
    // two paired slots, 3..7 the bullpen groups. ----
    // 1 in the rotation, else by the organisation's bullpen role: 6 closer or stopper, 5 setup or
    // specialist, 4 middle, 3 long, 2 emergency starter, 0 none.
    int32_t get_pitcher_role_rank(int32_t player_id) const;
    // The n-th (from 1) pitcher of the playoff or active roster with that bullpen role; 0 when none.
    int32_t get_nth_pitcher_of_role(int32_t role, int32_t n) const;
    void remove_from_staff_group(int32_t group, int32_t player_id);
    void put_in_staff_slot(int32_t group, int32_t player_id, int32_t index);
    // The player leaves his source place for the target place, whose occupant takes the source one.
    void swap_staff_slots(int32_t group, int32_t index, int32_t player_id, int32_t source_group,
                          int32_t source_index);
    // The slot of a group's index (group 2: the paired slots), null outside the group.
    int32_t* staff_slot(int32_t group, int32_t index);
    static int32_t staff_group_size(int32_t group);

    // ---- Automatic depth chart (team_auto_lineups.cpp) ----
    // Fills the depth chart of line-up type 0..3 (0/1 against right/left-handers, 2/3 the same
    // with the designated hitter) from the active roster's fielders, through the coach's eyes
    // when his id is given (his view is then already in the players' staff values).
    void auto_set_lineups(int32_t type, int32_t coach_id);
    // The same with the starters taken from the type's batting order (keep_batting_order), into
    // another chart (`target`, for evaluations: no exchanges, backups or positions written), and
    // with a candidate who is not yet the club's beside those its open free-agent offers reach.
    void auto_set_lineups(int32_t type, bool keep_batting_order, DEPTH_CHART_ENTRY* target, PLAYER* candidate,
                          int32_t coach_id);
    // The batting order of a type from its depth-chart starters (team_batting_order.cpp); `mix`
    // blends both hands' values, a coach brings his style and habits. Without the designated
    // hitter the ninth slot is the pitcher's (the eighth, for a manager who bats him eighth).
    void auto_set_batting_order(int32_t type, bool mix);
    void auto_set_batting_order(int32_t type, const COACH* coach, bool mix);
    void auto_set_batting_orders(bool mix);
    void auto_set_batting_orders(int32_t coach_id, bool mix);

    // ---- Custom and extra line-ups (team_custom_lineups.cpp); extra lists 0..6 ----
    // Copies saved line-up `index` into the batting order of the type, without players who may
    // not play; false for an unknown index or type.
    bool apply_custom_lineup(int32_t index, int32_t type);
    // Appends a copy of the type's batting order under the name; false for an unknown type.
    bool save_custom_lineup(int32_t type, const char* name);
    void clear_custom_lineups() { custom_lineups.clear(); }
    void remove_from_extra_lineup(int32_t list, int32_t player_id);
    // Puts the player into a slot 1..9. A list without its flag (the designated hitter's) keeps
    // its last free slot for the pitcher. False when refused.
    bool set_extra_lineup_entry(int32_t list, int32_t player_id, int32_t slot);
    void swap_extra_lineup_entries(int32_t list, int32_t player_id, int32_t slot);
    void set_extra_lineup_position(int32_t list, int32_t player_id, int32_t position);

    // ---- Starting pitchers (team_rotation.cpp). Rotation places are 1-based. ----
    // 0..3: how much the coming games matter (the series of the game, in the playoffs).
    int32_t get_rotation_urgency(const SCHEDULED_GAME* game) const;
    // Sets next_starter under the rotation mode; -1 asks get_rotation_urgency.
    void choose_starting_pitcher(int32_t urgency);
    // The id of the starter that many days ahead; 0 when the place is empty.
    int32_t get_starter_in_days(int32_t days) const;

    // ---- Line-up removal (team_lineup_removal.cpp); id 0 does nothing ----
    // Every rotation, bullpen and starter slot.
    void remove_from_pitching_staff(int32_t player_id);
    // Line-up type 0..3: the starters and backups of every position, their settings with them.
    void remove_from_depth_chart(int32_t type, int32_t player_id);
    void remove_from_batting_order(int32_t type, int32_t player_id);
    // All of the above for every type, the daily line-ups and the playoff roster.
    void remove_from_lineups(int32_t player_id);

    // ---- Depth charts ----
    // Puts the player on the best free position of the chart, pushing out weaker starters in
    // turn (see team_depth_chart.cpp); positions 2..last_index of the priority order are tried.
    static void place_fielder(PLAYER* player, DEPTH_CHART_ENTRY chart[13], PLAYER* occupants[13],
                              int16_t last_index, bool allow_out_of_position);

    // ---- Pictures: names from "name_nickname", lower case ----
    void get_logo_file_name(QELM_STRING& out, bool with_extension) const;
    void get_small_logo_file_name(QELM_STRING& out) const;
    void get_caps_logo_file_name(QELM_STRING& out, bool with_extension) const;
    void get_jerseys_logo_file_name(QELM_STRING& out, bool with_extension) const;
    void get_caps_file_name(QELM_STRING& out, bool with_extension, bool away) const;
    void get_jersey_file_name(QELM_STRING& out, bool with_extension, bool away) const;
    // The uniform logo of the game's "ballcaps" ("jerseys") folder (or the one given), copied to
    // its plain name when its file name carries colours, which become the team's.
    bool load_caps_logo(IMAGE& image, const FOLDER* folder = nullptr);
    bool load_jerseys_logo(IMAGE& image, const FOLDER* folder = nullptr);
    // The cached logo of that side length (150: full size) and the square small logo, loaded
    // from the team-logo folder (or the one given) on first use.
    IMAGE* get_logo_image(int32_t side, const FOLDER* logo_folder = nullptr);
    IMAGE* get_small_logo_image(const FOLDER* logo_folder = nullptr);
    void reset_pictures();
    // Takes over the other team's colours and picture files; true when the logo or the small
    // logo was taken over. Texture folders default to $MYCUSTDATA's "jerseys" and "ballcaps".
    bool import_pictures_and_colors_from_other_team(TEAM* other, const FOLDER& logo_folder,
                                                    const FOLDER* jersey_folder = nullptr,
                                                    const FOLDER* cap_folder = nullptr);

    LOGO_CACHE logo_images;                    // not stored
    std::unique_ptr<IMAGE> cached_pictures[4]; // not stored

private:
    // Step by step from the closer down to the long men and emergency starters, over the
    // staff's pitchers as set_pitching_staff ranked them.
    void assign_bullpen_roles(std::vector<PLAYER*>& pitchers, const LEAGUE* league);
    bool load_uniform_logo(IMAGE& image, const FOLDER* folder, bool caps);
    void clear_draft_list_only(int32_t list_number);
};

// Set by the world reader while a world file of an old format is converted or a world template
// loads: the team reader then stops after the history with success.
extern bool team_legacy_short_load;

// The logo of the loaded game's team at that side length through the team's logo cache; null
// without a game, for an unknown team or when no logo file loads.
IMAGE* team_logo_from_cache(int32_t team_id, int32_t side);

// Finds the cap (or jersey) logo file whose name begins with the team's uniform-logo name
// (".gz_raw" before ".png" before ".jpg") and takes up to four colours from its name.
bool find_uniform_logo_file(const TEAM& team, QELM_STRING& out_name, uint32_t& colour_1, uint32_t& colour_2,
                            uint32_t& colour_3, uint32_t& colour_4, const FOLDER& folder, bool cap_logo,
                            bool jersey_logo);

// The shared buffer in which TEAM::build_html_link builds an anchor.
extern QELM_STRING html_link_buffer;
