#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "wm_message.h"

TEST(MemoryMessage, empty_message_reads_nothing_and_zero_write_allocates_nothing) {
    MESSAGE m;
    EXPECT_EQ(m.tell(), 0);
    char byte = 0;
    EXPECT_EQ(m.read(&byte, 1), 0);
    EXPECT_EQ(m.write(&byte, 0), 0);
    EXPECT_EQ(m.buffer, nullptr);
}

TEST(MemoryMessage, seek_clamps_to_header_and_size) {
    MESSAGE m;
    const char data[10] = {};
    m.write(data, 10);
    m.seek(-5, false);
    EXPECT_EQ(m.position, 0);
    m.seek(100, false);
    EXPECT_EQ(m.position, 10);
    NETWORK_MESSAGE n;
    int32_t value = 7;
    n.write(&value, 4);
    EXPECT_EQ(n.size, 37);
    EXPECT_EQ(n.tell(), 4);
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(n.buffer[i], 0);
}

TEST(MemoryMessage, text_form_exact_and_round_trip) {
    MESSAGE m;
    const uint8_t bytes[2] = {0x01, 0xFF};
    m.write(bytes, 2);
    char text[13];
    EXPECT_FALSE(m.write_to_text(text, 2 * 2 + 9));
    char text_ok[14];
    ASSERT_TRUE(m.write_to_text(text_ok, 2 * 2 + 10));
    EXPECT_STREQ(text_ok, "00000000201FF");
    MESSAGE back;
    ASSERT_TRUE(back.read_from_text(text_ok));
    EXPECT_EQ(back.swap, 0);
    EXPECT_TRUE(back.equals(m));
    EXPECT_EQ(back.position, 0);
}

TEST(MemoryMessage, text_form_rejects_short_and_truncated_texts) {
    struct CASE {
        const char* text;
        bool ok;
    };
    const CASE cases[] = {
        {"000000000", true},      // flag 0, size 0
        {"00000000", false},      // 8 characters
        {"00000000401FF", false}, // announces 4 bytes, holds 2
        {"000000002zz00", false}, // not hexadecimal
        {"0FFFFFFFF", false},     // negative size
        {"100000001ab", true},    // flag 1, lower-case digits
    };
    for (const CASE& c : cases) {
        MESSAGE m;
        EXPECT_EQ(m.read_from_text(c.text), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(m.size, 0) << c.text;
        }
    }
}

TEST(MemoryMessage, record_form_exact_bytes_and_truncation) {
    MESSAGE m;
    m.swap = 0;
    const uint8_t bytes[3] = {0xAA, 0xBB, 0xCC};
    m.write(bytes, 3);
    MEMORY_DEVICE device;
    ASSERT_TRUE(m.put_to_data_device(device));
    const uint8_t expected[] = {0x00, 0x03, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC};
    ASSERT_EQ(device.get_size(), int32_t(sizeof(expected)));
    EXPECT_EQ(memcmp(device.data(), expected, sizeof(expected)), 0);

    MEMORY_DEVICE in(expected, sizeof(expected));
    MESSAGE back;
    ASSERT_TRUE(back.get_from_data_device(in));
    EXPECT_TRUE(back.equals(m));

    // A size larger than what follows fails before allocating and leaves an empty message.
    const uint8_t lying[] = {0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0xAA};
    MEMORY_DEVICE short_in(lying, sizeof(lying));
    MESSAGE broken;
    EXPECT_FALSE(broken.get_from_data_device(short_in));
    EXPECT_EQ(broken.size, 0);
    EXPECT_EQ(broken.buffer, nullptr);
    MEMORY_DEVICE cut(expected, 4);
    EXPECT_FALSE(broken.get_from_data_device(cut));
}

TEST(MemoryMessage, equality_ignores_flags_and_header_keeps_zero_values) {
    MESSAGE a, b, e1, e2;
    a.write("xy", 2);
    b.write("xy", 2);
    b.swap = 1;
    EXPECT_TRUE(a.equals(b));
    EXPECT_TRUE(e1.equals(e2));
    NETWORK_MESSAGE n;
    n.set_header(1, 2, 3, 4);
    n.set_header(5, 6, 0, 0);
    int32_t va, vb, vc, vd;
    n.get_header(&va, &vb, &vc, &vd);
    EXPECT_EQ(va, 5);
    EXPECT_EQ(vb, 6);
    EXPECT_EQ(vc, 3);
    EXPECT_EQ(vd, 4);
}
