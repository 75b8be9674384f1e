#include "http_server.h"

#include <poll.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "debug_stream.h"
#include "tcp_socket.h"

uint16_t http_listen_port = HTTP_DEFAULT_PORT;

namespace {

enum class CONNECTION_STATE { READING, WRITING, DRAINING };

// After the answer the server stops writing and reads what the client still sends until it
// closes, so closing never resets a connection whose answer is still on its way.
constexpr int32_t DRAIN_TIMEOUT_MS = 2000;
// New connections taken per call, so a flood cannot hold up a frame.
constexpr int32_t ACCEPTS_PER_CALL = 64;

int64_t now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const char* status_text(int32_t status) {
    switch (status) {
    case 200:
        return "OK";
    case 303:
        return "See Other";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

std::string response_head(int32_t status, const char* content_type, size_t length) {
    char head[512];
    std::snprintf(head, sizeof head,
                  "HTTP/1.0 %d %s\r\nContent-Type: %s\r\nContent-Length: %zu\r\nCache-Control: no-cache\r\n"
                  "Connection: close\r\n\r\n",
                  static_cast<int>(status), status_text(status), content_type, length);
    return head;
}

// An error answer: a short text page with the status line as its body.
std::string error_response(int32_t status) {
    std::string body = std::to_string(status) + " " + status_text(status) + "\n";
    return response_head(status, "text/plain", body.size()) + body;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// End of the request head: the offset after the blank line, or npos.
size_t head_end(const std::string& text) {
    size_t crlf = text.find("\r\n\r\n");
    size_t lf = text.find("\n\n");
    if (crlf == std::string::npos && lf == std::string::npos) return std::string::npos;
    if (crlf != std::string::npos && (lf == std::string::npos || crlf < lf)) return crlf + 4;
    return lf + 2;
}

bool read_whole_file(const char* path, int64_t size, std::string& out) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    out.resize(static_cast<size_t>(size));
    bool ok = std::fread(out.data(), 1, out.size(), file) == out.size();
    std::fclose(file);
    return ok;
}

struct CONTENT_TYPE {
    const char* extension;
    const char* type;
};

// Files served from the template folder, by extension.
constexpr CONTENT_TYPE CONTENT_TYPES[] = {
    {"html", "text/html"},        {"htm", "text/html"},
    {"css", "text/css"},          {"js", "application/javascript"},
    {"json", "application/json"}, {"txt", "text/plain"},
    {"csv", "text/csv"},          {"xml", "text/xml"},
    {"png", "image/png"},         {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},       {"gif", "image/gif"},
    {"ico", "image/x-icon"},      {"svg", "image/svg+xml"},
    {"webp", "image/webp"},
};

} // namespace

struct HTTP_CONNECTION {
    std::unique_ptr<TCP_SOCKET> socket;
    std::string request;
    CONNECTION_STATE state = CONNECTION_STATE::READING;
    int64_t opened_ms = 0;
    int64_t last_activity_ms = 0;
    bool refused = false; // beyond the limit: a 503, then drained and closed
};

// --- helpers ---

const char* http_content_type_for(const char* file_name) {
    const char* dot = file_name ? std::strrchr(file_name, '.') : nullptr;
    if (dot && !std::strchr(dot, '/')) {
        for (const CONTENT_TYPE& entry : CONTENT_TYPES) {
            if (strcasecmp(dot + 1, entry.extension) == 0) return entry.type;
        }
    }
    return "application/octet-stream";
}

bool http_decode_path(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size()) return false;
            int high = hex_value(text[i + 1]);
            int low = hex_value(text[i + 2]);
            if (high < 0 || low < 0) return false;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        if (c == '\0') return false;
        out.push_back(c);
    }
    return true;
}

bool http_path_is_safe(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == ".." || part == ".") return false;
        start = end + 1;
    }
    return true;
}

int32_t http_parse_request(const std::string& head, HTTP_REQUEST& request) {
    request = HTTP_REQUEST{};
    std::string line = head.substr(0, head.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first_space = line.find(' ');
    size_t second_space =
        first_space == std::string::npos ? std::string::npos : line.find(' ', first_space + 1);
    if (second_space == std::string::npos || line.compare(second_space + 1, 5, "HTTP/") != 0) return 400;
    request.method = line.substr(0, first_space);
    if (request.method != "GET" && request.method != "HEAD") return 501;
    std::string target = line.substr(first_space + 1, second_space - first_space - 1);
    size_t question = target.find('?');
    std::string raw_path = target.substr(0, question);
    if (question != std::string::npos) request.query = target.substr(question + 1);
    std::string path;
    if (raw_path.empty() || raw_path[0] != '/' || !http_decode_path(raw_path, path)) return 400;
    request.page = path.substr(1);
    if (request.page.empty()) request.page = "index.html";
    if (!request.query.empty()) {
        request.query_count = 1;
        for (char c : request.query)
            request.query_count += c == '&' || c == ',';
    }
    return 200;
}

HTTP_PAGE* HTTP_PAGE_SET::find_page(const std::string& page_name) {
    for (HTTP_PAGE& page : pages) {
        if (page.name == page_name) return &page;
    }
    return nullptr;
}

// --- HTTP_SERVER ---

HTTP_SERVER::HTTP_SERVER() : sockets(1, 0), max_connections(sockets.get_client_limit()) {
    find_page_entry(nullptr, true);
}

HTTP_SERVER::~HTTP_SERVER() {
    close();
    page_sets.clear();
}

HTTP_PAGE_SET* HTTP_SERVER::find_page_entry(const char* name, bool create) {
    std::string wanted = name ? name : "";
    for (auto& set : page_sets) {
        if (set->name == wanted) return set.get();
    }
    if (!create) return nullptr;
    page_sets.push_back(std::make_unique<HTTP_PAGE_SET>());
    page_sets.back()->name = wanted;
    return page_sets.back().get();
}

bool HTTP_SERVER::register_page(const char* content_type, const char* page_name, HTTP_PAGE_HANDLER handler,
                                const char* set_name) {
    if (!page_name || !handler) return false;
    while (*page_name == '/')
        page_name++;
    if (!*page_name) return false;
    HTTP_PAGE_SET* set = find_page_entry(set_name, true);
    HTTP_PAGE* page = set->find_page(page_name);
    if (!page) {
        set->pages.emplace_back();
        page = &set->pages.back();
        page->name = page_name;
    }
    page->content_type = content_type ? content_type : "text/html";
    page->handler = handler;
    return true;
}

bool HTTP_SERVER::open(uint16_t port, bool all_addresses) {
    bool ok = sockets.open_listening_sockets(port, all_addresses);
    debug_stream_printf(&debug_http_protocol, "HTTP server %s port %d on %s\n",
                        ok ? "listening on" : "cannot open", port,
                        all_addresses ? "every address" : "127.0.0.1");
    return ok;
}

void HTTP_SERVER::close() {
    connections.clear();
    sockets.close_listening_sockets();
}

int32_t HTTP_SERVER::open_connection_count() const {
    int32_t served = 0;
    for (const auto& connection : connections)
        served += connection->refused ? 0 : 1;
    return served;
}

void HTTP_SERVER::set_template_folder(const char* path) {
    template_folder = path ? path : "";
}

void HTTP_SERVER::set_limits(int32_t connection_limit, int32_t idle_ms, int32_t request_ms) {
    if (connection_limit > 0) max_connections = connection_limit;
    if (idle_ms > 0) idle_timeout_ms = idle_ms;
    if (request_ms > 0) request_timeout_ms = request_ms;
}

void HTTP_SERVER::serve_pending(int32_t wait_ms) {
    if (!is_open() && connections.empty()) return;
    if (wait_ms > 0) {
        std::vector<pollfd> watched;
        for (TCP_SOCKET* socket : sockets.listening_sockets())
            watched.push_back({socket->get_descriptor(), POLLIN, 0});
        for (auto& connection : connections) {
            short events = connection->state == CONNECTION_STATE::WRITING ? POLLOUT : POLLIN;
            watched.push_back({connection->socket->get_descriptor(), events, 0});
        }
        poll(watched.data(), watched.size(), wait_ms);
    }
    int64_t now = now_ms();
    accept_new(now);
    for (size_t i = 0; i < connections.size();) {
        if (advance(*connections[i], now)) {
            i++;
        } else {
            connections.erase(connections.begin() + static_cast<ptrdiff_t>(i));
        }
    }
}

void HTTP_SERVER::accept_new(int64_t now) {
    for (int32_t taken = 0; taken < ACCEPTS_PER_CALL; taken++) {
        std::unique_ptr<TCP_SOCKET> socket(sockets.accept_client());
        if (!socket) return;
        bool refuse = open_connection_count() >= max_connections;
        if (refuse) {
            std::string refusal = error_response(503);
            socket->send_data(refusal.data(), refusal.size());
            requests_refused++;
            debug_stream_printf(&debug_http_protocol, "HTTP connection refused: %d open\n",
                                open_connection_count());
            // Closed at once with the client's request unread, the connection would be reset
            // and the 503 lost: it is kept (within a bound) to write its answer and drain.
            if (static_cast<int32_t>(connections.size()) >= 2 * max_connections) {
                socket->shutdown_output();
                continue;
            }
        }
        auto connection = std::make_unique<HTTP_CONNECTION>();
        connection->socket = std::move(socket);
        connection->opened_ms = now;
        connection->last_activity_ms = now;
        connection->refused = refuse;
        if (refuse) connection->state = CONNECTION_STATE::WRITING;
        connections.push_back(std::move(connection));
    }
}

bool HTTP_SERVER::advance(HTTP_CONNECTION& connection, int64_t now) {
    TCP_SOCKET& socket = *connection.socket;
    switch (connection.state) {
    case CONNECTION_STATE::READING:
        for (;;) {
            int32_t got = socket.receive();
            if (got < 0) return false; // closed before the request was complete
            if (got == 0) break;
            connection.request.append(socket.received(), static_cast<size_t>(socket.received_length()));
            socket.consume(socket.received_length());
            connection.last_activity_ms = now;
            size_t end = head_end(connection.request);
            if (end != std::string::npos && end <= static_cast<size_t>(HTTP_MAX_REQUEST_BYTES)) {
                connection.request.resize(end); // a body, if any, is not used
                answer(connection);
                break;
            }
            if (connection.request.size() > static_cast<size_t>(HTTP_MAX_REQUEST_BYTES)) {
                std::string refusal = error_response(431);
                debug_stream_printf(&debug_http_protocol, "HTTP request refused: more than %d bytes\n",
                                    HTTP_MAX_REQUEST_BYTES);
                requests_refused++;
                connection.request.clear();
                socket.send_data(refusal.data(), refusal.size());
                connection.state = CONNECTION_STATE::WRITING;
                break;
            }
        }
        if (connection.state == CONNECTION_STATE::READING) {
            return now - connection.last_activity_ms < idle_timeout_ms &&
                   now - connection.opened_ms < request_timeout_ms;
        }
        [[fallthrough]];
    case CONNECTION_STATE::WRITING: {
        size_t before = socket.pending_output();
        if (!socket.flush()) return false;
        if (socket.pending_output() == 0) {
            socket.shutdown_output();
            connection.state = CONNECTION_STATE::DRAINING;
            connection.last_activity_ms = now;
            return true;
        }
        if (socket.pending_output() < before) connection.last_activity_ms = now;
        return now - connection.last_activity_ms < idle_timeout_ms;
    }
    case CONNECTION_STATE::DRAINING:
        for (int32_t reads = 0; reads < 8; reads++) {
            int32_t got = socket.receive();
            if (got < 0) return false; // the client has closed: done
            socket.consume(socket.received_length());
            if (got == 0) break;
        }
        return now - connection.last_activity_ms < std::min(idle_timeout_ms, DRAIN_TIMEOUT_MS);
    }
    return false;
}

void HTTP_SERVER::answer(HTTP_CONNECTION& connection) {
    int32_t status = 0;
    std::string body;
    std::string content_type = "text/plain";
    HTTP_REQUEST request;

    status = http_parse_request(connection.request, request);
    if (status == 200) {
        if (answer_page(request, content_type, status)) {
            if (status == 200) body.assign(request.output, 0, static_cast<size_t>(request.output_length));
        } else {
            answer_file(request.page, body, content_type, status);
        }
    }
    std::string response;
    if (status == 200 && !request.see_other.empty()) {
        status = 303;
        body = "See " + request.see_other + "\n";
        response = response_head(status, "text/plain", body.size());
        response.insert(response.size() - 2, "Location: " + request.see_other + "\r\n");
        if (request.method != "HEAD") response += body;
        requests_served++;
    } else if (status == 200) {
        response = response_head(status, content_type.c_str(), body.size());
        if (request.method != "HEAD") response += body;
        requests_served++;
    } else {
        response = error_response(status);
        requests_refused++;
    }
    debug_stream_printf(&debug_http_protocol, "HTTP %s /%s -> %d, %zu bytes\n", request.method.c_str(),
                        request.page.c_str(), static_cast<int>(status), body.size());
    connection.request.clear();
    connection.socket->send_data(response.data(), response.size());
    connection.state = CONNECTION_STATE::WRITING;
}

bool HTTP_SERVER::answer_page(HTTP_REQUEST& request, std::string& content_type, int32_t& status) {
    HTTP_PAGE* page = nullptr;
    size_t slash = request.page.find('/');
    if (slash != std::string::npos && slash > 0) {
        HTTP_PAGE_SET* set = find_page_entry(request.page.substr(0, slash).c_str(), false);
        if (set) page = set->find_page(request.page.substr(slash + 1));
    }
    if (!page) page = find_page_entry(nullptr, true)->find_page(request.page);
    if (!page) return false;
    request.output.clear();
    request.output_length = 0;
    bool ok = page->handler(request);
    ok = ok && request.output_length > 0 &&
         static_cast<size_t>(request.output_length) <= request.output.size();
    status = ok ? 200 : 500;
    content_type = page->content_type;
    return true;
}

bool HTTP_SERVER::answer_file(const std::string& page, std::string& body, std::string& content_type,
                              int32_t& status) {
    status = 404;
    if (template_folder.empty()) return false;
    // The path is checked as text first, then where it really leads: a symbolic link inside
    // the folder must not reach a file outside it.
    if (!http_path_is_safe(page)) {
        status = 403;
        return false;
    }
    char base[PATH_MAX];
    char target[PATH_MAX];
    std::string full = template_folder + "/" + page;
    if (!realpath(template_folder.c_str(), base) || !realpath(full.c_str(), target)) return false;
    size_t base_length = std::strlen(base);
    if (std::strncmp(target, base, base_length) != 0 || target[base_length] != '/') {
        status = 403;
        return false;
    }
    struct stat info;
    if (stat(target, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (info.st_size > HTTP_MAX_FILE_BYTES || !read_whole_file(target, info.st_size, body)) {
        status = 500;
        return false;
    }
    content_type = http_content_type_for(page.c_str());
    status = 200;
    return true;
}

// --- the program's server ---

HTTP_SERVER& http_server() {
    static HTTP_SERVER server;
    return server;
}

HTTP_PAGE_SET* http_get_page_set(const char* name, bool create) {
    return http_server().find_page_entry(name, create);
}

bool http_register_page(const char* content_type, const char* page_name, HTTP_PAGE_HANDLER handler) {
    return http_server().register_page(content_type, page_name, handler);
}
