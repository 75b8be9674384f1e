// Feeds raw bytes to the geography block reader of "world.dat"; what reads whole must write and
// read back to the same places: a stored world may hold any counts, ids and texts.
#include <cstddef>
#include <cstdint>

#include "data_device.h"
#include "geography.h"
#include "world.h"
#include "world_geography_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    MEMORY_DEVICE device(data, int32_t(size));
    device.swap = size > 0 ? data[0] & 1 : 0;
    WORLD world(nullptr);
    bool whole = read_world_geography_block(world, device);
    if (!whole || !world.geography) return 0;
    MEMORY_DEVICE written;
    if (!write_world_geography_block(world, written) || !written.seek(0, false)) __builtin_trap();
    WORLD again(nullptr);
    if (!read_world_geography_block(again, written)) __builtin_trap();
    if (again.geography->cities.length != world.geography->cities.length ||
        again.geography->nations.length != world.geography->nations.length)
        __builtin_trap();
    return 0;
}
