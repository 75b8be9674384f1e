#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "calendar_date.h"
#include "data_file.h"
#include "data_versions.h"
#include "folder.h"
#include "record_file.h"
#include "test_bytes.h"
#include "test_support.h"

namespace {

constexpr int32_t write_time_offset = 86;
constexpr int32_t write_time_bytes = 24;

using zb_test::le32;

std::string padded(const char* name, size_t size) {
    std::string out(name);
    out.resize(size, '\0');
    return out;
}

// The header as this program writes it, with the write time left as zeros.
std::string expected_header(const char* name, int32_t version, int32_t count, int day, int month, int year) {
    std::string out = "ZANT" + le32(16) + le32(7) + le32(36) + le32(60) + le32(1) + padded(name, 50);
    out += le32(day) + le32(month) + le32(year);
    out += std::string(write_time_bytes, '\0');
    out += le32(version) + le32(count);
    out += std::string("\x01\x30\x31", 3) + std::string(47, '\0') + le32(1234);
    return out;
}

std::string written_header(const char* name, int32_t version, int32_t count, const CALENDAR_DATE* date) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(write_dat_file_header(&device, name, version, count, date));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

std::string without_write_time(std::string bytes) {
    if (bytes.size() >= size_t(write_time_offset + write_time_bytes))
        std::memset(bytes.data() + write_time_offset, 0, write_time_bytes);
    return bytes;
}

int32_t int_at(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uint8_t(bytes[offset + size_t(i)]);
    return int32_t(value);
}

struct READ_RESULT {
    bool ok;
    int32_t version;
    int32_t count;
    int16_t format;
};

READ_RESULT read_back(const std::string& bytes, const char* expected_name) {
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    READ_RESULT result{false, 0, 0, 99};
    result.ok = read_dat_file_header(&device, expected_name, &result.version, &result.count, &result.format);
    return result;
}

} // namespace

TEST(RecordFileHeader, is_172_bytes_with_every_field_in_place) {
    CALENDAR_DATE date(15, 6, 2021, 13, 45, 10);
    std::string bytes = written_header("players.dat", 59, 1234, &date);
    ASSERT_EQ(bytes.size(), size_t(DAT_FILE_HEADER_SIZE));
    EXPECT_EQ(without_write_time(bytes), expected_header("players.dat", 59, 1234, 15, 6, 2021));

    // The write time is the computer's clock, field by field.
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    EXPECT_EQ(int_at(bytes, 94), local.tm_year + 1900);
    EXPECT_EQ(int_at(bytes, 90), local.tm_mon + 1);
    EXPECT_GE(int_at(bytes, 98), 0);
    EXPECT_LE(int_at(bytes, 98), 23);
}

TEST(RecordFileHeader, every_file_kind_carries_its_name_and_data_version) {
    struct ROW {
        const char* name;
        int32_t version;
    };
    // The versions this program writes, per file kind.
    const ROW rows[] = {
        {"world.dat", 82},
        {"players.dat", 59},
        {"retired.dat", 59},
        {"teams.dat", 50},
        {"human_managers.dat", 32},
        {"faces.dat", 14},
        {"coaches.dat", 10},
        {"storylines.dat", 9},
        {"parks.dat", 8},
        {"scouting.dat", 7},
        {"offers.dat", 5},
        {"messages.dat", 5},
        {"saved_games.dat", 5},
        {"trades.dat", 4},
        {"accountsdata_commish.dat", 4},
        {"accountsdata_gms.dat", 2},
        {"names.dat", 2},
        {"weather.dat", 2},
        {"games_in_progress.dat", 82},
    };
    ASSERT_EQ(int32_t(sizeof rows / sizeof rows[0]), RECORD_FILE_KIND_COUNT);
    CALENDAR_DATE date(1, 4, 2015);
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.name);
        const RECORD_FILE_KIND* kind = find_record_file_kind(row.name);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->current, row.version);
        std::string bytes = written_header(row.name, kind->current, 7, &date);
        EXPECT_EQ(without_write_time(bytes), expected_header(row.name, row.version, 7, 1, 4, 2015));
        READ_RESULT back = read_back(bytes, row.name);
        EXPECT_TRUE(back.ok);
        EXPECT_EQ(back.version, row.version);
        EXPECT_EQ(back.count, 7);
        EXPECT_EQ(back.format, 0);
    }
}

TEST(RecordFileHeader, writes_zeros_for_a_missing_or_incomplete_game_date) {
    CALENDAR_DATE no_day;
    no_day.day = 0;
    no_day.month = 5;
    no_day.year = 2020;
    const CALENDAR_DATE* dates[] = {nullptr, &no_day};
    for (const CALENDAR_DATE* date : dates) {
        std::string bytes = written_header("teams.dat", 50, 3, date);
        EXPECT_EQ(bytes.substr(74, 12), std::string(12, '\0'));
    }
}

TEST(RecordFileHeader, refuses_missing_arguments_and_names_that_do_not_fit) {
    MEMORY_DEVICE device;
    EXPECT_FALSE(write_dat_file_header(nullptr, "teams.dat", 1, 1, nullptr));
    EXPECT_FALSE(write_dat_file_header(&device, nullptr, 1, 1, nullptr));
    EXPECT_FALSE(write_dat_file_header(&device, std::string(50, 'x').c_str(), 1, 1, nullptr));
    EXPECT_TRUE(write_dat_file_header(&device, std::string(49, 'x').c_str(), 1, 1, nullptr));
    int32_t version = 0;
    int32_t count = 0;
    EXPECT_FALSE(read_dat_file_header(nullptr, "teams.dat", &version, &count, nullptr));
    EXPECT_EQ(version, -1);
    EXPECT_EQ(count, -1);
}

TEST(RecordFileHeader, reader_checks_the_name_exactly_and_the_end_marker) {
    std::string bytes = written_header("teams.dat", 50, 3, nullptr);
    EXPECT_FALSE(read_back(bytes, "Teams.dat").ok);
    EXPECT_FALSE(read_back(bytes, "teams.da").ok);

    std::string bad_marker = bytes;
    bad_marker[168] = 0x00;
    EXPECT_FALSE(read_back(bad_marker, "teams.dat").ok);

    // Another program's magic and versions are not this reader's business.
    std::string foreign = bytes;
    foreign.replace(0, 8, std::string("XXXX\x05\x00\x00\x00", 8));
    EXPECT_TRUE(read_back(foreign, "teams.dat").ok);
}

TEST(RecordFileHeader, format_code_follows_the_format_byte) {
    std::string bytes = written_header("teams.dat", 50, 3, nullptr);
    const struct {
        uint8_t byte;
        int16_t code;
    } cases[] = {{1, 0}, {2, 1}, {0, -1}, {3, -1}, {255, -1}};
    for (const auto& c : cases) {
        bytes[118] = char(c.byte);
        READ_RESULT back = read_back(bytes, "teams.dat");
        EXPECT_TRUE(back.ok);
        EXPECT_EQ(back.format, c.code) << int(c.byte);
    }
}

TEST(RecordFileHeader, a_header_cut_anywhere_is_refused_and_an_empty_file_accepted) {
    std::string bytes = written_header("offers.dat", 5, 9, nullptr);
    READ_RESULT empty = read_back("", "offers.dat");
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.version, -1);
    EXPECT_EQ(empty.count, 0);
    for (size_t length = 1; length < bytes.size(); ++length)
        EXPECT_FALSE(read_back(bytes.substr(0, length), "offers.dat").ok) << length;
}

TEST(RecordFileHeader, sits_after_the_order_byte_on_disk) {
    FOLDER folder;
    ASSERT_TRUE(goto_absolute_path(zb_test::make_temp_folder("header").c_str(), folder));
    DATA_FILE* file = folder.open_data_file("world.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER);
    ASSERT_NE(file, nullptr);
    CALENDAR_DATE date(2, 3, 2016);
    ASSERT_TRUE(write_dat_file_header(file, "world.dat", 82, 1, &date));
    ASSERT_TRUE(close_data_file(&file));
    std::string disk = zb_test::read_file_bytes(folder.file_path("world.dat"));
    ASSERT_EQ(disk.size(), size_t(1 + DAT_FILE_HEADER_SIZE));
    EXPECT_EQ(disk[0], '\0');
    EXPECT_EQ(without_write_time(disk.substr(1)), expected_header("world.dat", 82, 1, 2, 3, 2016));
    EXPECT_EQ(get_world_file_version(folder), 16);
}

TEST(RecordFileHeader, world_version_peek_needs_the_magic_and_four_numbers) {
    FOLDER folder;
    ASSERT_TRUE(goto_absolute_path(zb_test::make_temp_folder("peek").c_str(), folder));
    EXPECT_EQ(get_world_file_version(folder), -1); // no file
    std::string path = folder.file_path("world.dat");
    std::string header = written_header("world.dat", 82, 1, nullptr);
    const struct {
        std::string bytes;
        int32_t expected;
    } cases[] = {
        {"", -1},
        {std::string(1, '\0'), -1},
        {std::string(1, '\0') + header, 16},
        {std::string(1, '\0') + header.substr(0, 19), -1}, // the build number cut short
        {std::string(1, '\0') + header.substr(0, 20), 16},
        {std::string(1, '\0') + "ZANX" + header.substr(4), -1},
        {std::string(1, '\0') + "ZANT" + le32(9) + le32(0) + le32(0) + le32(0), 9},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(zb_test::write_file_bytes(path, c.bytes));
        EXPECT_EQ(get_world_file_version(folder), c.expected) << c.bytes.size();
    }
}

TEST(RecordFileHeader, field_reader_keeps_what_it_read) {
    std::string bytes = written_header("names.dat", 2, 11, nullptr);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    DAT_FILE_HEADER_FIELDS fields;
    ASSERT_TRUE(read_dat_file_header_fields(device, fields));
    EXPECT_STREQ(fields.magic, "ZANT");
    EXPECT_STREQ(fields.file_name, "names.dat");
    EXPECT_EQ(fields.data_version, 2);
    EXPECT_EQ(fields.record_count, 11);
    EXPECT_EQ(fields.end_marker, 1234);

    // A name field without any zero byte is cut at the field's end, never read past it.
    std::string no_zero = bytes;
    no_zero.replace(24, 50, std::string(50, 'n'));
    MEMORY_DEVICE damaged(no_zero.data(), int32_t(no_zero.size()));
    ASSERT_TRUE(read_dat_file_header_fields(damaged, fields));
    EXPECT_EQ(std::strlen(fields.file_name), size_t(50));
}

TEST(DataVersions, world_table_lists_the_current_versions_in_file_order) {
    const int32_t current[WORLD_VERSION_TABLE_SIZE] = {82, 2, 10, 2,   14, 32, 5, 2, 7, 5, 8, 59, 7,
                                                       50, 4, 2,  106, 8,  6,  2, 2, 3, 6, 5, 2,  2,
                                                       2,  5, 9,  11,  6,  2,  2, 2, 3, 3, 2, 4,  7};
    for (int32_t i = 0; i < WORLD_VERSION_TABLE_SIZE; ++i)
        EXPECT_EQ(world_version_table[i].current, current[i]) << world_version_table[i].name;
    EXPECT_STREQ(world_version_table[0].name, "world_data_version");
    EXPECT_STREQ(world_version_table[27].name, "saved_game_data_version");
    EXPECT_STREQ(world_version_table[38].name, "ballpark_model_data_version");
    // Every named version has its own variable; only the spares have none.
    for (int32_t i = 0; i < WORLD_VERSION_TABLE_SIZE; ++i) {
        bool spare = std::strncmp(world_version_table[i].name, "spare", 5) == 0;
        EXPECT_EQ(world_version_table[i].value == nullptr, spare) << world_version_table[i].name;
        for (int32_t j = 0; j < i; ++j) {
            if (!world_version_table[i].value) continue;
            EXPECT_NE(world_version_table[i].value, world_version_table[j].value);
        }
    }
}
