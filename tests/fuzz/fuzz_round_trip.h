#pragma once
// Shared by the record harnesses: a record read from arbitrary bytes under an older layout must
// write in the current layout to bytes that read again whole and write the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data_device.h"

namespace fuzz_support {

inline std::string bytes_of(DATA_DEVICE_CLIENT& record) {
    MEMORY_DEVICE device;
    if (!record.put_to_data_device(device)) std::abort();
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

template <typename T>
std::string reread(const std::string& bytes) {
    MEMORY_DEVICE input(bytes.data(), int32_t(bytes.size()));
    T record;
    if (!record.get_from_data_device(input) || input.remaining() != 0) std::abort();
    return bytes_of(record);
}

// A record that read (by whichever reader) writes to bytes that read again whole; after that first
// normalisation a further read and write gives the same bytes.
template <typename T>
void check_written_record(T& record) {
    const std::string second = reread<T>(bytes_of(record));
    if (reread<T>(second) != second) std::abort();
}

// Reads the bytes under whatever layout the caller chose, calls `to_current` to switch the
// versions to the current layout, then checks the round trip of a record that read.
template <typename T, typename TO_CURRENT>
void check_round_trip(const uint8_t* data, size_t size, TO_CURRENT to_current) {
    MEMORY_DEVICE input(data, int32_t(size));
    T record;
    const bool read = record.get_from_data_device(input);
    to_current();
    if (read) check_written_record(record);
}

} // namespace fuzz_support
