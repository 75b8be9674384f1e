// Feeds raw bytes to the association reader: the first byte picks the world data version (1 to
// 82) and the second the league data version (1 to 106), which gate its later fields. An
// association that reads must write in the current layout to bytes that read again whole and
// write the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "association.h"
#include "data_device.h"
#include "data_versions.h"

namespace {

std::string written(ASSOCIATION& association) {
    MEMORY_DEVICE device;
    if (!association.put_to_data_device(device)) std::abort();
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

std::string reread(const std::string& bytes) {
    set_current_data_versions();
    MEMORY_DEVICE input(bytes.data(), int32_t(bytes.size()));
    ASSOCIATION association;
    if (!association.get_from_data_device(input) || input.remaining() != 0) std::abort();
    return written(association);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 20) return 0;
    world_data_version = 1 + data[0] % CURRENT_WORLD_DATA_VERSION;
    stats_data_versions.league_data = 1 + data[1] % 106;
    MEMORY_DEVICE input(data + 2, int32_t(size - 2));
    ASSOCIATION association;
    if (!association.get_from_data_device(input)) return 0;
    const std::string second = reread(written(association));
    if (reread(second) != second) std::abort();
    return 0;
}
