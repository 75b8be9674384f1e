// Feeds raw bytes to the reader of the whole "world.dat" record, whose own field 3 picks the
// stored layout. A record that reads must write in the current layout to bytes that read again
// whole and then write the same. (The first write may hash an old scrambled password, whose
// salt is new each time; from the second on, the bytes stay.)
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data_device.h"
#include "data_versions.h"
#include "world.h"
#include "world_geography_file.h"

namespace {

std::string written(WORLD& world) {
    MEMORY_DEVICE device;
    if (!world.put_to_data_device(device)) std::abort();
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

std::string reread(const std::string& bytes) {
    MEMORY_DEVICE input(bytes.data(), int32_t(bytes.size()));
    WORLD world(nullptr);
    if (!world.get_from_data_device(input) || input.remaining() != 0) std::abort();
    return written(world);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    install_world_geography_hooks();
    std::string second;
    {
        MEMORY_DEVICE input(data, int32_t(size));
        WORLD world(nullptr);
        const bool read = world.get_from_data_device(input);
        world_being_read = nullptr;
        if (!read) return 0;
        second = reread(written(world));
    }
    if (reread(second) != second) std::abort();
    set_current_data_versions();
    return 0;
}
