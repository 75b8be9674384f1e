// Feeds arbitrary bytes to the team record reader under every stored version (the first byte
// picks it) and, with the second byte's low bit, to the team-file section reader. A record that
// reads must write in the newest layout to bytes that read again whole; after that first
// normalisation (starter 0 becomes 1, over-long lists are cut, record books are sorted) a
// further read and write must give the same bytes.
#include <cstdint>

#include "fuzz_round_trip.h"
#include "stats_versions.h"
#include "team.h"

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
    if (read) fuzz_support::check_written_record(team);
    return 0;
}
