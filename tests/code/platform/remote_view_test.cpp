#include "remote_view.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "http_test_client.h"
#include "image.h"

namespace {

// A window stand-in: records clicks and runs on a clock the test sets.
class FAKE_HOST : public REMOTE_VIEW_HOST {
public:
    const IMAGE* frame = nullptr;
    std::vector<std::pair<int, int>> clicks;
    std::vector<bool> doubles;
    int64_t now = 100000;

    const IMAGE* current_frame() override { return frame; }
    void queue_click(int x, int y) override {
        clicks.emplace_back(x, y);
        doubles.push_back(remote_view_click_is_double());
    }
    int64_t tick_ms() override { return now; }
};

class RemoteView : public ::testing::Test {
protected:
    FAKE_HOST host;
    void SetUp() override { remote_view_set_host(&host); }
    void TearDown() override { remote_view_set_host(nullptr); }

    std::string page(const std::string& query) {
        HTTP_REQUEST request;
        request.page = "index.html";
        request.query = query;
        request.query_count = query.empty() ? 0 : 1 + (query.find(',') != std::string::npos);
        EXPECT_TRUE(serve_remote_view_page(request));
        EXPECT_EQ(request.output_length, static_cast<int32_t>(request.output.size()));
        return request.output;
    }
};

} // namespace

TEST_F(RemoteView, the_page_is_a_clickable_image_of_the_screen) {
    std::string html = page("");
    EXPECT_NE(html.find("<TITLE>Zanthe Baseball</TITLE>\n"), std::string::npos);
    EXPECT_NE(html.find("<BODY text=#FF0000 link=#FF0000 vlink=#FF0000 BGCOLOR=#000000>\n"),
              std::string::npos);
    EXPECT_NE(html.find("<A HREF=\"/index.html\"><IMG ID=\"screen\" SRC=\"/screen.jpg\" BORDER=0 ISMap></A>"),
              std::string::npos);
    // The picture follows the game without a click: a new one after each has arrived.
    EXPECT_NE(html.find("screen_image.src = '/screen.jpg?' + (++screen_frame); }, 500);"), std::string::npos)
        << html;
    EXPECT_NE(html.find("<TABLE WIDTH=800>"), std::string::npos);
    EXPECT_EQ(html.find('\r'), std::string::npos); // single line feeds
    EXPECT_TRUE(host.clicks.empty());
}

TEST_F(RemoteView, a_click_position_in_the_query_becomes_one_click) {
    page("312,45");
    ASSERT_EQ(host.clicks.size(), 1u);
    EXPECT_EQ(host.clicks[0], std::make_pair(312, 45));
    // Not a pair: the page comes back without a click.
    for (const char* query : {"abc", "12", "12,", ",5", "99999,1", "1;2"})
        page(query);
    EXPECT_EQ(host.clicks.size(), 1u);
}

TEST_F(RemoteView, clicks_under_a_second_apart_are_a_double_click) {
    host.now = 50000000; // well after any click of another test
    page("10,10");
    host.now += 999;
    page("10,10");
    host.now += 1000;
    page("10,10");
    host.now += 1500;
    page("10,10");
    EXPECT_EQ(host.doubles, (std::vector<bool>{false, true, false, false}));
}

TEST(RemoteViewWithoutHost, answers_the_page_and_ignores_the_click) {
    remote_view_set_host(nullptr);
    HTTP_REQUEST request;
    request.query = "5,5";
    request.query_count = 2;
    EXPECT_TRUE(serve_remote_view_page(request));
    EXPECT_FALSE(request.output.empty());
}

TEST_F(RemoteView, the_screen_is_served_as_a_jpeg_of_the_current_frame) {
    IMAGE frame(64, 48);
    frame.clear(0xFF2040C0);
    HTTP_REQUEST request;
    EXPECT_FALSE(serve_remote_view_screen(request)); // no frame yet
    EXPECT_EQ(request.output_length, 0);
    host.frame = &frame;
    ASSERT_TRUE(serve_remote_view_screen(request));
    ASSERT_EQ(request.output_length, static_cast<int32_t>(request.output.size()));
    IMAGE decoded;
    ASSERT_TRUE(
        decoded.decode_jpeg(reinterpret_cast<const uint8_t*>(request.output.data()), request.output.size()));
    EXPECT_EQ(decoded.width, 64);
    EXPECT_EQ(decoded.height, 48);
    uint32_t pixel = decoded.pixels[24 * 64 + 32];
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0x20, 6);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 0x40, 6);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0xC0, 6);
}

TEST_F(RemoteView, the_started_server_answers_both_pages_over_loopback) {
    IMAGE frame(32, 32);
    frame.clear(0xFF000000);
    host.frame = &frame;
    uint16_t configured = http_listen_port;
    http_listen_port = 0; // a free port instead of 8008, which the machine may be using
    ASSERT_TRUE(start_remote_view_server());
    http_listen_port = configured;
    // A click is answered by sending the browser to the page without it, so that a reload
    // shows the page and does not click again.
    std::string click = http_test::get(http_server(), "/index.html?7,9");
    EXPECT_EQ(http_test::status_of(click), 303);
    EXPECT_EQ(http_test::header_of(click, "Location"), "/index.html");
    ASSERT_EQ(host.clicks.size(), 1u);
    EXPECT_EQ(host.clicks[0], std::make_pair(7, 9));
    std::string page = http_test::get(http_server(), "/index.html");
    EXPECT_EQ(http_test::status_of(page), 200);
    EXPECT_EQ(http_test::header_of(page, "Content-Type"), "text/html");
    EXPECT_EQ(host.clicks.size(), 1u);
    std::string screen = http_test::get(http_server(), "/screen.jpg");
    EXPECT_EQ(http_test::status_of(screen), 200);
    EXPECT_EQ(http_test::header_of(screen, "Content-Type"), "image/jpeg");
    EXPECT_EQ(http_test::body_of(screen).compare(0, 2, "\xFF\xD8"), 0); // a JPEG's start marker
    host.frame = nullptr;
    EXPECT_EQ(http_test::status_of(http_test::get(http_server(), "/screen.jpg")), 500);
    http_server().close();
}
