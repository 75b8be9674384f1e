#pragma once
// Stand-in for the coach record until the coaches subsystem exists: the preferences through
// which a coach judges players (signed, about -5..5; 0 neutral), and what the game database
// reads of him (id, team, deleted mark, historical id).
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

class ID_TRANSLATION;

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

    // What a world template carries of a coach, in this stand-in's own stored form, and the
    // mark its loader sets on the coaches it added.
    int32_t league_id = 0;
    int32_t organization_league_id = 0; // the league of his organisation; 0 none
    CALENDAR_DATE date_of_birth;
    uint16_t age = 0;
    uint8_t ids_pending = 0;

    bool get_from_data_device(DATA_DEVICE& device);
    bool put_to_data_device(DATA_DEVICE& device);
    // His team (kind 2) and leagues (kind 4) after the records were renumbered.
    void translate_ids(const ID_TRANSLATION& translation);
};
