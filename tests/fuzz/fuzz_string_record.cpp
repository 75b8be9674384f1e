// Arbitrary bytes as string records: the first byte picks the swap flag and the minimum
// allocation, the rest is read record after record until the device fails. A read must never
// allocate for a length the bytes cannot hold, and what it reads must write back the same.
#include <cstdint>
#include <cstring>

#include "data_device.h"
#include "qelm_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 20) return 0;
    MEMORY_DEVICE device(data + 1, int32_t(size - 1));
    device.swap = data[0] & 1;
    int32_t minimum = (data[0] & 2) ? 1 : 50;
    for (int records = 0; records < 64; ++records) {
        QELM_STRING s;
        s.min_allocation = minimum;
        int32_t before = device.tell();
        if (!s.get_from_data_device(device)) {
            if (!device.failure) __builtin_trap();
            break;
        }
        int32_t stored = device.tell() - before - 4;
        if (s.allocated > stored + 1 && s.allocated > minimum) __builtin_trap();
        MEMORY_DEVICE copy;
        copy.swap = device.swap;
        if (!s.put_to_data_device(copy)) __builtin_trap();
        // Bytes after an embedded NUL are not part of the text, so only the text is compared.
        copy.seek(0, false);
        QELM_STRING back;
        if (!back.get_from_data_device(copy) || !(back == s)) __builtin_trap();
    }
    return 0;
}
