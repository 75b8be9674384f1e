#pragma once
// ENGINE: the game engine's tuning percentages from "engine.cfg" and the win-probability rows of
// "wpa_table.txt", one program-wide object (`engine_tuning`) filled at start-up and read by every
// game. A percentage of 100 leaves its event as the engine's formulas make it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data_device.h"

class config_file;

// The 28 tuning values, in the order the object holds them. The names are the keys of
// "engine.cfg", so that engine code reads as the file a user edits.
enum ENGINE_TUNING : int32_t {
    GAME_GROUNDBALL_FLYBALL_FACTOR,
    GAME_DEFENSE_INFLUENCE,
    GAME_FIELDING_ERROR_FREQUENCY,
    GAME_THROWING_ERROR_FREQUENCY,
    GAME_DOUBLE_PLAY_FREQUENCY,
    GAME_LINE_DOUBLE_PLAY_FREQUENCY,
    GAME_TRIPLE_PLAY_FREQUENCY,
    GAME_STEALING_SUCCESS,
    GAME_BUNTING_SUCCESS,
    GAME_BUNT_FOR_HIT_SUCCESS,
    GAME_HIT_RUN_SUCCESS,
    GAME_TAGUP_FIRST_FREQUENCY,
    GAME_TAGUP_FIRST_SUCCESS,
    GAME_TAGUP_SECOND_FREQUENCY,
    GAME_TAGUP_SECOND_SUCCESS,
    GAME_TAGUP_THIRD_FREQUENCY,
    GAME_TAGUP_THIRD_SUCCESS,
    GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY,
    GAME_EXTRA_BASE_FROM_SECOND_SUCCESS,
    GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY,
    GAME_EXTRA_BASE_FROM_THIRD_SUCCESS,
    GAME_WILD_PITCH_FREQUENCY,
    GAME_PASSED_BALL_FREQUENCY,
    GAME_BALK_FREQUENCY,
    GAME_PICKOFF_FREQUENCY,
    GAME_PICKOFF_SUCCESS,
    HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT,
    HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT,
    ENGINE_TUNING_COUNT
};

// A tuning value's key in "engine.cfg" and the value it takes when the file or the key is missing.
struct ENGINE_TUNING_KEY {
    const char* key;
    int32_t default_value;
};
extern const ENGINE_TUNING_KEY engine_tuning_keys[ENGINE_TUNING_COUNT];

// Leads the table distinguishes: -5 .. +5 runs, a larger lead counting as 5.
constexpr int32_t WPA_MAX_LEAD = 5;
constexpr int32_t WPA_LEAD_COLUMNS = 2 * WPA_MAX_LEAD + 1;
// The last inning with rows of its own; every later inning uses its rows.
constexpr int32_t WPA_LAST_INNING = 10;

// One situation of the table: who bats, inning, outs and runners, and the batting side's chance
// of winning for each lead from -5 to +5.
struct WPA_ROW {
    uint8_t home_batting = 1;
    uint8_t runner_on_first = 0;
    uint8_t runner_on_second = 0;
    uint8_t runner_on_third = 0;
    int16_t outs = 0;
    int16_t inning = 0;
    double win_probability[WPA_LEAD_COLUMNS] = {};
};

// The state a look-up asks about; `lead` is the batting side's runs minus the fielding side's.
struct WPA_SITUATION {
    bool home_batting = false;
    int32_t inning = 1;
    int32_t outs = 0;
    bool runner_on_first = false;
    bool runner_on_second = false;
    bool runner_on_third = false;
    int32_t lead = 0;
};

// The batting side's chance of winning in `situation`: the first row of that half, outs and
// runners whose inning is the situation's (innings past the last use its rows), at the lead held
// within -5..+5. A stored 1 answers 0.99, a stored 0 or a missing row 0.01, so that no situation
// is ever certain before the game is over.
double lookup_win_probability(const std::vector<WPA_ROW>& rows, const WPA_SITUATION& situation);

// One data line of "wpa_table.txt" (no line end) as a row: columns are split as CSV, a missing
// column reads as 0. The line is not a comment; comments are the reader's to skip.
WPA_ROW parse_wpa_row(const char* line);
// The rows of a whole file's text, comment lines ("/" first) skipped, in file order. Lines end with
// CR, LF or CR LF; a line is read up to 4095 bytes and the rest of it is dropped.
std::vector<WPA_ROW> parse_wpa_table(const char* text, size_t size);

class ENGINE : public DATA_DEVICE_CLIENT {
public:
    // Zero until start-up reads "engine.cfg".
    int32_t values[ENGINE_TUNING_COUNT] = {};

    ENGINE() { first_row.fill(-1); }

    ~ENGINE() override = default;
    // The object lives outside every saved game: it stores nothing.
    bool get_from_data_device(DATA_DEVICE&) override { return true; }
    bool put_to_data_device(DATA_DEVICE&) override { return true; }

    int32_t get(ENGINE_TUNING which) const { return values[which]; }

    // Fills the 28 values from the settings file: each key read as a decimal number, a missing or
    // unreadable key taking its default. Values are not clamped.
    void read_settings(config_file& settings);
    // Every value at its default, as a missing "engine.cfg" gives.
    void set_defaults();
    // Reads "wpa_table.txt" from the user's "misc" folder, else the installation's. A file that
    // cannot be opened leaves the rows as they were, without a message.
    void load_wpa_table();
    // Replaces the rows with those of the file at `full_path`; false, the rows untouched, when it
    // cannot be opened.
    bool load_wpa_table_from(const std::string& full_path);
    // Every value 0 and no rows: the state before start-up and after shutdown.
    void reset();

    const std::vector<WPA_ROW>& wpa_rows() const { return rows; }
    // Replaces the rows (in file order) and indexes them by situation.
    void set_wpa_rows(std::vector<WPA_ROW> new_rows);

    // `lookup_win_probability` over the rows, answered through the index: the engine asks at
    // every plate appearance.
    double win_probability(const WPA_SITUATION& situation) const;

private:
    std::vector<WPA_ROW> rows;
    // Per situation of the table's range (half, inning 1..10, outs 0..2, runners) the position of
    // its first row; -1 for none.
    std::array<int16_t, 2 * WPA_LAST_INNING * 3 * 8> first_row;
};

extern ENGINE engine_tuning;

// The text of "engine.cfg" as start-up writes it when it is missing ("\n" line ends; the text file
// writer stores them as CR LF).
std::string default_engine_cfg_text();
// Writes that text to `full_path`; false when the file cannot be created.
bool write_default_engine_cfg(const std::string& full_path);
