#include "field_walk.h"

bool FIELD_WALK::zeros(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        uint8_t zero = 0;
        if (!u8(zero)) return false;
    }
    return true;
}

bool FIELD_WALK::bytes(uint8_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (!u8(values[i])) return false;
    return true;
}

bool FIELD_WALK::ints(int32_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (!i32(values[i])) return false;
    return true;
}

bool FIELD_WALK::count(int32_t& n, int64_t smallest_entry) {
    if (!i32(n)) return false;
    if (reading && (n < 0 || !device.length_fits(int64_t(n) * smallest_entry))) return fail();
    return true;
}
