#pragma once
// NATION is a country of the world: its continent, baseball quality (how often players come from
// it), capital, flag, city list and the two marks of the country whose players follow built-in
// rules. Its stored form exists in a current and an old nested form.
#include "data_device.h"
#include "geographic_base.h"
#include "image.h"

class CONTINENT;
class CITY;
class FOLDER;
class SQL_TABLE;

class NATION : public GEOGRAPHIC_BASE, public DATA_DEVICE_CLIENT {
public:
    QELM_STRING short_name;
    QELM_STRING demonym;
    CONTINENT* continent = nullptr; // not owned
    IMAGE flag;
    int32_t gender = 0;
    int32_t quality_total = 0;  // weight as a nation of origin, from the baseball quality
    PTRARRAY hidden_player_ids; // owned int32_t
    int32_t city_population_total = 0;
    uint8_t use_hardcoded_ml_player_origins = 0;
    uint8_t this_is_the_usa = 0;
    int32_t capital_id = 0;
    PTRARRAY cities; // CITY*, not owned
    uint8_t cities_sorted_by_population = 0;
    int32_t baseball_quality = 0;

    NATION();

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table) const;

    void update_quality_weight();
    void update_quality_total() { update_quality_weight(); }
    // Own main language, else the continent's, else 0.
    int32_t get_main_language() const;
    bool import_flag_image();
    // Texts in rings of three strings.
    const char* get_continent_name() const;
    const char* get_quality_text() const;
    const char* get_baseball_quality_text() const { return get_quality_text(); }
    CITY* get_capital() const;
    int32_t count_cities(int32_t minimum_population) const;
    int32_t city_count() const { return cities.length; }
    CITY* city_at(int32_t index) const { return cities.get_as<CITY>(index); }

    // Name sorts: set flag A to Z. Numeric sorts: clear flag largest first.
    void sort_cities_by_name(bool ascending);
    void sort_cities_by_state(bool ascending);
    void sort_cities_by_population(bool ascending);
    void sort_cities_by_latitude(bool ascending);
    void sort_cities_by_longitude(bool ascending);
    void ensure_sorted_by_population();
    void sort_cities() { ensure_sorted_by_population(); }
    int32_t random_population_point() const;
    int32_t draw_population_point() const { return random_population_point(); }
    bool remove_hidden_player(int32_t person_id);
    bool remove_player(int32_t person_id) { return remove_hidden_player(person_id); }
    void add_hidden_player(int32_t person_id);
    int32_t hidden_player_count() const { return hidden_player_ids.length; }
    int32_t hidden_player_at(int32_t index) const;

private:
    bool read_old_form(DATA_DEVICE& device);
};

// "Non-Existent", "Poor", "Fair", "Average", "Good", "Excellent" for 0..5, else "".
const char* baseball_quality_text(int32_t quality);

// Points the folder at the nation flags: the custom database folder's "nation_flags" (or
// "nation_flags_large") when the game has one with it, else "$MYCUSTDATA/database/nation_flags";
// false when neither can be entered.
bool get_nation_flag_folder(FOLDER& folder, bool large = false);
