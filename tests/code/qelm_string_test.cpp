#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "qelm_string.h"

namespace {

std::string bytes_of(const MEMORY_DEVICE& device) {
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

} // namespace

TEST(QelmString, new_string_holds_no_text_and_takes_the_default_minimum) {
    QELM_STRING s;
    EXPECT_EQ(s.text, nullptr);
    EXPECT_TRUE(s.is_empty());
    EXPECT_STREQ(s.c_str(), "");
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(s.min_allocation, 50);

    int32_t saved = qelm_string_min_allocation;
    qelm_string_min_allocation = 1;
    QELM_STRING loading("x");
    qelm_string_min_allocation = saved;
    EXPECT_EQ(loading.min_allocation, 1);
    EXPECT_EQ(loading.allocated, 2);
}

TEST(QelmString, assign_copies_and_null_empties) {
    QELM_STRING s("hello");
    EXPECT_STREQ(s.c_str(), "hello");
    EXPECT_GE(s.allocated, 50);
    s.assign(nullptr);
    EXPECT_TRUE(s.is_empty());
    EXPECT_NE(s.text, nullptr) << "keeps its buffer while it has a minimum allocation";

    QELM_STRING bare;
    bare.min_allocation = 0;
    bare.assign("abc");
    bare.assign(nullptr);
    EXPECT_EQ(bare.text, nullptr) << "frees its buffer without a minimum allocation";

    s.assign("abcdef", 3);
    EXPECT_STREQ(s.c_str(), "abc");
}

TEST(QelmString, assign_and_append_survive_their_own_text) {
    QELM_STRING s("abcdefgh");
    s.assign(s.text + 3);
    EXPECT_STREQ(s.c_str(), "defgh");
    s.min_allocation = 0;
    s.append(s.text); // the buffer moves while the source is read
    EXPECT_STREQ(s.c_str(), "defghdefgh");
    s = s;
    EXPECT_STREQ(s.c_str(), "defghdefgh");
}

TEST(QelmString, appends_grow_the_text) {
    QELM_STRING s;
    s.append("a");
    s.append(nullptr);
    s.append_char('b');
    s.append_int(-42);
    s.append(QELM_STRING("/"));
    s.append_printf("%s=%d", "x", 7);
    EXPECT_STREQ(s.c_str(), "ab-42/x=7");
    std::string expected;
    for (int i = 0; i < 500; ++i) {
        s.append("0123456789");
        expected += "0123456789";
    }
    EXPECT_EQ(std::string(s.c_str()), "ab-42/x=7" + expected);
}

TEST(QelmString, printf_is_cut_at_1023_bytes) {
    QELM_STRING s;
    std::string big(3000, 'x');
    s.printf("%s", big.c_str());
    EXPECT_EQ(s.length(), 1023);
    s.printf("%d-%s", 5, "five");
    EXPECT_STREQ(s.c_str(), "5-five");
}

TEST(QelmString, comparisons_sort_missing_text_first) {
    struct CASE {
        const char* mine;
        const char* other;
        bool ignore_case;
        int result;
    };
    const CASE cases[] = {
        {"abc", "abc", false, 0},   {"abc", "abd", false, -1},    {"b", "a", false, 1},
        {"ABC", "abc", false, -1},  {"ABC", "abc", true, 0},      {nullptr, "a", false, -1},
        {"a", nullptr, false, 1},   {nullptr, nullptr, false, 0}, {"", nullptr, false, 0},
        {"Zeta", "alpha", true, 1},
    };
    for (const CASE& c : cases) {
        QELM_STRING s(c.mine);
        EXPECT_EQ(s.compare_text(c.other, c.ignore_case), c.result) << c.mine << " / " << c.other;
        if (!c.ignore_case) {
            EXPECT_EQ(s.compare(c.other), c.result);
        }
    }
}

TEST(QelmString, equality_treats_missing_and_empty_alike) {
    QELM_STRING none;
    QELM_STRING empty("");
    QELM_STRING word("word");
    EXPECT_TRUE(none.equals(nullptr));
    EXPECT_TRUE(none.equals(""));
    EXPECT_TRUE(empty.equals(nullptr));
    EXPECT_TRUE(none == empty);
    EXPECT_TRUE(word == "word");
    EXPECT_FALSE(word == "Word");
    EXPECT_FALSE(word.equals("wor"));
    EXPECT_FALSE(word == none);
}

TEST(QelmString, concatenation_leaves_both_operands) {
    QELM_STRING a("left");
    QELM_STRING b("right");
    QELM_STRING c = a + b;
    EXPECT_STREQ(c.c_str(), "leftright");
    EXPECT_STREQ((a + "-" + b).c_str(), "left-right");
    EXPECT_STREQ((QELM_STRING() + nullptr).c_str(), "");
    EXPECT_STREQ(a.c_str(), "left");
    EXPECT_STREQ(b.c_str(), "right");
}

TEST(QelmString, copies_and_moves_own_their_buffers) {
    QELM_STRING a("text");
    QELM_STRING b(a);
    EXPECT_NE(a.text, b.text);
    QELM_STRING c(std::move(a));
    EXPECT_EQ(a.text, nullptr);
    EXPECT_STREQ(c.c_str(), "text");
    b = "other";
    c = std::move(b);
    EXPECT_STREQ(c.c_str(), "other");
}

TEST(QelmString, record_is_length_then_bytes) {
    for (uint8_t swap : {0, 1}) {
        MEMORY_DEVICE device;
        device.swap = swap;
        QELM_STRING s("abc");
        QELM_STRING none;
        EXPECT_TRUE(s.put_to_data_device(device));
        EXPECT_TRUE(none.put_to_data_device(device));
        std::string expected = swap ? std::string("\0\0\0\x03"
                                                  "abc\0\0\0\0",
                                                  11)
                                    : std::string("\x03\0\0\0"
                                                  "abc\0\0\0\0",
                                                  11);
        EXPECT_EQ(bytes_of(device), expected);

        device.seek(0, false);
        QELM_STRING back("old");
        QELM_STRING empty("old");
        EXPECT_TRUE(back.get_from_data_device(device));
        EXPECT_TRUE(empty.get_from_data_device(device));
        EXPECT_STREQ(back.c_str(), "abc");
        EXPECT_TRUE(empty.is_empty());
        EXPECT_EQ(device.failure, 0);
    }
}

TEST(QelmString, bad_record_lengths_fail_through_the_device) {
    const std::string cases[] = {
        std::string("\xFF\xFF\xFF\xFF", 4),    // negative
        std::string("\x00\x00\x00\x80", 4),    // most negative
        std::string("\xFF\xFF\xFF\x7Fxyz", 7), // far beyond what is left
        std::string("\x04\0\0\0abc", 7),       // one byte short
        std::string("\x03\0", 2),              // truncated length
    };
    for (const std::string& bytes : cases) {
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        QELM_STRING s("old");
        EXPECT_FALSE(s.get_from_data_device(device));
        EXPECT_EQ(device.failure, 1);
        EXPECT_LT(s.allocated, 1000);
        EXPECT_STRNE(s.c_str(), "abc");
    }
}
