#pragma once
// WORLD is the root record of one loaded game, the single record of "world.dat": the game date,
// the game-wide settings and the lists the world owns. This is its first share: the date, the
// version table, the language table, a few settings the database needs, and the geography, whose
// container belongs to the geography code and reaches the file through WORLD_GEOGRAPHY_HOOKS.
// It owns the game's leagues (not stored in "world.dat" yet) and the options the records read;
// the schedule, events and the remaining settings join the record as their code lands.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "ptrarray.h"
#include "qelm_string.h"

class DATABASE;
class FOLDER;
class GEOGRAPHY; // the geography root container (continents, nations, states, cities, regions)
class LEAGUE;
class SCHEDULED_GAME;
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

class WORLD : public DATA_DEVICE_CLIENT {
public:
    // Owned LANGUAGE records, sorted by name: the built-in table the geography keeps too.
    PTRARRAY languages;
    // Owned LEAGUE records in the world's order (the first is the first league). The world file
    // does not hold them yet: they come from new-game set-up and world templates.
    PTRARRAY leagues;
    // Owned; created, read, written and deleted through the geography hooks. Null until the
    // geography code makes one.
    GEOGRAPHY* geography = nullptr;
    DATABASE* owner;
    // Every game of every league (owned SCHEDULED_GAME records); a game's id is its 1-based
    // slot. A deleted game keeps its slot until the next stored game reuses it.
    PTRARRAY schedule;
    // Owned RESCHEDULED_GAME notes.
    PTRARRAY rescheduled_games;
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
    QELM_STRING commissioner_password; // stored scrambled with the password key
    QELM_STRING password_key;
    uint8_t service_registered = 0; // accepted by the online-league web service
    int32_t service_league_id = 0;
    uint32_t backup_state = 0;
    CALENDAR_DATE backup_game_date; // the game date at the last backup
    CALENDAR_DATE backup_made_at;   // the local date of the last backup
    // Set by the consistency pass; a save runs the pass first when it is clear. Not saved.
    uint8_t checked = 0;
    // The league-file names of the upload and download settings; the loader gives empty ones the
    // game's folder name. Not saved in "world.dat".
    QELM_STRING league_file_names[2];
    // The currency money is shown in (0 dollars .. 5) and the factor that converts base amounts
    // into it. Kept in the world's settings block once that joins the record; not saved here.
    int32_t currency = 0;
    double financial_coefficient = 1.0;
    // The drug-suspension option; the consistency pass turns it off in a world with the real
    // top league (abbreviation "MLB"). Kept in the settings block once that joins the record.
    uint8_t drug_suspensions = 1;
    // ---- Options kept in the settings block once that joins the record; not saved here ----
    // "Use Complete Scouting System": the displayed ratings follow the scouting director's reports.
    uint8_t use_scouts = 0;
    bool show_nicknames = false;
    bool beard_option = true;    // beards allowed in generated pictures
    int32_t no_beard_share = 30; // percent of persons without a beard
    // What a season keeps of its records: 2 everything, 1 major-league records only, 0 nothing.
    int32_t keep_career_splits = 2;
    int32_t keep_career_fielding = 2;
    int32_t keep_career_postseason = 2;
    // The application setting "facegen_female_faces" that new persons take as gender.
    int32_t facegen_female_faces = 0;
    // Percent weights of this season, last season, two seasons ago and the ratings in the
    // player values.
    int32_t stats_weights[4] = {40, 15, 5, 40};
    // "All player ratings are displayed relative to currently selected league".
    bool ratings_relative_to_league = false;
    bool allow_potential_below_current = false;
    double exchange_rate = 1.0; // money in exports is multiplied by it
    // Lent by the database while "world.dat" is read or written.
    STORYLINE_ENGINE* storyline_engine = nullptr;

    explicit WORLD(DATABASE* owner);
    ~WORLD() override;
    WORLD(const WORLD&) = delete;
    WORLD& operator=(const WORLD&) = delete;

    // The whole record as stored in "world.dat" (version 82 layout of this share); a reader
    // stops at the first field that fails and leaves the world partly read.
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
    // The league with that id, or null (0 and negative ids name none).
    LEAGUE* get_league_by_id(int32_t league_id) const;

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

private:
    void build_language_table();
    void make_world_id();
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
