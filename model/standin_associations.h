#pragma once
// Stand-in for the world's association list until the league subsystem owns it: the database's
// association getter reads this list (owning; the association with id N sits at index N-1).
#include <cstdint>

#include "ptrarray.h"
#include "qelm_string.h"

class ASSOCIATION {
public:
    int32_t id = 0;
    QELM_STRING name;
    virtual ~ASSOCIATION() = default;
};

PTRARRAY& world_associations();
