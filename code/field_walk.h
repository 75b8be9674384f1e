#pragma once
// FIELD_WALK reads or writes a stored record's fields in one order, so that a record's reader
// and writer are one walk over its fields and cannot drift apart. It carries the layout walked:
// a field that first appeared in a later layout is walked only from then on, and a reader of an
// older layout gives it its default instead.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_device.h"

class FIELD_WALK {
public:
    FIELD_WALK(DATA_DEVICE& device_value, bool reading_value, int32_t version_value = 0)
        : device(device_value), reading(reading_value), version(version_value) {}

    DATA_DEVICE& device;
    const bool reading;
    // The stored layout when reading; when writing the newest, or an older one a fixture asks for.
    const int32_t version;

    // True when the layout walked has the fields that first appeared in layout `first`.
    bool has(int32_t first) const { return version >= first; }

    bool u8(uint8_t& value) { return reading ? device.read_byte(value) : device.write_byte(value); }
    bool u16(uint16_t& value) { return reading ? device.read_ushort(value) : device.write_ushort(value); }
    bool i16(int16_t& value) { return reading ? device.read_short(value) : device.write_short(value); }
    bool i32(int32_t& value) { return reading ? device.read_int(value) : device.write_int(value); }
    bool u32(uint32_t& value) { return reading ? device.read_uint(value) : device.write_uint(value); }
    bool f32(float& value) { return reading ? device.read_float(value) : device.write_float(value); }
    bool f64(double& value) { return reading ? device.read_double(value) : device.write_double(value); }
    // A record that reads and writes itself (a DATA_DEVICE_CLIENT, or a plain record of the
    // same two members).
    template <typename RECORD>
    bool client(RECORD& record) {
        return reading ? record.get_from_data_device(device) : record.put_to_data_device(device);
    }
    // Bytes stored as they stand in memory.
    bool block(void* buffer, int32_t count) {
        return reading ? device.read_block(buffer, count) : device.write_block(buffer, count);
    }
    // Bytes the layout reserves: written as zeros, read and dropped.
    bool zeros(int32_t count);

    bool bytes(uint8_t* values, int32_t count);
    bool ints(int32_t* values, int32_t count);
    template <typename... T>
    bool each_byte(T&... values) {
        return (u8(values) && ...);
    }
    template <typename... T>
    bool each_ushort(T&... values) {
        return (u16(values) && ...);
    }
    template <typename... T>
    bool each_short(T&... values) {
        return (i16(values) && ...);
    }
    template <typename... T>
    bool each_int(T&... values) {
        return (i32(values) && ...);
    }

    // A stored count of entries that take at least `smallest_entry` bytes each. On reading, a
    // negative count, or one the bytes left cannot hold, is damage: the device fails.
    bool count(int32_t& n, int64_t smallest_entry);

    // An int32 list. On reading the list becomes the stored one, less the values `keep` refuses.
    template <typename KEEP>
    bool int_list(std::vector<int32_t>& list, KEEP keep) {
        int32_t n = int32_t(list.size());
        if (!count(n, 4)) return false;
        if (!reading) {
            for (int32_t& value : list)
                if (!device.write_int(value)) return false;
            return true;
        }
        list.clear();
        for (int32_t i = 0; i < n; ++i) {
            int32_t value = 0;
            if (!device.read_int(value)) return false;
            if (keep(value)) list.push_back(value);
        }
        return true;
    }
    bool int_list(std::vector<int32_t>& list) {
        return int_list(list, [](int32_t) { return true; });
    }

    // A list of owned records. On reading the list becomes the stored one; a record that fails
    // to read is not added, and ends the walk.
    template <typename T>
    bool record_list(std::vector<std::unique_ptr<T>>& list, int64_t smallest_entry) {
        int32_t n = int32_t(list.size());
        if (!count(n, smallest_entry)) return false;
        if (!reading) {
            for (auto& record : list)
                if (!record || !record->put_to_data_device(device)) return false;
            return true;
        }
        list.clear();
        for (int32_t i = 0; i < n; ++i) {
            auto record = std::make_unique<T>();
            if (!record->get_from_data_device(device)) return false;
            list.push_back(std::move(record));
        }
        return true;
    }

    // A list of small records kept by value, each walked by `fields`. On reading the list
    // becomes the stored one; a record that fails to read is not added, and ends the walk.
    template <typename T, typename FIELDS>
    bool value_list(std::vector<T>& list, int64_t smallest_entry, FIELDS fields) {
        int32_t n = int32_t(list.size());
        if (!count(n, smallest_entry)) return false;
        if (!reading) {
            for (T& record : list)
                if (!fields(record)) return false;
            return true;
        }
        list.clear();
        list.reserve(size_t(n));
        for (int32_t i = 0; i < n; ++i) {
            T record{};
            if (!fields(record)) return false;
            list.push_back(record);
        }
        return true;
    }

    // Marks the device failed, for a check of the record's own; always false.
    bool fail() {
        device.failure = 1;
        return false;
    }
};
