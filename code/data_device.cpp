#include "data_device.h"

#include <cstdlib>
#include <cstring>

template <typename T>
bool DATA_DEVICE::read_through(T& value) {
    uint8_t buffer[sizeof(T)];
    if (read(buffer, sizeof(T)) != int32_t(sizeof(T))) {
        failure = 1;
        return false;
    }
    value = data_device_wire::from_wire<T>(buffer, swap != 0);
    return true;
}

template <typename T>
bool DATA_DEVICE::write_through(T value) {
    uint8_t buffer[sizeof(T)];
    data_device_wire::to_wire<T>(value, buffer, swap != 0);
    if (write(buffer, sizeof(T)) != int32_t(sizeof(T))) {
        failure = 1;
        return false;
    }
    return true;
}

template bool DATA_DEVICE::read_through(uint8_t&);
template bool DATA_DEVICE::read_through(int8_t&);
template bool DATA_DEVICE::read_through(int16_t&);
template bool DATA_DEVICE::read_through(uint16_t&);
template bool DATA_DEVICE::read_through(int32_t&);
template bool DATA_DEVICE::read_through(uint32_t&);
template bool DATA_DEVICE::read_through(int64_t&);
template bool DATA_DEVICE::read_through(uint64_t&);
template bool DATA_DEVICE::read_through(float&);
template bool DATA_DEVICE::read_through(double&);
template bool DATA_DEVICE::write_through(uint8_t);
template bool DATA_DEVICE::write_through(int16_t);
template bool DATA_DEVICE::write_through(uint16_t);
template bool DATA_DEVICE::write_through(int32_t);
template bool DATA_DEVICE::write_through(uint32_t);
template bool DATA_DEVICE::write_through(int64_t);
template bool DATA_DEVICE::write_through(float);
template bool DATA_DEVICE::write_through(double);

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
