// Feeds arbitrary bytes to the team record reader under every stored version (the first byte
// picks it) and, with the second byte's low bit, to the team-file section reader. A record that
// reads must write in the newest layout to bytes that read again whole; after that first
// normalisation (starter 0 becomes 1, over-long lists are cut, record books are sorted) a
// further read and write must give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "stats_versions.h"
#include "team.h"

namespace {

std::string bytes_of(TEAM& team) {
    MEMORY_DEVICE device;
    if (!team.put_to_data_device(device)) std::abort();
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

std::string reread(const std::string& bytes) {
    MEMORY_DEVICE input(bytes.data(), int32_t(bytes.size()));
    TEAM team;
    if (!team.get_from_data_device(input) || input.remaining() != 0) std::abort();
    return bytes_of(team);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 20) return 0;
    stats_data_versions.set_current();
    team_legacy_short_load = false;
    MEMORY_DEVICE input(data + 2, int32_t(size - 2));
    TEAM team;
    bool read;
    if (data[1] & 1) {
        read = team.get_from_team_file(input);
    } else {
        team_data_version = 1 + data[0] % CURRENT_TEAM_VERSION;
        read = team.get_from_data_device(input);
        team_data_version = CURRENT_TEAM_VERSION;
    }
    if (!read) return 0;
    const std::string second = reread(bytes_of(team));
    if (reread(second) != second) std::abort();
    return 0;
}
