#include "frame_loop.h"

#include "platform_window.h"

namespace {

APPLICATION_MONITOR application_monitor = nullptr;
HTTP_SERVICE http_service = nullptr;
bool http_on = false;

} // namespace

void set_application_monitor(APPLICATION_MONITOR monitor) {
    application_monitor = monitor;
}
void set_http_service(HTTP_SERVICE service) {
    http_service = service;
}
void set_http_service_on(bool on) {
    http_on = on;
}
bool http_service_on() {
    return http_on;
}

int64_t run_frame_loop(int64_t turn_limit) {
    int64_t turns = 0;
    while (!platform_quit_requested()) {
        if (turn_limit > 0 && turns >= turn_limit) break;
        ++turns;
        if (http_on && http_service) http_service();
        if (application_monitor && !application_monitor()) break;
        if (platform_quit_requested()) break;
        pump_messages();
    }
    return turns;
}
