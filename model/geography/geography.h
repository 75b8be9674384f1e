#pragma once
// GEOGRAPHY holds the world's places: languages, continents, nations, states, cities, regions and
// schools, owned in lists, with the adders and look-ups that keep the links between them. The
// world owns one; the geography XML reader, its export and the reload tools work on it.
#include <cstdint>

#include "geo_places.h"
#include "id_index.h"
#include "nation.h"
#include "ptrarray.h"
#include "qelm_string.h"

class FOLDER;
class SCHOOL;
struct GEO_XML_LOAD_REPORT;

struct LANGUAGE {
    int32_t id = 0;
    QELM_STRING name;
};

// The load's "World database complexity": 0 Complete, 1 Medium, 2 Compact.
extern int32_t world_database_complexity;
// Minimum populations by baseball quality 0..5, reset before every load from the complexity.
extern int32_t nation_minimum_population[6];
extern int32_t city_minimum_population[6];
void set_minimum_population_tables(int32_t complexity);

class GEOGRAPHY {
public:
    PTRARRAY languages;               // owned LANGUAGE
    PTRARRAY continents;              // owned CONTINENT
    PTRARRAY nations;                 // owned NATION
    PTRARRAY states;                  // owned STATE
    PTRARRAY cities;                  // owned CITY
    PTRARRAY regions;                 // owned REGION
    PTRARRAY schools;                 // owned SCHOOL
    uint8_t nations_sorted_by_id = 0; // by descending id
    uint8_t states_sorted_by_id = 0;  // by ascending id
    // Look-ups by id (find_nation, find_city, find_region).
    ID_INDEX<NATION> nation_index;
    ID_INDEX<CITY> city_index;
    ID_INDEX<REGION> region_index;

    GEOGRAPHY();
    ~GEOGRAPHY();
    GEOGRAPHY(const GEOGRAPHY&) = delete;
    GEOGRAPHY& operator=(const GEOGRAPHY&) = delete;

    // The world's built-in language table, sorted by name.
    void add_built_in_languages();
    // Six continents when there are none.
    void add_default_continents();
    const char* get_language_name(int32_t language_id) const;

    // Adders: a record whose id is below 1 gets the highest id of its list plus one. False, with
    // nothing changed, for a null record.
    bool add_continent(CONTINENT* continent);
    bool add_nation(NATION* nation);
    bool add_state(NATION* nation, STATE* state);
    bool add_city(NATION* nation, STATE* state, CITY* city);
    bool add_region(REGION* region);
    bool add_school(SCHOOL* school);
    bool add_language(int32_t id, const char* name);

    // Deletes every continent, nation, state, city and region.
    void close_geography();
    // Takes one state or city (and everything pointing at it) out of the lists and deletes it.
    void remove_state(STATE* state);
    void remove_city(CITY* city);

    CONTINENT* find_continent(int32_t id) const;
    NATION* find_nation(int32_t id);
    STATE* find_state(int32_t id);
    CITY* find_city(int32_t id) const;
    CITY* find_city_in_nation(int32_t city_id, int32_t nation_id);
    SCHOOL* find_school(int32_t id) const;
    STATE* find_state_by_name(const char* name) const;
    int32_t find_state_id_by_name(const char* name) const;
    int32_t find_state_id_in_nation(const NATION* nation, const char* name) const;
    NATION* get_nation_at(int32_t index) const { return nations.get_as<NATION>(index); }
    int32_t count_nations() const { return nations.length; }
    int32_t get_usa_nation_id() const;
    const char* get_nation_name(int32_t nation_id);

    // Nations by descending id (the look-up order); regions by sort order, then name.
    void sort_nations();
    void sort_states_by_id();
    void sort_regions();
    // Nations by short name, accents folded, without case (the order after a load).
    void sort_nations_by_short_name();

    // ---- Regions ----
    void auto_regions();
    void rebuild_auto_regions() { auto_regions(); }
    REGION* find_region(int32_t id) const;
    REGION* get_region(int32_t id) const { return find_region(id); }
    REGION* get_region_at(int32_t index) const { return regions.get_as<REGION>(index); }
    int32_t get_region_count() const { return regions.length; }
    REGION* find_region_by_name(const char* name) const;
    void get_region_nations(PTRARRAY& list, int32_t region_id) const;
    void get_region_cities(PTRARRAY& list, const REGION* region) const;
    void get_nation_states(PTRARRAY& list, int32_t nation_id);

    // ---- Geography XML ----
    // Finds "world_default.xml" (custom database folder, else "$MYCUSTDATA/database") and reads it
    // into this geography, which should hold no places yet.
    // A report, when given, receives what the load dropped.
    bool import_from_xml(GEO_XML_LOAD_REPORT* report = nullptr);
    // Reads one file of a folder; the post-processing runs whenever the file exists.
    bool import_from_xml_file(const FOLDER& folder, const char* file_name,
                              GEO_XML_LOAD_REPORT* report = nullptr);
    bool load_default_geography() { return import_from_xml(); }
    bool import_all_flag_images();
    bool export_world_data_to_xml(const FOLDER& folder, const char* target_name, QELM_STRING& message);
    bool reload_world_xml();
    bool replace_world_data_from_xml_file();

    // ---- Built-in nation data (saved worlds of one old data version) ----
    void apply_built_in_nation_data();
};

// The geography a load or a reload is filling; region members are looked up there. Null
// outside loads; the region adders then use the world's geography.
extern GEOGRAPHY* geography_being_loaded;

// The region adders' geography: the one being loaded, else the world's.
GEOGRAPHY* lookup_geography();

// Appends the region's nations without duplicates: the nations of its member states, then its
// member nations. The list is not cleared.
void collect_region_nations(PTRARRAY& list, const REGION* region);
inline void add_region_nations(PTRARRAY& list, const REGION* region) {
    collect_region_nations(list, region);
}

// The two repairs of a world file of data version 43: the add-ons list file is deleted, and the
// built-in nation data are applied when the nation marked as the USA has a main language.
void delete_addons_list_file();
void repair_world_data_version_43(GEOGRAPHY& geography);

// Comparators of the program-wide signature.
// Records are the list's own pointer types (REGION*, CITY*).
int32_t compare_regions(const void* first, const void* second, int32_t reverse);
// Set flag: smaller population first; clear: larger first.
int32_t compare_city_populations(const void* first, const void* second, int32_t ascending);
