#include "reserved_draft_tables.h"

#include <cstddef>
#include <utility>

#include "data_device.h"
#include "field_walk.h"

int32_t RESERVED_DRAFT_TABLE::get(int32_t row, int32_t column) const {
    if (values.empty() || row < 0 || row >= stored_rows || column < 0 || column >= columns) return 0;
    return values[size_t(row) * size_t(columns) + size_t(column)];
}

bool RESERVED_DRAFT_TABLE::read(DATA_DEVICE& device) {
    values.clear();
    if (!device.length_fits(stored_bytes())) {
        device.failure = 1;
        return false;
    }
    const int32_t count = columns * stored_rows;
    std::vector<int32_t> read_values(size_t(count), 0);
    bool any = false;
    for (int32_t i = 0; i < count; ++i) {
        if (!device.read_int(read_values[size_t(i)])) return false;
        any = any || read_values[size_t(i)] != 0;
    }
    if (any) values = std::move(read_values);
    return true;
}

bool RESERVED_DRAFT_TABLE::write(DATA_DEVICE& device) const {
    const int32_t count = columns * stored_rows;
    if (values.empty()) {
        // Zeros read the same in either byte order, so a block of them is the same bytes.
        static const uint8_t zeros[4096] = {};
        for (int64_t left = int64_t(count) * 4; left > 0; left -= int64_t(sizeof zeros)) {
            const int32_t chunk = int32_t(left < int64_t(sizeof zeros) ? left : int64_t(sizeof zeros));
            if (!device.write_block(zeros, chunk)) return false;
        }
        return true;
    }
    for (int32_t value : values)
        if (!device.write_int(value)) return false;
    return true;
}

bool RESERVED_DRAFT_TABLE::walk(FIELD_WALK& walk) {
    return walk.reading ? read(walk.device) : write(walk.device);
}
