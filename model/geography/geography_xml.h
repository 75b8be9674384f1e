#pragma once
// The geography XML reader: a SAX-style parser that fills a GEOGRAPHY from "world_default.xml",
// filtering nations and cities by population at the load's complexity and filling in missing
// values, plus what a load reports about the records it dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "ptrarray.h"
#include "xml_parser.h"

class GEOGRAPHY;
class CONTINENT;
class NATION;
class STATE;
class CITY;
class REGION;
class GEOGRAPHIC_BASE;

// What one load kept back, for the tools and the tests.
struct GEO_XML_LOAD_REPORT {
    struct DROPPED_NATION {
        int32_t id = 0;
        std::string name;
        std::string reason; // "bad quality", "no cities", "no capital", "parse error"
    };
    std::vector<DROPPED_NATION> dropped_nations;
    int32_t dropped_states = 0; // discarded at their tag or withdrawn with their nation
    int32_t dropped_cities = 0;
    int32_t dropped_regions = 0;
    bool file_found = false;
    bool parsed = false;
};

class WORLD_GEO_XML_PARSER : public XML_PARSER {
public:
    GEOGRAPHY* world = nullptr; // target, not owned
    CONTINENT* open_continent = nullptr;
    NATION* open_nation = nullptr;
    ::STATE* open_state = nullptr;
    CITY* open_city = nullptr;
    REGION* open_region = nullptr;
    int32_t continent_language = 0;
    int32_t nation_language = 0;
    int32_t state_language = 0;
    int32_t city_language = 0;
    int32_t state_city_population = 0;
    int32_t nation_city_population = 0;
    int32_t nation_city_count = 0;
    GEO_XML_LOAD_REPORT* report = nullptr; // optional, not owned

    explicit WORLD_GEO_XML_PARSER(GEOGRAPHY* target);
    // Records still open after a parse error: the continent, state and city stay in the world
    // as they are; the nation and the region are dropped (the nation with its states and cities).
    ~WORLD_GEO_XML_PARSER() override;

    void start_tag(const char* name, const char** attributes) override;
    void end_tag(const char* name) override;

private:
    // States and cities already in the world under the open nation, withdrawn if it is dropped.
    PTRARRAY nation_states;
    PTRARRAY nation_cities;
    // A dropped element's children must not fall through to the record around it.
    bool nation_skipped = false;
    bool state_skipped = false;
    bool city_skipped = false;

    void end_continent();
    void end_nation();
    void end_state();
    void end_city();
    void end_region();
    void start_continent(const char** attributes);
    void start_nation(const char** attributes);
    void start_state(const char** attributes);
    void start_city(const char** attributes);
    void start_region(const char** attributes);
    void add_share(const char** attributes);
    void drop_open_nation(const char* reason);
    GEOGRAPHIC_BASE* innermost_record();
};
