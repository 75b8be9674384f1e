#pragma once
// The batted-ball location codes: every spot of the field a ball in play (or a foul ball shown
// on the field view) can be given, 0..86, with what the engine knows of each spot. All
// per-spot knowledge lives in these tables so that the model, the fielders and the log agree.
#include <cstdint>

constexpr int32_t LOCATION_COUNT = 87;
constexpr int32_t LOCATION_HOME_PLATE = 78;
constexpr int32_t LOCATION_WALL = 79; // + direction zone 0..6
constexpr int32_t LOCATION_BEHIND_PLATE = 86;
// The depth entry of a deep spot whose class is drawn each time (3 on one in four, else 4).
constexpr int8_t DEPTH_DEEP_DRAWN = 5;

struct LOCATION_CODE {
    const char* log_text; // scoring notation of the play-by-play log
    const char* label_3d; // target spot of the 3D view; null when none
    int8_t fielder;       // default position 1..9; 0 none
    int8_t zone;          // direction zone 0 (left line) .. 6 (right line)
    int8_t depth;         // outfield depth class 0..4, or DEPTH_DEEP_DRAWN
    int8_t infield_area;  // 1 third-base line .. 9 first-base line; 0 outfield
    int8_t infield_depth; // 0 at the plate .. 4 on the grass
    int8_t mirror;        // reflection about the line through second base; -1 none
    int8_t foul;          // 1 in foul territory
    int8_t through;       // where a grounder that gets through the infield ends; -1 stays
    int8_t soft;          // 1 when a ground ball here is soft
};

extern const LOCATION_CODE LOCATION_CODES[LOCATION_COUNT];

// The row of an index; null outside 0..86.
const LOCATION_CODE* location_code(int32_t index);
// The log text of an index; null outside 0..86.
const char* location_code_text(int32_t index);
// The Mirror column; an index outside 0..77 gives 38 (the shortstop's spot, as the game has it).
int32_t mirror_location(int32_t index);
// A deep or extra-deep outfield spot's normal-depth counterpart; others unchanged.
int32_t shorten_location(int32_t index);
// The side sets the pull and spray moves work on.
bool in_left_side_set(int32_t index);
bool in_right_side_set(int32_t index);
// Reach class 0..4 of a fielder at position 1..9 going to the spot (4 when not listed).
int32_t reach_class(int32_t position, int32_t index);
// The infielder a shift gives the spot to (3, 4, 5 or 6), 0 when the shift does not take it.
// Alignment 7 is Shift Left; any other alignment reads the Shift Right rows.
int32_t shift_fielder_for(int32_t infield_alignment, int32_t index);
// The spots an infield shift covers: alignment 7 Shift Left, 8 Shift Right.
bool shift_covers(int32_t infield_alignment, int32_t index);
