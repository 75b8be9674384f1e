#pragma once
// Two small reference records of the geography: SCHOOL, a college or high school that amateur
// players come from, and WEATHER, the monthly climate of a nation, state or city that parks take
// their weather from.
#include <cstdint>

#include "data_device.h"
#include "qelm_string.h"

class CITY;
class PTRARRAY;

class SCHOOL : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING name;
    QELM_STRING city;
    QELM_STRING state;
    QELM_STRING fourth_text; // twelfth column of the school file
    double latitude = 0;
    double longitude = 0;
    uint8_t competition_level = 0;
    uint8_t selection_weight = 0;
    int32_t nation_id = 0;
    int32_t reserved = 0;
    QELM_STRING tenth_text;
    QELM_STRING eleventh_text;
    uint8_t high_school = 0;
    int32_t distance_scratch = 0; // not stored
    int32_t id = 0;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Haversine in single precision; 1099 when either place has no coordinates.
    int32_t distance_to(const CITY* city) const;
    int32_t distance_to_city(const CITY* city) const { return distance_to(city); }
};

class WEATHER : public DATA_DEVICE_CLIENT {
public:
    int16_t temperature[12] = {}; // degrees Fahrenheit
    int16_t rain[12] = {};        // chance of rain in per cent
    int16_t wind = 0;             // miles per hour
    int32_t nation_id = 0;
    uint8_t replaceable = 0;
    QELM_STRING city_name;  // empty for a nation- or state-wide record
    QELM_STRING state_name; // empty for a nation-wide record
    int32_t id = 0;         // 1-based place in the weather list

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// Puts a newly read record in place of the first record marked replaceable (keeping that
// position's id) or appends it with the next id. The list owns WEATHER records.
void place_weather_record(PTRARRAY& list, WEATHER* record);
// Marks every record replaceable before a reload of the weather file.
void mark_weather_replaceable(PTRARRAY& list);
