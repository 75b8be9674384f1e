#pragma once
// Connects the remote view of the web server mode to the program window: the pages show the
// screen image, and a click on them becomes a left-button press for one frame and its release
// in the next, as real input would.
#include <cstdint>

// Registers the window as the remote view's host, opens the server with its two pages and
// lets the frame loop serve requests each turn. False when the listening sockets cannot be
// opened; web_server_open_error() then tells why (an errno value).
bool start_web_server_mode();
int web_server_open_error();
void stop_web_server_mode();

// One step of the pending remote clicks (press, then release); the message pump calls it.
void advance_remote_clicks();
// Clicks received and not yet pressed and released.
int32_t pending_remote_clicks();
