#pragma once
// HTTP_SERVER is the program's small built-in web server (the remote view): pages made by
// registered handlers, grouped in page sets, and files of one template folder served by their
// extension. It is polled once per frame from the main loop and never blocks; it bounds the
// request size, the number of connections and how long a connection may sit idle.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "socket_server.h"

class TCP_SOCKET;

// What a page handler gets and fills.
struct HTTP_REQUEST {
    std::string method;        // "GET" or "HEAD"
    std::string page;          // the decoded path without its leading "/"
    std::string query;         // the raw text after "?", empty when none
    int32_t query_count = 0;   // values in the query, separated by "&" or ","
    std::string output;        // the response body the handler writes
    int32_t output_length = 0; // set by the handler: bytes of `output` to send
    // Set by a handler that has acted on the request (a click): the answer is a 303 to this
    // address, so that reloading the page does not act again.
    std::string see_other;
};

// Writes the page into request.output, stores its length and returns true when it is not 0.
using HTTP_PAGE_HANDLER = bool (*)(HTTP_REQUEST& request);

struct HTTP_PAGE {
    std::string name; // without a leading "/"
    std::string content_type;
    HTTP_PAGE_HANDLER handler = nullptr;
};

// A named group of pages, reached as "/<set name>/<page>"; the unnamed set answers "/<page>".
struct HTTP_PAGE_SET {
    std::string name;
    std::vector<HTTP_PAGE> pages;
    HTTP_PAGE* find_page(const std::string& page_name);
};

constexpr uint16_t HTTP_DEFAULT_PORT = 8008;
constexpr int32_t HTTP_MAX_REQUEST_BYTES = 16 * 1024;
constexpr int32_t HTTP_IDLE_TIMEOUT_MS = 10000;
// A request must be complete within this time however it trickles in.
constexpr int32_t HTTP_REQUEST_TIMEOUT_MS = 30000;
constexpr int64_t HTTP_MAX_FILE_BYTES = 64 * 1024 * 1024;

struct HTTP_CONNECTION;

class HTTP_SERVER {
public:
    HTTP_SERVER(); // holds the unnamed page set from the start
    // Deletes every page set with its pages, closes every connection and the listening sockets.
    ~HTTP_SERVER();
    HTTP_SERVER(const HTTP_SERVER&) = delete;
    HTTP_SERVER& operator=(const HTTP_SERVER&) = delete;

    // The page set of a name (null or "" for the unnamed one); with `create` a missing one is
    // made. Null when missing and not created.
    HTTP_PAGE_SET* find_page_entry(const char* name, bool create);
    // Adds (or replaces) a page in a set (null: the unnamed set). False for an empty name or
    // no handler.
    bool register_page(const char* content_type, const char* page_name, HTTP_PAGE_HANDLER handler,
                       const char* set_name = nullptr);

    // Opens the listening sockets (see SOCKET_SERVER); port 0 takes a free one.
    bool open(uint16_t port, bool all_addresses);
    bool open(uint16_t port) { return open(port, listen_all_addresses); }
    // Closes the listening sockets and every connection.
    void close();
    bool is_open() const { return sockets.is_listening(); }
    uint16_t get_port() const { return sockets.get_port(); }
    // Why the last open failed (an errno value; 0 after a good one).
    int open_error() const { return sockets.open_error(); }

    // Files that no page answers come from this folder ("" serves none).
    void set_template_folder(const char* path);
    const std::string& get_template_folder() const { return template_folder; }

    // Accepts, reads, answers and closes whatever is ready. `wait_ms` 0 (the frame loop) never
    // waits; a test or a loop of its own may wait that long for the first event.
    void serve_pending(int32_t wait_ms = 0);
    // Connections being served; refused ones, which only get their 503 out, are not counted.
    int32_t open_connection_count() const;

    // The limits; tests shorten them.
    void set_limits(int32_t max_connections, int32_t idle_timeout_ms, int32_t request_timeout_ms);

    // Requests answered since the start, by outcome.
    int32_t requests_served = 0;
    int32_t requests_refused = 0;

private:
    std::vector<std::unique_ptr<HTTP_PAGE_SET>> page_sets;
    SOCKET_SERVER sockets;
    std::vector<std::unique_ptr<HTTP_CONNECTION>> connections;
    std::string template_folder;
    int32_t max_connections;
    int32_t idle_timeout_ms = HTTP_IDLE_TIMEOUT_MS;
    int32_t request_timeout_ms = HTTP_REQUEST_TIMEOUT_MS;

    void accept_new(int64_t now);
    // False when the connection is finished and can be dropped.
    bool advance(HTTP_CONNECTION& connection, int64_t now);
    void answer(HTTP_CONNECTION& connection);
    bool answer_page(HTTP_REQUEST& request, std::string& content_type, int32_t& status);
    bool answer_file(const std::string& page, std::string& body, std::string& content_type, int32_t& status);
};

// The program's server (listening port, page sets), made on first use.
HTTP_SERVER& http_server();
// The port the remote view listens on (8008).
extern uint16_t http_listen_port;

// The program's page sets and pages (see HTTP_SERVER).
HTTP_PAGE_SET* http_get_page_set(const char* name, bool create);
// Adds a page to the unnamed page set of the program's server.
bool http_register_page(const char* content_type, const char* page_name, HTTP_PAGE_HANDLER handler);

// The content type of a file name by its extension ("application/octet-stream" when unknown).
const char* http_content_type_for(const char* file_name);
// Reads the request line of a request head into `request` (method, page, query and its count):
// 200 when it can be answered, 400 for a malformed line or path, 501 for a method other than
// GET and HEAD.
int32_t http_parse_request(const std::string& head, HTTP_REQUEST& request);
// Decodes the %XX escapes of a path; false for a bad escape or an encoded NUL.
bool http_decode_path(const std::string& text, std::string& out);
// True for a relative path that stays inside its folder: no "..", no absolute start, no "\".
bool http_path_is_safe(const std::string& path);
