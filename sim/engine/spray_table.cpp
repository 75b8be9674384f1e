#include "spray_table.h"

// The entries themselves are generated (spray_table_data.cpp). Positions: 1 P, 2 C, 3 1B, 4 2B,
// 5 3B, 6 SS, 7 LF, 8 CF, 9 RF.

const SPRAY_ENTRY* find_spray_entry(int32_t side, int32_t type, int32_t location) {
    for (int32_t i = 0; i < SPRAY_TABLE_SIZE; ++i) {
        const SPRAY_ENTRY& entry = SPRAY_TABLE[i];
        if (entry.side == side && entry.type == type && entry.location == location) return &entry;
    }
    return nullptr;
}

int32_t spray_position(const SPRAY_ENTRY& entry, int32_t d, bool bases_loaded, int32_t infield_alignment) {
    if (entry.n == 0) return entry.positions[0];
    if (entry.rule == SPRAY_LOADED_FIRST && bases_loaded) return entry.positions[0];
    if (entry.rule == SPRAY_INFIELD_IN_FIRST && infield_alignment == 2) return entry.positions[0];
    int32_t i = 0;
    while (i < 4 && entry.cuts[i] != 0 && d >= entry.cuts[i])
        ++i;
    return entry.positions[i];
}
