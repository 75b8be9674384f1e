#pragma once
// LEAGUE_TRANS is one entry of a transaction log: a signing, trade, release or similar move, kept
// by the league and copied to the human managers of the teams involved.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

class ID_TRANSLATION;

class LEAGUE_TRANS : public DATA_DEVICE_CLIENT {
public:
    CALENDAR_DATE date;
    uint8_t kind = 0;
    int32_t player_id = 0;
    int32_t team_id = 0;
    int32_t other_team_id = 0;
    QELM_STRING text;
    // In a manager's copy: 1 when his team is the record's other team.
    uint8_t other_side = 0;

    // Read under the world data version (the later fields joined in 49 and 50).
    // Rewrites the player and both teams through the translation.
    void translate_ids(const ID_TRANSLATION& translation);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
