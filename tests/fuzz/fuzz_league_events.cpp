// Feeds arbitrary bytes to the world's league event list as "world.dat" holds it: the first byte
// picks the world data version (1 to 82). A list that reads must write in the current layout to
// bytes that read again whole and write the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data_device.h"
#include "field_walk.h"
#include "world.h"

namespace {

constexpr int32_t current_world_version = 82;

std::string written(WORLD& world) {
    MEMORY_DEVICE device;
    FIELD_WALK walk(device, false, current_world_version);
    if (!world.walk_league_events(walk)) std::abort();
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

std::string reread(const std::string& bytes) {
    MEMORY_DEVICE input(bytes.data(), int32_t(bytes.size()));
    WORLD world(nullptr);
    FIELD_WALK walk(input, true, current_world_version);
    if (!world.walk_league_events(walk) || input.remaining() != 0) std::abort();
    return written(world);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 20) return 0;
    const int32_t version = 1 + data[0] % current_world_version;
    MEMORY_DEVICE input(data + 1, int32_t(size - 1));
    WORLD world(nullptr);
    FIELD_WALK walk(input, true, version);
    if (!world.walk_league_events(walk)) return 0;
    const std::string second = reread(written(world));
    if (reread(second) != second) std::abort();
    return 0;
}
