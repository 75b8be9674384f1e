#include "window_remote_view.h"

#include <cstdio>
#include <deque>

#include "frame_loop.h"
#include "http_server.h"
#include "input_state.h"
#include "platform_window.h"
#include "remote_view.h"

namespace {

// Clicks beyond this many waiting are dropped: a browser cannot click faster than frames run.
constexpr size_t REMOTE_CLICK_ROOM = 16;

struct REMOTE_CLICK {
    int16_t x;
    int16_t y;
    bool double_click;
};

std::deque<REMOTE_CLICK> waiting_clicks;
bool click_pressed = false;

class WINDOW_HOST : public REMOTE_VIEW_HOST {
public:
    const IMAGE* current_frame() override { return screen_image.is_empty() ? nullptr : &screen_image; }
    void queue_click(int x, int y) override {
        if (waiting_clicks.size() >= REMOTE_CLICK_ROOM) return;
        auto clamp = [](int value) { return int16_t(value < 0 ? 0 : (value > 32767 ? 32767 : value)); };
        waiting_clicks.push_back({clamp(x), clamp(y), remote_view_click_is_double()});
    }
    // Double clicks are timed by the program's own clock (the virtual one in headless runs).
    int64_t tick_ms() override { return int64_t(get_tick_count()); }
};

WINDOW_HOST window_host;

void serve_requests() {
    http_server().serve_pending(0);
}

} // namespace

bool start_web_server_mode() {
    remote_view_set_host(&window_host);
    bool open = start_remote_view_server();
    set_http_service(serve_requests);
    set_http_service_on(open);
    if (open) {
        printf("Remote view at http://127.0.0.1:%u/index.html\n", unsigned(http_server().get_port()));
        fflush(stdout);
    }
    return open;
}

int web_server_open_error() {
    return http_server().open_error();
}

void stop_web_server_mode() {
    set_http_service_on(false);
    set_http_service(nullptr);
    http_server().close();
    remote_view_set_host(nullptr);
    waiting_clicks.clear();
    click_pressed = false;
}

void advance_remote_clicks() {
    if (click_pressed) {
        input_mouse_button(MOUSE_LEFT, false);
        click_pressed = false;
        return;
    }
    if (waiting_clicks.empty()) return;
    REMOTE_CLICK click = waiting_clicks.front();
    waiting_clicks.pop_front();
    input_mouse_move(click.x, click.y);
    input_mouse_button(MOUSE_LEFT, true);
    gs_double_click = click.double_click;
    click_pressed = true;
}

int32_t pending_remote_clicks() {
    return int32_t(waiting_clicks.size()) + (click_pressed ? 1 : 0);
}
