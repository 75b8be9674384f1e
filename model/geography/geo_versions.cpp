#include "geo_versions.h"

int32_t geographic_data_version = GEOGRAPHIC_DATA_VERSION_CURRENT;
int32_t nation_data_version = NATION_DATA_VERSION_CURRENT;
int32_t city_data_version = CITY_DATA_VERSION_CURRENT;
int32_t region_data_version = REGION_DATA_VERSION_CURRENT;
int32_t park_data_version = PARK_DATA_VERSION_CURRENT;

void reset_geography_data_versions() {
    geographic_data_version = GEOGRAPHIC_DATA_VERSION_CURRENT;
    nation_data_version = NATION_DATA_VERSION_CURRENT;
    city_data_version = CITY_DATA_VERSION_CURRENT;
    region_data_version = REGION_DATA_VERSION_CURRENT;
    park_data_version = PARK_DATA_VERSION_CURRENT;
}
