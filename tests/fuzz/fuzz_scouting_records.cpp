// Feeds arbitrary bytes to the scouting readers: the first byte picks the scouting data version
// (2 to 7) and, with its top bit, the cut form read while a world template loads; the second
// byte picks a scouting set or a compressed history entry. A record that reads must write in the
// current layout to bytes that read again whole and write the same.
#include <cstdint>

#include "data_versions.h"
#include "fuzz_round_trip.h"
#include "scouting_report.h"

namespace {

template <typename T>
void check(const uint8_t* data, size_t size) {
    fuzz_support::check_round_trip<T>(data, size, [] {
        scouting_data_version = CURRENT_SCOUTING_VERSION;
        scouting_template_loading = 0;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 20) return 0;
    scouting_data_version = 2 + (data[0] & 0x7f) % 6;
    scouting_template_loading = (data[0] & 0x80) ? 1 : 0;
    if (data[1] & 1)
        check<COMPRESSED_SCOUTING_REPORT>(data + 2, size - 2);
    else
        check<SCOUTING_SET>(data + 2, size - 2);
    return 0;
}
