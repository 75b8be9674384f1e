#include <gtest/gtest.h>

#include <string>

#include "field_walk.h"
#include "qelm_string.h"

namespace {

std::string bytes_of(const MEMORY_DEVICE& device) {
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

// A record with a field of each kind the walk knows; `since_two` first appeared in layout 2.
struct SAMPLE {
    uint8_t flag = 0;
    uint16_t days = 0;
    int16_t rank = 0;
    int32_t id = 0;
    uint32_t colour = 0;
    float zone = 0;
    double ratio = 0;
    QELM_STRING name;
    uint8_t raw[2] = {};
    std::vector<int32_t> ids;
    int32_t since_two = 7;

    bool walk(FIELD_WALK& w) {
        return w.u8(flag) && w.u16(days) && w.i16(rank) && w.i32(id) && w.u32(colour) && w.f32(zone) &&
               w.f64(ratio) && w.client(name) && w.block(raw, 2) && w.zeros(1) && w.int_list(ids) &&
               (!w.has(2) || w.i32(since_two));
    }
};

SAMPLE filled() {
    SAMPLE s;
    s.flag = 0xAB;
    s.days = 0x1234;
    s.rank = -2;
    s.id = 0x01020304;
    s.colour = 0xA1B2C3D4;
    s.zone = 1.5f;
    s.ratio = -0.25;
    s.name = "Ab";
    s.raw[0] = 9;
    s.raw[1] = 8;
    s.ids = {5, -1};
    s.since_two = 42;
    return s;
}

} // namespace

TEST(FieldWalk, writes_each_field_fixed_width_and_reads_back_what_each_layout_holds) {
    const std::string head = std::string("\xAB\x34\x12\xFE\xFF\x04\x03\x02\x01\xD4\xC3\xB2\xA1", 13) +
                             std::string("\x00\x00\xC0\x3F", 4) +
                             std::string("\x00\x00\x00\x00\x00\x00\xD0\xBF", 8) +
                             std::string("\x02\x00\x00\x00"
                                         "Ab"
                                         "\x09\x08\x00",
                                         9) +
                             std::string("\x02\x00\x00\x00\x05\x00\x00\x00\xFF\xFF\xFF\xFF", 12);
    const struct {
        int32_t version;
        std::string bytes;
        int32_t since_two_read;
    } cases[] = {
        {1, head, 7}, // the older layout ends before the field and leaves its default
        {2, head + std::string("\x2A\x00\x00\x00", 4), 42},
    };
    for (const auto& c : cases) {
        SAMPLE written = filled();
        MEMORY_DEVICE device;
        FIELD_WALK writer(device, false, c.version);
        ASSERT_TRUE(written.walk(writer)) << c.version;
        EXPECT_EQ(bytes_of(device), c.bytes) << c.version;

        device.seek(0, false);
        SAMPLE read;
        read.ids = {99}; // replaced by the stored list
        FIELD_WALK reader(device, true, c.version);
        ASSERT_TRUE(read.walk(reader)) << c.version;
        EXPECT_EQ(device.remaining(), 0) << c.version;
        EXPECT_EQ(read.flag, 0xAB);
        EXPECT_EQ(read.days, 0x1234);
        EXPECT_EQ(read.rank, -2);
        EXPECT_EQ(read.id, 0x01020304);
        EXPECT_EQ(read.colour, 0xA1B2C3D4u);
        EXPECT_EQ(read.zone, 1.5f);
        EXPECT_EQ(read.ratio, -0.25);
        EXPECT_EQ(read.name, "Ab");
        EXPECT_EQ(read.raw[1], 8);
        EXPECT_EQ(read.ids, (std::vector<int32_t>{5, -1}));
        EXPECT_EQ(read.since_two, c.since_two_read) << c.version;
    }
}

// A count is checked against the bytes left before anything is made for it.
TEST(FieldWalk, count_fails_for_negative_counts_and_for_more_than_the_bytes_left) {
    const struct {
        int32_t stored;
        int64_t smallest_entry;
        bool fits;
    } cases[] = {
        {0, 4, true},
        {3, 4, true},
        {4, 4, false},
        {12, 1, true},
        {13, 1, false},
        {-1, 1, false},
        {0x7FFFFFFF, 0x7FFFFFFF, false},
    };
    for (const auto& c : cases) {
        MEMORY_DEVICE device;
        device.write_int(c.stored);
        for (int i = 0; i < 12; ++i)
            device.write_byte(0);
        device.seek(0, false);
        FIELD_WALK walk(device, true);
        int32_t n = 0;
        EXPECT_EQ(walk.count(n, c.smallest_entry), c.fits) << c.stored << " of " << c.smallest_entry;
        EXPECT_EQ(device.failure, c.fits ? 0 : 1) << c.stored;
    }
}

TEST(FieldWalk, int_list_reading_keeps_only_the_values_the_filter_takes) {
    MEMORY_DEVICE device;
    std::vector<int32_t> stored = {1, 2, 3, 4};
    FIELD_WALK writer(device, false);
    ASSERT_TRUE(writer.int_list(stored));
    device.seek(0, false);
    std::vector<int32_t> read = {8};
    FIELD_WALK reader(device, true);
    ASSERT_TRUE(reader.int_list(read, [](int32_t id) { return id % 2 == 0; }));
    EXPECT_EQ(read, (std::vector<int32_t>{2, 4}));
}

namespace {

// A stored int that reads as a failure when it is negative.
struct POSITIVE {
    int32_t value = 0;
    bool get_from_data_device(DATA_DEVICE& device) { return device.read_int(value) && value >= 0; }
    bool put_to_data_device(DATA_DEVICE& device) { return device.write_int(value); }
};

} // namespace

TEST(FieldWalk, record_list_stops_at_a_record_that_fails_and_keeps_the_whole_ones) {
    MEMORY_DEVICE device;
    std::vector<std::unique_ptr<POSITIVE>> stored;
    for (int32_t value : {5, -1, 6}) {
        stored.push_back(std::make_unique<POSITIVE>());
        stored.back()->value = value;
    }
    FIELD_WALK writer(device, false);
    ASSERT_TRUE(writer.record_list(stored, 4));
    device.seek(0, false);
    std::vector<std::unique_ptr<POSITIVE>> read;
    FIELD_WALK reader(device, true);
    EXPECT_FALSE(reader.record_list(read, 4));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->value, 5);

    // Writing a list with a missing record fails rather than writing a short list.
    stored[1].reset();
    MEMORY_DEVICE out;
    FIELD_WALK short_writer(out, false);
    EXPECT_FALSE(short_writer.record_list(stored, 4));
}
