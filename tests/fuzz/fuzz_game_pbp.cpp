// Reads arbitrary bytes as a play-by-play line of a game file or replay. A line read back must
// hold no more cues than the bytes could store, and must write itself again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data_device.h"
#include "game_pbp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 18) return 0;
    MEMORY_DEVICE device(data, int32_t(size));
    GAME_PBP line;
    line.get_from_data_device(device);
    if (line.sounds.size() * size_t(GAME_PBP_SOUND::stored_size) > size) std::abort();
    MEMORY_DEVICE out;
    if (!line.put_to_data_device(out)) std::abort();
    return 0;
}
