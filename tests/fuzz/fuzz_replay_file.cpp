// Reads arbitrary bytes as a replay file. A replay read back must hold no more entries than
// the bytes could store, and must write itself again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data_device.h"
#include "game_replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 18) return 0;
    MEMORY_DEVICE device(data, int32_t(size));
    GAME_REPLAY replay;
    replay.get_from_data_device(device);
    if (replay.entries.size() * size_t(GAME_REPLAY_ENTRY::smallest_stored_size) > size) std::abort();
    MEMORY_DEVICE out;
    if (!replay.put_to_data_device(out)) std::abort();
    return 0;
}
