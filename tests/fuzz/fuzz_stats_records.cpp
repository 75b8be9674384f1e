// Feeds arbitrary bytes to the statistics record readers under every data version. A record
// that reads must write the newest layout, read that back, and write the same bytes again;
// deriving its rates must stay defined whatever counters a damaged file holds.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "batting_stats.h"
#include "fielding_stats.h"
#include "pitching_stats.h"
#include "stats_versions.h"

namespace {

template <typename RECORD>
void check_round_trip(RECORD& record) {
    STATS_DATA_VERSIONS saved = stats_data_versions;
    stats_data_versions.set_current();
    MEMORY_DEVICE first;
    if (!first.write_client(record)) std::abort();
    MEMORY_DEVICE again(first.data(), first.get_size());
    RECORD reread;
    if (!again.read_client(reread) || again.remaining() != 0) std::abort();
    MEMORY_DEVICE second;
    if (!second.write_client(reread)) std::abort();
    if (second.get_size() != first.get_size() ||
        std::memcmp(second.data(), first.data(), size_t(first.get_size())) != 0)
        std::abort();
    stats_data_versions = saved;
}

template <typename RECORD>
bool read_record(MEMORY_DEVICE& input, RECORD& record) {
    if (!input.read_client(record)) return false;
    check_round_trip(record);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 16) return 0;
    // First byte: the record kind; second: the versions to read under.
    const uint8_t kind = data[0] % 8, version = data[1];
    stats_data_versions.league_data = (version & 0x80) ? 76 : CURRENT_LEAGUE_DATA_VERSION;
    stats_data_versions.batting_stats = stats_data_versions.pitching_stats = 1 + version % 6;
    stats_data_versions.fielding_stats = 1 + (version >> 3) % 5;
    MEMORY_DEVICE input(data + 2, int32_t(size - 2));
    switch (kind) {
    case 0: {
        SHORT_BATTING_STATS record;
        BATTING_STATS totals;
        if (read_record(input, record)) totals.add_plate_appearance(record);
        break;
    }
    case 1: {
        INDIVIDUAL_BATTING_STATS record;
        read_record(input, record);
        break;
    }
    case 2: {
        BASIC_BATTING_STATS record;
        BATTING_STATS totals;
        if (read_record(input, record)) totals.add_basic(record);
        totals.calculate_derived(BATTING_LEAGUE_CONTEXT());
        break;
    }
    case 3: {
        BATTING_STATS record;
        if (read_record(input, record)) {
            record.calculate_derived(BATTING_LEAGUE_CONTEXT());
            for (int32_t code = 500; code <= 547; ++code)
                record.format_stat_value(code);
        }
        break;
    }
    case 4: {
        BASIC_PITCHING_STATS record;
        PITCHING_STATS totals;
        if (read_record(input, record)) totals.add_basic(record);
        totals.calculate_derived(PITCHING_LEAGUE_CONTEXT());
        break;
    }
    case 5: {
        PITCHING_STATS record;
        if (read_record(input, record)) {
            PITCHING_LEAGUE_CONTEXT context;
            context.world_loaded = context.league_found = true;
            record.calculate_derived(context);
            for (int32_t code = 600; code <= 675; ++code)
                record.format_stat_value(code);
        }
        break;
    }
    case 6: {
        BASIC_FIELDING_STATS record;
        FIELDING_STATS totals;
        if (read_record(input, record)) totals.add_basic(record);
        break;
    }
    default: {
        FIELDING_STATS record;
        if (read_record(input, record)) {
            FIELDING_LEAGUE_CONTEXT context;
            context.world_loaded = true;
            record.calculate_derived(context);
        }
        break;
    }
    }
    stats_data_versions = STATS_DATA_VERSIONS();
    return 0;
}
