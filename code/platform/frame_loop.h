#pragma once
// The program's main loop. Each turn: the built-in HTTP server answers pending requests (when
// the remote view is on), the application's monitor runs (false ends the loop), then the
// message pump handles input and waits for more for at most the frame wait. A close request
// of the window layer also ends the loop.
#include <cstdint>

// The application's per-frame work; false ends the loop.
using APPLICATION_MONITOR = bool (*)();
void set_application_monitor(APPLICATION_MONITOR monitor);

// The HTTP server's per-frame service; runs before the monitor while it is switched on.
using HTTP_SERVICE = void (*)();
void set_http_service(HTTP_SERVICE service);
void set_http_service_on(bool on);
bool http_service_on();

// Runs turns until the monitor returns false or the window layer asks to quit; the number of
// turns run. `turn_limit` above 0 ends the loop after that many turns (tests).
int64_t run_frame_loop(int64_t turn_limit = 0);
