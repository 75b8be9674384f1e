#pragma once
// Stand-in for the coach record until the coaches subsystem exists: the preferences through
// which a coach judges players (signed, about -5..5; 0 neutral), and what the game database
// reads of him (id, team, deleted mark, historical id).
#include <cstdint>

#include "qelm_string.h"

class COACH {
public:
    int32_t favor_speed_to_power = 0;
    int32_t favor_avg_to_obp = 0;
    int32_t favor_defense_to_offense = 0;
    int32_t favor_pitching_to_hitting = 0;
    int32_t favor_veterans_to_prospects = 0;

    int32_t id = 0;
    int32_t team_id = 0;
    uint8_t deleted = 0;
    QELM_STRING historical_id;

    virtual ~COACH() = default;
};
