// Feeds arbitrary bytes to the coach record reader under every stored layout (the first byte
// picks it) and, with the second byte's low bit, to the reader of a coach's record in a team
// file from another user. Every count must be checked before a list entry is made; a record
// that reads must write in the newest layout to bytes that read again whole, and after that
// first normalisation (the experience byte, seeds drawn afresh) write the same again.
#include <cstdint>

#include "coach.h"
#include "data_versions.h"
#include "fuzz_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 20) return 0;
    set_current_data_versions();
    MEMORY_DEVICE input(data + 2, int32_t(size - 2));
    COACH coach;
    bool read;
    if (data[1] & 1) {
        read = coach.read_team_file_record(input);
    } else {
        coach_data_version = 1 + data[0] % CURRENT_COACH_VERSION;
        read = coach.get_from_data_device(input);
        coach_data_version = CURRENT_COACH_VERSION;
    }
    if (read) fuzz_support::check_written_record(coach);
    return 0;
}
