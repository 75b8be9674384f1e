// Feeds arbitrary bytes to the stored drafts a league carries: the first byte picks the league data
// version (20 to 106), the second a draft or a Rule 5 draft. A draft that reads must write in the
// current layout to bytes that read again whole and write the same.
#include <cstdint>

#include "draft.h"
#include "fuzz_round_trip.h"
#include "rule5_draft.h"
#include "stats_versions.h"

namespace {

template <typename T>
void check(const uint8_t* data, size_t size) {
    fuzz_support::check_round_trip<T>(data, size, [] { stats_data_versions.set_current(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 20) return 0;
    stats_data_versions.set_current();
    stats_data_versions.league_data = 20 + data[0] % (CURRENT_LEAGUE_DATA_VERSION - 19);
    if (data[1] & 1)
        check<RULE5_DRAFT>(data + 2, size - 2);
    else
        check<DRAFT>(data + 2, size - 2);
    return 0;
}
