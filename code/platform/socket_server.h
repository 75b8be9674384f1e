#pragma once
// SOCKET_SERVER holds the listening sockets of one port and hands out the connections that
// arrive on them. It listens on 127.0.0.1 only, unless asked to take every address.
#include <cstdint>
#include <vector>

class TCP_SOCKET;

// Set by the program's options: the remote view listens on every address instead of 127.0.0.1
// only. Off unless the user asks for it, since the remote view has no authentication.
extern bool listen_all_addresses;

class SOCKET_SERVER {
public:
    // Room for `listening_slots` listening sockets (at least one) and `client_slots`
    // connections at a time (0: SOCKET_SERVER_DEFAULT_CLIENTS).
    SOCKET_SERVER(int32_t listening_slots, int32_t client_slots);
    ~SOCKET_SERVER();
    SOCKET_SERVER(const SOCKET_SERVER&) = delete;
    SOCKET_SERVER& operator=(const SOCKET_SERVER&) = delete;

    // Opens the port (0 takes a free one) on 127.0.0.1, or on every local address (which
    // includes 127.0.0.1) when `all_addresses`. False when no socket opens. Sockets already open
    // are closed first.
    bool open_listening_sockets(uint16_t port, bool all_addresses);
    bool open_listening_sockets(uint16_t port) { return open_listening_sockets(port, listen_all_addresses); }
    void close_listening_sockets();
    bool is_listening() const { return !listening.empty(); }
    // The port of the first listening socket (0 when none), for a server opened on port 0.
    uint16_t get_port() const;
    // The errno of the last open that failed (0 after a good one).
    int open_error() const { return last_open_error; }

    // A connection that waits on any listening socket, or null. The caller owns it.
    TCP_SOCKET* accept_client();
    int32_t get_client_limit() const { return client_limit; }
    // The listening descriptors, for polling.
    const std::vector<TCP_SOCKET*>& listening_sockets() const { return listening; }

private:
    int32_t listening_limit;
    int32_t client_limit;
    std::vector<TCP_SOCKET*> listening;
    int last_open_error = 0;
};

constexpr int32_t SOCKET_SERVER_DEFAULT_CLIENTS = 32;
