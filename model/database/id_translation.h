#pragma once
// ID_TRANSLATION maps the ids of records that were renumbered (a world template merged into a
// game) so that every reference to them can be rewritten: per record kind a list of (new id,
// old id) pairs. A pair whose new id is 0 marks a dropped record.
#include <cstdint>

#include "ptrarray.h"

enum ID_KIND : int32_t {
    ID_KIND_PLAYER = 1,
    ID_KIND_TEAM = 2,
    ID_KIND_PARK = 3,
    ID_KIND_LEAGUE = 4,
    ID_KIND_NAME = 5,
    ID_KIND_COACH = 6,
    ID_KIND_UNMAPPED = 7, // has no list: its ids pass unchanged
    ID_KIND_NATION = 8,
    ID_KIND_SCHEDULED_GAME = 9,
    ID_KIND_WEATHER = 10,
    ID_KIND_CONTINENT = 11,
    ID_KIND_STATE = 12,
    ID_KIND_CITY = 13,
    ID_KIND_REGION = 14,
};

struct ID_PAIR {
    int32_t new_id = 0;
    int32_t old_id = 0;
};

class ID_TRANSLATION {
public:
    // Set: player and coach ids without a pair become 0 (the records were not taken over).
    uint8_t deletion_mode = 0;

    ID_TRANSLATION();
    ~ID_TRANSLATION();
    ID_TRANSLATION(const ID_TRANSLATION&) = delete;
    ID_TRANSLATION& operator=(const ID_TRANSLATION&) = delete;

    // The list of a kind (owning ID_PAIR), or null for a kind without one.
    PTRARRAY* list(int32_t kind);
    // Appends the pair; false for a kind without a list.
    bool add_pair(int32_t kind, int32_t new_id, int32_t old_id);
    // 0 for 0; the new id of the first pair of the kind with that old id; without one, 0 for
    // players and coaches in deletion mode and the id unchanged otherwise.
    int32_t translate_id(int32_t id, int32_t kind) const;

private:
    static constexpr int32_t LIST_COUNT = 13;
    PTRARRAY* lists[LIST_COUNT] = {};
    static int32_t list_index(int32_t kind);
};
