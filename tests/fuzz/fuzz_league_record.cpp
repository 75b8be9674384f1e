// Feeds arbitrary bytes to a league's record as "world.dat" holds it, or to one season of its
// history: the first byte picks the league data version (1 to 106), the second the record
// (bit 0: a history entry) and the template form (bit 1). A record that reads must write in the
// current layout to bytes that read again whole and write the same.
#include <cstdint>

#include "fuzz_round_trip.h"
#include "league.h"
#include "league_history.h"
#include "stats_versions.h"

namespace {

template <typename T>
void check(const uint8_t* data, size_t size) {
    fuzz_support::check_round_trip<T>(data, size, [] { stats_data_versions.set_current(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A whole league is about a megabyte: its drafts keep fixed tables.
    if (size < 2 || size > 4 << 20) return 0;
    stats_data_versions.set_current();
    stats_data_versions.league_data = 1 + data[0] % CURRENT_LEAGUE_DATA_VERSION;
    league_template_form = (data[1] & 2) != 0;
    if (data[1] & 1)
        check<LEAGUE_HISTORY>(data + 2, size - 2);
    else
        check<LEAGUE>(data + 2, size - 2);
    league_template_form = false;
    return 0;
}
