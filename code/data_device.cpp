#include "data_device.h"

#include <cstdlib>
#include <cstring>

namespace {

// Values travel little-endian; the swap flag asks for the other order.
template <typename T>
void to_wire(T value, uint8_t* out, bool swap) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    for (unsigned i = 0; i < sizeof(T); ++i) {
        unsigned index = swap ? unsigned(sizeof(T) - 1 - i) : i;
        out[index] = uint8_t(bits >> (8 * i));
    }
}

template <typename T>
T from_wire(const uint8_t* in, bool swap) {
    uint64_t bits = 0;
    for (unsigned i = 0; i < sizeof(T); ++i) {
        unsigned index = swap ? unsigned(sizeof(T) - 1 - i) : i;
        bits |= uint64_t(in[index]) << (8 * i);
    }
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

template <typename T>
bool read_value(DATA_DEVICE& device, T& value) {
    if (device.read_span_end - device.read_span >= int32_t(sizeof(T))) {
        value = from_wire<T>(device.read_span, device.swap != 0);
        device.read_span += sizeof(T);
        return true;
    }
    uint8_t buffer[sizeof(T)];
    if (device.read(buffer, sizeof(T)) != int32_t(sizeof(T))) {
        device.failure = 1;
        return false;
    }
    value = from_wire<T>(buffer, device.swap != 0);
    return true;
}

template <typename T>
bool write_value(DATA_DEVICE& device, T value) {
    if (device.write_span_end - device.write_span >= int32_t(sizeof(T))) {
        to_wire<T>(value, device.write_span, device.swap != 0);
        device.write_span += sizeof(T);
        return true;
    }
    uint8_t buffer[sizeof(T)];
    to_wire<T>(value, buffer, device.swap != 0);
    if (device.write(buffer, sizeof(T)) != int32_t(sizeof(T))) {
        device.failure = 1;
        return false;
    }
    return true;
}

} // namespace

bool DATA_DEVICE::read_byte(uint8_t& value) {
    return read_value(*this, value);
}
bool DATA_DEVICE::read_byte(int8_t& value) {
    return read_value(*this, value);
}
bool DATA_DEVICE::read_short(int16_t& value) {
    return read_value(*this, value);
}
bool DATA_DEVICE::read_ushort(uint16_t& value) {
    return read_value(*this, value);
}
bool DATA_DEVICE::read_int(int32_t& value) {
    return read_value(*this, value);
}
bool DATA_DEVICE::read_uint(uint32_t& value) {
    return read_value(*this, value);
}
bool DATA_DEVICE::read_int64(int64_t& value) {
    return read_value(*this, value);
}
bool DATA_DEVICE::read_int64(uint64_t& value) {
    return read_value(*this, value);
}
bool DATA_DEVICE::read_float(float& value) {
    return read_value(*this, value);
}
bool DATA_DEVICE::read_double(double& value) {
    return read_value(*this, value);
}

bool DATA_DEVICE::write_byte(uint8_t value) {
    return write_value(*this, value);
}
bool DATA_DEVICE::write_short(int16_t value) {
    return write_value(*this, value);
}
bool DATA_DEVICE::write_ushort(uint16_t value) {
    return write_value(*this, value);
}
bool DATA_DEVICE::write_int(int32_t value) {
    return write_value(*this, value);
}
bool DATA_DEVICE::write_uint(uint32_t value) {
    return write_value(*this, value);
}
bool DATA_DEVICE::write_int64(int64_t value) {
    return write_value(*this, value);
}
bool DATA_DEVICE::write_float(float value) {
    return write_value(*this, value);
}
bool DATA_DEVICE::write_double(double value) {
    return write_value(*this, value);
}

bool DATA_DEVICE::length_fits(int64_t count) {
    if (count < 0) return false;
    int64_t left = remaining();
    if (left < 0) return count <= max_unchecked_block;
    return count <= left;
}

bool DATA_DEVICE::count_fits(int32_t count, int32_t smallest_entry) {
    return count >= 0 && length_fits(int64_t(count) * (smallest_entry < 1 ? 1 : smallest_entry));
}

bool DATA_DEVICE::read_count(int32_t& count, int32_t smallest_entry) {
    if (!read_int(count)) return false;
    if (count_fits(count, smallest_entry)) return true;
    failure = 1;
    return false;
}

bool DATA_DEVICE::read_block(void* buffer, int32_t count) {
    if (count >= 0 && read_span_end - read_span >= count) {
        if (count > 0) std::memcpy(buffer, read_span, size_t(count));
        read_span += count;
        return true;
    }
    if (count < 0 || read(buffer, count) != count) {
        failure = 1;
        return false;
    }
    return true;
}

bool DATA_DEVICE::write_block(const void* buffer, int32_t count) {
    if (count >= 0 && write_span_end - write_span >= count) {
        if (count > 0) std::memcpy(write_span, buffer, size_t(count));
        write_span += count;
        return true;
    }
    if (count < 0 || write(buffer, count) != count) {
        failure = 1;
        return false;
    }
    return true;
}

bool DATA_DEVICE::read_c_string(char** text) {
    *text = nullptr;
    int32_t length = 0;
    if (!read_int(length)) return false;
    if (!length_fits(length)) {
        failure = 1;
        return false;
    }
    char* block = new char[size_t(length) + 1];
    if (!read_block(block, length)) {
        delete[] block;
        return false;
    }
    block[length] = 0;
    *text = block;
    return true;
}

bool DATA_DEVICE::write_c_string(const char* text) {
    int32_t length = text ? int32_t(std::strlen(text)) : 0;
    if (!write_int(length)) return false;
    return length == 0 || write_block(text, length);
}

bool DATA_DEVICE::read_client(DATA_DEVICE_CLIENT& client) {
    if (!client.get_from_data_device(*this)) {
        failure = 1;
        return false;
    }
    return true;
}

bool DATA_DEVICE::write_client(DATA_DEVICE_CLIENT& client) {
    if (!client.put_to_data_device(*this)) {
        failure = 1;
        return false;
    }
    return true;
}

MEMORY_DEVICE::MEMORY_DEVICE(const void* data, int32_t count) {
    write(data, count);
    position = 0;
}

MEMORY_DEVICE::~MEMORY_DEVICE() {
    std::free(bytes);
}

void MEMORY_DEVICE::clear() {
    std::free(bytes);
    bytes = nullptr;
    size = capacity = position = 0;
}

bool MEMORY_DEVICE::seek(int32_t offset, bool from_end) {
    int64_t target = from_end ? int64_t(size) - offset : int64_t(offset);
    if (target < 0 || target > size) return false;
    position = int32_t(target);
    return true;
}

int32_t MEMORY_DEVICE::read(void* buffer, int32_t count) {
    if (count <= 0) return 0;
    int32_t available = size - position;
    int32_t moved = count < available ? count : available;
    if (moved > 0) std::memcpy(buffer, bytes + position, size_t(moved));
    position += moved;
    return moved;
}

int32_t MEMORY_DEVICE::write(const void* buffer, int32_t count) {
    if (count <= 0) return 0;
    int64_t end = int64_t(position) + count;
    if (end > INT32_MAX) return 0;
    if (end > capacity) {
        int64_t grown = capacity < 256 ? 256 : int64_t(capacity) * 2;
        while (grown < end)
            grown *= 2;
        if (grown > INT32_MAX) grown = INT32_MAX;
        auto* bigger = static_cast<uint8_t*>(std::realloc(bytes, size_t(grown)));
        if (!bigger) return 0;
        bytes = bigger;
        capacity = int32_t(grown);
    }
    std::memcpy(bytes + position, buffer, size_t(count));
    position = int32_t(end);
    if (position > size) size = position;
    return count;
}
