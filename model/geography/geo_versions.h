#pragma once
// Record versions of the geography and park records. The world file carries them in its table of
// record versions; its reader sets these before the records are read, and every writer writes
// the current layout and leaves the current value here.
#include <cstdint>

constexpr int32_t GEOGRAPHIC_DATA_VERSION_CURRENT = 4;
constexpr int32_t NATION_DATA_VERSION_CURRENT = 7;
constexpr int32_t CITY_DATA_VERSION_CURRENT = 3;
constexpr int32_t REGION_DATA_VERSION_CURRENT = 3;
constexpr int32_t PARK_DATA_VERSION_CURRENT = 8;

extern int32_t geographic_data_version;
extern int32_t nation_data_version;
extern int32_t city_data_version;
extern int32_t region_data_version;
extern int32_t park_data_version;

// Sets all five to their current values.
void reset_geography_data_versions();
