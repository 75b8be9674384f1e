// Every data-device read primitive over arbitrary bytes in memory.
#include <cstddef>
#include <cstdint>

#include "data_device.h"
#include "fuzz_read_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    MEMORY_DEVICE device(data, int32_t(size));
    if (device.get_size() != int32_t(size) || device.tell() != 0) fuzz_support::broken("copy");
    fuzz_support::drive_reads(device);
    if (device.remaining() != device.get_size() - device.tell()) fuzz_support::broken("remaining");
    return 0;
}
