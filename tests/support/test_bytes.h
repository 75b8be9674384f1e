#pragma once
// Builds stored records byte by byte for tests, in the files' little-endian order and apart
// from the writers under test, so a fixture says on its own what the file holds.
#include <cstdint>
#include <cstring>
#include <string>

namespace zb_test {

struct BYTES {
    std::string data;
    BYTES& u8(uint32_t v) {
        data.push_back(char(v & 0xFF));
        return *this;
    }
    BYTES& u16(uint32_t v) { return u8(v).u8(v >> 8); }
    BYTES& u32(uint32_t v) { return u16(v).u16(v >> 16); }
    BYTES& f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }
    BYTES& f64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        u32(uint32_t(bits));
        return u32(uint32_t(bits >> 32));
    }
    // A stored text: its int32 length, then its bytes.
    BYTES& text(const char* t) {
        u32(uint32_t(std::strlen(t)));
        data.append(t);
        return *this;
    }
    // A stored date: day, month, year, then hour, minute and second at 0.
    BYTES& date(int day, int month, int year) { return u8(day).u8(month).u16(year).u8(0).u8(0).u8(0); }
    BYTES& zeros(int n) {
        data.append(size_t(n), '\0');
        return *this;
    }
    // n bytes counting up from `first`.
    BYTES& bytes(int n, int first) {
        for (int i = 0; i < n; ++i)
            u8(first + i);
        return *this;
    }
};

// One little-endian int32 as four bytes.
inline std::string le32(uint32_t value) {
    return BYTES().u32(value).data;
}

} // namespace zb_test
