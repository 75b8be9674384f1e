#pragma once
// Helpers of the statistics tests: the shared byte builder, a guard for the program-wide
// data versions, and the 2019 team season totals of the fixture file.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "batting_stats.h"
#include "data_device.h"
#include "pitching_stats.h"
#include "stats_versions.h"
#include "test_bytes.h"

namespace stats_test {

using zb_test::BYTES;

// Sets the data versions for one test and puts the previous ones back.
struct VERSIONS_GUARD {
    STATS_DATA_VERSIONS saved = stats_data_versions;
    explicit VERSIONS_GUARD(int32_t league, int32_t batting, int32_t pitching, int32_t fielding) {
        stats_data_versions.league_data = league;
        stats_data_versions.batting_stats = batting;
        stats_data_versions.pitching_stats = pitching;
        stats_data_versions.fielding_stats = fielding;
    }
    VERSIONS_GUARD() { stats_data_versions.set_current(); }
    ~VERSIONS_GUARD() { stats_data_versions = saved; }
};

inline std::string bytes_of(DATA_DEVICE_CLIENT& record) {
    MEMORY_DEVICE device;
    if (!device.write_client(record)) return "<write failed>";
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

template <typename RECORD>
bool read_from(const std::string& bytes, RECORD& record, int64_t* left = nullptr) {
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    const bool ok = device.read_client(record);
    if (left) *left = device.remaining();
    return ok;
}

// One 2019 team from the fixture, as batting and pitching season totals.
struct TEAM_SEASON {
    std::string league; // "AL" or "NL"
    std::string team;
    double published_era = 0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

std::vector<TEAM_SEASON> load_2019_teams();

} // namespace stats_test
