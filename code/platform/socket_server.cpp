#include "socket_server.h"

#include <netinet/in.h>

#include <algorithm>
#include <cerrno>

#include "tcp_socket.h"

bool listen_all_addresses = false;

namespace {
constexpr int32_t LISTEN_BACKLOG = 64;
}

SOCKET_SERVER::SOCKET_SERVER(int32_t listening_slots, int32_t client_slots)
    : listening_limit(std::max(listening_slots, 1)),
      client_limit(client_slots > 0 ? client_slots : SOCKET_SERVER_DEFAULT_CLIENTS) {}

SOCKET_SERVER::~SOCKET_SERVER() {
    close_listening_sockets();
}

bool SOCKET_SERVER::open_listening_sockets(uint16_t port, bool all_addresses) {
    close_listening_sockets();
    // One socket on INADDR_ANY already answers on every local address, 127.0.0.1 among them.
    uint32_t address = all_addresses ? INADDR_ANY : INADDR_LOOPBACK;
    if (static_cast<int32_t>(listening.size()) >= listening_limit) return false;
    auto* socket = new TCP_SOCKET();
    if (!socket->listen_on(address, port, LISTEN_BACKLOG)) {
        last_open_error = errno;
        delete socket;
        return false;
    }
    last_open_error = 0;
    listening.push_back(socket);
    return true;
}

void SOCKET_SERVER::close_listening_sockets() {
    for (TCP_SOCKET* socket : listening)
        delete socket;
    listening.clear();
}

uint16_t SOCKET_SERVER::get_port() const {
    return listening.empty() ? 0 : listening.front()->local_port();
}

TCP_SOCKET* SOCKET_SERVER::accept_client() {
    for (TCP_SOCKET* socket : listening) {
        if (TCP_SOCKET* client = socket->accept_connection()) return client;
    }
    return nullptr;
}
