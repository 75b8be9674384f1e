#pragma once
// Stand-in for the world's association list until the league subsystem owns it: the database's
// association getter reads this list (owning; the association with id N sits at index N-1).
#include <cstdint>
#include <utility>
#include <vector>

#include "ptrarray.h"
#include "qelm_string.h"

class ID_TRANSLATION;

class ASSOCIATION {
public:
    int32_t id = 0;
    QELM_STRING name;
    std::vector<int32_t> league_ids;                         // its member leagues
    std::vector<std::pair<int32_t, int32_t>> playoff_series; // the team pairings of its playoffs
    virtual ~ASSOCIATION() = default;

    // The team is one of the two teams of a pairing.
    bool is_team_in_playoff_series(int32_t team_id) const;
    void translate_ids(const ID_TRANSLATION& translation);
};

PTRARRAY& world_associations();
