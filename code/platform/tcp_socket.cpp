#include "tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

std::atomic<int32_t> open_sockets{0};

bool make_non_blocking(int fd) {
    int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool would_block(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// Output already sent is dropped from the front once it is a large part of the queue, so a
// long response does not keep being copied.
constexpr size_t OUTPUT_COMPACT_THRESHOLD = 64 * 1024;

} // namespace

int32_t tcp_socket_count() {
    return open_sockets.load();
}

TCP_SOCKET::TCP_SOCKET() {
    open_sockets++;
}

TCP_SOCKET::TCP_SOCKET(int fd) : descriptor(fd) {
    open_sockets++;
    if (descriptor >= 0 && !make_non_blocking(descriptor)) close();
}

TCP_SOCKET::~TCP_SOCKET() {
    close();
    open_sockets--;
}

void TCP_SOCKET::close() {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
    buffer_length = 0;
    output.clear();
    output_sent = 0;
}

bool TCP_SOCKET::listen_on(uint32_t address, uint16_t port, int32_t backlog) {
    close();
    descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return false;
    int one = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(address);
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        listen(descriptor, backlog) != 0) {
        int error = errno; // the caller reports why (a port in use)
        close();
        errno = error;
        return false;
    }
    return true;
}

TCP_SOCKET* TCP_SOCKET::accept_connection() {
    if (descriptor < 0) return nullptr;
    int fd = accept4(descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return nullptr;
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return new TCP_SOCKET(fd);
}

int32_t TCP_SOCKET::receive() {
    if (descriptor < 0) return -1;
    int32_t room = TCP_SOCKET_BUFFER_SIZE - buffer_length;
    if (room <= 0) return 0;
    ssize_t got = recv(descriptor, buffer + buffer_length, static_cast<size_t>(room), 0);
    if (got > 0) {
        buffer_length += static_cast<int32_t>(got);
        return static_cast<int32_t>(got);
    }
    if (got < 0 && would_block(errno)) return 0;
    return -1;
}

void TCP_SOCKET::consume(int32_t count) {
    if (count <= 0) return;
    if (count >= buffer_length) {
        buffer_length = 0;
        return;
    }
    std::memmove(buffer, buffer + count, static_cast<size_t>(buffer_length - count));
    buffer_length -= count;
}

bool TCP_SOCKET::send_data(const void* data, size_t length) {
    if (descriptor < 0) return false;
    output.append(static_cast<const char*>(data), length);
    return flush();
}

bool TCP_SOCKET::flush() {
    if (descriptor < 0) return false;
    while (output_sent < output.size()) {
        // MSG_NOSIGNAL: a peer that went away is a failed send, not a SIGPIPE.
        ssize_t sent =
            send(descriptor, output.data() + output_sent, output.size() - output_sent, MSG_NOSIGNAL);
        if (sent < 0) {
            if (would_block(errno)) break;
            return false;
        }
        output_sent += static_cast<size_t>(sent);
    }
    if (output_sent == output.size()) {
        output.clear();
        output_sent = 0;
    } else if (output_sent > OUTPUT_COMPACT_THRESHOLD) {
        output.erase(0, output_sent);
        output_sent = 0;
    }
    return true;
}

void TCP_SOCKET::shutdown_output() {
    if (descriptor >= 0) shutdown(descriptor, SHUT_WR);
}

uint16_t TCP_SOCKET::local_port() const {
    if (descriptor < 0) return 0;
    sockaddr_in where{};
    socklen_t size = sizeof where;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&where), &size) != 0) return 0;
    return ntohs(where.sin_port);
}
