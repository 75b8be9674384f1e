#pragma once
// The points of the team finance graphs: the team page keeps them in a list without a free
// callback and empties it before the finance views build their graph again.
#include <cstdint>

#include "ptrarray.h"
#include "qelm_string.h"

struct TEAM_GRAPH_ENTRY {
    int64_t value = 0;
    uint8_t extra[8] = {};
    QELM_STRING label;
};

// Deletes every entry of the list (labels with them) and frees the list's block: length and
// capacity 0, the list stays usable.
void clear_graph_entries(PTRARRAY& entries);
