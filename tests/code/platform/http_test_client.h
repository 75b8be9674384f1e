#pragma once
// A loopback HTTP client for the server tests: requests go to 127.0.0.1 only, from a thread of
// their own while the test's thread polls the server, with every wait bounded.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "http_server.h"

namespace http_test {

constexpr int CLIENT_TIMEOUT_SECONDS = 5;

// A blocking socket connected to 127.0.0.1:port, or -1.
inline int connect_loopback(uint16_t port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    timeval timeout{CLIENT_TIMEOUT_SECONDS, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

inline bool send_all(int fd, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Everything the server sends until it closes (or the timeout).
inline std::string read_all(int fd) {
    std::string reply;
    char buffer[4096];
    for (;;) {
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        reply.append(buffer, static_cast<size_t>(n));
    }
    return reply;
}

// One request, its whole reply ("" when the connection failed).
inline std::string exchange(uint16_t port, const std::string& request) {
    int fd = connect_loopback(port);
    if (fd < 0) return "";
    std::string reply = send_all(fd, request) ? read_all(fd) : std::string();
    close(fd);
    return reply;
}

// Polls the server until the client's work is done (at most `limit`).
template <typename T>
T pump_until(HTTP_SERVER& server, std::future<T>& work,
             std::chrono::seconds limit = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (work.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < deadline)
        server.serve_pending(5);
    return work.get();
}

inline std::string fetch(HTTP_SERVER& server, const std::string& request) {
    uint16_t port = server.get_port();
    auto work =
        std::async(std::launch::async, [port, request] { return http_test::exchange(port, request); });
    return pump_until(server, work);
}

inline std::string get(HTTP_SERVER& server, const std::string& target) {
    return fetch(server, "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
}

inline int status_of(const std::string& reply) {
    if (reply.compare(0, 9, "HTTP/1.0 ") != 0 || reply.size() < 12) return 0;
    return std::stoi(reply.substr(9, 3));
}

inline std::string body_of(const std::string& reply) {
    size_t end = reply.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : reply.substr(end + 4);
}

inline std::string header_of(const std::string& reply, const std::string& name) {
    size_t at = reply.find("\r\n" + name + ": ");
    if (at == std::string::npos) return "";
    at += name.size() + 4;
    return reply.substr(at, reply.find("\r\n", at) - at);
}

} // namespace http_test
