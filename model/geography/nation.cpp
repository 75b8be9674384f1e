#include "nation.h"
#include "text_ring.h"

#include <cstdio>
#include <cstring>

#include "database.h"
#include "database_data_folder.h"
#include "folder.h"
#include "geo_places.h"
#include "geo_versions.h"
#include "geography.h"
#include "message_boxes.h"
#include "random.h"
#include "standin_sql_table.h"

namespace {

QELM_STRING& next_nation_text() {
    static QELM_STRING_RING<3> ring;
    return ring.take();
}

const CITY* city_of(const void* record) {
    return static_cast<const CITY*>(record);
}

int32_t sign(int32_t value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Each comparator orders ascending with the flag set and descending with it clear.
int32_t compare_city_names(const void* first, const void* second, int32_t ascending) {
    int32_t result = sign(city_of(first)->name.compare(city_of(second)->name, true));
    return ascending ? result : -result;
}

int32_t compare_city_states(const void* first, const void* second, int32_t ascending) {
    const STATE* a = city_of(first)->state;
    const STATE* b = city_of(second)->state;
    int32_t result = 0;
    if (!a || !b)
        result = (a ? 1 : 0) - (b ? 1 : 0);
    else
        result = sign(a->name.compare(b->name, true));
    if (result == 0) result = sign(city_of(first)->name.compare(city_of(second)->name, true));
    return ascending ? result : -result;
}

template <typename T>
int32_t compare_values(T a, T b, int32_t ascending) {
    int32_t result = a < b ? -1 : (a > b ? 1 : 0);
    return ascending ? result : -result;
}

int32_t compare_city_latitudes(const void* first, const void* second, int32_t ascending) {
    return compare_values(city_of(first)->latitude, city_of(second)->latitude, ascending);
}

int32_t compare_city_longitudes(const void* first, const void* second, int32_t ascending) {
    return compare_values(city_of(first)->longitude, city_of(second)->longitude, ascending);
}

} // namespace

int32_t compare_city_populations(const void* first, const void* second, int32_t ascending) {
    return compare_values(city_of(first)->population, city_of(second)->population, ascending);
}

const char* baseball_quality_text(int32_t quality) {
    static const char* const texts[] = {"Non-Existent", "Poor", "Fair", "Average", "Good", "Excellent"};
    return quality >= 0 && quality <= 5 ? texts[quality] : "";
}

bool get_nation_flag_folder(FOLDER& folder, bool large) {
    const char* sub_folder = large ? "nation_flags_large" : "nation_flags";
    if (FOLDER* custom = game_custom_folder()) {
        folder = *custom;
        if (folder.enter(sub_folder)) return true;
    }
    return find_database_data_folder(nullptr, "nation_flags", folder);
}

NATION::NATION() : hidden_player_ids(100, 0, ptrarray_delete_item<int32_t>), cities(50, 0) {}

bool NATION::get_from_data_device(DATA_DEVICE& device) {
    if (nation_data_version < 3) {
        if (!read_old_form(device)) return false;
    } else {
        int32_t continent_id = 0;
        if (!get_base_from_data_device(device) || !device.read_client(short_name) ||
            !device.read_client(demonym) || !device.read_int(continent_id))
            return false;
        GEOGRAPHY* geography = lookup_geography();
        continent = geography ? geography->find_continent(continent_id) : nullptr;
        if (!device.read_int(gender) || !device.read_int(baseball_quality)) return false;
        if (nation_data_version >= 4 && !device.read_int(capital_id)) return false;
        if (nation_data_version >= 5) {
            // The number of the nation's cities, which follow in the cities block (each a place
            // record of at least PLACE_RECORD_MIN_BYTES). It only sizes the first block of the
            // list, and no further than a few hundred: a damaged count must not reserve room the
            // file cannot fill once for every nation.
            constexpr int32_t most_reserved = 256;
            int32_t count = 0;
            if (!device.read_count(count, PLACE_RECORD_MIN_BYTES)) return false;
            cities.set_initial_capacity(count < most_reserved ? count : most_reserved);
        }
        if (nation_data_version >= 6) {
            if (!device.read_int(city_population_total)) return false;
            city_population_total = 0; // the world rebuilds it as it adds the cities
        }
        if (nation_data_version >= 7 &&
            (!device.read_byte(use_hardcoded_ml_player_origins) || !device.read_byte(this_is_the_usa)))
            return false;
    }
    if (language_share_count() == 0) add_language_share(0, 100);
    if (short_name.is_empty()) short_name.assign(name.c_str());
    int32_t count = 0;
    if (!device.read_count(count, 4) || !hidden_player_ids.reserve(hidden_player_ids.length + count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t person = 0;
        if (!device.read_int(person)) return false;
        add_hidden_player(person);
    }
    update_quality_weight();
    return true;
}

bool NATION::read_old_form(DATA_DEVICE& device) {
    int32_t main_language = 0, continent_id = 0;
    if (!device.read_int(id) || !device.read_int(main_language) || !device.read_client(name) ||
        !device.read_client(short_name) || !device.read_client(abbreviation) ||
        !device.read_client(demonym) || !device.read_int(continent_id) || !device.read_int(gender) ||
        !device.read_int(baseball_quality))
        return false;
    GEOGRAPHY* geography = lookup_geography();
    continent = geography ? geography->find_continent(continent_id) : nullptr;
    for (int32_t i = 0; i < 5; ++i) {
        int32_t language = 0, share = 0;
        if (!device.read_int(language) || !device.read_int(share)) return false;
        if (language >= 0 && share > 0) add_language_share(language, share);
    }
    int32_t skipped = 0;
    if (!device.read_int(skipped)) return false;
    if (language_shares && !language_shares->set_main_language(main_language))
        language_shares->set_main_language(-1);
    int32_t count = 0;
    if (!device.read_count(count, PLACE_RECORD_MIN_BYTES)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* city = new CITY;
        if (!city->get_old_form_from_data_device(device) || !geography) {
            delete city;
            return false;
        }
        population += city->population;
        if (city->name.is_empty()) {
            char text[96];
            std::snprintf(text, sizeof text, "WORLD::get_from_data_device - invalid city record %d",
                          city->id);
            error_msgbox(text);
            delete city;
            return false;
        }
        const char* state_name =
            city->old_state_name.is_empty() ? name.c_str() : city->old_state_name.c_str();
        STATE* state = geography->find_state_by_name(state_name);
        if (!state) {
            state = new STATE;
            state->name.assign(state_name);
            geography->add_state(this, state);
        }
        if (!state->nation) state->nation = this;
        state->population += city->population;
        geography->add_city(this, state, city);
        city->derive_abbreviation();
    }
    return true;
}

bool NATION::put_to_data_device(DATA_DEVICE& device) {
    if (!put_base_to_data_device(device) || !device.write_client(short_name) ||
        !device.write_client(demonym) || !device.write_int(continent ? continent->id : 0) ||
        !device.write_int(gender) || !device.write_int(baseball_quality) || !device.write_int(capital_id) ||
        !device.write_int(cities.length) || !device.write_int(city_population_total) ||
        !device.write_byte(use_hardcoded_ml_player_origins) || !device.write_byte(this_is_the_usa) ||
        !device.write_int(hidden_player_ids.length))
        return false;
    for (int32_t i = 0; i < hidden_player_ids.length; ++i)
        if (!device.write_int(hidden_player_at(i))) return false;
    return true;
}

bool NATION::sqldb_copy_values_into_table_object(SQL_TABLE* table) const {
    if (!table) {
        error_msgbox("NATION::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    char number[16];
    auto number_text = [&number](const char* format, int32_t value) {
        std::snprintf(number, sizeof number, format, value);
        return number;
    };
    table->set_value("nation_id", number_text("%d", id));
    table->set_text_value("name", name.c_str());
    table->set_text_value("short_name", short_name.c_str());
    table->set_text_value("abbreviation", abbreviation.c_str());
    table->set_text_value("demonym", demonym.c_str());
    table->set_value("population", number_text("%d", population));
    table->set_value("gender", number_text("%d", gender));
    table->set_value("baseball_quality", number_text("%d", baseball_quality));
    table->set_value("continent_id", number_text("%d", continent ? continent->id : 0));
    table->set_value("main_language_id", number_text("%d", own_main_language()));
    table->set_value("quality_total", number_text("%d", quality_total));
    table->set_value("capital_id", number_text("%d", capital_id));
    table->set_value("use_hardcoded_ml_player_origins", number_text("%hu", use_hardcoded_ml_player_origins));
    table->set_value("this_is_the_usa", number_text("%hu", this_is_the_usa));
    return true;
}

void NATION::update_quality_weight() {
    int32_t q = baseball_quality;
    if (q >= 5)
        quality_total = q * 200;
    else if (q == 4)
        quality_total = 200;
    else if (q == 3)
        quality_total = 60;
    else if (q >= 1)
        quality_total = q;
    else
        quality_total = int32_t(qelm_rand() / 32767.0 * 1000) == 0 ? 1 : 0;
}

int32_t NATION::get_main_language() const {
    if (language_shares) return language_shares->main_language;
    if (continent && continent->language_shares) return continent->language_shares->main_language;
    return 0;
}

bool NATION::import_flag_image() {
    FOLDER folder;
    if (!get_nation_flag_folder(folder)) {
        error_msgbox("NATION::import_flag_image - unable to open nation_flags folder");
        return false;
    }
    QELM_STRING file_name(abbreviation.c_str());
    file_name.to_lower();
    file_name.append(".png");
    return flag.load_from_folder(folder, file_name.c_str());
}

const char* NATION::get_continent_name() const {
    QELM_STRING& text = next_nation_text();
    text.assign(continent ? continent->name.c_str() : "");
    return text.c_str();
}

const char* NATION::get_quality_text() const {
    QELM_STRING& text = next_nation_text();
    text.assign(baseball_quality_text(baseball_quality));
    return text.c_str();
}

CITY* NATION::get_capital() const {
    if (capital_id <= 0) return nullptr;
    for (int32_t i = 0; i < cities.length; ++i)
        if (city_at(i) && city_at(i)->id == capital_id) return city_at(i);
    return nullptr;
}

int32_t NATION::count_cities(int32_t minimum_population) const {
    if (minimum_population < 0) return cities.length;
    int32_t count = 0;
    for (int32_t i = 0; i < cities.length; ++i)
        if (city_at(i) && city_at(i)->population >= minimum_population) ++count;
    return count;
}

void NATION::sort_cities_by_name(bool ascending) {
    cities.sort(compare_city_names, ascending ? 1 : 0);
    cities_sorted_by_population = 0;
}

void NATION::sort_cities_by_state(bool ascending) {
    cities.sort(compare_city_states, ascending ? 1 : 0);
    cities_sorted_by_population = 0;
}

void NATION::sort_cities_by_population(bool ascending) {
    cities.sort(compare_city_populations, ascending ? 1 : 0);
    cities_sorted_by_population = ascending ? 0 : 1;
}

void NATION::sort_cities_by_latitude(bool ascending) {
    cities.sort(compare_city_latitudes, ascending ? 1 : 0);
    cities_sorted_by_population = 0;
}

void NATION::sort_cities_by_longitude(bool ascending) {
    cities.sort(compare_city_longitudes, ascending ? 1 : 0);
    cities_sorted_by_population = 0;
}

void NATION::ensure_sorted_by_population() {
    if (!cities_sorted_by_population) sort_cities_by_population(false);
}

int32_t NATION::random_population_point() const {
    return random_1_to_n(city_population_total);
}

void NATION::add_hidden_player(int32_t person_id) {
    hidden_player_ids.add(new int32_t(person_id));
}

int32_t NATION::hidden_player_at(int32_t index) const {
    const auto* value = hidden_player_ids.get_as<int32_t>(index);
    return value ? *value : 0;
}

bool NATION::remove_hidden_player(int32_t person_id) {
    bool removed = false;
    for (int32_t i = hidden_player_ids.length - 1; i >= 0; --i)
        if (hidden_player_at(i) == person_id && hidden_player_ids.get(i)) {
            hidden_player_ids.remove_at(i);
            removed = true;
        }
    return removed;
}
