#include "http_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "http_test_client.h"
#include "socket_server.h"
#include "tcp_socket.h"
#include "test_support.h"

using namespace http_test;

namespace {

bool echo_page(HTTP_REQUEST& request) {
    request.output = request.method + " " + request.page + " [" + request.query + "] " +
                     std::to_string(request.query_count);
    request.output_length = static_cast<int32_t>(request.output.size());
    return true;
}

bool failing_page(HTTP_REQUEST& request) {
    request.output_length = 0;
    return false;
}

// A server of its own on a free loopback port.
class HttpServer : public ::testing::Test {
protected:
    HTTP_SERVER server;
    int32_t sockets_before = tcp_socket_count();

    void SetUp() override {
        ASSERT_TRUE(server.open(0, false));
        ASSERT_NE(server.get_port(), 0);
        server.register_page("text/plain", "echo.txt", echo_page);
    }
    void TearDown() override {
        server.close();
        EXPECT_EQ(tcp_socket_count(), sockets_before);
    }
    // Polls until the server holds no connection (bounded).
    void settle() {
        for (int i = 0; i < 400 && server.open_connection_count() > 0; i++)
            server.serve_pending(5);
    }
};

} // namespace

TEST_F(HttpServer, answers_a_registered_page_with_its_query) {
    std::string reply = get(server, "/echo.txt?12,34");
    EXPECT_EQ(status_of(reply), 200);
    EXPECT_EQ(header_of(reply, "Content-Type"), "text/plain");
    EXPECT_EQ(body_of(reply), "GET echo.txt [12,34] 2");
    EXPECT_EQ(header_of(reply, "Content-Length"), "22");

    reply = fetch(server, "HEAD /echo.txt HTTP/1.1\r\n\r\n");
    EXPECT_EQ(status_of(reply), 200);
    EXPECT_EQ(body_of(reply), "");
    EXPECT_EQ(header_of(reply, "Content-Length"), "18");
    // A bare line-feed request is accepted too.
    EXPECT_EQ(body_of(fetch(server, "GET /echo.txt?a=1&b=2 HTTP/1.0\n\n")), "GET echo.txt [a=1&b=2] 2");
    settle();
    EXPECT_EQ(server.open_connection_count(), 0);
}

TEST_F(HttpServer, finds_pages_in_named_sets_and_replaces_a_page_registered_twice) {
    server.register_page("text/html", "table.html", echo_page, "stats");
    EXPECT_EQ(status_of(get(server, "/stats/table.html")), 200);
    EXPECT_EQ(status_of(get(server, "/table.html")), 404);
    ASSERT_NE(server.find_page_entry("stats", false), nullptr);
    EXPECT_EQ(server.find_page_entry("other", false), nullptr);

    server.register_page("text/plain", "/echo.txt", failing_page); // the leading "/" is dropped
    EXPECT_EQ(server.find_page_entry(nullptr, false)->pages.size(), 1u);
    EXPECT_EQ(status_of(get(server, "/echo.txt")), 500);
    EXPECT_FALSE(server.register_page("text/plain", "", echo_page));
    EXPECT_FALSE(server.register_page("text/plain", "x.txt", nullptr));
}

TEST_F(HttpServer, serves_template_files_by_extension) {
    std::string folder = zb_test::make_temp_folder("templates");
    std::filesystem::create_directories(folder + "/css");
    zb_test::write_file_bytes(folder + "/index.html", "<p>home</p>");
    zb_test::write_file_bytes(folder + "/css/style.css", "p{}");
    zb_test::write_file_bytes(folder + "/logo.PNG", std::string("\x89PNG", 4));
    zb_test::write_file_bytes(folder + "/data.bin", "raw");
    zb_test::write_file_bytes(folder + "/two words.txt", "spaced");
    server.set_template_folder(folder.c_str());
    struct CASE {
        const char* target;
        int status;
        const char* type;
        const char* body;
    };
    const CASE cases[] = {
        {"/", 200, "text/html", "<p>home</p>"},
        {"/index.html", 200, "text/html", "<p>home</p>"},
        {"/css/style.css", 200, "text/css", "p{}"},
        {"/logo.PNG", 200, "image/png", "\x89PNG"},
        {"/data.bin", 200, "application/octet-stream", "raw"},
        {"/two%20words.txt", 200, "text/plain", "spaced"},
        {"/missing.html", 404, "text/plain", nullptr},
        {"/css", 404, "text/plain", nullptr}, // a folder is no file
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.target);
        std::string reply = get(server, c.target);
        EXPECT_EQ(status_of(reply), c.status);
        EXPECT_EQ(header_of(reply, "Content-Type"), c.type);
        if (c.body) {
            EXPECT_EQ(body_of(reply), c.body);
        }
    }
}

TEST_F(HttpServer, never_serves_a_path_leaving_the_template_folder) {
    std::string root = zb_test::make_temp_folder("escape");
    std::string folder = root + "/templates";
    std::filesystem::create_directories(folder + "/sub");
    zb_test::write_file_bytes(root + "/secret.txt", "SECRET");
    zb_test::write_file_bytes(folder + "/sub/ok.txt", "fine");
    std::filesystem::create_symlink(root + "/secret.txt", folder + "/link.txt");
    std::filesystem::create_directory_symlink(root, folder + "/up");
    std::filesystem::create_symlink(folder + "/sub/ok.txt", folder + "/inside.txt");
    server.set_template_folder(folder.c_str());
    const char* refused[] = {
        "/../secret.txt",
        "/%2e%2e/secret.txt",
        "/%2E%2E%2Fsecret.txt",
        "/sub/../../secret.txt",
        "/sub/%2e%2e/%2e%2e/secret.txt",
        "//" /* absolute */ "tmp/x",
        "/..%5csecret.txt",
        "/link.txt",
        "/up/secret.txt",
        "/%00secret.txt",
        "/%zz",
        "/./sub/ok.txt",
        "http://host/secret.txt",
    };
    for (const char* target : refused) {
        SCOPED_TRACE(target);
        std::string reply = get(server, target);
        int status = status_of(reply);
        EXPECT_TRUE(status == 400 || status == 403 || status == 404) << status;
        EXPECT_EQ(reply.find("SECRET"), std::string::npos);
    }
    // A link that stays inside the folder is fine.
    EXPECT_EQ(body_of(get(server, "/inside.txt")), "fine");
    EXPECT_EQ(body_of(get(server, "/sub/ok.txt")), "fine");
}

TEST(HttpPaths, decoding_and_the_safety_check) {
    std::string out;
    EXPECT_TRUE(http_decode_path("/a%20b/%2E%2e", out));
    EXPECT_EQ(out, "/a b/..");
    EXPECT_FALSE(http_path_is_safe("a b/.."));
    for (const char* bad : {"%", "%4", "%g0", "%00"})
        EXPECT_FALSE(http_decode_path(bad, out)) << bad;
    for (const char* safe : {"index.html", "a/b.css", "a..b.txt", "..x"})
        EXPECT_TRUE(http_path_is_safe(safe));
    for (const char* unsafe : {"", "/etc/passwd", "..", "a/../b", "a/..", "a\\b", "./a"})
        EXPECT_FALSE(http_path_is_safe(unsafe)) << unsafe;
    EXPECT_STREQ(http_content_type_for("A.JPG"), "image/jpeg");
    EXPECT_STREQ(http_content_type_for("noext"), "application/octet-stream");
    EXPECT_STREQ(http_content_type_for("dir.d/noext"), "application/octet-stream");
}

TEST_F(HttpServer, refuses_bad_requests_and_oversized_heads_and_keeps_answering) {
    EXPECT_EQ(status_of(fetch(server, "POST /echo.txt HTTP/1.0\r\n\r\n")), 501);
    EXPECT_EQ(status_of(fetch(server, "nonsense\r\n\r\n")), 400);
    EXPECT_EQ(status_of(fetch(server, "GET echo.txt HTTP/1.0\r\n\r\n")), 400);
    std::string big = "GET /echo.txt HTTP/1.0\r\nX-Fill: " + std::string(20000, 'a') + "\r\n\r\n";
    EXPECT_EQ(status_of(fetch(server, big)), 431);
    // A head that just fits is answered.
    std::string fits = "GET /echo.txt HTTP/1.0\r\nX-Fill: ";
    fits += std::string(HTTP_MAX_REQUEST_BYTES - fits.size() - 4, 'b') + "\r\n\r\n";
    EXPECT_EQ(status_of(fetch(server, fits)), 200);
    EXPECT_EQ(status_of(get(server, "/echo.txt")), 200);
    settle();
    EXPECT_EQ(server.open_connection_count(), 0);
}

TEST_F(HttpServer, drops_idle_connections_and_refuses_beyond_its_limit) {
    // Timeouts long enough that a loaded machine cannot drop the first four before they count.
    server.set_limits(4, 60000, 60000);
    std::vector<int> idle;
    for (int i = 0; i < 6; i++)
        idle.push_back(connect_loopback(server.get_port()));
    for (int i = 0; i < 20; i++)
        server.serve_pending(5);
    EXPECT_EQ(server.open_connection_count(), 4);
    EXPECT_EQ(server.requests_refused, 2); // the two beyond the limit got a 503
    // A half-sent request is dropped once it has been idle too long.
    server.set_limits(4, 200, 1000);
    send_all(idle[0], "GET /echo");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.open_connection_count() > 0 && std::chrono::steady_clock::now() < deadline)
        server.serve_pending(5);
    EXPECT_EQ(server.open_connection_count(), 0);
    for (int fd : idle)
        close(fd);
    EXPECT_EQ(status_of(get(server, "/echo.txt")), 200);
}

TEST_F(HttpServer, a_connection_beyond_the_limit_reads_its_503_and_a_clean_end_not_a_reset) {
    server.set_limits(1, 60000, 60000);
    // Both requests are on their way before the server takes either connection.
    int first = connect_loopback(server.get_port());
    int second = connect_loopback(server.get_port());
    ASSERT_TRUE(send_all(first, "GET /echo.txt HTTP/1.0\r\n\r\n"));
    ASSERT_TRUE(send_all(second, "GET /echo.txt HTTP/1.0\r\n\r\n"));
    for (int i = 0; i < 20; i++)
        server.serve_pending(5);
    // The refused one reads its answer and then the end of the stream; a socket closed with the
    // request unread would reset instead, and a reset may throw away the answer on its way.
    std::string refused;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = recv(second, buffer, sizeof buffer, 0)) > 0)
        refused.append(buffer, static_cast<size_t>(got));
    EXPECT_EQ(status_of(refused), 503) << refused;
    EXPECT_EQ(got, 0) << "the connection ended with " << std::strerror(errno);
    EXPECT_EQ(status_of(read_all(first)), 200);
    close(first);
    close(second);
    EXPECT_EQ(server.requests_refused, 1);
}

TEST_F(HttpServer, connections_opened_and_dropped_in_every_state_leave_nothing_open) {
    auto work = std::async(std::launch::async, [port = server.get_port()] {
        for (int i = 0; i < 60; i++) {
            int fd = connect_loopback(port);
            if (fd < 0) return false;
            if (i % 3 == 1) send_all(fd, "GET /echo.txt HTT");              // cut mid-request
            if (i % 3 == 2) send_all(fd, "GET /echo.txt HTTP/1.0\r\n\r\n"); // gone before the answer
            close(fd);
        }
        return true;
    });
    EXPECT_TRUE(pump_until(server, work));
    settle();
    EXPECT_EQ(server.open_connection_count(), 0);
    EXPECT_EQ(tcp_socket_count(), sockets_before + 1); // the listening socket only
}

TEST_F(HttpServer, stays_answering_through_two_thousand_requests) {
    constexpr int REQUESTS = 2000;
    auto work = std::async(std::launch::async, [port = server.get_port()] {
        int answered = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; i < REQUESTS && std::chrono::steady_clock::now() < deadline; i++) {
            std::string reply =
                http_test::exchange(port, "GET /echo.txt?" + std::to_string(i) + " HTTP/1.0\r\n\r\n");
            answered +=
                status_of(reply) == 200 && body_of(reply) == "GET echo.txt [" + std::to_string(i) + "] 1";
        }
        return answered;
    });
    EXPECT_EQ(pump_until(server, work, std::chrono::seconds(90)), REQUESTS);
    settle();
    EXPECT_EQ(server.open_connection_count(), 0);
    EXPECT_EQ(server.requests_served, REQUESTS);
    EXPECT_EQ(tcp_socket_count(), sockets_before + 1);
}

TEST(HttpProgramServer, starts_with_the_unnamed_set_on_port_8008_and_listens_on_loopback_only) {
    EXPECT_EQ(http_listen_port, 8008);
    EXPECT_NE(http_get_page_set(nullptr, false), nullptr);
    EXPECT_EQ(http_get_page_set(nullptr, false), http_get_page_set("", false));
    EXPECT_EQ(http_get_page_set("reports", false), nullptr);
    ASSERT_TRUE(http_register_page("text/plain", "status.txt", echo_page));
    EXPECT_NE(http_get_page_set(nullptr, false)->find_page("status.txt"), nullptr);
    EXPECT_FALSE(listen_all_addresses);

    SOCKET_SERVER sockets(1, 0);
    EXPECT_EQ(sockets.get_client_limit(), SOCKET_SERVER_DEFAULT_CLIENTS);
    ASSERT_TRUE(sockets.open_listening_sockets(0));
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    ASSERT_EQ(getsockname(sockets.listening_sockets()[0]->get_descriptor(),
                          reinterpret_cast<sockaddr*>(&bound), &size),
              0);
    EXPECT_EQ(ntohl(bound.sin_addr.s_addr), INADDR_LOOPBACK);
    // The same port twice cannot be had.
    SOCKET_SERVER second(1, 0);
    EXPECT_FALSE(second.open_listening_sockets(sockets.get_port(), false));
    EXPECT_FALSE(second.is_listening());
}
