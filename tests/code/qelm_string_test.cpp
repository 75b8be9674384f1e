#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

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

TEST(QelmString, capacity_constructor_reserves_an_empty_buffer) {
    // A count is never taken for a text: no implicit conversion from a number.
    static_assert(!std::is_convertible_v<int, QELM_STRING>);
    static_assert(!std::is_convertible_v<QELM_STRING_CAPACITY, QELM_STRING>);
    QELM_STRING from_zero(0); // still the null text, not a capacity
    EXPECT_EQ(from_zero.text, nullptr);

    QELM_STRING big(QELM_STRING_CAPACITY{300});
    ASSERT_NE(big.text, nullptr);
    EXPECT_STREQ(big.c_str(), "");
    EXPECT_TRUE(big.is_empty());
    EXPECT_GE(big.allocated, 301);
    const char* buffer = big.text;
    for (int i = 0; i < 300; ++i)
        big.append_char('a');
    EXPECT_EQ(big.text, buffer); // filled to capacity without regrowing
    EXPECT_EQ(big.length(), 300);

    QELM_STRING small(QELM_STRING_CAPACITY{3});
    EXPECT_EQ(small.allocated, 50); // the minimum allocation still holds

    QELM_STRING none(QELM_STRING_CAPACITY{-5});
    EXPECT_EQ(none.text, nullptr);
    none.append("ok");
    EXPECT_STREQ(none.c_str(), "ok");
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
    QELM_STRING& same = s;
    s = same;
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

TEST(QelmString, record_keeps_latin1_bytes_and_nests_in_a_device) {
    MEMORY_DEVICE device;
    QELM_STRING name("Jos\xE9 \xC6sir \xFF");
    EXPECT_TRUE(device.write_client(name));
    EXPECT_TRUE(device.write_int(77));
    device.seek(0, false);
    QELM_STRING back;
    int32_t after = 0;
    EXPECT_TRUE(device.read_client(back));
    EXPECT_TRUE(device.read_int(after));
    EXPECT_TRUE(back == name);
    EXPECT_EQ(after, 77);
}

TEST(QelmString, substring_takes_start_through_end_inclusive) {
    struct CASE {
        const char* text;
        int32_t start;
        int32_t end;
        const char* expected;
    };
    const CASE cases[] = {
        {"abcdef", 0, 0, "a"},  {"abcdef", 0, -1, "abcdef"}, {"abcdef", 2, 4, "cde"}, {"abcdef", 5, 5, "f"},
        {"abcdef", 5, -1, "f"}, {"abcdef", 6, -1, ""},       {"abcdef", -1, 2, ""},   {"abcdef", 3, 2, ""},
        {"abcdef", 0, 6, ""},   {"abcdef", 2, -2, ""},       {"", 0, -1, ""},         {nullptr, 0, 0, ""},
    };
    for (const CASE& c : cases) {
        QELM_STRING s(c.text);
        EXPECT_STREQ(s.substring(c.start, c.end).c_str(), c.expected)
            << (c.text ? c.text : "null") << " " << c.start << ".." << c.end;
        QELM_STRING out("previous");
        EXPECT_EQ(s.substring(out, c.start, c.end), c.expected[0] != 0);
        EXPECT_STREQ(out.c_str(), c.expected);
    }
    QELM_STRING self("texture.png");
    self.substring(self, 0, self.length() - 4);
    EXPECT_STREQ(self.c_str(), "texture.");
}

TEST(QelmString, erase_removes_start_through_end_or_fails_unchanged) {
    struct CASE {
        int32_t start;
        int32_t end;
        bool ok;
        const char* expected;
    };
    const CASE cases[] = {
        {1, 2, true, "adef"},     {0, -1, true, ""},       {4, -1, true, "abcd"},   {5, 5, true, "abcde"},
        {-1, 0, false, "abcdef"}, {6, 6, false, "abcdef"}, {3, 2, false, "abcdef"}, {0, 6, false, "abcdef"},
    };
    for (const CASE& c : cases) {
        QELM_STRING s("abcdef");
        EXPECT_EQ(s.erase(c.start, c.end), c.ok) << c.start << ".." << c.end;
        EXPECT_STREQ(s.c_str(), c.expected);
    }
    QELM_STRING none;
    EXPECT_FALSE(none.erase(0, -1));
}

TEST(QelmString, insert_places_text_before_a_position) {
    struct CASE {
        const char* value;
        int32_t position;
        bool ok;
        const char* expected;
    };
    const CASE cases[] = {
        {"X", 0, true, "Xabc"}, {"X", 3, true, "abcX"},  {"XY", 1, true, "aXYbc"},
        {"X", 4, false, "abc"}, {"X", -1, false, "abc"}, {nullptr, 1, true, "abc"},
    };
    for (const CASE& c : cases) {
        QELM_STRING s("abc");
        EXPECT_EQ(s.insert(c.value, c.position), c.ok);
        EXPECT_STREQ(s.c_str(), c.expected);
    }
    QELM_STRING path("stadium.png");
    path.insert_string(QELM_STRING("_sm"), path.length() - 4);
    EXPECT_STREQ(path.c_str(), "stadium_sm.png");
    QELM_STRING twice("ab");
    twice.insert(twice.text, 1);
    EXPECT_STREQ(twice.c_str(), "aabb");
    QELM_STRING empty;
    EXPECT_TRUE(empty.insert("new", 0));
    EXPECT_STREQ(empty.c_str(), "new");
}

TEST(QelmString, find_find_last_and_tail) {
    QELM_STRING s("one Two one two");
    struct CASE {
        const char* pattern;
        int32_t start;
        bool case_sensitive;
        int32_t expected;
    };
    const CASE cases[] = {
        {"one", 0, true, 0},   {"one", 1, true, 8},  {"two", 0, true, 12},  {"two", 0, false, 4},
        {"TWO", 5, false, 12}, {"one", 9, true, -1}, {"", 0, true, -1},     {nullptr, 0, true, -1},
        {"one", -1, true, -1}, {"o", 15, true, -1},  {"two", 12, true, 12},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(s.find(c.pattern, c.start, c.case_sensitive), c.expected) << c.pattern << " @" << c.start;
    EXPECT_EQ(QELM_STRING().find("a"), -1);

    EXPECT_EQ(s.find_last("one"), 8);
    EXPECT_EQ(s.find_last("o"), 14);
    EXPECT_EQ(s.find_last("three"), -1);
    EXPECT_EQ(QELM_STRING("aaa").find_last("aa"), 1);

    EXPECT_STREQ(s.tail(0), "one Two one two");
    EXPECT_STREQ(s.tail(12), "two");
    EXPECT_STREQ(s.tail(15), "");
    EXPECT_STREQ(s.tail(16), "");
    EXPECT_STREQ(s.tail(-1), "");
}

TEST(QelmString, replace_next_fills_repeated_tokens_in_order) {
    QELM_STRING s("%n hit it to %n, and %n caught it");
    int32_t offset = 0;
    EXPECT_TRUE(s.replace_next("%n", "Smith", offset));
    EXPECT_EQ(offset, 5);
    // A replacement holding the token is never scanned again.
    EXPECT_TRUE(s.replace_next("%n", "%n%n", &offset));
    EXPECT_TRUE(s.replace_next("%n", nullptr, offset));
    EXPECT_STREQ(s.c_str(), "Smith hit it to %n%n, and  caught it");
    EXPECT_FALSE(s.replace_next("%n", "x", offset));
    EXPECT_STREQ(s.c_str(), "Smith hit it to %n%n, and  caught it");

    int32_t outside = 500;
    EXPECT_FALSE(s.replace_next("Smith", "x", outside));
    int32_t negative = -1;
    EXPECT_FALSE(s.replace_next("Smith", "x", negative));
    EXPECT_EQ(negative, -1);
    int32_t start = 0;
    EXPECT_FALSE(s.replace_next("", "x", start));
    EXPECT_FALSE(QELM_STRING().replace_next("a", "b", start));

    // The pages' loop: every double quote becomes an apostrophe.
    QELM_STRING quoted("say \"hi\" \"there\"");
    int32_t at = 0;
    while (quoted.replace_next("\"", "'", at)) {
    }
    EXPECT_STREQ(quoted.c_str(), "say 'hi' 'there'");

    QELM_STRING first("a-b-c");
    EXPECT_TRUE(first.replace_text("-", "+"));
    EXPECT_TRUE(first.replace_text("-", "*", 2));
    EXPECT_STREQ(first.c_str(), "a+b*c");
}

TEST(QelmString, replace_all_works_left_to_right_past_each_replacement) {
    struct CASE {
        const char* text;
        const char* find;
        const char* replacement;
        int32_t start;
        bool found;
        const char* expected;
    };
    const CASE cases[] = {
        {"a.b.c", ".", "..", 0, true, "a..b..c"}, {"aaa", "a", "aa", 0, true, "aaaaaa"},
        {"aaaa", "aa", "a", 0, true, "aa"},       {"a-b-c", "-", "+", 2, true, "a-b+c"},
        {"x\"y\"", "\"", nullptr, 0, true, "xy"}, {"(nl)(nl)", "(nl)", "\n", 0, true, "\n\n"},
        {"abc", "x", "y", 0, false, "abc"},       {"abc", "", "y", 0, false, "abc"},
        {"abc", "a", "y", 4, false, "abc"},       {nullptr, "a", "b", 0, false, ""},
    };
    for (const CASE& c : cases) {
        QELM_STRING s(c.text);
        EXPECT_EQ(s.replace_all_text(c.find, c.replacement, c.start), c.found) << c.text << " " << c.find;
        EXPECT_STREQ(s.c_str(), c.expected);
    }
    QELM_STRING again("1,2,3");
    EXPECT_TRUE(again.replace_all(",", ", "));
    EXPECT_STREQ(again.c_str(), "1, 2, 3");
}

TEST(QelmString, trims_white_space_but_stops_at_high_bytes) {
    struct CASE {
        const char* text;
        const char* left;
        const char* right;
        const char* both;
    };
    const CASE cases[] = {
        {" \t x y \r\n", "x y \r\n", " \t x y", "x y"},
        {"\v\fword\f", "word\f", "\v\fword", "word"},
        {"\xA0 x \xA0", "\xA0 x \xA0", "\xA0 x \xA0", "\xA0 x \xA0"},
        {"  \xE9  ", "\xE9  ", "  \xE9", "\xE9"},
        {"   ", "", "", ""},
        {"", "", "", ""},
    };
    for (const CASE& c : cases) {
        QELM_STRING left(c.text), right(c.text), both(c.text);
        left.trim_left();
        right.trim_right();
        both.trim();
        EXPECT_STREQ(left.c_str(), c.left);
        EXPECT_STREQ(right.c_str(), c.right);
        EXPECT_STREQ(both.c_str(), c.both);
    }
    QELM_STRING none;
    none.trim();
    EXPECT_EQ(none.text, nullptr);
}

TEST(QelmString, case_changes_use_the_latin1_mapping_without_the_signs) {
    // The multiplication (0xD7) and division (0xF7) signs, sharp s (0xDF) and y diaeresis
    // (0xFF) have no partner and stay.
    QELM_STRING upper("abc xyz \xE0\xE9\xFE \xF7\xD7 \xFF\xDF 1-2");
    upper.to_upper();
    EXPECT_STREQ(upper.c_str(), "ABC XYZ \xC0\xC9\xDE \xF7\xD7 \xFF\xDF 1-2");
    upper.to_lower();
    EXPECT_STREQ(upper.c_str(), "abc xyz \xE0\xE9\xFE \xF7\xD7 \xFF\xDF 1-2");

    for (int c = 0; c < 256; ++c) {
        char byte = char(c);
        char upper = latin1_to_upper(byte);
        char lower = latin1_to_lower(byte);
        EXPECT_TRUE(upper == byte || latin1_to_lower(upper) == byte) << c;
        EXPECT_TRUE(lower == byte || latin1_to_upper(lower) == byte) << c;
    }

    qelm_string_c_case_mapping = true;
    QELM_STRING c_mapping("abc \xE9");
    c_mapping.to_upper();
    EXPECT_STREQ(c_mapping.c_str(), "ABC \xE9");
    qelm_string_c_case_mapping = false;

    EXPECT_EQ(QELM_STRING("\xC9"
                          "cole")
                  .compare_text("\xE9"
                                "COLE",
                                true),
              0);
    QELM_STRING none;
    none.to_upper();
    EXPECT_EQ(none.text, nullptr);
}

TEST(QelmString, capitalise_words_raises_each_first_letter) {
    struct CASE {
        const char* text;
        const char* expected;
    };
    const CASE cases[] = {
        {"running the bases", "Running The Bases"},
        {"o'neil x-ray 3rd base", "O'neil X-Ray 3rd Base"},
        {"  \xE9t\xE9 strain", "  \xC9t\xE9 Strain"},
        {"ALREADY Up", "ALREADY Up"},
        {"", ""},
    };
    for (const CASE& c : cases) {
        QELM_STRING s(c.text);
        s.capitalise_words();
        EXPECT_STREQ(s.c_str(), c.expected);
    }
}

TEST(QelmString, html_escape_replaces_the_six_characters) {
    struct CASE {
        const char* text;
        const char* expected;
    };
    const CASE cases[] = {
        {"\"%&'<>", "&quot;&#37;&amp;&#39;&lt;&gt;"},
        {"Tom & Jerry's <b>", "Tom &amp; Jerry&#39;s &lt;b&gt;"},
        {"&amp;", "&amp;amp;"},
        {"plain \xE9", "plain \xE9"},
        {"", ""},
    };
    for (const CASE& c : cases) {
        QELM_STRING s(c.text);
        s.html_escape();
        EXPECT_STREQ(s.c_str(), c.expected);
    }
}

TEST(QelmString, base64_round_trips_and_rejects_foreign_text) {
    struct CASE {
        const char* plain;
        const char* encoded;
    };
    const CASE cases[] = {
        {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},      {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xE9\xFF", "6f8="},
    };
    for (const CASE& c : cases) {
        QELM_STRING s(c.plain);
        s.base64_encode_text();
        EXPECT_STREQ(s.c_str(), c.encoded);
        EXPECT_TRUE(s.base64_decode_text());
        EXPECT_STREQ(s.c_str(), c.plain);
    }
    struct DECODE {
        const char* encoded;
        bool ok;
        const char* result;
    };
    const DECODE decodes[] = {
        {"Zg", true, "f"},                // padding left off
        {"Zm9v\r\nYmFy", true, "foobar"}, // line breaks
        {"Zm9v!", false, "Zm9v!"},        // not Base64
        {"Z", false, "Z"},                // a lone digit
        {"Zg==Zg", false, "Zg==Zg"},      // data after the padding
        {"AGE=", true, ""},               // decoded bytes end at a NUL
        {"", true, ""},
    };
    for (const DECODE& d : decodes) {
        QELM_STRING s(d.encoded);
        EXPECT_EQ(s.base64_decode_text(), d.ok) << d.encoded;
        EXPECT_STREQ(s.c_str(), d.result);
    }
}

TEST(QelmString, number_setters_write_decimal_text) {
    QELM_STRING s("old");
    s.set_int(INT32_MIN);
    EXPECT_STREQ(s.c_str(), "-2147483648");
    s.set_short(-32768);
    EXPECT_STREQ(s.c_str(), "-32768");
    s.set_short(int16_t(1999));
    EXPECT_STREQ(s.c_str(), "1999");
    EXPECT_STREQ(QELM_STRING("Top ").concat_text("10").concat_text(QELM_STRING(")")).c_str(), "Top 10)");
}

TEST(QelmString, report_links_become_link_markup) {
    QELM_STRING s("05/01/2020: Signed with <a href=\"../teams/team_12.html\">Boston</a>, traded for "
                  "<a href=\"../players/player_345.html\">J. Smith</a> by "
                  "<a href=\"../coaches/coach_7.html\">Ann Lee</a> (see "
                  "<a href=\"../../../../../help/help_trades.html\">trading</a>)");
    s.convert_report_links();
    EXPECT_STREQ(s.c_str(), "05/01/2020: Signed with <Boston:team#12>, traded for <J. Smith:player#345> by "
                            "<Ann Lee:coach#7> (see <trading:help#trades>)");

    // Anchors of other targets and broken anchors stay as they are.
    const char* kept[] = {
        "<a href=\"../leagues/league_1.html\">AL</a>",
        "<a href=\"../players/player_3.html\">no end",
        "<a href=\"../players/player_.html\">empty id</a>",
        "<a href=\"../players/player_3\">x</a> y.html\">z</a>",
    };
    for (const char* text : kept) {
        QELM_STRING k(text);
        k.convert_report_links();
        EXPECT_STREQ(k.c_str(), text);
    }
}

TEST(QelmString, paste_keeps_the_text_without_a_clipboard) {
    QELM_STRING s("typed");
    EXPECT_FALSE(s.paste_from_clipboard());
    EXPECT_STREQ(s.c_str(), "typed");
}
