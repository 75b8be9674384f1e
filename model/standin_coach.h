#pragma once
// Stand-in for the coach record until the coaches subsystem exists: only the preferences through
// which a coach judges players (signed, about -5..5; 0 neutral).
#include <cstdint>

class COACH {
public:
    int32_t favor_speed_to_power = 0;
    int32_t favor_avg_to_obp = 0;
    int32_t favor_defense_to_offense = 0;
    int32_t favor_pitching_to_hitting = 0;
    int32_t favor_veterans_to_prospects = 0;
};
