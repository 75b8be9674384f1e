#pragma once
// Sorted lists of (player id, year) pairs that report sets build once per league and team, the
// cursor that walks such a list player by player, and binary searches of sorted id lists.
#include <cstdint>

#include "ptrarray.h"

class PERSON;
class PLAYER;

struct PLAYER_YEAR_PAIR {
    int32_t player_id = 0;
    int16_t year = 0;
};

class PLAYER_CURSOR : public PTRARRAY {
public:
    int32_t position = -1;
    int32_t last_id = -1;

    PLAYER_CURSOR();

    // Adds (person id, year) unless the pair is there; false for a missing person or no memory.
    bool add_unique(const PERSON* person, int32_t year);
    // Distinct player ids of the sorted list (negative ids skipped).
    int32_t count() const;
    // The player of the next distinct id; null at the end or for an id that names no player.
    PLAYER* next();
    // Orders the pairs by player id, then year.
    void sort_pairs();
};

// Compares two pairs by id, then year (-1, 0, 1).
int32_t compare_player_year_pairs(const void* first, const void* second, int32_t reverse);
// Binary search of a list of int32 ids (stored as pointer-sized integers) sorted ascending.
bool contains_player_id(const PTRARRAY& list, const PERSON* person);
// Binary search of a sorted pair list for (person id, value); the index when found.
bool find_player_pair(const PTRARRAY& list, const PERSON* person, int32_t value, int32_t& index);
