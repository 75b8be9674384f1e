#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data_device.h"

namespace {

std::string bytes_of(const MEMORY_DEVICE& device) {
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

} // namespace

TEST(DataDevice, writes_fixed_width_little_endian_and_swapped) {
    for (uint8_t swap : {0, 1}) {
        MEMORY_DEVICE device;
        device.swap = swap;
        EXPECT_TRUE(device.write_byte(0xAB));
        EXPECT_TRUE(device.write_short(int16_t(0x1234)));
        EXPECT_TRUE(device.write_int(0x01020304));
        EXPECT_TRUE(device.write_int64(int64_t(0x1122334455667788)));
        std::string expected =
            swap ? std::string("\xAB\x12\x34\x01\x02\x03\x04\x11\x22\x33\x44\x55\x66\x77\x88", 15)
                 : std::string("\xAB\x34\x12\x04\x03\x02\x01\x88\x77\x66\x55\x44\x33\x22\x11", 15);
        EXPECT_EQ(bytes_of(device), expected) << "swap " << int(swap);

        device.seek(0, false);
        uint8_t b = 0;
        int16_t s = 0;
        int32_t i = 0;
        int64_t l = 0;
        EXPECT_TRUE(device.read_byte(b) && device.read_short(s) && device.read_int(i) &&
                    device.read_int64(l));
        EXPECT_EQ(b, 0xAB);
        EXPECT_EQ(s, 0x1234);
        EXPECT_EQ(i, 0x01020304);
        EXPECT_EQ(l, int64_t(0x1122334455667788));
        EXPECT_EQ(device.failure, 0);
    }
}

TEST(DataDevice, doubles_travel_as_eight_bytes) {
    MEMORY_DEVICE device;
    device.write_double(1.5);
    EXPECT_EQ(bytes_of(device), std::string("\0\0\0\0\0\0\xF8\x3F", 8));
    device.seek(0, false);
    double value = 0;
    EXPECT_TRUE(device.read_double(value));
    EXPECT_EQ(value, 1.5);
}

TEST(DataDevice, short_read_sets_failure_flag) {
    MEMORY_DEVICE device("\x01\x02", 2);
    int32_t value = 7;
    EXPECT_FALSE(device.read_int(value));
    EXPECT_EQ(device.failure, 1);
}

TEST(DataDevice, c_string_length_is_checked_before_allocating) {
    struct CASE {
        std::string bytes;
        bool ok;
    };
    const CASE cases[] = {
        {std::string("\x03\0\0\0abc", 7), true},
        {std::string("\0\0\0\0", 4), true},
        {std::string("\xFF\xFF\xFF\xFF", 4), false}, // negative
        {std::string("\xFF\xFF\xFF\x7F"
                     "abc",
                     7),
         false},                                  // far more than is left
        {std::string("\x04\0\0\0abc", 7), false}, // one byte short
    };
    for (const CASE& c : cases) {
        MEMORY_DEVICE device(c.bytes.data(), int32_t(c.bytes.size()));
        char* text = reinterpret_cast<char*>(1);
        EXPECT_EQ(device.read_c_string(&text), c.ok);
        if (c.ok) {
            ASSERT_NE(text, nullptr);
            delete[] text;
        } else {
            EXPECT_EQ(text, nullptr);
            EXPECT_EQ(device.failure, 1);
        }
    }
}
