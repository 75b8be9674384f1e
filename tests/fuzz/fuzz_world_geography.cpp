// Feeds raw bytes to the geography block reader of "world.dat"; what reads whole must write and
// read back to the same places: a stored world may hold any counts, ids and texts.
// An input that starts with 'L' stands for a long one, which the fuzzer's short inputs cannot be:
// a continent whose language list holds up to 262,143 distinct entries behind a stored count
// the input chooses. The reader must get through it in time linear in its size, so that such an
// input runs into the fuzzer's time-out when it does not.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data_device.h"
#include "data_versions.h"
#include "geography.h"
#include "world.h"
#include "world_geography_file.h"

namespace {

void write_text(MEMORY_DEVICE& device, const char* text) {
    const auto length = int32_t(std::strlen(text));
    device.write_int(length);
    device.write_block(text, length);
}

// The continents block with one continent in the current layout, its language list `entries`
// long behind the stored `count`.
void write_long_language_list(MEMORY_DEVICE& device, int32_t entries, int32_t count) {
    set_current_data_versions();
    device.write_int(continent_data_version);
    device.write_int(1);
    device.write_int(1); // id
    write_text(device, "Long");
    write_text(device, "");
    device.write_int(0);       // population
    device.write_float(99.0f); // no time zone
    device.write_byte(0);
    device.write_int(0); // no ethnic weights
    device.write_int(count);
    for (int32_t n = 0; n < entries; ++n) {
        device.write_int(n);
        device.write_int(1 + n % 97);
    }
    device.write_int(0); // the main language
    write_text(device, "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    if (size >= 8 && data[0] == 'L') {
        const int32_t entries = int32_t(data[1] | data[2] << 8 | (data[3] & 0x03) << 16);
        int32_t count = 0;
        std::memcpy(&count, data + 4, 4);
        MEMORY_DEVICE device;
        write_long_language_list(device, entries, count);
        if (!device.seek(0, false)) __builtin_trap();
        WORLD world(nullptr);
        read_world_geography_block(world, device);
        return 0;
    }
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
