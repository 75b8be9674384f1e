#include <gtest/gtest.h>

#include "news_reply.h"

namespace {

const char* full_reply = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<NEWS>\n"
                         "  <newsid> 42 </newsid>\n"
                         "  <title>  Caf\xC3\xA9 &amp; Co. </title>\n"
                         "  <msg><![CDATA[Line <one> \xE2\x82\xAC]]></msg>\n"
                         "  <link1>Forum</link1><link1url>https://example.com/forum</link1url>\n"
                         "  <link2>Run me</link2><link2url>javascript:alert(1)</link2url>\n"
                         "  <link3>Mail</link3><link3url>MAILTO:team@example.com</link3url>\n"
                         "</NEWS>\n";

} // namespace

TEST(NewsReply, reads_a_complete_item) {
    NEWS_ITEM item;
    ASSERT_TRUE(parse_news_reply(full_reply, item));
    EXPECT_EQ(item.id, 42);
    EXPECT_STREQ(item.title.c_str(), "Caf\xE9 & Co.");
    // A character beyond Latin-1 travels as the text engine's escape run.
    EXPECT_STREQ(item.message.c_str(), "Line <one> \x01,20AC\x01");
    EXPECT_STREQ(item.link_text[0].c_str(), "Forum");
    EXPECT_STREQ(item.link_url[0].c_str(), "https://example.com/forum");
    EXPECT_STREQ(item.link_url[2].c_str(), "MAILTO:team@example.com");
}

TEST(NewsReply, drops_links_that_could_run_something) {
    NEWS_ITEM item;
    ASSERT_TRUE(parse_news_reply(full_reply, item));
    EXPECT_TRUE(item.link_text[1].is_empty());
    EXPECT_TRUE(item.link_url[1].is_empty());
    EXPECT_FALSE(is_safe_news_link("file:///etc/passwd"));
    EXPECT_FALSE(is_safe_news_link("C:\\game.exe"));
    EXPECT_FALSE(is_safe_news_link(nullptr));
    EXPECT_TRUE(is_safe_news_link("http://example.com"));
}

TEST(NewsReply, incomplete_replies_empty_the_item) {
    const char* replies[] = {
        "<NEWS><newsid>0</newsid><title>t</title><msg>m</msg></NEWS>",
        "<NEWS><newsid>3</newsid><title> </title><msg>m</msg></NEWS>",
        "<NEWS><newsid>3</newsid><title>t</title></NEWS>",
        "<NEWS><newsid>3</newsid><title>t</title><msg>m</msg>",
        "<NEWSLETTER><newsid>3</newsid><title>t</title><msg>m</msg></NEWSLETTER>",
        "<newsid>3</newsid><title>t</title><msg>m</msg>",
        "not xml at all",
        "",
        nullptr,
    };
    for (const char* reply : replies) {
        ASSERT_TRUE(parse_news_reply(full_reply, news_item));
        EXPECT_FALSE(parse_news_reply(reply)) << (reply ? reply : "null");
        EXPECT_EQ(news_item.id, 0);
        EXPECT_TRUE(news_item.title.is_empty());
        EXPECT_TRUE(news_item.link_url[0].is_empty());
    }
}

TEST(NewsReply, fields_outside_the_news_element_do_not_count) {
    NEWS_ITEM item;
    EXPECT_FALSE(parse_news_reply("<title>x</title><NEWS><newsid>3</newsid><msg>m</msg></NEWS>", item));
    EXPECT_TRUE(parse_news_reply(
        "<NEWS id=\"1\"><newsid>3</newsid><title a=\"b\">t</title><msg>m &lt;3 &#233;&#xE9;</msg>"
        "<link1/></NEWS>",
        item));
    EXPECT_STREQ(item.message.c_str(), "m <3 \xE9\xE9");
}
