#pragma once
// The remote view of the web server mode: "index.html" shows the current screen as a clickable
// image ("screen.jpg"), and a click on it comes back as "index.html?x,y" and becomes a mouse
// click in the program. The window code provides the frame and takes the clicks through
// REMOTE_VIEW_HOST, so this unit needs no window of its own.
#include <cstdint>

#include "http_server.h"

class IMAGE;

class REMOTE_VIEW_HOST {
public:
    virtual ~REMOTE_VIEW_HOST() = default;
    // The finished frame to show; null when there is none yet.
    virtual const IMAGE* current_frame() = 0;
    // A left click at (x, y): the host presses the button for one window-manager frame and
    // releases it in the next, updating the input time stamps as real input does. Whether the
    // click counts as a double click is remote_view_click_is_double().
    virtual void queue_click(int x, int y) = 0;
    // The millisecond tick that times double clicks; the monotonic clock unless the host keeps
    // its own (a headless run's frame ticks).
    virtual int64_t tick_ms();
};

// The host the pages use (null: no frame, clicks ignored).
void remote_view_set_host(REMOTE_VIEW_HOST* host);
REMOTE_VIEW_HOST* remote_view_get_host();

// The last remote click came less than 1000 ms after the one before it.
bool remote_view_click_is_double();
constexpr int32_t REMOTE_VIEW_DOUBLE_CLICK_MS = 1000;
constexpr int32_t REMOTE_VIEW_JPEG_QUALITY = 95;
// The page fetches a new picture this long after the last one arrived.
constexpr int32_t REMOTE_VIEW_REFRESH_MS = 500;

// "index.html" (text/html): writes the page; a click in the query is handled and answered with
// a 303 to the plain "/index.html".
bool serve_remote_view_page(HTTP_REQUEST& request);
// "screen.jpg" (image/jpeg): the current frame as JPEG.
bool serve_remote_view_screen(HTTP_REQUEST& request);
// Encodes the host's current frame as a JPEG of quality 95 into request.output, in memory;
// returns its length (0 without a frame or when encoding fails).
int32_t serve_screen_jpeg(HTTP_REQUEST& request);

// Web server mode: opens the program's server on http_listen_port (127.0.0.1 unless
// listen_all_addresses) and registers the two pages. When the sockets cannot be opened the
// program goes on without the remote view; false then.
bool start_remote_view_server();
