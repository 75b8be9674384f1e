// Feeds arbitrary bytes to the player record reader under every stored version (the first byte
// picks it). A record that reads must write in the newest layout to bytes that read again whole
// and write back to the same length. (Byte identity is not asked: reading normalises the true
// batting sets through the rate conversions, which is no fixed point for arbitrary ratings, and
// the career lists are re-sorted, which may swap lines of equal keys.)
#include <cstdint>
#include <cstdlib>
#include <string>

#include "player.h"
#include "stats_versions.h"

namespace {

std::string bytes_of(PLAYER& player) {
    MEMORY_DEVICE device;
    if (!player.put_to_data_device(device)) std::abort();
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 20) return 0;
    stats_data_versions.set_current();
    player_data_version = 1 + data[0] % CURRENT_PLAYER_VERSION;
    MEMORY_DEVICE input(data + 1, int32_t(size - 1));
    PLAYER player;
    bool read = player.get_from_data_device(input);
    player_data_version = CURRENT_PLAYER_VERSION;
    if (!read) return 0;
    std::string first = bytes_of(player);
    MEMORY_DEVICE again(first.data(), int32_t(first.size()));
    PLAYER reread;
    if (!reread.get_from_data_device(again) || again.remaining() != 0) std::abort();
    std::string second = bytes_of(reread);
    MEMORY_DEVICE third_in(second.data(), int32_t(second.size()));
    PLAYER third;
    if (!third.get_from_data_device(third_in) || third_in.remaining() != 0 ||
        bytes_of(third).size() != second.size())
        std::abort();
    return 0;
}
