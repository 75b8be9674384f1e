#pragma once
// The one walk over a stored draft's fields that serves both its reader and its writer; shared
// by the league's drafts and its Rule 5 draft, whose layouts are built from the same pieces.
#include <cstdint>
#include <vector>

#include "data_device.h"

struct DRAFT_WALK {
    DATA_DEVICE& device;
    const bool reading;

    bool u8(uint8_t& v) { return reading ? device.read_byte(v) : device.write_byte(v); }
    bool i16(int16_t& v) { return reading ? device.read_short(v) : device.write_short(v); }
    bool i32(int32_t& v) { return reading ? device.read_int(v) : device.write_int(v); }
    bool client(DATA_DEVICE_CLIENT& v) {
        return reading ? v.get_from_data_device(device) : v.put_to_data_device(device);
    }

    // A list of small records of `record_bytes` each: the count is checked against the bytes left
    // before anything is kept, and a record read before a failure stays in the list.
    template <typename T, typename FIELDS>
    bool list(std::vector<T>& items, int32_t record_bytes, FIELDS fields) {
        int32_t count = int32_t(items.size());
        if (!i32(count)) return false;
        if (!reading) {
            for (T& item : items)
                if (!fields(item)) return false;
            return true;
        }
        items.clear();
        if (count < 0 || !device.length_fits(int64_t(count) * record_bytes)) {
            device.failure = 1;
            return false;
        }
        items.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i) {
            T item;
            if (!fields(item)) return false;
            items.push_back(item);
        }
        return true;
    }
};
