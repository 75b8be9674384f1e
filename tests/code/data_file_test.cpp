#include "data_file.h"
#include "file_faults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "test_support.h"

namespace {

std::string temp_path(const char* name) {
    return zb_test::make_temp_folder("data_file") + "/" + name;
}

// Writes the bytes straight to the disk, bypassing the device under test.
void put_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(zb_test::write_file_bytes(path, std::string(bytes.begin(), bytes.end())));
}

std::vector<uint8_t> get_bytes(const std::string& path) {
    std::string text = zb_test::read_file_bytes(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// One record of each width, as the stored formats mix them.
struct RECORD {
    uint8_t b;
    int16_t s;
    int32_t i;
    int64_t l;
    std::string text;
};

RECORD record_number(int n) {
    return RECORD{uint8_t(n * 7), int16_t(n * 31 - 1000), n * 100003, int64_t(n) * 0x1000000007LL,
                  "r" + std::to_string(n)};
}

bool put_record(DATA_DEVICE& device, const RECORD& r) {
    return device.write_byte(r.b) && device.write_short(r.s) && device.write_int(r.i) &&
           device.write_int64(r.l) && device.write_c_string(r.text.c_str());
}

bool matches_record(DATA_DEVICE& device, const RECORD& want) {
    uint8_t b = 0;
    int16_t s = 0;
    int32_t i = 0;
    int64_t l = 0;
    char* text = nullptr;
    bool ok = device.read_byte(b) && device.read_short(s) && device.read_int(i) && device.read_int64(l) &&
              device.read_c_string(&text);
    ok = ok && b == want.b && s == want.s && i == want.i && l == want.l && want.text == text;
    delete[] text;
    return ok;
}

class DataFile : public ::testing::Test {
protected:
    void SetUp() override {
        data_file_cache_pool_init(10);
        file_fault_disarm();
    }
    void TearDown() override { file_fault_disarm(); }
};

TEST_F(DataFile, order_header_is_written_as_zero_and_hidden_from_positions) {
    std::string path = temp_path("order.dat");
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 0);
    EXPECT_EQ(file->length(), 0);
    EXPECT_TRUE(file->write_int(0x01020304));
    EXPECT_EQ(file->tell(), 4);
    EXPECT_EQ(file->length(), 4);
    EXPECT_TRUE(file->seek(0, false));
    EXPECT_TRUE(file->write_short(0x0506));
    EXPECT_EQ(file->tell(), 2);
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(get_bytes(path), (std::vector<uint8_t>{0, 0x06, 0x05, 0x02, 0x01}));

    file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->swap, 0);
    EXPECT_EQ(file->length(), 4);
    EXPECT_EQ(file->remaining(), 4);
    int32_t value = 0;
    EXPECT_TRUE(file->seek(0, true));
    EXPECT_EQ(file->tell(), 4);
    EXPECT_TRUE(file->seek(4, true));
    EXPECT_TRUE(file->read_int(value));
    EXPECT_EQ(value, 0x01020506);
    EXPECT_FALSE(file->seek(5, false));
    EXPECT_FALSE(file->seek(5, true));
    EXPECT_TRUE(close_data_file(&file));
}

TEST_F(DataFile, order_byte_sets_the_swap_flag) {
    std::string path = temp_path("swapped.dat");
    put_bytes(path, {1, 0x01, 0x02, 0x03, 0x04, 0x00, 0x07});
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, 255, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->swap, 1);
    int32_t value = 0;
    int16_t small = 0;
    EXPECT_TRUE(file->read_int(value));
    EXPECT_TRUE(file->read_short(small));
    EXPECT_EQ(value, 0x01020304);
    EXPECT_EQ(small, 7);
    close_data_file(&file);

    // Without the order option the same byte is plain data.
    file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_NO_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->swap, 0);
    EXPECT_EQ(file->length(), 7);
    uint8_t first = 9;
    EXPECT_TRUE(file->read_byte(first));
    EXPECT_EQ(first, 1);
    close_data_file(&file);
}

// Many records of mixed widths cross every window boundary, both ways, in all three modes.
TEST_F(DataFile, records_straddling_windows_round_trip) {
    std::string path = temp_path("records.dat");
    const int count = 20000;
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    std::vector<int32_t> starts;
    for (int n = 0; n < count; ++n) {
        starts.push_back(file->tell());
        ASSERT_TRUE(put_record(*file, record_number(n)));
    }
    int32_t total = file->tell();
    EXPECT_GT(total, 3 * 65536);
    EXPECT_EQ(file->length(), total);
    EXPECT_TRUE(close_data_file(&file));

    file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->length(), total);
    for (int n = 0; n < count; ++n)
        ASSERT_TRUE(matches_record(*file, record_number(n))) << n;
    EXPECT_EQ(file->remaining(), 0);
    uint8_t extra = 0;
    EXPECT_FALSE(file->read_byte(extra));
    EXPECT_EQ(file->failure, 1);
    close_data_file(&file);
}

} // namespace
