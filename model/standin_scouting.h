#pragma once
// Stand-in for the scouting records that a player carries until the scouting code exists: a
// report and its compact history form, each storing only who saw whom and when.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"

class SCOUTING_REPORT : public DATA_DEVICE_CLIENT {
public:
    int32_t player_id = 0;
    int32_t scout_id = 0;
    CALENDAR_DATE date;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class COMPRESSED_SCOUTING_REPORT : public DATA_DEVICE_CLIENT {
public:
    int32_t scout_id = 0;
    int16_t year = 0;
    CALENDAR_DATE date;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
