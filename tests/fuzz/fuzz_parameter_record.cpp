// Feeds arbitrary bytes to the PARAMETER record reader. A record that reads must write back
// to bytes that read again to the same record.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "parameter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    MEMORY_DEVICE input(data, int32_t(size));
    PARAMETER parameter(PARAMETER_STRING);
    parameter.set_from_text(PARAMETER_VALUE, "before");
    if (!input.read_client(parameter)) {
        // A failed read leaves the parameter as it was.
        if (parameter.get_type() != PARAMETER_STRING || std::strcmp(parameter.get_text(), "before") != 0)
            std::abort();
        return 0;
    }
    for (int32_t slot = 0; slot < 3; ++slot) {
        parameter.get_int(slot);
        parameter.get_double(slot);
        parameter.get_text(slot);
    }
    MEMORY_DEVICE first;
    if (!first.write_client(parameter)) std::abort();
    MEMORY_DEVICE again(first.data(), first.get_size());
    PARAMETER reread;
    if (!again.read_client(reread) || again.remaining() != 0) std::abort();
    MEMORY_DEVICE second;
    if (!second.write_client(reread)) std::abort();
    if (second.get_size() != first.get_size() ||
        std::memcmp(second.data(), first.data(), size_t(first.get_size())) != 0)
        std::abort();
    return 0;
}
