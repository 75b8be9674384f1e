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
class LEAGUE;
class GEOGRAPHY; // the geography root container (continents, nations, states, cities, regions)
class STORYLINE_ENGINE;

struct LANGUAGE; // a language that nations and ethnicities refer to by id (geography.h)
constexpr int32_t BUILT_IN_LANGUAGE_COUNT = 39;

constexpr int32_t WORLD_ID_LENGTH = 50;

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
