#include "school_weather.h"

#include <cmath>

#include "geo_places.h"
#include "ptrarray.h"

bool SCHOOL::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(id) && device.read_client(name) && device.read_client(city) &&
           device.read_client(state) && device.read_client(fourth_text) && device.read_byte(high_school) &&
           device.read_double(latitude) && device.read_double(longitude) &&
           device.read_byte(competition_level) && device.read_byte(selection_weight) &&
           device.read_int(nation_id) && device.read_int(reserved) && device.read_client(tenth_text) &&
           device.read_client(eleventh_text);
}

bool SCHOOL::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(id) && device.write_client(name) && device.write_client(city) &&
           device.write_client(state) && device.write_client(fourth_text) && device.write_byte(high_school) &&
           device.write_double(latitude) && device.write_double(longitude) &&
           device.write_byte(competition_level) && device.write_byte(selection_weight) &&
           device.write_int(nation_id) && device.write_int(reserved) && device.write_client(tenth_text) &&
           device.write_client(eleventh_text);
}

int32_t SCHOOL::distance_to(const CITY* other) const {
    if ((latitude == 0 && longitude == 0) || !other || !other->has_coordinates()) return 1099;
    const float to_radians = 3.142f / 180.0f;
    float latitude1 = float(latitude) * to_radians, longitude1 = float(longitude) * to_radians;
    float latitude2 = float(other->latitude) * to_radians, longitude2 = float(other->longitude) * to_radians;
    float half_latitude = std::sin((latitude2 - latitude1) * 0.5f);
    float half_longitude = std::sin((longitude2 - longitude1) * 0.5f);
    float a = half_latitude * half_latitude +
              std::cos(latitude1) * std::cos(latitude2) * half_longitude * half_longitude;
    float c = 2.0f * std::asin(std::fmin(std::sqrt(a), 1.0f));
    return int32_t(c * 3956.0f);
}

bool WEATHER::get_from_data_device(DATA_DEVICE& device) {
    if (!device.read_int(id) || !device.read_byte(replaceable)) return false;
    for (int month = 0; month < 12; ++month)
        if (!device.read_short(temperature[month]) || !device.read_short(rain[month])) return false;
    uint8_t reserved[4];
    return device.read_short(wind) && device.read_int(nation_id) && device.read_client(city_name) &&
           device.read_client(state_name) && device.read_block(reserved, 4);
}

bool WEATHER::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_int(id) || !device.write_byte(replaceable)) return false;
    for (int month = 0; month < 12; ++month)
        if (!device.write_short(temperature[month]) || !device.write_short(rain[month])) return false;
    const uint8_t reserved[4] = {};
    return device.write_short(wind) && device.write_int(nation_id) && device.write_client(city_name) &&
           device.write_client(state_name) && device.write_block(reserved, 4);
}

void mark_weather_replaceable(PTRARRAY& list) {
    for (int32_t i = 0; i < list.length; ++i)
        if (auto* record = list.get_as<WEATHER>(i)) record->replaceable = 1;
}

void place_weather_record(PTRARRAY& list, WEATHER* record) {
    if (!record) return;
    for (int32_t i = 0; i < list.length; ++i) {
        auto* old = list.get_as<WEATHER>(i);
        if (old && old->replaceable) {
            delete old;
            list.items[i] = record;
            record->id = i + 1;
            return;
        }
    }
    if (list.add(record))
        record->id = list.length;
    else
        delete record;
}
