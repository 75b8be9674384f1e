#include "geo_places.h"
#include "text_ring.h"

#include <cmath>
#include <cstdio>

#include "geo_versions.h"
#include "geography.h"
#include "message_boxes.h"
#include "nation.h"
#include "standin_sql_table.h"

namespace {

const char* int_text(char* buffer, size_t size, int32_t value) {
    std::snprintf(buffer, size, "%d", value);
    return buffer;
}

// The three rotating texts of the city's name getters.
QELM_STRING& next_city_text() {
    static QELM_STRING_RING<3> ring;
    return ring.take();
}

bool refuse_empty_table(const char* class_name) {
    char text[128];
    std::snprintf(text, sizeof text, "%s::sqldb_copy_values_into_table_object - empty table object",
                  class_name);
    error_msgbox(text);
    return false;
}

} // namespace

// ---- CONTINENT ----

bool CONTINENT::get_from_data_device(DATA_DEVICE& device) {
    return get_base_from_data_device(device) && device.read_client(demonym);
}

bool CONTINENT::put_to_data_device(DATA_DEVICE& device) {
    return put_base_to_data_device(device) && device.write_client(demonym);
}

bool CONTINENT::sqldb_copy_values_into_table_object(SQL_TABLE* table) const {
    if (!table) return refuse_empty_table("CONTINENT");
    char number[16];
    table->set_value("continent_id", int_text(number, sizeof number, id));
    table->set_text_value("name", name.c_str());
    table->set_text_value("abbreviation", abbreviation.c_str());
    table->set_text_value("demonym", demonym.c_str());
    table->set_value("population", int_text(number, sizeof number, population));
    table->set_value("main_language_id", int_text(number, sizeof number, own_main_language()));
    return true;
}

// ---- STATE ----

bool STATE::get_from_data_device(DATA_DEVICE& device) {
    int32_t nation_id = 0;
    if (!get_base_from_data_device(device) || !device.read_int(nation_id)) return false;
    GEOGRAPHY* geography = lookup_geography();
    nation = geography ? geography->find_nation(nation_id) : nullptr;
    return true;
}

bool STATE::put_to_data_device(DATA_DEVICE& device) {
    return put_base_to_data_device(device) && device.write_int(nation ? nation->id : 0);
}

bool STATE::sqldb_copy_values_into_table_object(SQL_TABLE* table) const {
    if (!table) return refuse_empty_table("STATE");
    char number[16];
    table->set_value("state_id", int_text(number, sizeof number, id));
    table->set_value("nation_id", int_text(number, sizeof number, nation ? nation->id : 0));
    table->set_text_value("name", name.c_str());
    table->set_text_value("abbreviation", abbreviation.c_str());
    table->set_value("population", int_text(number, sizeof number, population));
    table->set_value("main_language_id", int_text(number, sizeof number, own_main_language()));
    return true;
}

int32_t STATE::get_main_language() const {
    if (language_shares) return language_shares->main_language;
    if (nation) return nation->get_main_language();
    return 0;
}

float STATE::get_time_zone() const {
    if (has_valid_time_zone()) return time_zone;
    if (nation && nation->has_valid_time_zone()) return nation->time_zone;
    return 0;
}

bool STATE::observes_daylight_saving() const {
    if (has_valid_time_zone()) return observes_dst != 0;
    if (nation && nation->has_valid_time_zone()) return nation->observes_dst != 0;
    return false;
}

// ---- CITY ----

bool CITY::get_from_data_device(DATA_DEVICE& device) {
    if (city_data_version < 2) return get_old_form_from_data_device(device);
    int32_t nation_id = 0, state_id = 0;
    if (!get_base_from_data_device(device) || !device.read_double(latitude) ||
        !device.read_double(longitude) || !device.read_int(nation_id) || !device.read_int(state_id))
        return false;
    GEOGRAPHY* geography = lookup_geography();
    nation = geography ? geography->find_nation(nation_id) : nullptr;
    state = geography ? geography->find_state(state_id) : nullptr;
    if (city_data_version >= 3 && !device.read_byte(altitude)) return false;
    return true;
}

bool CITY::get_old_form_from_data_device(DATA_DEVICE& device) {
    return device.read_int(id) && device.read_client(name) && device.read_client(old_state_name) &&
           device.read_double(latitude) && device.read_double(longitude) && device.read_int(population);
}

bool CITY::put_to_data_device(DATA_DEVICE& device) {
    return put_base_to_data_device(device) && device.write_double(latitude) &&
           device.write_double(longitude) && device.write_int(nation ? nation->id : 0) &&
           device.write_int(state ? state->id : 0) && device.write_byte(uint8_t(altitude));
}

bool CITY::sqldb_copy_values_into_table_object(SQL_TABLE* table) const {
    if (!table) return refuse_empty_table("CITY");
    char number[64];
    table->set_value("city_id", int_text(number, sizeof number, id));
    table->set_value("nation_id", int_text(number, sizeof number, nation ? nation->id : 0));
    table->set_value("state_id", int_text(number, sizeof number, state ? state->id : 0));
    table->set_text_value("name", name.c_str());
    table->set_text_value("abbreviation", abbreviation.c_str());
    std::snprintf(number, sizeof number, "%.4f", latitude);
    table->set_value("latitude", number);
    std::snprintf(number, sizeof number, "%.4f", longitude);
    table->set_value("longitude", number);
    table->set_value("population", int_text(number, sizeof number, population));
    table->set_value("main_language_id", int_text(number, sizeof number, own_main_language()));
    return true;
}

int32_t CITY::distance_to(const CITY* other) const {
    if (!has_coordinates() || !other || !other->has_coordinates()) return 1099;
    // The game's own conversion (3.142, not pi) and earth radius; kept so distances match.
    const double to_radians = 3.142 / 180.0;
    const double radius = 3956.270380975105;
    double latitude1 = latitude * to_radians, latitude2 = other->latitude * to_radians;
    double d = longitude * to_radians - other->longitude * to_radians;
    if (std::fabs(d) > 3.141592653589793) d = 6.283185307179586 - std::fabs(d);
    double north_south = (latitude1 - latitude2) * radius;
    double east_west = std::cos(latitude1) * radius * d;
    return int32_t(std::sqrt(north_south * north_south + east_west * east_west));
}

const char* CITY::get_display_name() const {
    QELM_STRING& text = next_city_text();
    text.assign(name.c_str());
    if (state && !state->name.is_empty()) {
        text.append(", ");
        text.append(state->name);
    }
    return text.c_str();
}

const char* CITY::get_state_name() const {
    QELM_STRING& text = next_city_text();
    text.assign(state ? state->name.c_str() : "");
    return text.c_str();
}

int32_t CITY::get_main_language() const {
    if (language_shares) return language_shares->main_language;
    if (state && state->language_shares) return state->language_shares->main_language;
    if (nation) return nation->get_main_language();
    return 0;
}

float CITY::get_time_zone() const {
    if (has_valid_time_zone()) return time_zone;
    if (state && state->has_valid_time_zone()) return state->time_zone;
    if (nation && nation->has_valid_time_zone()) return nation->time_zone;
    return 0;
}

bool CITY::observes_daylight_saving() const {
    if (has_valid_time_zone()) return observes_dst != 0;
    if (state && state->has_valid_time_zone()) return state->observes_dst != 0;
    if (nation && nation->has_valid_time_zone()) return nation->observes_dst != 0;
    return false;
}

// ---- REGION ----

REGION::REGION() : states(50, 0), nations(50, 0) {}

bool REGION::get_from_data_device(DATA_DEVICE& device) {
    // Both member lists are int32 ids.
    int32_t count = 0;
    if (!get_base_from_data_device(device) || !device.read_count(count, 4) ||
        !states.reserve(states.length + count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t member = 0;
        if (!device.read_int(member)) return false;
        add_state_by_id(member);
    }
    if (region_data_version >= 3) {
        if (!device.read_count(count, 4) || !nations.reserve(nations.length + count)) return false;
        for (int32_t i = 0; i < count; ++i) {
            int32_t member = 0;
            if (!device.read_int(member)) return false;
            add_nation_by_id(member);
        }
    }
    return true;
}

bool REGION::put_to_data_device(DATA_DEVICE& device) {
    if (!put_base_to_data_device(device) || !device.write_int(states.length)) return false;
    for (int32_t i = 0; i < states.length; ++i)
        if (!device.write_int(state_at(i) ? state_at(i)->id : 0)) return false;
    if (!device.write_int(nations.length)) return false;
    for (int32_t i = 0; i < nations.length; ++i)
        if (!device.write_int(nation_at(i) ? nation_at(i)->id : 0)) return false;
    return true;
}

bool REGION::add_state_by_id(int32_t state_id) {
    GEOGRAPHY* geography = lookup_geography();
    STATE* state = geography ? geography->find_state(state_id) : nullptr;
    return state && states.add(state);
}

bool REGION::add_nation_by_id(int32_t nation_id) {
    GEOGRAPHY* geography = lookup_geography();
    NATION* nation = geography ? geography->find_nation(nation_id) : nullptr;
    return nation && nations.add(nation);
}

bool REGION::has_state(const STATE* state) const {
    for (int32_t i = 0; i < states.length; ++i)
        if (states.get(i) == state) return true;
    return false;
}

bool REGION::has_nation(const NATION* nation) const {
    for (int32_t i = 0; i < nations.length; ++i)
        if (nations.get(i) == nation) return true;
    return false;
}

void REGION::copy_from(const REGION& other) {
    sort_order = 0;
    name.assign(other.name.c_str());
    abbreviation.assign(other.abbreviation.c_str());
    nations.clear();
    states.clear();
    for (int32_t i = 0; i < other.nations.length; ++i)
        if (const NATION* member = other.nation_at(i)) add_nation_by_id(member->id);
    for (int32_t i = 0; i < other.states.length; ++i)
        if (const STATE* member = other.state_at(i)) add_state_by_id(member->id);
}
