#include "spray_table.h"

// Positions: 1 P, 2 C, 3 1B, 4 2B, 5 3B, 6 SS, 7 LF, 8 CF, 9 RF. The rows below are the ones
// whose choice is settled by the game's observed plays; every other spot falls to its default
// fielder until the generated rows join them.
// clang-format off
const SPRAY_ENTRY SPRAY_TABLE[] = {
    // side, type, location, rule, n, cuts, positions
    {0, 0, 0, SPRAY_INFIELD_IN_FIRST, 3, {2}, {4, 1}},
    {1, 0, 0, SPRAY_INFIELD_IN_FIRST, 3, {2}, {4, 1}},
    {0, 0, 1, SPRAY_PLAIN, 258, {253}, {1, 2}},
    {1, 0, 1, SPRAY_LOADED_FIRST, 258, {253}, {1, 2}},
    {0, 0, 3, SPRAY_PLAIN, 230, {127, 227}, {1, 5, 2}},
    {1, 0, 3, SPRAY_LOADED_FIRST, 230, {151, 221}, {1, 5, 2}},
    {0, 0, 13, SPRAY_PLAIN, 783, {393}, {3, 4}},
    {1, 0, 13, SPRAY_PLAIN, 2486, {1105}, {3, 4}},
    {0, 0, 24, SPRAY_PLAIN, 1152, {5, 1130}, {1, 4, 6}},
    {1, 0, 24, SPRAY_PLAIN, 50, {2}, {6, 4}},
    {0, 0, 29, SPRAY_PLAIN, 2753, {2207}, {5, 6}},
    {1, 0, 29, SPRAY_PLAIN, 403, {341}, {5, 6}},
    {0, 0, 38, SPRAY_PLAIN, 5038, {68}, {5, 6}},
    {1, 0, 38, SPRAY_PLAIN, 0, {}, {6}},
    {0, 1, 0, SPRAY_PLAIN, 0, {}, {1}},
    {0, 1, 1, SPRAY_PLAIN, 0, {}, {1}},
    {0, 1, 2, SPRAY_PLAIN, 0, {}, {1}},
    {0, 1, 3, SPRAY_PLAIN, 0, {}, {1}},
    {1, 1, 0, SPRAY_PLAIN, 0, {}, {1}},
    {1, 1, 1, SPRAY_PLAIN, 0, {}, {1}},
    {1, 1, 2, SPRAY_PLAIN, 0, {}, {1}},
    {1, 1, 3, SPRAY_PLAIN, 0, {}, {1}},
    {0, 1, 13, SPRAY_PLAIN, 95, {73}, {3, 4}},
    {1, 1, 13, SPRAY_PLAIN, 98, {66}, {3, 4}},
    {0, 2, 44, SPRAY_PLAIN, 659, {519}, {7, 8}},
    {1, 2, 44, SPRAY_PLAIN, 601, {468}, {7, 8}},
    {0, 2, 57, SPRAY_PLAIN, 935, {174}, {8, 9}},
    {1, 2, 57, SPRAY_PLAIN, 428, {90}, {8, 9}},
    {0, 2, 72, SPRAY_PLAIN, 0, {}, {9}},
    {1, 2, 72, SPRAY_PLAIN, 90, {2}, {4, 9}},
    {0, 3, 0, SPRAY_PLAIN, 62, {7, 49, 58, 62}, {1, 3, 4, 5, 6}},
    {1, 3, 0, SPRAY_PLAIN, 31, {4, 24, 27, 29}, {1, 3, 4, 5, 6}},
    {0, 3, 9, SPRAY_PLAIN, 0, {}, {2}},
    {0, 3, 11, SPRAY_PLAIN, 0, {}, {2}},
    {1, 3, 9, SPRAY_PLAIN, 0, {}, {2}},
    {1, 3, 11, SPRAY_PLAIN, 0, {}, {2}},
};
// clang-format on

const int32_t SPRAY_TABLE_SIZE = int32_t(sizeof SPRAY_TABLE / sizeof SPRAY_TABLE[0]);

const SPRAY_ENTRY* find_spray_entry(int32_t side, int32_t type, int32_t location) {
    for (const SPRAY_ENTRY& entry : SPRAY_TABLE)
        if (entry.side == side && entry.type == type && entry.location == location) return &entry;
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
