#pragma once
// TCP_SOCKET is one non-blocking TCP socket, listening or connected. Incoming bytes arrive in a
// 2,048-byte buffer; outgoing bytes the peer cannot take yet are kept and sent on later calls,
// so no call ever blocks. Polled once per frame by its owner.
#include <cstdint>
#include <string>

constexpr int32_t TCP_SOCKET_BUFFER_SIZE = 2048;

class TCP_SOCKET {
public:
    TCP_SOCKET(); // not open
    // Takes an open descriptor (accepted or made elsewhere) and makes it non-blocking.
    explicit TCP_SOCKET(int descriptor);
    ~TCP_SOCKET(); // closes
    TCP_SOCKET(const TCP_SOCKET&) = delete;
    TCP_SOCKET& operator=(const TCP_SOCKET&) = delete;

    // A listening socket on an IPv4 address in host order (INADDR_LOOPBACK, INADDR_ANY); port 0
    // takes a free one. False (and closed) when the address cannot be bound.
    bool listen_on(uint32_t address, uint16_t port, int32_t backlog);
    // One pending connection of a listening socket, or null when none waits.
    TCP_SOCKET* accept_connection();

    // Reads what has arrived, up to the buffer's room: the count read, 0 when nothing is
    // pending (or no room), -1 when the peer has closed or the connection failed.
    int32_t receive();
    const char* received() const { return buffer; }
    int32_t received_length() const { return buffer_length; }
    // Drops the first `count` received bytes.
    void consume(int32_t count);

    // Queues bytes and sends what the peer takes now; false when the connection failed.
    bool send_data(const void* data, size_t length);
    // Sends queued bytes; false when the connection failed. pending_output() tells what is left.
    bool flush();
    size_t pending_output() const { return output.size() - output_sent; }
    // No more output: the peer sees the end of the stream.
    void shutdown_output();

    void close();
    bool is_open() const { return descriptor >= 0; }
    int get_descriptor() const { return descriptor; }
    // The port the socket is bound to (0 when not open).
    uint16_t local_port() const;

private:
    int descriptor = -1;
    char buffer[TCP_SOCKET_BUFFER_SIZE];
    int32_t buffer_length = 0;
    std::string output;
    size_t output_sent = 0;
};

// Open TCP_SOCKET objects in the process; tests use it to see that nothing leaks.
int32_t tcp_socket_count();
