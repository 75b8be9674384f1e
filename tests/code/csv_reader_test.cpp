#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_reader.h"
#include "ptrarray.h"
#include "qelm_string.h"

namespace {

// Real lines of the historical database tables.
const char* const people_line =
    "ruthba01,1895,2,6,USA,MD,Baltimore,1948,8,16,USA,NY,New York,Babe,Ruth,George "
    "Herman,215,74,L,L,1914-07-11,1935-05-30,ruthb101,ruthba01";
const char* const people_alive = "aardsda01,1981,12,27,USA,CO,Denver,,,,,,,David,Aardsma,David "
                                 "Allan,215,75,R,R,2004-04-06,2015-08-23,aardd001,aardsda01";
const char* const school_line = "california,\"University of California, Berkeley\",Berkeley,CA,USA";

std::vector<std::string> split(const char* text) {
    std::string copy = text;
    PTRARRAY row(15, 10);
    split_csv_line(row, copy.data());
    std::vector<std::string> fields;
    for (int32_t i = 0; i < row.get_length(); i++)
        fields.push_back(get_string_field(row, i).c_str());
    clear_string_array(row);
    return fields;
}

} // namespace

TEST(Csv, split_csv_line_cases) {
    struct CASE {
        const char* line;
        std::vector<std::string> fields;
    };
    const CASE cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,b,", {"a", "b", ""}},
        {",,", {"", "", ""}},
        {"\"x\",y", {"x", "y"}},
        {"\"\",y", {"", "y"}},
        {"a,\"b, c\",d", {"a", "b/ c", "d"}},
        {school_line, {"california", "University of California/ Berkeley", "Berkeley", "CA", "USA"}},
        {"Aardsma,,,12", {"Aardsma", "", "", "12"}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(split(c.line), c.fields) << c.line;

    std::vector<std::string> person = split(people_alive);
    ASSERT_EQ(person.size(), 24u);
    EXPECT_EQ(person[7], "");
    EXPECT_EQ(person[15], "David Allan");
    EXPECT_EQ(person[23], "aardsda01");
}

TEST(Csv, split_csv_line_rewrites_quoted_commas_in_the_callers_line_and_cuts_long_fields) {
    std::string line = school_line;
    PTRARRAY row(15, 10);
    split_csv_line(row, line.data());
    EXPECT_EQ(line, "california,\"University of California/ Berkeley\",Berkeley,CA,USA");

    std::string long_line = "a," + std::string(3000, 'z') + ",b";
    split_csv_line(row, long_line.data());
    ASSERT_EQ(row.get_length(), 3);
    EXPECT_EQ(get_string_field(row, 1).length(), CSV_FIELD_SIZE - 1);
    EXPECT_STREQ(get_csv_row_field(row, 2).c_str(), "b");
    EXPECT_EQ(get_string_field(row, 3).text, nullptr);
    EXPECT_EQ(get_string_field(row, -1).text, nullptr);
    clear_string_array(row);
    EXPECT_EQ(row.get_length(), 0);
}

TEST(Csv, read_csv_field_walks_a_line_like_strtok) {
    char field[8];
    EXPECT_TRUE(read_csv_field("ab,\"cd\",,toolongfield", field, sizeof field));
    EXPECT_STREQ(field, "ab");
    EXPECT_TRUE(read_csv_field(nullptr, nullptr)); // skips "cd"
    EXPECT_TRUE(read_csv_field(nullptr, field, sizeof field));
    EXPECT_STREQ(field, "");
    EXPECT_TRUE(read_csv_field(nullptr, field, sizeof field));
    EXPECT_STREQ(field, "toolong");
    EXPECT_FALSE(read_csv_field(nullptr, field, sizeof field));
    EXPECT_FALSE(read_csv_field(nullptr, field, sizeof field));
    EXPECT_TRUE(read_csv_field("", field, sizeof field));
    EXPECT_STREQ(field, "");
}

TEST(Csv, numeric_field_getters) {
    EXPECT_EQ(get_csv_long_field(1, people_line), 1895);
    EXPECT_EQ(get_csv_long_field(16, people_line), 215);
    EXPECT_EQ(get_csv_long_field(7, people_alive), 0);    // empty
    EXPECT_EQ(get_csv_long_field(40, people_alive), 0);   // missing
    EXPECT_EQ(get_csv_long_field(0, people_alive), 0);    // not a number
    EXPECT_EQ(get_csv_long_field(20, people_line), 1914); // "1914-07-11" reads its leading number
    EXPECT_EQ(get_csv_long_field(0, "\"42\",x"), 42);
    EXPECT_EQ(get_csv_long_field(0, "-7"), -7);
    // Values past 32 bits clamp as the program's 32-bit long did.
    EXPECT_EQ(get_csv_long_field(0, "3000000000"), INT32_MAX);
    EXPECT_EQ(get_csv_long_field(0, "-3000000000"), INT32_MIN);

    EXPECT_EQ(get_delimited_int_field(2, "1;2;3", ";"), 3);
    EXPECT_EQ(get_delimited_int_field(1, "1;;2;;3", ";;"), 2);
    EXPECT_EQ(get_delimited_int_field(3, "1;2;3", ";"), 0);
    EXPECT_DOUBLE_EQ(get_csv_double_field(1, "x,0.325,y"), 0.325);
    EXPECT_DOUBLE_EQ(get_delimited_float_field(2, "x,0.325,-1.5e1"), -15.0);
    EXPECT_DOUBLE_EQ(get_csv_double_field(3, "x,0.325"), 0.0);
}

TEST(Csv, get_delimited_field_cases) {
    struct CASE {
        int32_t n;
        const char* line;
        const char* delimiter;
        bool found;
        const char* field;
    };
    const CASE cases[] = {
        {0, "whole text", "|", true, "whole text"},
        {0, "a|b|c", "|", true, "a"},
        {2, "a|b|c", "|", true, "c"},
        {3, "a|b|c", "|", false, ""},
        {1, "a||c", "|", false, ""},
        {1, "a|\"b c\"|d", "|", true, "b c"},
        {1, "a, b", ", ", true, "b"},
        {1, "x\tyy", nullptr, false, ""}, // the kept delimiter is still ", "
    };
    for (const CASE& c : cases) {
        QELM_STRING target("stale");
        EXPECT_EQ(get_delimited_field(c.n, c.line, target, c.delimiter), c.found) << c.line;
        EXPECT_STREQ(target.c_str(), c.field) << c.line;
    }
    QELM_STRING target;
    get_delimited_field(0, "", target, "\t");
    EXPECT_TRUE(get_delimited_field(1, "x\tyy", target, nullptr));
    EXPECT_STREQ(target.c_str(), "yy");
}

TEST(Csv, get_csv_field_of_a_prepared_line) {
    struct CASE {
        int32_t n;
        const char* line;
        const char* field;
    };
    const CASE cases[] = {
        {0, "a,b,", "a"},
        {1, "a,b,", "b"},
        {2, "a,b,", CSV_MISSING_FIELD},
        {2, "a,b", CSV_MISSING_FIELD},
        {1, "a,b", CSV_MISSING_FIELD}, // the last field is only seen when a comma follows
        {0, ",a,", CSV_MISSING_FIELD}, // a line that starts with a comma has no field 0
        {1, "a,,", ""},
        {0, "\"q\",", "q"},
        {0, "\"\",", "\""},
        {0, "\",", "\""},
        {0, "", CSV_MISSING_FIELD},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(get_csv_field(c.n, QELM_STRING(c.line)).c_str(), c.field) << c.line << " #" << c.n;
}

TEST(Csv, csv_safe_text_cases) {
    struct CASE {
        const char* text;
        const char* safe;
    };
    const CASE cases[] = {
        {nullptr, ""},
        {"", ""},
        {"plain", "plain"},
        {"He said \"hi\", then\tleft\r\n", "He said 'hi'  then left"},
        {"  ,padded,  ", "padded"},
        {"Jos\xE9", "Jos\xE9"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(csv_safe_text(c.text), c.safe) << (c.text ? c.text : "(null)");

    // Three results stay valid at once.
    const char* a = make_csv_safe_text("a");
    const char* b = make_csv_safe_text("b");
    const char* c = make_csv_safe_text("c");
    EXPECT_STREQ(a, "a");
    EXPECT_STREQ(b, "b");
    EXPECT_STREQ(c, "c");
}
