#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "parameter.h"

namespace {

std::string bytes_of(const MEMORY_DEVICE& device) {
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

std::string record_of(PARAMETER& parameter) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(device.write_client(parameter));
    return bytes_of(device);
}

// Maximum first, then minimum, then value: each store clamps the value slot.
PARAMETER make(int32_t type, const char* value, const char* minimum, const char* maximum) {
    PARAMETER parameter(type);
    parameter.set_from_text(PARAMETER_MAXIMUM, maximum);
    parameter.set_from_text(PARAMETER_MINIMUM, minimum);
    parameter.set_from_text(PARAMETER_VALUE, value);
    return parameter;
}

} // namespace

TEST(Parameter, type_names_map_both_ways) {
    const char* expected[PARAMETER_TYPE_COUNT] = {"8bit_int",    "8bit_unsigned_int",
                                                  "16bit_int",   "16bit_unsigned_int",
                                                  "32bit_int",   "32bit_unsigned_int",
                                                  "32bit_float", "64bit_float",
                                                  "string",      "pointer"};
    for (int32_t code = 0; code < PARAMETER_TYPE_COUNT; ++code) {
        EXPECT_STREQ(PARAMETER_TYPE_NAMES[code], expected[code]);
        EXPECT_EQ(PARAMETER::type_from_name(expected[code]), code);
    }
    for (const char* unknown : {"", "String", "64bit_int", "pointer ", static_cast<const char*>(nullptr)})
        EXPECT_EQ(PARAMETER::type_from_name(unknown), -1);
}

TEST(Parameter, records_have_exact_bytes_and_read_back) {
    struct Case {
        int32_t type;
        const char *value, *minimum, *maximum;
        std::string bytes;
        int32_t read_value;
    };
    const Case cases[] = {
        {0, "-3", "-5", "100", std::string("\x00\xFD\xFB\x64", 4), -3},
        {1, "200", "0", "255", std::string("\x01\xC8\x00\xFF", 4), 200},
        {2, "-2", "-300", "300", std::string("\x02\xFE\xFF\xD4\xFE\x2C\x01", 7), -2},
        {3, "40000", "1", "65535", std::string("\x03\x40\x9C\x01\x00\xFF\xFF", 7), 40000},
        {4, "-1", "-70000", "70000", std::string("\x04\xFF\xFF\xFF\xFF\x90\xEE\xFE\xFF\x70\x11\x01\x00", 13),
         -1},
        {5, "3000000000", "0", "4294967295",
         std::string("\x05\x00\x5E\xD0\xB2\x00\x00\x00\x00\xFF\xFF\xFF\xFF", 13), -1294967296},
        {6, "1.5", "-2", "2", std::string("\x06\x00\x00\xC0\x3F\x00\x00\x00\xC0\x00\x00\x00\x40", 13), 1},
        {7, "1.5", "0", "2",
         std::string("\x07\x00\x00\x00\x00\x00\x00\xF8\x3F\x00\x00\x00\x00\x00\x00\x00\x00"
                     "\x00\x00\x00\x00\x00\x00\x00\x40",
                     25),
         1},
        {8, "12", "", "ab",
         std::string("\x08\x02\x00\x00\x00"
                     "12"
                     "\x00\x00\x00\x00\x02\x00\x00\x00"
                     "ab",
                     17),
         12},
        {9, "anything", "", "", std::string(25, '\0').replace(0, 1, "\x09"), 0},
    };
    for (const Case& c : cases) {
        PARAMETER parameter = make(c.type, c.value, c.minimum, c.maximum);
        EXPECT_EQ(record_of(parameter), c.bytes) << PARAMETER_TYPE_NAMES[c.type];

        MEMORY_DEVICE device(c.bytes.data(), int32_t(c.bytes.size()));
        PARAMETER read(PARAMETER_STRING);
        read.set_from_text(PARAMETER_VALUE, "old");
        ASSERT_TRUE(device.read_client(read)) << PARAMETER_TYPE_NAMES[c.type];
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(read.get_type(), c.type);
        EXPECT_EQ(read.get_int(), c.read_value) << PARAMETER_TYPE_NAMES[c.type];
        EXPECT_EQ(record_of(read), c.bytes);
        if (c.type == PARAMETER_POINTER) {
            EXPECT_EQ(read.get_pointer(), nullptr);
            EXPECT_STREQ(read.get_text(), "");
        }
    }
}

TEST(Parameter, pointer_slot_is_never_stored) {
    int target = 7;
    PARAMETER parameter(PARAMETER_POINTER);
    ASSERT_TRUE(parameter.set_pointer(PARAMETER_VALUE, &target));
    EXPECT_EQ(parameter.get_pointer(), &target);
    EXPECT_EQ(record_of(parameter), std::string(25, '\0').replace(0, 1, "\x09"));
}

TEST(Parameter, set_int_converts_to_the_type_and_clamps) {
    struct Case {
        int32_t type;
        int32_t minimum, maximum, stored;
        int32_t expected;
    };
    const Case cases[] = {
        {PARAMETER_INT8, -128, 127, 300, 44},      // low byte 0x2C
        {PARAMETER_INT8, -128, 127, 200, -56},     // low byte read signed
        {PARAMETER_UINT8, 0, 255, -1, 255},        //
        {PARAMETER_UINT16, 0, 65535, 70000, 4464}, // low 16 bits
        {PARAMETER_INT16, -10, 10, 5000, 10},      // clamped to maximum
        {PARAMETER_INT32, 0, 100, -5, 0},          // clamped to minimum
        {PARAMETER_INT32, 50, 10, 30, 10},         // minimum above maximum: maximum wins
        {PARAMETER_UINT32, 0, -1, -1, -1},         // 0xFFFFFFFF read back as int32
        {PARAMETER_DOUBLE, -1000, 1000, 999, 999}, //
        {PARAMETER_FLOAT, 0, 16777216, 16777217, 16777216},
    };
    for (const Case& c : cases) {
        PARAMETER parameter(c.type);
        parameter.set_int(PARAMETER_MAXIMUM, c.maximum);
        parameter.set_int(PARAMETER_MINIMUM, c.minimum);
        parameter.set_int(PARAMETER_VALUE, c.stored);
        EXPECT_EQ(parameter.get_int(), c.expected) << PARAMETER_TYPE_NAMES[c.type] << " " << c.stored;
    }

    // A fresh parameter's range is 0..0, so a value set before its range clamps to 0.
    PARAMETER fresh;
    EXPECT_EQ(fresh.get_type(), PARAMETER_INT32);
    fresh.set_int(5);
    EXPECT_EQ(fresh.get_int(), 0);
    EXPECT_FALSE(fresh.set_int(3, 1));
    EXPECT_EQ(fresh.get_int(3), 0);
}

TEST(Parameter, get_int_truncates_floats_and_parses_texts) {
    PARAMETER number = make(PARAMETER_DOUBLE, "-2.7", "-10", "10");
    EXPECT_EQ(number.get_int(), -2);
    EXPECT_DOUBLE_EQ(number.get_double(), -2.7);
    PARAMETER huge = make(PARAMETER_DOUBLE, "1e12", "0", "1e13");
    EXPECT_EQ(huge.get_int(), INT32_MAX);
    PARAMETER not_a_number = make(PARAMETER_DOUBLE, "nan", "nan", "nan");
    EXPECT_EQ(not_a_number.get_int(), 0);

    struct Case {
        const char* text;
        int32_t expected;
    };
    for (Case c : {Case{"42abc", 42}, Case{"  -17", -17}, Case{"", 0}, Case{"x1", 0},
                   Case{"99999999999", INT32_MAX}}) {
        PARAMETER text(PARAMETER_STRING);
        text.set_from_text(PARAMETER_VALUE, c.text);
        EXPECT_EQ(text.get_int(), c.expected) << c.text;
    }

    PARAMETER text(PARAMETER_STRING);
    text.set_int(PARAMETER_VALUE, -123456);
    EXPECT_STREQ(text.get_text(), "-123456");
    text.set_int(PARAMETER_VALUE, INT32_MIN);
    EXPECT_STREQ(text.get_text(), "-2147483648");
}

TEST(Parameter, texts_are_copied_never_kept) {
    char buffer[16];
    std::strcpy(buffer, "first");
    PARAMETER text(PARAMETER_STRING);
    text.set_from_text(PARAMETER_VALUE, buffer);
    PARAMETER pointer(PARAMETER_POINTER);
    pointer.set_from_text(PARAMETER_VALUE, buffer);
    std::strcpy(buffer, "changed");
    EXPECT_STREQ(text.get_text(), "first");
    EXPECT_STREQ(pointer.get_text(), "first");
    EXPECT_NE(pointer.get_pointer(), static_cast<void*>(buffer));

    PARAMETER copy(text);
    text.set_from_text(PARAMETER_VALUE, "second");
    EXPECT_STREQ(copy.get_text(), "first");
    copy = pointer;
    EXPECT_STREQ(copy.get_text(), "first");
    EXPECT_NE(copy.get_pointer(), pointer.get_pointer());

    // Changing the type frees the texts (the leak checker watches) and zeroes the slots.
    EXPECT_TRUE(text.set_type(PARAMETER_INT16));
    EXPECT_EQ(text.get_int(), 0);
    EXPECT_FALSE(text.set_type(10));
    EXPECT_FALSE(text.set_type(-1));
    EXPECT_EQ(text.get_type(), PARAMETER_INT16);
}

TEST(Parameter, bad_records_fail_and_leave_the_parameter_unchanged) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"unknown type", std::string("\x0A\x00\x00\x00", 4)},
        {"short slot", std::string("\x04\x01\x00\x00\x00\x02\x00", 7)},
        {"string longer than the record", std::string("\x08\x00\x00\x00\x00\xFF\xFF\xFF\x00", 9)},
        {"negative string length", std::string("\x08\xFF\xFF\xFF\xFF", 5)},
        {"missing third slot", std::string("\x08\x00\x00\x00\x00\x01\x00\x00\x00x", 10)},
        {"empty", std::string()},
    };
    for (const Case& c : cases) {
        PARAMETER parameter(PARAMETER_STRING);
        parameter.set_from_text(PARAMETER_VALUE, "kept");
        MEMORY_DEVICE device(c.bytes.data(), int32_t(c.bytes.size()));
        EXPECT_FALSE(device.read_client(parameter)) << c.what;
        EXPECT_EQ(device.failure, 1) << c.what;
        EXPECT_EQ(parameter.get_type(), PARAMETER_STRING);
        EXPECT_STREQ(parameter.get_text(), "kept") << c.what;
    }
}

TEST(ParameterTable, holds_string_cells_in_row_major_order) {
    PARAMETER_TABLE table;
    EXPECT_EQ(table.get_item(0, 0), nullptr);
    ASSERT_TRUE(table.resize(2, 3));
    EXPECT_EQ(table.get_count(), 6);
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t column = 0; column < 3; ++column) {
            PARAMETER* cell = table.get_item(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->get_type(), PARAMETER_STRING);
            EXPECT_EQ(cell, &table.cells[row * 3 + column]);
        }
    table.get_item(1, 2)->set_from_text(PARAMETER_VALUE, "17");
    EXPECT_EQ(table.get_item(1, 2)->get_int(), 17);
    for (auto [row, column] : {std::pair{2, 0}, std::pair{0, 3}, std::pair{-1, 0}, std::pair{0, -1}})
        EXPECT_EQ(table.get_item(row, column), nullptr) << row << "," << column;

    EXPECT_FALSE(table.resize(-1, 3));
    EXPECT_EQ(table.get_count(), 0);
    EXPECT_EQ(table.cells, nullptr);
    EXPECT_FALSE(table.resize(40000, 1));
    EXPECT_TRUE(table.resize(0, 5));
    EXPECT_EQ(table.get_item(0, 0), nullptr);
    table.clear();
    EXPECT_EQ(table.rows, 0);
}
