// Feeds arbitrary bytes to the geography XML reader at a complexity taken from the first byte,
// then runs the load's post-processing and checks that no kept record points at a place the
// geography does not hold, and that every record writes and reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "data_device.h"
#include "geo_versions.h"
#include "geography.h"
#include "geography_xml.h"
#include "trace_log.h"

namespace {

void quiet_box(SYSTEM_BOX_KIND, const char*, const char*) {}

template <typename RECORD>
void round_trip(RECORD& record) {
    MEMORY_DEVICE device;
    if (!record.put_to_data_device(device)) std::abort();
    device.seek(0, false);
    RECORD copy;
    if (!copy.get_from_data_device(device)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1 << 20)) return 0;
    set_system_box_handler(quiet_box);
    trace_mode = false;
    GEOGRAPHY geography;
    geography_being_loaded = &geography;
    set_minimum_population_tables(data[0] % 3);
    {
        WORLD_GEO_XML_PARSER parser(&geography);
        parser.parse_text(reinterpret_cast<const char*>(data + 1), int32_t(size - 1));
    }
    geography.auto_regions();
    geography.sort_nations_by_short_name();
    geography.sort_regions();
    // Ids may repeat in a file, so membership is checked by pointer.
    std::set<const void*> nations, states;
    for (int32_t i = 0; i < geography.nations.length; ++i)
        nations.insert(geography.nations.get(i));
    for (int32_t i = 0; i < geography.states.length; ++i)
        states.insert(geography.states.get(i));
    for (int32_t i = 0; i < geography.states.length; ++i) {
        STATE* state = geography.states.get_as<STATE>(i);
        if (!nations.count(state->nation)) std::abort();
        round_trip(*state);
    }
    for (int32_t i = 0; i < geography.cities.length; ++i) {
        CITY* city = geography.cities.get_as<CITY>(i);
        if (!nations.count(city->nation) || !states.count(city->state)) std::abort();
        round_trip(*city);
    }
    for (int32_t i = 0; i < geography.nations.length; ++i)
        round_trip(*geography.get_nation_at(i));
    for (int32_t i = 0; i < geography.regions.length; ++i)
        round_trip(*geography.get_region_at(i));
    for (int32_t i = 0; i < geography.continents.length; ++i)
        round_trip(*geography.continents.get_as<CONTINENT>(i));
    geography_being_loaded = nullptr;
    set_system_box_handler(nullptr);
    return 0;
}
