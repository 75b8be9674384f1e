#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "text_helpers.h"
#include "text_ring.h"

namespace {

// Stands in for the pointer list: owns what it was given; can refuse to grow.
struct TEST_LIST {
    std::vector<void*> items;
    bool refuse = false;
    bool add(void* item) {
        if (refuse) return false;
        items.push_back(item);
        return true;
    }
};

std::vector<std::string> take_strings(TEST_LIST& list) {
    std::vector<std::string> out;
    for (void* item : list.items) {
        auto* s = static_cast<QELM_STRING*>(item);
        out.emplace_back(s->c_str());
        delete s;
    }
    list.items.clear();
    return out;
}

std::vector<int32_t> take_ints(TEST_LIST& list) {
    std::vector<int32_t> out;
    for (void* item : list.items) {
        auto* value = static_cast<int32_t*>(item);
        out.push_back(*value);
        delete value;
    }
    list.items.clear();
    return out;
}

} // namespace

TEST(TextHelpers, transliteration_table_of_the_high_bytes) {
    std::string high;
    for (int c = 0xC0; c <= 0xFF; ++c)
        high += transliterate_char(static_cast<unsigned char>(c)) + std::string("|");
    EXPECT_EQ(high, "A|A|A|A|A|A|AE|C|E|E|E|E|I|I|I|I|"
                    "D|N|O|O|O|O|O|?|O|U|U|U|U|Y|?|?|"
                    "a|a|a|a|a|a|ae|c|e|e|e|e|i|i|i|i|"
                    "d|n|o|o|o|o|o|?|o|u|u|u|u|y|p|?|");
    EXPECT_STREQ(transliterate_char('A'), "A");
    EXPECT_STREQ(transliterate_char(' '), " ");
    EXPECT_STREQ(transliterate_char(0x80), "?");
    EXPECT_STREQ(transliterate_char(0xBF), "?");

    EXPECT_EQ(fold_latin1_char('\xC6'), 'A');
    EXPECT_EQ(fold_latin1_char('\xF1'), 'n');
    EXPECT_EQ(fold_latin1_char('\xD7'), '\xD7') << "signs are not folded";
    EXPECT_EQ(fold_latin1_char('\xA3'), '\xA3');
    EXPECT_EQ(fold_latin1_char('z'), 'z');
}

TEST(TextHelpers, folded_comparison_ignores_accents) {
    struct CASE {
        const char* a;
        const char* b;
        bool ignore_case;
        int expected;
    };
    const CASE cases[] = {
        {"\xC9mile", "Emile", false, 0},
        {"\xE9mile", "Emile", false, 1},
        {"\xE9mile", "EMILE", true, 0},
        {"\xC6"
         "bel",
         "AEbel", false, 0},
        {"M\xFCller", "Muller", true, 0},
        {"\xD8rsted", "Orsted", false, 0},
        {"Zoe", "\xC5sa", true, 1},
        {"Nu\xF1"
         "ez",
         "Nunez", false, 0},
        {"a\xF7", "a\xD7", false, 1},
        {nullptr, "a", true, -1},
        {"a", nullptr, true, 1},
        {nullptr, "", false, 0},
        {"", "", false, 0},
        {"abc", "abcd", false, -1},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(compare_text_folded(c.a, c.b, c.ignore_case), c.expected)
            << (c.a ? c.a : "null") << " / " << (c.b ? c.b : "null");
}

TEST(TextHelpers, folded_find_looks_at_the_first_511_bytes) {
    EXPECT_EQ(find_text_folded("Jos\xE9 Garc\xED"
                               "a",
                               "garcia"),
              5);
    EXPECT_EQ(find_text_folded("Jos\xE9 Garcia", "JOS\xC9"), 0);
    EXPECT_EQ(find_text_folded("\xC6sir", "asi"), 0);
    EXPECT_EQ(find_text_folded("abc", ""), 0);
    EXPECT_EQ(find_text_folded("", ""), 0);
    EXPECT_EQ(find_text_folded("abc", "abd"), -1);
    EXPECT_EQ(find_text_folded(nullptr, "a"), -1);
    EXPECT_EQ(find_text_folded("a", nullptr), -1);

    std::string long_text(600, '.');
    long_text.replace(505, 5, "smith");
    EXPECT_EQ(find_text_folded(long_text.c_str(), "SMITH"), 505);
    long_text.replace(505, 5, ".....");
    long_text.replace(508, 5, "smith"); // crosses the 511th byte
    EXPECT_EQ(find_text_folded(long_text.c_str(), "smith"), -1);
}

TEST(TextHelpers, nocase_find_returns_a_pointer_into_the_text) {
    const char* text = "Hello World";
    EXPECT_EQ(find_text_nocase(text, "WORLD"), text + 6);
    EXPECT_EQ(find_text_nocase(text, "hello"), text);
    EXPECT_EQ(find_text_nocase(text, ""), text);
    EXPECT_EQ(find_text_nocase(text, "worlds"), nullptr);
    EXPECT_EQ(find_text_nocase(text, nullptr), nullptr);
    const char* missing = nullptr;
    EXPECT_EQ(find_text_nocase(missing, "a"), nullptr);
    const char* cafe = "au caf\xC9";
    EXPECT_EQ(find_text_nocase(cafe, "CAF\xE9"), cafe + 3);
    char writable[] = "--option";
    char* hit = find_text_nocase(writable, "OPT");
    EXPECT_EQ(hit, writable + 2);
}

TEST(TextHelpers, transliteration_of_the_scratch_text_is_bounded) {
    char destination[1024 + 8];
    std::memset(destination, '#', sizeof destination);

    std::strcpy(shared_text_buffer, "Jos\xE9 \xC6sir \xA9 2020");
    transliterate_scratch_text(destination);
    EXPECT_STREQ(destination, "Jose AEsir ? 2020");

    // A full scratch buffer of two-letter expansions, without a terminator.
    std::memset(shared_text_buffer, 0xC6, shared_text_buffer_size);
    transliterate_scratch_text(destination);
    EXPECT_EQ(std::strlen(destination), 1022u);
    EXPECT_EQ(destination[1024], '#') << "nothing written past the 1,024 bytes";

    std::memset(shared_text_buffer, 'x', 2000);
    shared_text_buffer[2000] = 0;
    transliterate_scratch_text(destination);
    EXPECT_EQ(std::strlen(destination), 1021u);
    shared_text_buffer[0] = 0;

    char small[4];
    transliterate_text("\xC6\xC6\xC6", small, sizeof small);
    EXPECT_STREQ(small, "AE");
    small[0] = 'x';
    transliterate_text(nullptr, small, sizeof small);
    EXPECT_STREQ(small, "");
}

TEST(TextHelpers, link_numbers_take_runs_that_a_non_digit_ends) {
    struct CASE {
        const char* text;
        int32_t numbers[4];
    };
    const CASE cases[] = {
        {"player_12_team_34.html", {12, 34, -1, -1}},
        {"12,34", {12, -1, -1, -1}},
        {"1a2b3c4d5e", {1, 2, 3, 4}},
        {"99999999999x", {INT32_MAX, -1, -1, -1}},
        {"007/", {7, -1, -1, -1}},
        {"no digits", {-1, -1, -1, -1}},
        {"", {-1, -1, -1, -1}},
    };
    for (const CASE& c : cases) {
        int32_t n[4] = {5, 5, 5, 5};
        read_link_numbers(c.text, &n[0], &n[1], &n[2], &n[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(n[i], c.numbers[i]) << c.text << " #" << i;
    }
    int32_t a = 0;
    int32_t b = 0;
    EXPECT_EQ(read_link_numbers("1,2,3", &a, &b, nullptr, nullptr), 5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(read_link_numbers(nullptr, &a, &b, nullptr, nullptr), 0);
    EXPECT_EQ(a, -1);
}

TEST(TextHelpers, split_string_keeps_inner_empty_pieces) {
    struct CASE {
        char delimiter;
        const char* text;
        std::vector<std::string> pieces;
    };
    const CASE cases[] = {
        {',', "a,,b,", {"a", "", "b"}},
        {',', ",a", {"", "a"}},
        {'|', "one|two", {"one", "two"}},
        {',', "abc", {"abc"}},
        {',', ",", {""}},
        {',', "", {}},
        {0, "a,b", {"a,b"}},
    };
    for (const CASE& c : cases) {
        TEST_LIST list;
        EXPECT_EQ(split_string(c.delimiter, c.text, list), int32_t(c.pieces.size()));
        EXPECT_EQ(take_strings(list), c.pieces) << c.text;
    }
    TEST_LIST full;
    full.refuse = true;
    EXPECT_EQ(split_string(',', "a,b", full), 0); // the pieces are freed, not leaked
    TEST_LIST none;
    EXPECT_EQ(split_string(',', nullptr, none), 0);
}

TEST(TextHelpers, split_int_list_counts_empty_pieces_before_commas) {
    struct CASE {
        const char* text;
        std::vector<int32_t> values;
    };
    const CASE cases[] = {
        {"1, 2,,-3 , ", {1, 2, 0, -3}}, {"7", {7}}, {",", {0}}, {" 5 ,x", {5, 0}},
        {"4000000000", {INT32_MAX}},    {"", {}},
    };
    for (const CASE& c : cases) {
        TEST_LIST list;
        EXPECT_EQ(split_int_list(c.text, list), int32_t(c.values.size()));
        EXPECT_EQ(take_ints(list), c.values) << c.text;
    }
}

TEST(TextHelpers, translation_falls_back_to_the_text) {
    const char* text = " versus ";
    bool found = true;
    EXPECT_EQ(translate_text(text, &found), text);
    EXPECT_FALSE(found);

    EXPECT_TRUE(add_translation("b", "B"));
    EXPECT_TRUE(add_translation("a", "A"));
    EXPECT_TRUE(add_translation("c", "C"));
    EXPECT_TRUE(add_translation("b", "bee"));
    EXPECT_STREQ(translate_text("a", &found), "A");
    EXPECT_TRUE(found);
    EXPECT_STREQ(translate_text("b"), "bee");
    EXPECT_STREQ(translate_text("c"), "C");
    EXPECT_STREQ(translate_text("d", &found), "d");
    EXPECT_FALSE(found);
    clear_translation_table();
    EXPECT_STREQ(translate_text("a", &found), "a");
    EXPECT_FALSE(found);
    EXPECT_EQ(translate_text(nullptr), nullptr);
}

TEST(TextHelpers, html_escaped_copies_rotate_through_three) {
    const char* first = html_escaped_text("a<b");
    const char* second = html_escaped_text("\"q\"");
    const char* third = html_escaped_text(nullptr);
    EXPECT_STREQ(first, "a&lt;b");
    EXPECT_STREQ(second, "&quot;q&quot;");
    EXPECT_STREQ(third, "");
    const QELM_STRING& fourth = get_html_escaped_copy("100%");
    EXPECT_STREQ(fourth.c_str(), "100&#37;");
    EXPECT_STREQ(second, "&quot;q&quot;") << "still valid until three more calls";
}
