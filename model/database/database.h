#pragma once
// DATABASE is the root of one loaded game: it owns the world, every collection of records, the
// folder tree of the game and its settings file "db.cfg". Exactly one is current at a time
// (current_database). It opens a game by loading the record files in a fixed order with recovery
// from the "auto-save" folder, and saves them as a transaction that is rolled back on failure.
// The collections join as their record classes land: each installs its saver, loader and clear
// routine in the file table of database_files.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calendar_date.h"
#include "data_device.h"
#include "folder.h"
#include "ptrarray.h"
#include "qelm_string.h"

class WORLD;
class HUMAN_MANAGER;
struct PLAYER_GENERATION;
class PERSON;
class PLAYER;
class TEAM;
class INJURY_CATALOGUE;
class INJURY;
class LEAGUE;
class STORYLINE_ENGINE;
class NAMES_DATABASE;
class config_file;
class DATA_FILE;
class PLAYER;
class TEAM;
class COACH;
class TRADE;
class TRADE_LOG;
class CONTRACT_OFFER;
class SCOUTING_SET;
class SCOUTING_REPORT;
class MAIL_MESSAGE;
class MESSAGE_RECIPIENT;
class PARK;
struct DIVISION;
struct SUB_LEAGUE;
class WEATHER;
class ASSOCIATION;
class SCHEDULED_GAME;

// Free callbacks of the owning collection lists (each deletes one record of its kind).
void free_player_record(void* item);
void free_team_record(void* item);
void free_coach_record(void* item);
void free_human_manager_record(void* item);
void free_trade_record(void* item);
void free_trade_log_record(void* item);
void free_contract_offer_record(void* item);
void free_scouting_set_record(void* item);
void free_message_record(void* item);
void free_message_recipient_record(void* item);
void free_park_record(void* item);
void free_weather_record(void* item);

// The game's sub-folders in the order the folder tree makes them.
enum DATABASE_FOLDER : int32_t {
    DB_FOLDER_IMPORT_EXPORT = 0,
    DB_FOLDER_TEMP,
    DB_FOLDER_BALLCAPS,
    DB_FOLDER_JERSEYS,
    DB_FOLDER_SETTINGS,
    DB_FOLDER_HTML,
    DB_FOLDER_REAL_TIME_SIM,
    DB_FOLDER_PLAYER_REPORTS,
    DB_FOLDER_TEAM_REPORTS,
    DB_FOLDER_COACH_REPORTS,
    DB_FOLDER_LEAGUE_REPORTS,
    DB_FOLDER_BOX_SCORES,
    DB_FOLDER_REPLAYS,
    DB_FOLDER_GAME_LOGS,
    DB_FOLDER_OTHER_REPORTS,
    DB_FOLDER_REPORT_TEMP,
    DB_FOLDER_HISTORY,
    DB_FOLDER_LEAGUE_TEXT_NEWS,
    DB_FOLDER_TEAM_TEXT_NEWS,
    DB_FOLDER_PLAYER_TEXT_NEWS,
    DB_FOLDER_MESSAGES,
    DB_FOLDER_REPORT_IMAGES,
    DB_FOLDER_TEAM_LOGOS,
    DB_FOLDER_BACKGROUNDS,
    DB_FOLDER_LEAGUE_LOGOS,
    DB_FOLDER_PERSON_PICTURES,
    DB_FOLDER_HOF_PICTURES,
    DB_FOLDER_BB_CARDS,
    DB_FOLDER_PROFILE_PICTURES,
    DB_FOLDER_MAP_FILES,
    DB_FOLDER_REPORT_SCRIPTS,
    DB_FOLDER_PHOTOS,
    DB_FOLDER_COUNT
};

// Options of the new-game and historical-import screens; only their start values are fixed here.
struct NEW_GAME_SETTINGS {
    FOLDER folder;
    int32_t start_year = 0; // the computer's current year
    int32_t hitter_adjust_at_bats = 300;
    int32_t hitter_weaken_at_bats = 50;
    int32_t pitcher_adjust_innings = 40;
    int32_t pitcher_weaken_innings = 10;
    uint8_t switches[8] = {};
    QELM_STRING text;
};

// The record-file modes of the app.cfg key dat_file_mode.
enum DAT_FILE_MODE : int32_t {
    ODFM_OVERWRITE = 1, // the record files are overwritten in place
    ODFM_AUTO_SAVE = 2, // a transaction through the "auto-save" folder and the flag file
};

// Load result codes that opening a game leaves in load_result_code.
enum LOAD_RESULT : int32_t {
    LOAD_RESULT_NONE = 0,
    LOAD_RESULT_STARTED = 1,
    LOAD_RESULT_OPENED = 2,
    LOAD_RESULT_FILES_FAILED = 3,
    LOAD_RESULT_OLD_VERSION = 4,
    LOAD_RESULT_NO_FOLDER_NAME = 5,
    LOAD_RESULT_NO_FOLDER_TREE = 6,
    LOAD_RESULT_RESTORE_CANCELLED = 7,
    LOAD_RESULT_BACKUP_CANCELLED = 8,
    LOAD_RESULT_RESTORE_FAILED = 9,
    LOAD_RESULT_WORLD_MISSING = 10,
    LOAD_RESULT_RECOVERY_CANCELLED = 11,
    LOAD_RESULT_RESTORE_BY_HAND = 12,
    LOAD_RESULT_INCIDENT_CANCELLED = 13,
    LOAD_RESULT_NO_AUTO_SAVE = 14,
};

constexpr const char* DB_SAVE_FLAG_FILE = "db_save_flag.txt";
constexpr const char* AUTO_SAVE_FOLDER = "auto-save";
constexpr int32_t STYLES_CSS_VERSION = 3;
constexpr int32_t LOGO_SIZE_COUNT = 5;

class DATABASE : public DATA_DEVICE_CLIENT {
public:
    // ---- Collections: the record with id N sits at index N-1; deleted records keep their slots ----
    PTRARRAY players{1000, 1000, free_player_record};
    PTRARRAY active_players{1000, 1000}; // neither retired nor deleted, in the order added; not owned
    PTRARRAY teams{1000, 1000, free_team_record};
    PTRARRAY coaches{1000, 1000, free_coach_record};
    PTRARRAY human_managers{32, 32, free_human_manager_record};
    PTRARRAY messages{1000, 1000, free_message_record};
    PTRARRAY message_recipients{1000, 1000, free_message_recipient_record};
    PTRARRAY scouting_sets{1000, 1000, free_scouting_set_record};
    PTRARRAY contract_offers{1000, 1000, free_contract_offer_record};
    PTRARRAY trades{1000, 1000, free_trade_record};
    PTRARRAY trade_logs{1000, 1000, free_trade_log_record};
    // A park marked excluded and a weather record marked replaceable are free slots.
    PTRARRAY parks{10, 50, free_park_record};
    PTRARRAY weather{10, 0, free_weather_record};
    // The players split by the retired flag right before a save; not owned.
    PTRARRAY save_split_active{1000, 1000};
    PTRARRAY save_split_retired{1000, 1000};

    // ---- Lists that live as long as the game ----
    PTRARRAY shortlist;               // players on the user's shortlist, not owned
    PTRARRAY checked_players{16, 16}; // the player lists' check boxes, in the order checked; not owned
    PTRARRAY almanac_list;            // owned QELM_STRING: the game's almanac folder names
    int32_t logo_sizes[LOGO_SIZE_COUNT] = {110, 50, 40, 25, 16};

    WORLD* world = nullptr;                         // owned
    HUMAN_MANAGER* current_human_manager = nullptr; // one of the human managers, not owned

    // ---- Folders ----
    FOLDER* game_folder = nullptr; // $SAVEDGAMES/<folder name>
    FOLDER statistics_folder;      // $MYCUSTDATA/stats when it exists, else $MYAPPDATA/stats
    FOLDER* folders[DB_FOLDER_COUNT] = {};
    // Custom sources that replace the installation's data files and pictures; may be null.
    FOLDER* custom_database_folder = nullptr;
    FOLDER* custom_jerseys_folder = nullptr;
    FOLDER* custom_ballcaps_folder = nullptr;
    FOLDER* custom_logos_folder = nullptr;
    FOLDER* custom_photos_folder = nullptr;

    NEW_GAME_SETTINGS new_game_settings;
    uint8_t bb_cards_enabled = 1;
    uint8_t away_uniforms_enabled = 1;
    uint8_t load_real_pictures = 1;
    uint8_t load_photofit_files = 1;
    STORYLINE_ENGINE* storyline_engine = nullptr; // owned by the storyline code once it exists
    config_file* settings_file = nullptr;         // "db.cfg", cached
    int16_t header_format = 0;                    // format code of the last collection header read
    int32_t lowest_team_id = -1;
    int32_t highest_team_id = -1;
    int32_t lowest_league_id = -1;
    int32_t highest_league_id = -1;
    QELM_STRING game_name;   // without ".lg"
    QELM_STRING folder_name; // game name and ending
    uint8_t refresh_report_files = 0;
    // Set while imports and other bulk changes run: the teams' text logs are not written then.
    uint8_t bulk_update = 0;
    uint8_t loaded = 0;
    uint8_t storylines_enabled = 1;
    uint8_t ignore_storyline_conditions = 0;
    QELM_STRING spare_text;
    // The catalogue whose entries players' injury ids name; null until one is loaded or set.
    // The database's own (owned_injury_catalogue) unless a caller lends it another.
    INJURY_CATALOGUE* injury_catalogue = nullptr;
    std::unique_ptr<INJURY_CATALOGUE> owned_injury_catalogue;
    // ---- Off-field injury counters (player_off_field_injury.cpp); not saved ----
    // Illnesses and injuries that cost ratings, and the player-days rolled with the chances
    // they carried, which the season tool sets the counts against.
    int32_t illness_count = 0, rating_loss_injury_count = 0, off_field_injury_count = 0;
    int64_t off_field_days_rolled = 0;
    double off_field_expected_illnesses = 0, off_field_expected_injuries = 0;

    explicit DATABASE(const char* folder_name);
    // Saves a loaded game first (with closing), then releases everything.
    ~DATABASE() override;
    DATABASE(const DATABASE&) = delete;
    DATABASE& operator=(const DATABASE&) = delete;

    // A game is never one record: it is stored collection by collection.
    bool get_from_data_device(DATA_DEVICE&) override { return false; }
    bool put_to_data_device(DATA_DEVICE&) override { return false; }

    // Sets the game name and the folder name from a folder name: "default.lg" gives the game
    // "default" (the ending in any letter case); a name of three characters or fewer is both.
    void set_folder_name(const char* name);

    // Closes every collection and deletes the world; the database can be loaded again.
    void clear_database();
    void set_storylines_enabled(uint8_t enabled);
    // Gives a new game its base data: a world dated 1 January 2015 with a new password key, the
    // default geography, and the reference data; the result is the names database's.
    bool construct_database();

    // ---- Folder tree and settings ----
    bool create_folder_tree();
    FOLDER* get_folder(DATABASE_FOLDER which) const { return folders[which]; }
    // Reads the per-game switches from "db.cfg", writing each missing key with the current value.
    void read_game_settings();
    // Copies the chosen style's sheet and background picture into the report folders.
    bool set_report_style(const char* style);

    // ---- Saving ----
    bool save_database(uint8_t close_after);
    bool save_critical_database_files();
    bool save_world();
    bool save_games_in_progress();
    bool save_saved_game_file();
    // The collected non-critical failures of the last save, one line each.
    QELM_STRING save_warnings;

    // ---- Opening ----
    bool open_game(uint8_t check_world);
    bool load_database_files();
    void load_database();
    bool load_world();
    bool load_games_in_progress();
    // Loads "games_in_progress.dat"; a missing or unreadable file is copied back from "auto-save"
    // and read again, and the user is told either way: the games are never dropped silently.
    void load_or_restore_games_in_progress();
    bool restore_from_auto_save_folder();
    bool save_db_incident_files();

    // The main league's name, then (with a world) ", " and the game date in date format 2.
    void make_saved_game_description(QELM_STRING& out);
    // The spare text the new-game pages keep; null empties it.
    void set_game_text(const char* text);

    // ---- Look-ups by 1-based id. Each text call returns one of three texts of its own, used in
    // turn, so a result stays valid until the same call has been made three more times. ----
    const QELM_STRING& get_league_name(int32_t league_id);
    const QELM_STRING& get_league_abbreviation(int32_t league_id);
    const QELM_STRING& get_team_name(int32_t team_id, bool with_nickname);
    const QELM_STRING& get_team_abbreviation(int32_t team_id);
    const QELM_STRING& get_player_name(int32_t player_id, bool with_nickname);
    const QELM_STRING& get_player_injury_name(const PLAYER* player);
    // The entry of the injury catalogue with that 1-based id; null without a catalogue.
    INJURY* get_injury(int32_t id) const;
    int32_t get_league_level(int32_t league_id);
    int32_t count_teams_in_nation(int32_t nation_id, int32_t league_id);
    // Among the active top-level leagues the one with the best average overall rating (the
    // first on ties); without any, the same over all active leagues. Null without a world.
    LEAGUE* get_main_league();
    // ---- Game helpers (database_game_helpers.cpp) ----
    // The league, or its parent when it has one (one step only); null without a world or league.
    LEAGUE* get_parent_league(int32_t league_id) const;
    void clear_checked_players();
    void check_player(PLAYER* player);
    void check_players(const PTRARRAY& players);
    void uncheck_player(const PLAYER* player);
    bool is_player_checked(const PLAYER* player) const;
    // The league file's name without extension (the upload setting's, else the game's), made a
    // valid file name with blanks kept; and "<base>.<version>.tar.gz". False without a world.
    bool get_league_file_base_name(QELM_STRING& out) const;
    bool get_league_archive_name(QELM_STRING& out, int32_t version) const;
    // The active clubs of the top-level leagues (no all-star clubs, affiliates or inactive
    // leagues), sorted by name then id; only those without a human manager when asked.
    void get_top_level_teams(PTRARRAY& out, bool only_without_human_manager) const;
    int32_t count_top_level_teams() const;
    int32_t count_open_teams() const;
    // The division, sub-league and league whose id lists hold the team; outputs untouched on false.
    bool locate_team(int32_t team_id, DIVISION** division, SUB_LEAGUE** sub_league, LEAGUE** league) const;

    // ---- Reference text files of the installation's database folder ----
    // "schools.txt" into the world's school list and "weather.txt" into the weather list; true
    // when the file was found and opened.
    bool load_schools();
    bool load_weather_text();
    // "world_default.xml" into the world's geography (made when missing); false when no file is
    // found or it does not read.
    bool load_default_geography();

    // ---- A new world (model/world, model/database/database_new_world.cpp) ----
    // The major league's template: false, with the reason in `message` (else shown), when the
    // world already lists a league under its id.
    bool create_major_league_baseball_template(QELM_STRING* message = nullptr);
    // The finishing steps of a newly built world: a park for every club without one and the
    // shared spring park; a schedule for every league without games; the inaugural draft of
    // every new top-level league that starts with one. Each leaves alone what exists.
    void create_missing_parks();
    void create_schedules();
    void announce_inaugural_drafts();
    // New home cities for the clubs of the league not marked to keep theirs (only the club with
    // `team_id` unless it is 0), and with 0 the divisions dealt and named by compass direction.
    void randomize_team_cities(int32_t league_id, int32_t team_id);

    // ---- Identities of new clubs ----
    // One usable nickname for a new club of the league (none used by a club of it yet), or,
    // without `nickname`, a different usable nickname for every club of the league.
    void load_team_nick_names(int32_t league_id, QELM_STRING* nickname);
    // A city name, abbreviation and nickname proposed for a new club of the league.
    bool propose_team_identity(int32_t league_id, QELM_STRING& city_name, QELM_STRING& abbreviation,
                               QELM_STRING& nickname);
    // Places a new club in a city of its league, names it and gives it a nickname and a park.
    bool create_team_identity(int32_t league_id, TEAM& team);

    // ---- Picture files ----
    // Points every team's and active league's logo name at an existing file of the logo
    // folders: the named file, else "<name>_<nickname>" (leagues: "<name>") with the first of
    // ".gz_raw", ".png", ".jpg" found; a team without any gets "default_team.png".
    void assign_logo_file_names();
    // Converts the user's PNG logos, jerseys and caps into ".gz_raw" pictures.
    void convert_artwork();
    // The report style, then every picture of "$MYCUSTDATA/templates/images", into the game.
    void copy_report_images();

    // ---- Online-league account files ----
    // Writes the role's file (ACCOUNT_ROLE); only a commissioner writes unless `forced`.
    bool save_accounts_data(uint8_t role, uint8_t forced);
    // Reads the role's file into the settings; true also when the file is skipped or missing.
    bool load_accounts_file(uint8_t role);
    // Both files, with a message for a file that does not read.
    void load_accounts_data();

    // ---- Consistency ----
    // Brings teams, leagues and players that refer to each other back into agreement: one
    // roster per player, ids that name existing records (or 0), leagues with teams active.
    void check_and_repair_data();

    // ---- Chores ----
    // Takes a league out of the game: its players are detached and made free agents (retired
    // too while this is the game under construction), its teams marked deleted and their links
    // cleared; the league is then removed (`remove`) or kept inactive, and no league keeps it as
    // parent.
    void delete_league(int32_t league_id, bool remove);
    // Ends the designation for assignment of every player whose days left are at most `days`:
    // he goes to an affiliate with room, onto the active roster or is released. Always true.
    bool release_dfa_players(int32_t days);
    // The "almanac_*" folders of the game's "news" folder, lower-cased.
    void load_almanac_list();
    void clear_almanac_list();

    // Marks the faces of the club's people changed so that their pictures are made again (after
    // its uniform changed); false only for a null club.
    bool mark_team_faces_changed(const TEAM* team);

    // ---- Money in the world's currency ----
    const QELM_STRING& get_currency_symbol();
    const QELM_STRING& format_money(int64_t amount, bool short_form);
    const QELM_STRING& format_money_decimal(double amount);
    int32_t parse_money(const char* text);
    double parse_money_decimal(const char* text);

    // Writes the header of a collection file in the game folder with the world's date.
    bool write_record_file_header(DATA_DEVICE& device, const char* file_name, int32_t data_version,
                                  int32_t record_count);
    // Opens a record file of the game folder for writing (order byte, no gzip); null on failure.
    DATA_FILE* open_record_file_for_writing(const char* file_name);
    // Finishes a written record file: in the transaction mode it is flushed to the disk first,
    // unless the transaction gathers its files to flush them together (below).
    // False when any write, the flush or the close failed, so that the save rolls back.
    bool finish_record_file(DATA_FILE** file);
    // While the save transaction writes its record files: the names written so far, so that they
    // reach the disk together (one after the other, after the last is written) rather than each
    // waiting for the disk before the next is made. Null otherwise.
    std::vector<std::string>* unsynced_record_files = nullptr;

    // Writes "Error, <kind> #<id> has invalid <field> #<value>. ..." to the trace log under
    // "Invalid ID"; the caller then sets the field to 0.
    static void report_invalid_id(const char* kind, int32_t record_id, const char* field, int32_t value);

    // ---- Names file (database_names.cpp); the names themselves are game_names_database() ----
    bool load_names();
    bool save_names();
    void clear_names();
    // Points every player's and coach's names at the records their ids name (the ids stay; a
    // missing first or last name reads "Jim" or "Unknown").
    void link_person_names();

    // ---- Teams, parks and weather (database_team_files.cpp) ----
    bool load_teams();
    bool save_teams();
    void clear_teams();
    bool load_parks();
    bool save_parks();
    void clear_parks();
    // A game without "weather.dat" takes the installation's weather text file instead.
    bool load_weather();
    bool save_weather();
    void clear_weather();

    // ---- Injury catalogues: read at every opening, never saved (database_injuries.cpp) ----
    bool load_injuries();
    void clear_injuries();
    bool load_off_field_injuries();
    void clear_off_field_injuries();

    // ---- Players (database_players.cpp) ----
    bool load_players();
    bool save_players();
    void clear_players();
    PLAYER* get_player(int32_t id) const;
    // Gives a new player the last deleted slot (releasing the player there) or appends him.
    void add_player(PLAYER* player);
    // Marks him deleted and releases his history file, face, reports, records and offers.
    void delete_player(PLAYER* player);
    void remove_active_player(PLAYER* player);
    // A free-agent copy of the player's identity and ratings with a new id; null for null.
    PLAYER* clone_player(const PLAYER* source);
    PLAYER* find_player_by_historical_id(const char* text) const;
    PLAYER* find_player_by_projection_id(int32_t value) const;
    PLAYER* find_player_by_name(const char* text) const;
    void fill_player_id_gaps();
    void split_players_for_saving();

    // ---- Id registries (database_registry.cpp) ----
    TEAM* get_team(int32_t id) const;
    COACH* get_coach(int32_t id) const;
    HUMAN_MANAGER* get_human_manager(int32_t id) const;
    CONTRACT_OFFER* get_contract_offer(int32_t id) const;
    TRADE* get_trade(int32_t id) const;
    MAIL_MESSAGE* get_message(int32_t id) const;
    // A park marked excluded is a deleted one.
    PARK* get_park(int32_t id) const;
    WEATHER* get_weather(int32_t id) const;
    // Null without a world.
    ASSOCIATION* get_association(int32_t id) const;
    LEAGUE* get_league(int32_t id) const;
    void add_park(PARK* park);
    void add_weather(WEATHER* weather);
    void add_coach(COACH* coach);
    // ---- "coaches.dat" (database_coaches.cpp) ----
    // A coach that does not read whole fails the load; ids that name nothing are cleared and
    // coaches of deleted teams released. Needs the world and the teams.
    bool load_coaches();
    bool save_coaches();
    void clear_coaches();
    void add_human_manager(HUMAN_MANAGER* manager);
    void add_contract_offer(CONTRACT_OFFER* offer);
    int32_t get_team_id(const char* name, const char* nickname) const;
    TEAM* find_team_by_abbreviation(const char* text) const;
    TEAM* find_team_by_nickname(const char* text) const;
    TEAM* find_team_by_historical_id(const char* text, int32_t league_id, bool include_deleted) const;
    TEAM* find_team_by_franchise_id(const char* text, int32_t league_id, bool include_deleted) const;
    // A team of the league whose abbreviation in that season is the text (deleted teams
    // skipped), else the team of that historical id.
    TEAM* find_team_by_abbreviation_in_year(const char* text, int32_t league_id, int32_t year) const;
    TEAM* find_houston_team() const;
    // The id of the first park named "Spring Ballpark"; 0 when there is none.
    int32_t get_spring_ballpark_id() const;
    COACH* find_coach_by_historical_id(const char* text) const;
    // "human_managers.dat": a record that does not read fails the load; a game without any
    // manager gets the default one, made from the local user's profile.
    bool load_human_managers();
    bool save_human_managers();
    void clear_human_managers();
    HUMAN_MANAGER* make_default_human_manager();
    // After the human managers were read: each manager's team, league and organisation made to
    // agree, and the current manager chosen by the world's stored number (else the first).
    void settle_loaded_human_managers();
    // The program-wide current league, team and scouting director from the current manager.
    void update_current_league_and_team();
    // The organisation's top team of a scout: his team, or its parent; null when either is missing.
    TEAM* get_scout_organization(int32_t scout_id, bool* has_team = nullptr) const;
    // The world's scheduled game with that 1-based id; null without a world.
    SCHEDULED_GAME* get_scheduled_game(int32_t game_id) const;
    // The club's latest played game (by date and time) that is not deleted; null when none.
    SCHEDULED_GAME* get_last_played_game(int32_t team_id) const;
    // The manager's league is the league, or an active league whose parent it is.
    bool is_manager_in_league(const HUMAN_MANAGER* manager, int32_t league_id) const;
    // Frees every team's cached logo, jersey and cap pictures so that they are built again.
    void free_team_picture_caches();
    // New face pictures for the players of the world's leagues (only when the world makes
    // fictional pictures); ESC stops after the current player.
    void generate_fictional_pictures();

    // ---- Trades and contract offers (database_trades.cpp) ----
    void add_trade(TRADE* trade);
    TRADE* get_or_create_trade(int32_t team_a, int32_t team_b);
    bool can_player_be_traded(int32_t player_id);
    bool find_trade_side_of_player(int32_t player_id, int32_t team_id, int32_t* side) const;
    bool is_player_asked_for_in_held_trade(int32_t team_id, int32_t player_id) const;
    void clear_trade_hold_flags();
    void close_trades_sharing_players(const TRADE* trade);
    bool load_trades();
    bool save_trades();
    void clear_trades();
    bool load_contract_offers();
    bool save_contract_offers();
    void clear_contract_offers();

    // ---- New fictional players (database_create_player.cpp, database_person_origin.cpp) ----
    // A new player for the league (null: the main league): position 0 drawn, 1 pitcher with a
    // drawn role, 2..10 that position, 11..13 pitcher of that role; kind, age class, development
    // stage and quality type (0 drawn) as PLAYER_KIND and the generation tables give; nation 0
    // drawn from the league's origins. The player is returned unstored, null without a league or
    // world; `context` receives what the generation settled (quality type, two-way, prospect).
    PLAYER* create_fictional_player(const LEAGUE* league, int32_t position, int32_t kind, int32_t age_class,
                                    int32_t stage, int32_t quality, bool placeholder, bool with_school,
                                    int32_t nation_id, PLAYER_GENERATION* context = nullptr);
    // The older four player types: 0 amateur, 1 young or average, 3 teenager, others developed.
    PLAYER* create_fictional_player_of_type(const LEAGUE* league, int32_t position, int32_t type,
                                            bool quality_flag, bool placeholder);
    // Nation, languages, birth city, names and facial type of a new person of the league.
    void assign_origin_and_name(PERSON& person, const LEAGUE& league, int32_t kind, int32_t nation_id);
    // The names and nation of a former player of the league 18 to 43 years older, with " Jr.";
    // false (nothing changed) with fewer than eleven such players.
    bool make_son_of_former_player(PLAYER& player, const LEAGUE& league);

    // ---- New staff persons (coach_generation.cpp) ----
    // A new staff person of the position (0: any job but owner; 6 is served as a scout, 7) for
    // the league; from a retired player when one is given or, with `use_retired`, drawn from the
    // coaching candidates; `junior` asks for a younger, weaker person. Unstored; null without a
    // league.
    COACH* create_fictional_coach(int32_t position, const LEAGUE* league, bool use_retired, bool junior,
                                  PLAYER* former_player);
    // The heir of an old owner, named after him. Unstored.
    COACH* create_successor_owner(const COACH& old_owner);

    // ---- Scouting reports (database_scouting.cpp) ----
    // Takes ownership when the report is stored; a report whose organisation is missing stays
    // with the caller (false).
    bool add_scouting_report(SCOUTING_REPORT* report);
    SCOUTING_REPORT* find_scouting_report(int32_t player_id, int32_t scout_id) const;
    void delete_scouting_reports_on_player(int32_t player_id);
    bool load_scouting_sets();
    bool save_scouting_sets();
    void clear_scouting_sets();

    // ---- Messages (database_messages.cpp) ----
    int32_t add_message(MAIL_MESSAGE* message, uint8_t flag);
    int32_t store_message(MAIL_MESSAGE* message);
    void add_message_recipient(MESSAGE_RECIPIENT* recipient);
    MESSAGE_RECIPIENT* find_message_recipient(int32_t message_id, int32_t manager_id) const;
    void get_mail_list(PTRARRAY& list, int32_t code, bool unread_only, int32_t manager_id) const;
    void get_player_news_list(PTRARRAY& list, int32_t player_id, int32_t code) const;
    void get_team_news_list(PTRARRAY& list, int32_t team_id, int32_t code) const;
    void get_news_list(PTRARRAY& list, int32_t league_id, int32_t code) const;
    // keep_setting: the world's message keeping setting (3 keeps everything).
    void purge_old_messages(int32_t keep_setting);
    bool load_messages();
    bool save_messages();
    void clear_messages();

private:
    bool reopen_after_conversion = false; // guards the single re-open after a conversion
    bool restore_auto_save_files(bool remove_newer_files);
    bool roll_back_transaction();
    void delete_folders();
};

// ---- Program-wide state of the loaded game ----
extern DATABASE* current_database;
// A new game's database while it is being built.
extern DATABASE* new_game_database;
// The game that records reach from their own operations (a person's birthplace, a team's
// affiliates, a park's climate): the loaded game, else the game being built; null when none.
// Opening a game makes it the loaded one and construct_database the one being built.
DATABASE* game_database();
WORLD* game_world();
// The custom database folder of that game; null when there is no game or it has none.
FOLDER* game_custom_folder();
extern int32_t load_result_code;
extern int32_t current_league_id;
extern int32_t current_team_id;
// The start page's copy of the current league, and whose reports the shown ratings use (-1 none).
extern int32_t start_page_league_id;
extern int32_t current_scouting_director_id;
// dat_file_mode of app.cfg (ODFM_AUTO_SAVE unless set to 1); a save that cannot make its
// "auto-save" folder falls back to ODFM_OVERWRITE until the program ends.
extern int32_t gs_dat_file_mode;
// Takes the app.cfg value of dat_file_mode at start-up: 1 and 2 are taken, anything else keeps
// the mode as it is.
void set_dat_file_mode(int32_t value);
// The current game's folder name as the application records it after a load.
extern QELM_STRING current_game_folder_name;

// The names database of the loaded game (one game at a time, as its other collections).
NAMES_DATABASE& game_names_database();

// Installs the database's own loaders, savers and clear routines in the file table, each in a
// row that holds none: a row given other routines keeps them until they are taken out again.
void install_database_store_handlers();

// Points `folder` at $SAVEDGAMES and then at the current database's folder (not created).
bool goto_current_league_folder(FOLDER& folder);
