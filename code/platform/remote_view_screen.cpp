#include <vector>

#include "debug_stream.h"
#include "image.h"
#include "remote_view.h"

int32_t serve_screen_jpeg(HTTP_REQUEST& request) {
    request.output.clear();
    REMOTE_VIEW_HOST* host = remote_view_get_host();
    const IMAGE* frame = host ? host->current_frame() : nullptr;
    std::vector<uint8_t> jpeg;
    // Encoded in memory: a fixed temporary file could be read or replaced by another process
    // between writing and serving it.
    if (!frame || !encode_jpeg_to_memory(*frame, REMOTE_VIEW_JPEG_QUALITY, jpeg) || jpeg.empty()) return 0;
    request.output.assign(jpeg.begin(), jpeg.end());
    return static_cast<int32_t>(request.output.size());
}

bool serve_remote_view_screen(HTTP_REQUEST& request) {
    request.output_length = serve_screen_jpeg(request);
    return request.output_length != 0;
}

bool start_remote_view_server() {
    bool open = http_server().open(http_listen_port);
    if (!open && debug_http_protocol.is_on())
        debug_stream_printf(&debug_http_protocol, "Unable to open HTTP listening sockets");
    http_register_page("text/html", "index.html", serve_remote_view_page);
    http_register_page("image/jpeg", "screen.jpg", serve_remote_view_screen);
    return open;
}
