#include "remote_view.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

REMOTE_VIEW_HOST* view_host = nullptr;
bool last_click_double = false;
bool had_click = false;
int64_t last_click_ms = 0;

// One signed 16-bit number at `text`, as "%hd" reads it but without its overflow; `end` is
// where it stopped.
bool read_short(const char* text, int& value, const char** end) {
    char* stop = nullptr;
    long number = std::strtol(text, &stop, 10);
    if (stop == text || number < INT16_MIN || number > INT16_MAX) return false;
    value = static_cast<int>(number);
    *end = stop;
    return true;
}

// "x,y" from a click on the server-side image map; false when the query is not such a pair.
bool parse_click(const std::string& query, int& x, int& y) {
    const char* at = query.c_str();
    if (!read_short(at, x, &at) || *at != ',') return false;
    return read_short(at + 1, y, &at);
}

// The picture refreshes itself; without scripts a click on it still reloads the page.
const char* const REMOTE_VIEW_PAGE =
    "<HTML>\n"
    "<HEAD>\n"
    "<TITLE>Zanthe Baseball</TITLE>\n"
    "</HEAD>\n"
    "<BODY text=#FF0000 link=#FF0000 vlink=#FF0000 BGCOLOR=#000000>\n"
    "<CENTER>\n"
    "<A HREF=\"/index.html\"><IMG ID=\"screen\" SRC=\"/screen.jpg\" BORDER=0 ISMap></A>\n"
    "<TABLE WIDTH=800>\n"
    "<TR><TD ALIGN=LEFT>Zanthe Baseball remote view</TD>"
    "<TD ALIGN=RIGHT>Click the picture to click in the game</TD></TR>\n"
    "</TABLE>\n"
    "</CENTER>\n"
    "<SCRIPT>\n"
    "var screen_image = document.getElementById('screen');\n"
    "var screen_frame = 0;\n"
    "screen_image.onload = function() {\n"
    "  setTimeout(function() { screen_image.src = '/screen.jpg?' + (++screen_frame); }, REFRESH_MS);\n"
    "};\n"
    "</SCRIPT>\n"
    "</BODY>\n"
    "</HTML>\n";

} // namespace

int64_t REMOTE_VIEW_HOST::tick_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void remote_view_set_host(REMOTE_VIEW_HOST* host) {
    view_host = host;
}

REMOTE_VIEW_HOST* remote_view_get_host() {
    return view_host;
}

bool remote_view_click_is_double() {
    return last_click_double;
}

bool serve_remote_view_page(HTTP_REQUEST& request) {
    int x = 0;
    int y = 0;
    if (request.query_count > 0 && parse_click(request.query, x, y) && view_host) {
        int64_t now = view_host->tick_ms();
        int64_t since = now - last_click_ms;
        last_click_double = had_click && since >= 0 && since < REMOTE_VIEW_DOUBLE_CLICK_MS;
        had_click = true;
        last_click_ms = now;
        view_host->queue_click(x, y);
        // The address keeps no click: a reload must not click again.
        request.see_other = "/index.html";
    }
    request.output = REMOTE_VIEW_PAGE;
    size_t refresh = request.output.find("REFRESH_MS");
    request.output.replace(refresh, 10, std::to_string(REMOTE_VIEW_REFRESH_MS));
    request.output_length = static_cast<int32_t>(request.output.size());
    return request.output_length != 0;
}
