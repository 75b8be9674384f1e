#pragma once
// WORLD is the root record of one loaded game, the single record of "world.dat": the game date,
// the game-wide settings, the table of data versions every other record file is read against,
// and the lists the world owns: languages, ethnicities, leagues, games, league events and
// associations, and the geography, whose container belongs to the geography code and reaches the
// file through WORLD_GEOGRAPHY_HOOKS. The record's layout is walked in world_file.cpp.
#include <cstdint>
#include <vector>

#include "calendar_date.h"
#include "data_device.h"
#include "live_simulation.h"
#include "ptrarray.h"
#include "qelm_string.h"
#include "world_settings.h"

class DATABASE;
class FIELD_WALK;
class FOLDER;
class GEOGRAPHY; // the geography root container (continents, nations, states, cities, regions)
class LEAGUE;
class LEAGUE_EVENT;
class NATION;
class PERSON_ETHNICITY;
class SCHEDULED_GAME;
class SCHOOL;
class STORYLINE_ENGINE;

struct LANGUAGE; // a language that nations and ethnicities refer to by id (geography.h)
constexpr int32_t BUILT_IN_LANGUAGE_COUNT = 39;

constexpr int32_t WORLD_ID_LENGTH = 50;

// The note of a postponed game: where it stood before it was moved, so that a rewound or reused
// schedule can put it back.
struct RESCHEDULED_GAME {
    int32_t game_id = 0;
    int32_t league_id = 0;
    int16_t day = 0;
    int16_t month = 0;
    int16_t year = 0;
    uint8_t past_first_inning = 0; // the game had gone beyond its first inning
};

// A series a team begins: its home and visiting clubs and how many games it runs.
struct SERIES_START {
    int32_t home_team = 0;
    int32_t away_team = 0;
    int32_t games = 0;
};

class WORLD : public DATA_DEVICE_CLIENT {
public:
    // Owned LANGUAGE records, sorted by name: the built-in table the geography keeps too.
    PTRARRAY languages;
    // Owned LEAGUE records in the world's order (the first is the first league).
    PTRARRAY leagues;
    // Owned ASSOCIATION records; an association's id is its 1-based slot, and a deleted one keeps
    // its slot.
    PTRARRAY associations;
    // Owned PERSON_ETHNICITY records: the ethnicity mix of origins.
    PTRARRAY ethnicities;
    // Owned; created, read, written and deleted through the geography hooks. Null until the
    // geography code makes one.
    GEOGRAPHY* geography = nullptr;
    DATABASE* owner;
    // Every game of every league (owned SCHEDULED_GAME records); a game's id is its 1-based
    // slot. A deleted game keeps its slot until the next stored game reuses it.
    PTRARRAY schedule;
    // Owned RESCHEDULED_GAME notes.
    PTRARRAY rescheduled_games;
    // The league event calendar: owned LEAGUE_EVENT records, an event's id being its 1-based slot.
    // A deleted event keeps its slot until the next added event takes it, so ids stay slots.
    PTRARRAY league_events;
    uint8_t password_verified = 0;
    QELM_STRING world_id;
    CALENDAR_DATE current_date;
    CALENDAR_DATE batch_date;
    CALENDAR_DATE spare_date;
    CALENDAR_DATE furthest_date; // set to the loaded date after reading
    int32_t start_year = 2015;
    int32_t current_manager_index = 0; // 1-based position of the active human manager
    uint8_t new_game = 0;
    uint8_t online_league_mode = 0;
    // The commissioner password as a salted hash (password_hash.h); empty when there is none.
    // Games saved before the hash hold it scrambled with password_key, which every member of an
    // online league receives with the file: such a form still checks, and is hashed as soon as it
    // has been checked or the world is written.
    QELM_STRING commissioner_password;
    QELM_STRING password_key;
    uint8_t service_registered = 0; // accepted by the online-league web service
    int32_t service_league_id = 0;
    uint32_t backup_state = 0;
    // 0 files one by one, 1 an archive unpacked by hand, 2 reports into a MySQL database.
    int32_t report_upload_method = 0;
    // The two dates the backup keeps beside its state, stored in the short date form.
    CALENDAR_DATE backup_game_date; // the game date at the last backup
    CALENDAR_DATE backup_made_at;   // the local date of the last backup
    // Set by the consistency pass; a save runs the pass first when it is clear. Not saved.
    uint8_t checked = 0;
    // The league-file names of the upload and download settings; the loader gives empty ones the
    // game's folder name. Not saved in "world.dat".
    QELM_STRING league_file_names[2];
    // The currency money is shown in (0 dollars .. 5) and the factor that converts base amounts
    // into it.
    int32_t currency = 0;
    double financial_coefficient = 1.0;
    // The drug-suspension option; the consistency pass turns it off in a world with the real
    // top league (abbreviation "MLB").
    uint8_t drug_suspensions = 1;
    // Leagues by id for ids below LEAGUE_CACHE_SIZE, filled by get_league_by_id.
    static constexpr int32_t LEAGUE_CACHE_SIZE = 200;
    mutable LEAGUE* league_cache[LEAGUE_CACHE_SIZE] = {};
    // Up to 20 nations found by name, searched before the whole list (not owned); whether the
    // first name lookup has looked for the United States and put it here. Emptied with the
    // geography.
    PTRARRAY recent_nation_hits;
    uint8_t usa_looked_up = 0;
    uint8_t usa_found = 0;
    // ---- Options the records read directly; stored among the settings of "world.dat" ----
    // "Use Complete Scouting System": the displayed ratings follow the scouting director's reports.
    uint8_t use_scouts = 1;
    bool show_nicknames = true;
    bool beard_option = true;    // beards allowed in generated pictures
    int32_t no_beard_share = 30; // percent of persons without a beard
    // What a season keeps of its records: 2 everything, 1 major-league records only, 0 nothing.
    int32_t keep_career_splits = 1;
    int32_t keep_career_fielding = 1;
    int32_t keep_career_postseason = 1;
    // The application setting "facegen_female_faces" that new persons take as gender. Not saved.
    int32_t facegen_female_faces = 0;
    // Percent weights of this season, last season, two seasons ago and the ratings in the
    // player values. (The player values' own fallback for weights that sum to nothing differs.)
    int32_t stats_weights[4] = {50, 15, 5, 30};
    // "All player ratings are displayed relative to currently selected league".
    bool ratings_relative_to_league = false;
    bool allow_potential_below_current = false;
    double exchange_rate = 1.0; // money in exports is multiplied by it; not saved
    // Lent by the database while "world.dat" is read or written. The ongoing stories it will keep
    // are written as an empty store until the storylines keep them.
    STORYLINE_ENGINE* storyline_engine = nullptr;

    // The settings pages' game-wide settings, and how the league shows itself online.
    WORLD_SETTINGS settings;
    WORLD_ONLINE_IDENTITY online_identity;
    // The score ticker: owned SCORE_UPDATE entries, added by the game engine only while
    // `recording_scores` is set. Neither is saved.
    PTRARRAY score_updates;
    uint8_t recording_scores = 0;
    // Set by the steps that finish the day's live games, cleared by the day advance after its
    // pending-event check. Not saved.
    uint8_t live_day = 0;

    explicit WORLD(DATABASE* owner);
    ~WORLD() override;
    WORLD(const WORLD&) = delete;
    WORLD& operator=(const WORLD&) = delete;

    // The whole record as stored in "world.dat": the writer writes the newest layout, the reader
    // every older one. A reader stops at the first field that fails and leaves the world partly
    // read.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // The games started and not finished, as "games_in_progress.dat" carries them after its
    // header. The game engine fills this in; until then the world has none.
    bool save_games_in_progress(DATA_DEVICE& device);
    bool load_games_in_progress(DATA_DEVICE& device);

    // The re-sorting step after "world.dat" has been read.
    void sort_after_load();
    // Deletes the geography (through the hooks when they are installed).
    void close_geography();

    // The language with that id, or null.
    const LANGUAGE* find_language(int32_t id) const;
    // ---- League lookups (world_league_lookups.cpp) ----
    // The first active league with that id, or null (0 and negative ids name none). Every game,
    // page and report asks this, so leagues of ids below 200 are remembered once found, and a
    // remembered league is returned even after it was made inactive, until the cache is cleared.
    LEAGUE* get_league_by_id(int32_t league_id) const;
    // The computer's roster management of every team of the database that is not deleted, as an
    // event day asks it (model/roster/team_roster_manager.cpp).
    void run_roster_ai_for_all_teams(int32_t mode);
    // Forgets every remembered league: whoever takes a league out of the list or replaces the
    // list must call it.
    void clear_league_cache() const;
    // Empties the list (without freeing) and adds the active leagues in list order.
    void get_active_leagues(PTRARRAY& list) const;
    // Some active top-level league belongs to the nation.
    bool nation_has_top_league(int32_t nation_id) const;
    // The filled affiliate slots per club of the league, rounded; 0 for an unknown league or one
    // without clubs.
    int32_t get_average_affiliate_count(int32_t league_id) const;
    // Appends the record (false, nothing changed, for null); deletes every record.
    bool add_ethnicity(PERSON_ETHNICITY* ethnicity);
    void clear_ethnicities();

    // ---- Nation lookups (world_nation_lookups.cpp), over the geography ----
    // The id of the nation with that name, without case; 0 for none, a null or an empty name.
    // Imports look a nation up for every person, so the first 20 nations found, and the United
    // States before them, are searched before the whole list.
    int32_t find_nation_id_by_name(const char* name);
    // The nation's texts; empty for an unknown nation. Each lookup keeps its last three results.
    const QELM_STRING& get_nation_name(int32_t nation_id);
    const QELM_STRING& get_nation_abbreviation(int32_t nation_id);
    const QELM_STRING& get_nation_demonym(int32_t nation_id);
    // Ids of the first continent or region of that name, without case; 0 for none.
    int32_t find_continent_id_by_name(const char* name) const;
    int32_t find_region_id_by_name(const char* name) const;
    // The city of that name in the nation, the most populous of several; 0 when the nation or
    // the city is unknown.
    int32_t find_city_id_by_name(const char* name, int32_t nation_id);
    // Empties the list (without freeing) and adds every nation.
    void get_nations(PTRARRAY& list) const;
    // Takes the nations that have top leagues of their own out of every top league's table of
    // established players, and rescales the table.
    void remove_league_nations_from_origins();
    // A nation drawn by quality total among all but the excluded nation and the nations of the
    // two exclusion lists (ids, either may be null); 0 when none is left.
    int32_t pick_weighted_nation(int32_t excluded_nation_id, const std::vector<int32_t>* first_exclusions,
                                 const std::vector<int32_t>* second_exclusions) const;

    // The nation of origin of a new person of the league by his kind (0 default, 1 amateur,
    // 2 international amateur, 3 international free agent, 4 independent, 5 staff): the league's
    // table of that kind, else a nation outside it by quality, else the league's own nation.
    int32_t pick_origin_nation(int32_t league_id, int32_t kind) const;

    // The school a new person of the league comes from: of the kind (0 college, 1 high school),
    // one of the ten nearest his home city or any within 9 miles of it (when he is from the
    // league's nation, else one time in five), otherwise any of the league's nation, drawn by
    // the square of the school's selection weight. Null when no school has weight.
    SCHOOL* pick_school(uint8_t kind, int32_t league_id, int32_t nation_id, int32_t city_id) const;

    // Keeps the four player-evaluation weights summing to 100: all 0 become 50, 15, 5 and 30;
    // others are scaled to 100, each rounded, so the sum may miss 100 by a rounding step.
    void normalize_evaluation_weights();
    // ---- Game queries (world_game_queries.cpp), over the world's games not deleted ----
    // The day of the league's earliest game; an unset date when it has none.
    CALENDAR_DATE get_first_game_date(int32_t league_id) const;
    // The team's opponent in its first game on the date, `at_home` telling whether it hosts
    // it; 0 (and at_home 0) when it plays none.
    int32_t get_opponent_on_date(int32_t team_id, const CALENDAR_DATE& date, uint8_t& at_home) const;
    // The opponent of the team's last game within the ten days before today; 0 when none.
    int32_t find_previous_opponent(int32_t team_id, uint8_t& at_home) const;
    // Played games of the team on the date.
    int32_t count_played_games_on_date(int32_t team_id, const CALENDAR_DATE& date) const;
    // Append (without emptying the list) the unplayed regular-season games of the team (0: of
    // every team), or of the league (0: of every league).
    void get_unplayed_team_games(PTRARRAY& list, int32_t team_id) const;
    void get_unplayed_games(PTRARRAY& list, int32_t league_id) const;
    // The team's games of the type (-1: any) on the side (-1 both, 1 home, 0 away; any other
    // side counts nothing); 0 for an id that names no team of the game.
    int16_t count_team_games(int32_t team_id, int32_t game_type, int32_t side) const;
    // The current manager's first unplayed game with both teams set, by date and time; null
    // when none.
    SCHEDULED_GAME* get_next_manager_game() const;
    // The series the team begins today, unless today's game goes on with yesterday's opponent
    // at the same park: its clubs and its games counted over the next eleven days. All 0 when
    // it begins none.
    SERIES_START find_new_series(int32_t team_id) const;

    // Deletes every score-ticker entry.
    void clear_score_updates();

    // ---- The commissioner password (world_password.cpp) ----
    // Stores the hash of the new password; an empty one removes the password. False (nothing
    // changed) when the system cannot hash.
    bool set_commissioner_password(const char* password);
    // The entered password against the stored one. A match sets password_verified (and hashes a
    // scrambled form), a miss clears it. Without a password only an empty entry matches.
    bool check_commissioner_password(const char* entered);
    // Hashes a scrambled password so that it is never written in the reversible form again.
    void harden_commissioner_password();

    // ---- The league event store (world_league_events.cpp) ----
    // Today is current_date; a league id of 0 stands for any league except where noted.
    // Stores a new event in the first deleted slot (destroying the old one) or at the end; types
    // that wait for a human user are marked so. Null (nothing stored) when the list cannot grow.
    LEAGUE_EVENT* add_league_event(const CALENDAR_DATE& date, int32_t type, int32_t league_id,
                                   const char* name);
    // A live event dated today of the type (-1: any ordinary type, below the periodic awards),
    // not over unless `include_over`.
    bool is_event_today(int32_t type, int32_t league_id, bool include_over) const;
    // A live, not over event of exactly the type, later than now and at most `days` ahead (0: no
    // limit). An event dated today never counts.
    bool has_event_ahead(int32_t type, int32_t league_id, int32_t days) const;
    // The last event of the type in list order whatever its date and over mark; deleted ones
    // count unless `skip_deleted`.
    LEAGUE_EVENT* find_last_event(int32_t type, int32_t league_id, bool skip_deleted) const;
    // Marks deleted every event of the type of exactly that league (0 matches league 0 only).
    bool delete_league_events(int32_t type, int32_t league_id);
    // Marks over the live events of the type dated today.
    void finish_today_event(int32_t type, int32_t league_id);
    // The first live ordinary event dated today.
    LEAGUE_EVENT* get_today_event(int32_t league_id) const;
    // The first live event on the date that is not a periodic award.
    LEAGUE_EVENT* get_event_on_date(const CALENDAR_DATE& date, int32_t league_id) const;
    // A live First-Year Player Draft on the date, over or not.
    bool is_draft_on_date(int32_t league_id, const CALENDAR_DATE& date) const;
    // Whether an event of the type that needs a human user holds the day for the league: true
    // while a human-run club of the league still has to act (a custom event always waits for
    // one; the drafts and protection lists unless the computer handles them for the club), and
    // never while the current manager has asked not to be disturbed.
    bool event_waits_for_human(int32_t league_id, int32_t type) const;
    // Marks over and deleted the event with that id (the one a calendar page has selected).
    void delete_selected_event(int32_t event_id);
    // Moves the date on to the eve of the next Opening Day of any league and brings every
    // person's age up to the new date. With no Opening Day within two years the date is left
    // as it was and the result is false.
    bool skip_to_opening_day_eve();
    // The event list as "world.dat" holds it: a count, then every event, deleted ones included.
    // A reader renumbers the types of an older file (walk.version is its world data version).
    bool walk_league_events(FIELD_WALK& walk);

    // ---- The game list (world_schedule.cpp) ----
    // Stores the game in the first deleted slot (freeing the old game) or appends it; its
    // game_id becomes the slot number.
    void add_scheduled_game(SCHEDULED_GAME* game);
    // Frees every deleted game and renumbers the rest by their new slots.
    void purge_deleted_games();
    // special_only 0: every game of the league and its notes; 1: spring-training, playoff and
    // postseason games only, notes kept.
    void delete_league_games(int32_t league_id, uint8_t special_only);
    void delete_spring_training_games(int32_t league_id); // dated today or later
    void delete_playoff_games(int32_t league_id);         // dated today or later
    void delete_all_spring_training_games(int32_t league_id);
    void delete_rescheduled_notes(int32_t league_id); // 0: all
    // Games of the league (by its own league or either team's; 0 = all) on the date, played
    // ones included.
    void get_games_on_date(PTRARRAY& list, int32_t league_id, const CALENDAR_DATE& date) const;
    int16_t count_games_on_date(int32_t league_id, const CALENDAR_DATE& date) const;
    void get_rescheduled_notes_on_date(PTRARRAY& list, int32_t league_id, const CALENDAR_DATE& date) const;
    bool league_has_games(int32_t league_id) const;
    SCHEDULED_GAME* find_allstar_game(int32_t league_id) const;
    bool team_has_game_on_date(int32_t team_id, const CALENDAR_DATE& date) const;
    int32_t count_unplayed_games_on_date(int32_t team_id, const CALENDAR_DATE& date) const;
    void get_playoff_games_between(PTRARRAY& list, int32_t team_a, int32_t team_b) const;
    int32_t count_team_games_before(int32_t team_id, const CALENDAR_DATE& date) const;
    int32_t count_team_off_days_until(int32_t team_id, const CALENDAR_DATE& until) const;
    int32_t count_team_game_slots_until(int32_t team_id, const CALENDAR_DATE& until) const;
    // Moves a postponed game to a later meeting of the two teams (as the first game of a
    // doubleheader) or to the first day both are free; keeps a note of the old date.
    void reschedule_postponed_game(SCHEDULED_GAME& game);
    bool find_later_meetings(PTRARRAY& list, int32_t home_team, int32_t away_team, int32_t leave_out_id,
                             uint8_t same_order) const;
    bool is_doubleheader_date(int32_t team_a, int32_t team_b, const CALENDAR_DATE& date) const;
    // From today on, the first day both teams are free and which is not within the day before
    // to two days after the all-star date of team a's league; false (today) without that league.
    bool find_free_game_date(CALENDAR_DATE& date, int32_t team_a, int32_t team_b) const;
    // Makes the league's schedule: a default schedule file from `schedule_folder` when one fits
    // (regular season only), else a generated one. A refusal, or a league id the world does not
    // hold, changes nothing.
    bool make_fictional_schedule(int32_t league_id, int32_t games_per_team, CALENDAR_DATE start_date,
                                 int32_t typical_series, uint8_t balanced, uint8_t inter_league,
                                 int32_t game_type, uint8_t check, const FOLDER* schedule_folder);

    // ---- Associations made and dissolved (world_associations.cpp) ----
    // An association of the leagues (not owned), its settings and dates from the strongest of
    // them; returns its id (its 1-based place in the list, deleted ones counted).
    int32_t create_association(const PTRARRAY& member_leagues);
    // Detaches every member league and its drafts and marks the association deleted; an id
    // naming none does nothing.
    void dissolve_association(int32_t association_id);

    // ---- The scouting pass (world_scouting.cpp) ----
    // The day of the last world-wide pass; not stored, so a loaded game scouts on its first
    // due day.
    CALENDAR_DATE last_scouting_date;
    // The reports of newly made players, by the service and every human organisation's director.
    void scout_players(const PTRARRAY& players);

    // ---- Retirement (world_retirement.cpp) ----
    // Retired players aged 35 to 59 who have not turned coach: the new coaches are drawn from
    // them while retire_coaches runs (not owned).
    PTRARRAY coach_candidates;
    // Who retires at a league's season end (its id) or on 1 January (0: free agents and hidden
    // amateurs), with the history lines, team logs and transactions that go with it.
    void retire_players(int32_t league_id);
    // Staff retired by age, each replaced by a new fictional coach of the same job.
    void retire_coaches(int32_t league_id);
    void collect_coach_candidates();

    // ---- Transactions of the season (world_team_transactions.cpp) ----
    // Empties the list and fills it with every league's transactions (owned by their leagues)
    // naming the team, from the day of its league's last "Offseason starts" on (1 January
    // without one); leaves the list alone when the team or its league is unknown.
    void get_team_transactions_since_offseason(PTRARRAY& list, int32_t team_id) const;

    // The three display scales of the settings, and whether ratings above a scale's maximum are
    // cut off, into the program-wide values the rating displays read.
    void copy_rating_scales();

    // ---- The day advance (world_day_advance.cpp and the files named below) ----
    // The live simulation of the day's games (world_live_simulation.cpp); the game the user
    // watches live is its watched game, and the day's games leave that game's teams alone.
    LIVE_SIMULATION live;
    SCHEDULED_GAME* watched_game = nullptr;
    // Starts the live simulation of today's games; false when games are live already or none
    // could start.
    bool start_live_simulation(SCHEDULED_GAME* watched);
    // Once per frame: moves the clock by the real time passed, plays the games up to it, adds
    // games that became due, and when all are over goes on to the next day until the end date.
    void monitor_live_simulation();
    bool set_live_clock(int32_t seconds);
    // Plays every live game to its end and stops the live simulation.
    void finish_live_games();
    void add_due_live_games();
    bool is_live_game_blocked(const SCHEDULED_GAME& game) const;
    bool is_game_live_or_watched(const SCHEDULED_GAME& game) const;
    // The live game of the current human manager's club; null when none.
    LIVE_GAME* get_human_live_game();
    SCHEDULED_GAME* get_human_game_played_today() const;
    void add_scoring_update(LIVE_SCORING_UPDATE* update);
    int32_t count_scoring_updates(int32_t league_id) const;
    void clear_scoring_updates();
    // The live page and its uploads; true and nothing done unless broadcasting is on.
    bool broadcast_rts(bool final);
    // The persisted form, inside "games_in_progress.dat"; a read brings the games back paused.
    bool put_live_simulation(DATA_DEVICE& device);
    bool get_live_simulation(DATA_DEVICE& device);
    // Finishes today and moves the world to the next day in one fixed order: the day's games,
    // the pending-event check, the end-of-day event actions, the date change, the new day's
    // events and the daily, weekly, monthly and yearly steps. True when the date moved on by
    // one day; false when the check refused the day (the date unchanged, no later step run,
    // the reason in the processing status) or when the steps left the date earlier than it was.
    // `several_days` (low byte) only shows the games' progress dialog.
    bool advance_world(int32_t several_days);
    // Plays every game of today (world_todays_games.cpp); the average milliseconds per game
    // handled, -1 without one.
    int32_t play_todays_games(bool show_progress);
    // Plays the games started and not finished to their end.
    void finish_games_in_progress();
    // Whether the day may move on (world_pending_events.cpp); a refusal leaves its message and
    // page in the processing status.
    bool check_pending_events();
    // No regular-season (playoff) game of the league, dated today or later, is left unplayed.
    bool regular_season_finished(int32_t league_id) const;
    bool no_playoff_games_left(int32_t league_id) const;
    // The league event dispatcher (world_event_dispatcher.cpp): the computer's share of
    // today's events at the end of the day, and the handlers of the events starting today.
    void run_today_event_actions();
    void pre_handle_events();
    // The periodic steps (world_periodic_steps.cpp).
    void develop_players();
    void daily_person_update();
    void update_human_manager_jobs();
    void daily_standings_news();
    // The leagues' batting totals by position, rebuilt from the day's games.
    void update_league_position_totals();
    void run_team_ai();
    void run_league_transactions();
    void run_ai_trade_offers();
    void weekly_update();
    void weekly_stats_mail();
    void monthly_update();
    void compute_all_league_values(int32_t mode);
    // Crash recovery of the text logs (world_text_log_recovery.cpp): the marker of the last
    // simulated date, and the check a load makes against the loaded date.
    void write_last_date_simulated();
    void check_date_simulated(CALENDAR_DATE database_date);
    // Cuts one log back to the database date: from its first line dated later on, every line
    // goes; kept lines stay byte for byte, and the file is replaced by a rename.
    static void delete_inconsistent_data(CALENDAR_DATE database_date, const FOLDER& folder, const char* name);
    // ---- Season steps the day advance calls, built with the standings and playoffs work ----
    // The playoff driver of the day: starts, schedules and ends the playoffs of each league
    // (world_playoff_driver.cpp).
    void handle_playoffs();
    // The scouting pass of 1 January (world_scouting.cpp): the service's reports become the
    // displayed ratings with a "[S]" history line, service years and experience count on, and
    // the yearly retirements run.
    void yearly_scouting_update();
    // The scouting pass over the league (0: every league), `forced` whatever the settings say:
    // the service's reports and the human organisations' directors' reports; unforced
    // world-wide passes run every 14 days while some league plays.
    void run_scouting(int32_t league_id, bool forced);

private:
    void build_language_table();
    void make_world_id();
    // The record's fields after the date, the first year and the data version (world_file.cpp).
    bool walk_record(FIELD_WALK& walk);
    bool walk_version_table(FIELD_WALK& walk);
    bool walk_passwords(FIELD_WALK& walk);
    bool walk_settings_head(FIELD_WALK& walk);
    bool walk_geography(FIELD_WALK& walk);
    bool walk_leagues(FIELD_WALK& walk);
    bool walk_schedule(FIELD_WALK& walk);
    bool walk_online_block(FIELD_WALK& walk);
    bool walk_ongoing_stories(FIELD_WALK& walk);
    bool walk_tail(FIELD_WALK& walk);
    // The continents, nations, states, cities and regions, through the hooks when installed.
    bool write_geography_block(DATA_DEVICE& device);
    bool read_geography_block(DATA_DEVICE& device);
};

// How the geography container reaches "world.dat". The writer writes the whole geography block,
// the reader reads it into world.geography (making the container), release deletes it. Without
// hooks the block is the empty form: five (version, count 0) pairs for continents, nations,
// states, cities and regions; a stored block that is not empty then fails to read.
struct WORLD_GEOGRAPHY_HOOKS {
    bool (*write)(WORLD& world, DATA_DEVICE& device);
    bool (*read)(WORLD& world, DATA_DEVICE& device);
    void (*release)(WORLD& world);
};
// Null removes the hooks.
void set_world_geography_hooks(const WORLD_GEOGRAPHY_HOOKS* hooks);

// The year of the game's "today" (the current date of game_world()); without a game the year a
// new world starts in.
int16_t world_current_year();
// The game's "today"; an unset date without a game.
CALENDAR_DATE world_current_date();
// The world's exchange rate for money in exports; 1 without a game.
double world_exchange_rate();

// The world being read, so that nested readers can reach it; null otherwise.
extern WORLD* world_being_read;
