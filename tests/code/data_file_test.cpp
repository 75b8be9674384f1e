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
    return RECORD{uint8_t(n * 7), int16_t(n * 31 - 1000), int32_t(uint32_t(n) * 100003u),
                  int64_t(n) * 0x1000000007LL, "r" + std::to_string(n)};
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

// The random steps of the model tests, the same on every machine.
struct STEPS {
    explicit STEPS(uint32_t seed) : seed(seed) {}
    uint32_t next(uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    }
    uint32_t seed;
};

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

TEST_F(DataFile, modes_open_create_and_append_as_asked) {
    std::string path = temp_path("modes.dat");
    EXPECT_EQ(DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false), nullptr);
    EXPECT_EQ(DATA_FILE::open(path.c_str(), DATA_FILE_READ_WRITE, DATA_FILE_ORDER_HEADER, false), nullptr);
    EXPECT_EQ(DATA_FILE::open(path.c_str(), 3, 0, false), nullptr);
    EXPECT_EQ(DATA_FILE::open(zb_test::root_folder().c_str(), DATA_FILE_READ, 0, false), nullptr);

    put_bytes(path, {9, 9, 9, 9, 9, 9});
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->length(), 0) << "write mode empties the file";
    EXPECT_TRUE(file->write_short(0x0102));
    EXPECT_TRUE(close_data_file(&file));

    // Read-write keeps the order byte and the content and starts at the end.
    file = DATA_FILE::open(path.c_str(), DATA_FILE_READ_WRITE, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 2);
    EXPECT_EQ(file->remaining(), 0);
    EXPECT_TRUE(file->write_short(0x0304));
    EXPECT_TRUE(file->seek(0, false));
    int16_t first = 0;
    EXPECT_TRUE(file->read_short(first));
    EXPECT_EQ(first, 0x0102);
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(get_bytes(path), (std::vector<uint8_t>{0, 2, 1, 4, 3}));

    // Read mode refuses writes through the failure flag and leaves the file alone.
    file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 0);
    EXPECT_FALSE(file->write_int(5));
    EXPECT_EQ(file->failure, 1);
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(get_bytes(path).size(), 5u);

    // A read-write open of an empty file gives it its order byte.
    put_bytes(path, {});
    file = DATA_FILE::open(path.c_str(), DATA_FILE_READ_WRITE, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 0);
    EXPECT_TRUE(file->write_byte(7));
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(get_bytes(path), (std::vector<uint8_t>{0, 7}));
}

TEST_F(DataFile, empty_file_reports_zero_length_and_fails_reads) {
    std::string path = temp_path("empty.dat");
    put_bytes(path, {});
    for (int32_t order : {DATA_FILE_ORDER_HEADER, DATA_FILE_NO_ORDER_HEADER}) {
        DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, order, false);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->length(), 0);
        EXPECT_EQ(file->tell(), 0);
        EXPECT_EQ(file->remaining(), 0);
        int32_t value = 0;
        EXPECT_FALSE(file->read_int(value));
        EXPECT_EQ(file->failure, 1);
        EXPECT_FALSE(file->read_failed()) << "the end of a file is no read error";
        close_data_file(&file);
    }
}

// Random seeks, writes and reads against a byte model, over several windows of file.
TEST_F(DataFile, seeks_and_writes_across_windows_match_a_model) {
    std::string path = temp_path("model.dat");
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    std::vector<uint8_t> model;
    STEPS steps(12345);
    auto next = [&steps](uint32_t range) { return steps.next(range); };
    std::vector<uint8_t> chunk;
    for (int step = 0; step < 3000; ++step) {
        uint32_t action = next(10);
        if (action < 3 && !model.empty()) {
            // Mostly near a window edge, where the mistakes hide.
            int32_t edge = int32_t(next(5)) * 65536 + int32_t(next(64)) - 32;
            int32_t target = action == 0 ? int32_t(next(uint32_t(model.size()) + 1)) : edge;
            bool inside = target >= 0 && target <= int32_t(model.size());
            ASSERT_EQ(file->seek(target, false), inside) << step;
            if (!inside) {
                ASSERT_TRUE(file->seek(int32_t(next(uint32_t(model.size()) + 1)), false));
            }
        } else if (action < 7) {
            chunk.resize(action == 6 ? 70000 + next(1000) : 1 + next(300));
            for (auto& byte : chunk)
                byte = uint8_t(next(256));
            size_t at = size_t(file->tell());
            ASSERT_EQ(file->write(chunk.data(), int32_t(chunk.size())), int32_t(chunk.size()));
            if (model.size() < at + chunk.size()) model.resize(at + chunk.size());
            std::memcpy(model.data() + at, chunk.data(), chunk.size());
        } else {
            size_t at = size_t(file->tell());
            size_t want = action == 9 ? 66000 : 1 + next(400);
            chunk.assign(want, 0);
            int32_t got = file->read(chunk.data(), int32_t(want));
            size_t expect = std::min(want, model.size() - at);
            ASSERT_EQ(size_t(got), expect) << step;
            ASSERT_TRUE(std::equal(chunk.begin(), chunk.begin() + got, model.begin() + long(at))) << step;
        }
        ASSERT_EQ(file->length(), int32_t(model.size()));
    }
    EXPECT_TRUE(close_data_file(&file));
    std::vector<uint8_t> disk = get_bytes(path);
    ASSERT_EQ(disk.size(), model.size() + 1);
    EXPECT_EQ(disk[0], 0);
    EXPECT_TRUE(std::equal(model.begin(), model.end(), disk.begin() + 1));
}

TEST_F(DataFile, more_open_files_than_pooled_windows_all_work) {
    for (int32_t windows : {0, 2}) {
        data_file_cache_pool_init(windows);
        std::string folder = zb_test::make_temp_folder("pool");
        std::vector<DATA_FILE*> files;
        for (int n = 0; n < 6; ++n) {
            std::string path = folder + "/f" + std::to_string(n);
            files.push_back(DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false));
            ASSERT_NE(files.back(), nullptr);
        }
        // Interleaved writes: each file must keep its own window.
        for (int round = 0; round < 3000; ++round)
            for (int n = 0; n < 6; ++n)
                ASSERT_TRUE(put_record(*files[size_t(n)], record_number(round * 6 + n)));
        for (auto*& file : files)
            EXPECT_TRUE(close_data_file(&file));
        // Windows handed back after a resize are reused.
        data_file_cache_pool_init(1);
        for (int n = 0; n < 6; ++n) {
            std::string path = folder + "/f" + std::to_string(n);
            DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
            ASSERT_NE(file, nullptr);
            for (int round = 0; round < 3000; ++round)
                ASSERT_TRUE(matches_record(*file, record_number(round * 6 + n))) << n << " " << round;
            close_data_file(&file);
        }
    }
}

TEST_F(DataFile, truncated_plain_file_fails_through_the_failure_flag) {
    std::string path = temp_path("cut.dat");
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    for (int n = 0; n < 3; ++n)
        put_record(*file, record_number(n));
    ASSERT_TRUE(close_data_file(&file));
    std::vector<uint8_t> bytes = get_bytes(path);
    bytes.resize(bytes.size() - 3);
    put_bytes(path, bytes);

    file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(matches_record(*file, record_number(0)));
    EXPECT_TRUE(matches_record(*file, record_number(1)));
    EXPECT_EQ(file->failure, 0);
    EXPECT_FALSE(matches_record(*file, record_number(2)));
    EXPECT_EQ(file->failure, 1);
    close_data_file(&file);
}

TEST_F(DataFile, gzip_stream_round_trips_with_order_header) {
    std::string path = temp_path("records.gz");
    const int count = 30000;
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, true);
    ASSERT_NE(file, nullptr);
    for (int n = 0; n < count; ++n)
        ASSERT_TRUE(put_record(*file, record_number(n)));
    int32_t total = file->tell();
    EXPECT_EQ(file->length(), total);
    EXPECT_TRUE(file->seek(total, false)) << "the current position is always reachable";
    EXPECT_FALSE(file->seek(0, false)) << "a gzip stream being written cannot go back";
    EXPECT_TRUE(close_data_file(&file));
    std::vector<uint8_t> disk = get_bytes(path);
    ASSERT_GT(disk.size(), 2u);
    EXPECT_EQ(disk[0], 0x1f);
    EXPECT_EQ(disk[1], 0x8b);
    EXPECT_LT(disk.size(), size_t(total));

    file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, true);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->swap, 0);
    EXPECT_EQ(file->remaining(), -1);
    for (int n = 0; n < count; ++n)
        ASSERT_TRUE(matches_record(*file, record_number(n))) << n;
    EXPECT_EQ(file->length(), total);
    // Going back rewinds the stream; forward seeks skip; past the end fails.
    EXPECT_TRUE(file->seek(0, false));
    EXPECT_TRUE(matches_record(*file, record_number(0)));
    EXPECT_FALSE(file->seek(total + 1, false));
    EXPECT_TRUE(file->seek(total, true));
    EXPECT_TRUE(matches_record(*file, record_number(0)));
    EXPECT_FALSE(file->read_failed());
    EXPECT_TRUE(close_data_file(&file));

    // Read-write cannot be a gzip stream.
    EXPECT_EQ(DATA_FILE::open(path.c_str(), DATA_FILE_READ_WRITE, DATA_FILE_ORDER_HEADER, true), nullptr);
}

TEST_F(DataFile, gzip_reader_takes_a_plain_file_as_it_is) {
    std::string path = temp_path("plain.dat");
    put_bytes(path, {0, 5, 0, 0, 0});
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, true);
    ASSERT_NE(file, nullptr);
    int32_t value = 0;
    EXPECT_TRUE(file->read_int(value));
    EXPECT_EQ(value, 5);
    close_data_file(&file);
}

TEST_F(DataFile, truncated_or_damaged_gzip_file_fails_cleanly) {
    std::string path = temp_path("cut.gz");
    const int count = 5000;
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, true);
    ASSERT_NE(file, nullptr);
    for (int n = 0; n < count; ++n)
        put_record(*file, record_number(n));
    ASSERT_TRUE(close_data_file(&file));
    std::vector<uint8_t> whole = get_bytes(path);

    std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(whole.size() / 2));
    std::vector<uint8_t> no_trailer(whole.begin(), whole.end() - 4);
    std::vector<uint8_t> bad_crc = whole;
    bad_crc[whole.size() - 6] ^= 0xff;
    for (const auto& damaged : {cut, no_trailer, bad_crc}) {
        put_bytes(path, damaged);
        file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, true);
        ASSERT_NE(file, nullptr);
        int n = 0;
        while (n < count && matches_record(*file, record_number(n)))
            ++n;
        uint8_t extra = 0;
        if (n == count) {
            EXPECT_FALSE(file->read_byte(extra));
        }
        EXPECT_EQ(file->failure, 1);
        EXPECT_TRUE(file->read_failed());
        // A stored length cannot make the reader allocate without bound.
        EXPECT_FALSE(file->length_fits(DATA_DEVICE::max_unchecked_block + 1));
        close_data_file(&file);
    }
}

TEST_F(DataFile, wrapped_stream_continues_after_the_callers_order_byte) {
    std::string path = temp_path("stream.dat");
    FILE* stream = std::fopen(path.c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    std::fputc(0, stream);
    DATA_FILE* file = DATA_FILE::from_stream(stream, true);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 0);
    EXPECT_TRUE(file->write_int(0x0a0b0c0d));
    EXPECT_EQ(file->length(), 4);
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(get_bytes(path), (std::vector<uint8_t>{0, 0x0d, 0x0c, 0x0b, 0x0a}));
}

TEST_F(DataFile, crc_skips_the_first_byte) {
    std::string path = temp_path("crc.dat");
    put_bytes(path, {0x5a, '1', '2', '3', '4', '5', '6', '7', '8', '9'});
    uint32_t crc = 1;
    EXPECT_TRUE(file_crc32(path.c_str(), &crc));
    EXPECT_EQ(crc, 0xCBF43926u);
    EXPECT_EQ(file_crc32(path.c_str()), 0xCBF43926u);
    // Continued updates give the same value as one pass.
    EXPECT_EQ(crc32_update(crc32_update(0, "1234", 4), "56789", 5), 0xCBF43926u);

    EXPECT_FALSE(file_crc32(temp_path("missing").c_str(), &crc));
    EXPECT_EQ(crc, 0u);
    put_bytes(path, {0x5a});
    EXPECT_TRUE(file_crc32(path.c_str(), &crc));
    EXPECT_EQ(crc, 0u);
}

TEST_F(DataFile, gzip_and_gunzip_whole_files) {
    std::string folder = zb_test::make_temp_folder("gz");
    std::string path = folder + "/table.dat";
    std::vector<uint8_t> bytes(200000);
    for (size_t n = 0; n < bytes.size(); ++n)
        bytes[n] = uint8_t((n * n) >> 3);
    put_bytes(path, bytes);
    ASSERT_TRUE(gzip_file(path.c_str()));
    std::remove(path.c_str());
    ASSERT_TRUE(gunzip_file((path + ".gz").c_str()));
    EXPECT_EQ(get_bytes(path), bytes);

    EXPECT_FALSE(gunzip_file(path.c_str())) << "no .gz to strip";
    EXPECT_FALSE(gzip_file_to(path.c_str(), path.c_str()));
    EXPECT_FALSE(gunzip_file_to(path.c_str(), (folder + "/./table.dat").c_str()));
    EXPECT_FALSE(gzip_file((folder + "/missing").c_str()));

    // A cut-off archive fails and leaves no partial output behind.
    std::vector<uint8_t> packed = get_bytes(path + ".gz");
    packed.resize(packed.size() / 2);
    put_bytes(folder + "/cut.dat.gz", packed);
    EXPECT_FALSE(gunzip_file((folder + "/cut.dat.gz").c_str()));
    struct stat info;
    EXPECT_NE(stat((folder + "/cut.dat").c_str(), &info), 0);
}

TEST(FileFaults, counts_operations_and_fires_once_at_the_armed_one) {
    file_fault_reset_count();
    EXPECT_EQ(file_fault_check(), FILE_FAULT_NONE);
    file_fault_arm(3, FILE_FAULT_IO_ERROR);
    file_fault_reset_count(); // keeps the armed fault two operations ahead
    EXPECT_EQ(file_fault_check(), FILE_FAULT_NONE);
    EXPECT_EQ(file_fault_check(), FILE_FAULT_NONE);
    EXPECT_EQ(file_fault_check(), FILE_FAULT_IO_ERROR);
    EXPECT_EQ(file_fault_check(), FILE_FAULT_NONE);
    EXPECT_EQ(file_fault_operations(), 4);
    file_fault_arm(1, FILE_FAULT_NO_SPACE);
    file_fault_disarm();
    EXPECT_EQ(file_fault_check(), FILE_FAULT_NONE);
}

// Writes a file of several system writes, flushes and a close.
bool write_sample(const std::string& path, bool gzip) {
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, gzip);
    if (!file) return false;
    for (int n = 0; n < 12000; ++n) {
        put_record(*file, record_number(n));
        if (n % 5000 == 0) file->flush();
    }
    return close_data_file(&file);
}

TEST_F(DataFile, every_failed_file_operation_shows_in_the_close_result) {
    for (bool gzip : {false, true}) {
        std::string path = temp_path(gzip ? "fault.gz" : "fault.dat");
        file_fault_reset_count();
        ASSERT_TRUE(write_sample(path, gzip));
        int64_t operations = file_fault_operations();
        ASSERT_GT(operations, 6) << "several writes, flushes and the close";
        for (FILE_FAULT_KIND kind : {FILE_FAULT_NO_SPACE, FILE_FAULT_IO_ERROR, FILE_FAULT_SHORT_WRITE}) {
            for (int64_t n = 1; n <= operations; ++n) {
                file_fault_arm(n, kind);
                EXPECT_FALSE(write_sample(path, gzip)) << "gzip " << gzip << " kind " << kind << " op " << n;
                file_fault_disarm();
            }
        }
        // A short write leaves a visibly cut file that the reader rejects.
        file_fault_arm(2, FILE_FAULT_SHORT_WRITE);
        EXPECT_FALSE(write_sample(path, gzip));
        DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, gzip);
        ASSERT_NE(file, nullptr);
        int n = 0;
        while (n < 12000 && matches_record(*file, record_number(n)))
            ++n;
        EXPECT_LT(n, 12000);
        close_data_file(&file);
        ASSERT_TRUE(write_sample(path, gzip)) << "disarmed again";
    }
}

} // namespace

// Typed fields go through the window directly; positions, lengths and the bytes on the disk must
// come out as if every field had been moved by read() and write().
TEST_F(DataFile, typed_fields_between_seeks_and_block_moves_match_a_model) {
    for (int32_t mode : {DATA_FILE_WRITE, DATA_FILE_READ_WRITE}) {
        SCOPED_TRACE(mode);
        std::string path = temp_path(mode == DATA_FILE_WRITE ? "typed_w.dat" : "typed_rw.dat");
        put_bytes(path, {0});
        DATA_FILE* file = DATA_FILE::open(path.c_str(), mode, DATA_FILE_ORDER_HEADER, false);
        ASSERT_NE(file, nullptr);
        std::vector<uint8_t> model;
        STEPS steps(777);
        auto next = [&steps](uint32_t range) { return steps.next(range); };
        auto put = [&](size_t at, uint64_t value, size_t width) {
            if (model.size() < at + width) model.resize(at + width);
            for (size_t k = 0; k < width; ++k)
                model[at + k] = uint8_t(value >> (8 * k));
        };
        for (int step = 0; step < 200000; ++step) {
            uint32_t action = next(100);
            size_t at = size_t(file->tell());
            size_t after = at;
            if (action < 2 && !model.empty()) {
                after = next(uint32_t(model.size()) + 1);
                ASSERT_TRUE(file->seek(int32_t(after), false));
            } else if (action < 60) {
                uint32_t value = next(1u << 30);
                ASSERT_TRUE(file->write_int(int32_t(value)));
                put(at, value, 4);
                after = at + 4;
            } else if (action < 75) {
                uint8_t value = uint8_t(next(256));
                ASSERT_TRUE(file->write_byte(value));
                put(at, value, 1);
                after = at + 1;
            } else if (action < 80) {
                std::vector<uint8_t> block(1 + next(3000), uint8_t(step));
                ASSERT_TRUE(file->write_block(block.data(), int32_t(block.size())));
                for (size_t k = 0; k < block.size(); ++k)
                    put(at + k, block[k], 1);
                after = at + block.size();
            } else if (at + 4 <= model.size()) {
                int32_t value = 0;
                ASSERT_TRUE(file->read_int(value));
                uint32_t want = uint32_t(model[at]) | uint32_t(model[at + 1]) << 8 |
                                uint32_t(model[at + 2]) << 16 | uint32_t(model[at + 3]) << 24;
                ASSERT_EQ(uint32_t(value), want) << step;
                after = at + 4;
            }
            ASSERT_EQ(file->tell(), int32_t(after)) << step;
            // Asking what is left between fields, as the readers' count checks do, moves nothing.
            if (step % 13 == 0) {
                ASSERT_EQ(file->remaining(), int64_t(model.size()) - int64_t(after)) << step;
            }
            if (step % 997 == 0) {
                ASSERT_EQ(file->length(), int32_t(model.size())) << step;
            }
        }
        EXPECT_GT(model.size(), size_t(4 * 65536));
        EXPECT_TRUE(close_data_file(&file));
        std::vector<uint8_t> disk = get_bytes(path);
        ASSERT_EQ(disk.size(), model.size() + 1);
        EXPECT_TRUE(std::equal(model.begin(), model.end(), disk.begin() + 1));
    }
}

TEST_F(DataFile, a_file_read_through_in_large_windows_keeps_its_positions) {
    std::string path = temp_path("large.dat");
    const int32_t count = 1700000; // about 6.8 MB: more than one large window
    std::vector<uint8_t> bytes(1 + size_t(count) * 4);
    for (int32_t n = 0; n < count; ++n)
        for (int k = 0; k < 4; ++k)
            bytes[1 + size_t(n) * 4 + size_t(k)] = uint8_t(uint32_t(n * 2654435761u) >> (8 * k));
    put_bytes(path, bytes);
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    for (int32_t n = 0; n < count; ++n) {
        int32_t value = 0;
        ASSERT_TRUE(file->read_int(value)) << n;
        ASSERT_EQ(uint32_t(value), uint32_t(n * 2654435761u)) << n;
        if (n % 100003 == 0) {
            ASSERT_EQ(file->tell(), (n + 1) * 4);
            ASSERT_EQ(file->remaining(), int64_t(count - n - 1) * 4);
        }
    }
    int32_t value = 0;
    EXPECT_FALSE(file->read_int(value));
    EXPECT_EQ(file->failure, 1);
    // Back to a stretch an earlier window held.
    file->failure = 0;
    ASSERT_TRUE(file->seek(400 * 4, false));
    ASSERT_TRUE(file->read_int(value));
    EXPECT_EQ(uint32_t(value), uint32_t(400 * 2654435761u));
    EXPECT_EQ(file->tell(), 401 * 4);
    close_data_file(&file);
}

TEST_F(DataFile, a_file_written_through_reaches_the_disk_in_one_write) {
    std::string path = temp_path("one_write.dat");
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    ASSERT_NE(file, nullptr);
    file_fault_reset_count();
    for (int32_t n = 0; n < 500000; ++n)
        ASSERT_TRUE(file->write_int(n));
    EXPECT_EQ(file_fault_operations(), 0); // nothing has gone to the disk yet
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(file_fault_operations(), 2); // the write and the close
    EXPECT_EQ(get_bytes(path).size(), size_t(1 + 500000 * 4));
}
