#include <gtest/gtest.h>

#include <string>

#include "link_markup.h"

namespace {

template <typename CONVERT>
std::string converted(const char* text, CONVERT convert) {
    QELM_STRING s(text);
    convert(s);
    return s.c_str();
}

} // namespace

TEST(LinkMarkup, removing_tags_keeps_the_shown_text) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<John Smith:player#12> hit a home run", "John Smith hit a home run"},
        {"a <Reds:team#1> and <Al:coach#2>!", "a Reds and Al!"},
        {"no tags here", "no tags here"},
        {"", ""},
        {"x < y", "x  y"},                   // a "<" without a tag only goes itself
        {"<Joe> said: hi", "Joe> said: hi"}, // the ":" after the ">" belongs to no tag
        {"cut <Ann:player#5", "cut Ann"},    // an open tag runs to the end
        {"<<Bo:team#3>:x#1>", "Bo"},         // nested tags, first one first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(converted(c.text, remove_link_markup), c.expected) << c.text;
        EXPECT_EQ(converted(c.text, strip_link_markup), c.expected) << c.text;
    }
}

TEST(LinkMarkup, page_links_lose_their_target_but_other_tags_stay) {
    EXPECT_EQ(converted("See the <jobs screen:page#11> or <a href=\"x.html\">Joe</a>.", strip_page_links),
              "See the jobs screen or <a href=\"x.html\">Joe</a>.");
}

TEST(LinkMarkup, link_tags_become_report_anchors) {
    const char* markup = "Hi(nl)<Joe Doe:player#3> of <Reds:team#7>\n<Bob:manager#2> <trading:help#trades> "
                         "<jobs:page#11>";
    const char* html = "Hi<br><a href=\"../players/player_3.html\">Joe Doe</a> of "
                       "<a href=\"../teams/team_7.html\">Reds</a><br>"
                       "<a href=\"../coaches/coach_2.html\">Bob</a> "
                       "<a href=\"../../../../../help/help_trades.html\">trading</a> <jobs:page#11>";
    EXPECT_EQ(converted(markup, convert_link_markup_to_html), html);
    EXPECT_EQ(converted(markup, convert_markup_links_to_html), html);
    EXPECT_EQ(converted(markup, convert_links_to_html), html);
}

TEST(LinkMarkup, report_anchors_turn_back_into_the_same_tags) {
    const char* markup =
        "<Joe Doe:player#3> joined <Reds:team#7>; <Al Ray:coach#9>, see <trading:help#trades>.";
    QELM_STRING text(markup);
    convert_link_markup_to_html(text);
    EXPECT_EQ(std::string(text.c_str()).find('#'), std::string::npos);
    convert_report_links_to_markup(text);
    EXPECT_STREQ(text.c_str(), markup);
}

TEST(LinkMarkup, value_styles_become_bold_or_coloured_spans) {
    EXPECT_EQ(converted("<Overall:value_bold#0> <80:value_very_high#0><65:value_high#0><50:value_medium#0>"
                        "<40:value_low#0><20:value_very_low#0> <Joe:player#1>",
                        convert_value_markup_to_html),
              "<b>Overall</b> <span style=\"color:#2299BB\">80</span><span style=\"color:#33AA55\">65</span>"
              "<span style=\"color:#b6af00\">50</span><span style=\"color:#fa7000\">40</span>"
              "<span style=\"color:#DD5533\">20</span> <Joe:player#1>");
    EXPECT_EQ(converted("<55:value_high#0>", convert_value_styles_to_html),
              "<span style=\"color:#33AA55\">55</span>");
}

TEST(LinkMarkup, url_copies_write_blanks_as_percent_20) {
    EXPECT_STREQ(escape_blanks_for_url("a b  c"), "a%20b%20%20c");
    EXPECT_STREQ(encode_spaces_in_url(nullptr), "");
    // Three results stay valid together.
    const char* first = escape_blanks_for_url("o ne");
    const char* second = escape_blanks_for_url("two");
    const char* third = encode_spaces_in_url("t h");
    EXPECT_STREQ(first, "o%20ne");
    EXPECT_STREQ(second, "two");
    EXPECT_STREQ(third, "t%20h");
}

TEST(LinkMarkup, hex_texts) {
    EXPECT_TRUE(is_hex_text("09afAF"));
    EXPECT_FALSE(is_hex_text(""));
    EXPECT_FALSE(is_hex_text(nullptr));
    EXPECT_FALSE(is_hex_text("12G4"));
}
