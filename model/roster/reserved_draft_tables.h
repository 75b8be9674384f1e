#pragma once
// The two reserved tables that every stored draft carries: the program holds nothing in them, so
// a table stays unallocated while it is all zeros (the drafts of a league would otherwise take a
// megabyte each), yet whatever a file brings is written back unchanged.
#include <cstdint>
#include <vector>

class DATA_DEVICE;
class FIELD_WALK;

class RESERVED_DRAFT_TABLE {
public:
    RESERVED_DRAFT_TABLE(int32_t columns_value, int32_t stored_rows_value)
        : columns(columns_value), stored_rows(stored_rows_value) {}

    const int32_t columns;
    const int32_t stored_rows;

    int32_t get(int32_t row, int32_t column) const;
    bool all_zero() const { return values.empty(); }
    int64_t stored_bytes() const { return int64_t(columns) * stored_rows * 4; }

    // The stored rows, row by row; a read that finds only zeros keeps nothing.
    bool read(DATA_DEVICE& device);
    bool write(DATA_DEVICE& device) const;
    bool walk(FIELD_WALK& walk);

private:
    std::vector<int32_t> values; // empty while every value is zero
};
