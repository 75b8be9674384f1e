#pragma once
// The spray table: which position takes a ball of a given type at a given spot, by the side
// the batter hits from. An entry names one position, or draws among up to five; a spot an
// entry does not list is left to the default fielder of its location.
#include <cstdint>

enum SPRAY_RULE : int8_t {
    SPRAY_PLAIN = 0,
    SPRAY_LOADED_FIRST = 1,    // with the bases loaded the first position takes it
    SPRAY_INFIELD_IN_FIRST = 2 // with the infield drawn in the first position takes it
};

struct SPRAY_ENTRY {
    int8_t side;     // 0 batter hitting from the right, 1 from the left
    int8_t type;     // batted-ball type 0..3
    int8_t location; // 0..77
    int8_t rule;     // SPRAY_RULE
    int16_t n;       // range of the draw; 0 for a fixed position
    int16_t cuts[4]; // ascending: a draw below cuts[i] gives positions[i]
    int8_t positions[5];
};

extern const SPRAY_ENTRY SPRAY_TABLE[];
extern const int32_t SPRAY_TABLE_SIZE;

// The entry of a side, type and location; null when the table does not list it.
const SPRAY_ENTRY* find_spray_entry(int32_t side, int32_t type, int32_t location);
// The position an entry gives for the draw d (ignored for a fixed entry) and the situation.
int32_t spray_position(const SPRAY_ENTRY& entry, int32_t d, bool bases_loaded, int32_t infield_alignment);
