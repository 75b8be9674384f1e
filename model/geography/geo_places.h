#pragma once
// The smaller place records of the geography: continents, states (or provinces), cities and
// regions (named groups of nations and states). Each is a GEOGRAPHIC_BASE and a stored record;
// links between places are pointers into the geography's lists, stored as ids.
#include "data_device.h"
#include "geographic_base.h"

class NATION;
class SQL_TABLE;

class CONTINENT : public GEOGRAPHIC_BASE, public DATA_DEVICE_CLIENT {
public:
    QELM_STRING demonym;

    CONTINENT() = default;
    CONTINENT(const CONTINENT& other)
        : GEOGRAPHIC_BASE(other), DATA_DEVICE_CLIENT(), demonym(other.demonym) {}

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table) const;
};

class STATE : public GEOGRAPHIC_BASE, public DATA_DEVICE_CLIENT {
public:
    NATION* nation = nullptr; // not owned

    STATE() = default;
    STATE(const STATE& other) : GEOGRAPHIC_BASE(other), DATA_DEVICE_CLIENT(), nation(other.nation) {}

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table) const;

    // Own value, else the nation's, else the nation's continent's; 0 when none.
    int32_t get_main_language() const;
    // Own time zone when valid, else the nation's; 0 (and no daylight saving) when neither.
    float get_time_zone() const;
    bool observes_daylight_saving() const;
};

class CITY : public GEOGRAPHIC_BASE, public DATA_DEVICE_CLIENT {
public:
    double latitude = 0;
    double longitude = 0;
    int8_t altitude = 0;
    NATION* nation = nullptr; // not owned
    STATE* state = nullptr;   // not owned
    // Old nested form only: the state's name handed to the nation reader.
    QELM_STRING old_state_name;

    CITY() = default;
    CITY(const CITY& other)
        : GEOGRAPHIC_BASE(other), DATA_DEVICE_CLIENT(), latitude(other.latitude), longitude(other.longitude),
          altitude(other.altitude), nation(other.nation), state(other.state) {}

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The version 1 form nested in old nation records.
    bool get_old_form_from_data_device(DATA_DEVICE& device);
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table) const;

    bool has_coordinates() const { return latitude != 0 || longitude != 0; }
    // Miles by the game's flat approximation; 1099 when either city has no coordinates.
    int32_t distance_to(const CITY* other) const;
    // "Name, State" (the state part only when it has a name) and the state's name; both in a
    // ring of three strings.
    const char* get_display_name() const;
    const char* get_state_name() const;
    int32_t get_main_language() const;
    float get_time_zone() const;
    bool observes_daylight_saving() const;
    float get_effective_time_zone() const { return get_time_zone(); }
    bool get_effective_dst() const { return observes_daylight_saving(); }
};

class REGION : public GEOGRAPHIC_BASE, public DATA_DEVICE_CLIENT {
public:
    int32_t sort_order = 0; // from the geography file; not stored in the record
    PTRARRAY states;        // STATE*, not owned
    PTRARRAY nations;       // NATION*, not owned

    REGION();

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // Look the record up in the geography being loaded (else the world's) and append it; false
    // with nothing added when it is not found.
    bool add_state_by_id(int32_t state_id);
    bool add_nation_by_id(int32_t nation_id);
    bool has_state(const STATE* state) const;
    bool has_nation(const NATION* nation) const;
    int32_t state_count() const { return states.length; }
    int32_t nation_count() const { return nations.length; }
    STATE* state_at(int32_t index) const { return states.get_as<STATE>(index); }
    NATION* nation_at(int32_t index) const { return nations.get_as<NATION>(index); }
    // Name, abbreviation and the members (by id, in this region's geography) of another region,
    // usually of a scratch geography; sort order 0.
    void copy_from(const REGION& other);
};
