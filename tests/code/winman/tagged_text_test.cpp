#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tagged_text.h"

namespace {

// Each word as its text, with "@kind" appended when it is linked.
std::vector<std::string> words_of(const TAGGED_TEXT& tagged) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < tagged.word_count(); ++i) {
        const TAGGED_TEXT_WORD* w = tagged.word(i);
        out.push_back(std::string(w->text) + (w->tag ? std::string("@") + w->tag->kind : ""));
    }
    return out;
}

} // namespace

TEST(TaggedText, splits_words_blanks_and_links) {
    struct CASE {
        const char* text;
        std::vector<std::string> words;
    };
    const CASE cases[] = {
        {"", {}},
        {"one two", {"one", " ", "two"}},
        {"a\nb", {"a", "\n", "b"}},
        {"a\tb", {"a", "b"}}, // other control characters only separate
        // A two-word link followed by an apostrophe-s is one linked word.
        {"see <Joe Smith:player#12>'s bat", {"see", " ", "Joe Smith's@player", " ", "bat"}},
        {"<Reds:team#3>, then", {"Reds,@team", " ", "then"}},
        {"x<Reds:team#3> y", {"xReds@team", " ", "y"}},
        {"<55:value_high#0>", {"55@value_high"}},
        // A "<" without ":" stops the split there.
        {"ab <cd ef", {"ab", " "}},
        {"ab<cd:x ef", {"ab"}},
    };
    TAGGED_TEXT tagged;
    for (const CASE& c : cases) {
        tagged.set_text(c.text);
        EXPECT_EQ(words_of(tagged), c.words) << c.text;
        EXPECT_STREQ(tagged.raw_text, c.text);
    }
}

TEST(TaggedText, keeps_tag_parts_and_replaces_earlier_parses) {
    TAGGED_TEXT tagged;
    tagged.set_text("<Home page:page#42> and <Site:weburl#http://x.org/a>");
    ASSERT_EQ(tagged.tag_count(), 2);
    EXPECT_STREQ(tagged.tag(0)->text, "Home page");
    EXPECT_STREQ(tagged.tag(0)->kind, "page");
    EXPECT_STREQ(tagged.tag(0)->value, "42");
    EXPECT_STREQ(tagged.tag(1)->value, "http://x.org/a");
    tagged.set_text(nullptr);
    EXPECT_EQ(tagged.word_count(), 0);
    EXPECT_EQ(tagged.tag_count(), 0);
    EXPECT_STREQ(tagged.raw_text, "");
}

TEST(TaggedText, cuts_long_words_without_losing_characters) {
    std::string long_word(600, 'x');
    TAGGED_TEXT tagged;
    tagged.set_text(long_word.c_str());
    size_t total = 0;
    for (int32_t i = 0; i < tagged.word_count(); ++i) {
        EXPECT_LE(std::string(tagged.word(i)->text).size(), 255u);
        total += std::string(tagged.word(i)->text).size();
    }
    EXPECT_EQ(total, 600u);
    EXPECT_EQ(tagged.word_count(), 3);
}
