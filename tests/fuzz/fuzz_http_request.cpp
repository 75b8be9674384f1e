// Parses arbitrary request heads and checks that a page the server would look up never leaves
// its folder unchecked: every accepted page either fails the path check or passes it safely.
#include <cstddef>
#include <cstdint>
#include <string>

#include "http_server.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > HTTP_MAX_REQUEST_BYTES) return 0;
    std::string head(reinterpret_cast<const char*>(data), size);
    HTTP_REQUEST request;
    int32_t status = http_parse_request(head, request);
    if (status != 200) return 0;
    if (request.page.empty() || request.page.find('\0') != std::string::npos) __builtin_trap();
    if (http_path_is_safe(request.page)) {
        const std::string& page = request.page;
        bool parent = page == ".." || page.compare(0, 3, "../") == 0 ||
                      page.find("/../") != std::string::npos ||
                      (page.size() >= 3 && page.compare(page.size() - 3, 3, "/..") == 0);
        if (page[0] == '/' || parent || page.find('\\') != std::string::npos) __builtin_trap();
    }
    (void)http_content_type_for(request.page.c_str());
    return 0;
}
