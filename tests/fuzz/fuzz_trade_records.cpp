// Feeds arbitrary bytes to the trade readers: the first byte picks the trade data version (1 to
// 4), the second a trade or a trade history entry. A record that reads must write in the current
// layout to bytes that read again whole and write the same.
#include <cstdint>

#include "data_versions.h"
#include "fuzz_round_trip.h"
#include "stats_versions.h"
#include "trade_log.h"

namespace {

template <typename T>
void check(const uint8_t* data, size_t size) {
    fuzz_support::check_round_trip<T>(data, size, [] { trade_data_version = CURRENT_TRADE_VERSION; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 20) return 0;
    stats_data_versions.set_current();
    trade_data_version = 1 + data[0] % CURRENT_TRADE_VERSION;
    if (data[1] & 1)
        check<TRADE_LOG>(data + 2, size - 2);
    else
        check<TRADE>(data + 2, size - 2);
    return 0;
}
