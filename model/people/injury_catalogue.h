#pragma once
// The injury catalogues: the kinds of injury a player can suffer (from "injuries.txt") and the
// stories of injuries away from the field (from "off_field_injuries.txt"), with the random
// choices the injury logic makes from them. The database owns one and forwards its calls.
#include <cstdint>

#include "data_device.h"
#include "ptrarray.h"
#include "qelm_string.h"

class FOLDER;

// Injury categories, the kind columns of the file in this order.
enum INJURY_KIND : int32_t {
    INJURY_KIND_ARM = 1,
    INJURY_KIND_LEG = 2,
    INJURY_KIND_BACK = 3,
    INJURY_KIND_OTHER = 4,
    INJURY_KIND_ILLNESS = 5,
};
constexpr int32_t INJURY_KINDS = 5;
// Off-field stories of this type take the injury named "undisclosed injury".
constexpr uint8_t OFF_FIELD_UNDISCLOSED = 6;
constexpr int32_t INJURY_FILE_COLUMNS = 13;

class INJURY : public DATA_DEVICE_CLIENT {
public:
    int32_t id = 0; // position in the catalogue, from 1
    int32_t min_days = 0;
    int32_t max_days = 0;
    int32_t effect = 0;        // day-to-day effect base, per cent
    uint8_t career_ending = 0; // the "game-play" flag: drawn when a career-ending injury is asked for
    uint8_t kind_flags[INJURY_KINDS] = {};
    int32_t body_part = 4; // 1 arm, 2 leg, 3 back, other values other; 0 in the file becomes 4
    QELM_STRING name;
    QELM_STRING second_text;
    int16_t weight = 0;
    uint8_t further_flags[3] = {}; // not filled by the file

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class OFF_FIELD_INJURY {
public:
    uint8_t type = 0;       // 1..5 an injury kind, 6 the undisclosed injury
    uint8_t short_only = 0; // may happen only with short injuries
    int16_t first_year = 0; // 0: any year
    QELM_STRING text;       // how it happened
};

// Where the catalogue files are looked for, in this order, before "$MYCUSTDATA/database".
struct INJURY_FILE_PLACES {
    const FOLDER* game_folder = nullptr;
    const FOLDER* world_custom_folder = nullptr;
};

class INJURY_CATALOGUE {
public:
    PTRARRAY injuries;  // owning; index = id - 1
    PTRARRAY off_field; // owning

    INJURY_CATALOGUE();
    ~INJURY_CATALOGUE();
    INJURY_CATALOGUE(const INJURY_CATALOGUE&) = delete;
    INJURY_CATALOGUE& operator=(const INJURY_CATALOGUE&) = delete;

    void clear_injuries();
    void clear_off_field_injuries();

    // Finds "injuries.txt" and reads it; false when no file is found or it cannot be opened.
    bool load_injuries(const INJURY_FILE_PLACES& places);
    // Replaces the catalogue with the "injuries.txt" of the folder; true when it was opened.
    bool read_injuries_file(const FOLDER& folder);
    // Finds "off_field_injuries.txt" and appends its stories; false when no file is found or
    // it cannot be opened.
    bool load_off_field_injuries(const INJURY_FILE_PLACES& places);

    INJURY* get_injury(int32_t id) const;
    // The first injury whose name equals the text exactly; null for an empty text.
    INJURY* find_injury_by_name(const char* text) const;
    // A weighted choice among the injuries of a kind (1..5) whose day range holds `days`, or,
    // with `game_play_only`, whose game-play (career-ending) flag is set; null when none.
    INJURY* pick_random_injury(int32_t kind, int32_t days, bool game_play_only) const;
    // A uniform choice among the stories that are not short-only (all, with `allow_short`) and
    // whose first year is 0 or not after `current_year`; null when none.
    OFF_FIELD_INJURY* pick_random_off_field_injury(bool allow_short, int32_t current_year) const;
};

// The folder that holds a catalogue file: the game folder, the world's custom folder, then
// "$MYCUSTDATA/database". False when none holds it.
bool find_injury_file(const INJURY_FILE_PLACES& places, const char* file_name, FOLDER& found);
// One line of "injuries.txt" (heading excluded): a new injury, or null for a comment line or a
// line that ends before its last column.
INJURY* parse_injury_line(const char* line);
// One line of "off_field_injuries.txt", or null.
OFF_FIELD_INJURY* parse_off_field_injury_line(const char* line);
