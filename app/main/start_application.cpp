#include "start_application.h"

#include <strings.h>

#include <cstdio>
#include <string>

#include "font.h"
#include "frame_loop.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "system_integration.h"
#include "text_helpers.h"
#include "trace_log.h"
#include "window_remote_view.h"

namespace {

constexpr uint32_t BACKGROUND = 0xFF101820;
constexpr uint32_t TITLE_COLOUR = 0xFFE8E8E8;
constexpr uint32_t DIM_COLOUR = 0xFF8899AA;
constexpr uint32_t MARKER_COLOUR = 0xFF607080;
constexpr uint32_t PRESSED_COLOUR = 0xFFF0A030;
constexpr size_t TYPED_LINE_LIMIT = 60;

// What the last frame showed; a change draws a new one.
struct SHOWN {
    int16_t mouse_x = -2;
    int16_t mouse_y = -2;
    uint32_t buttons = 0xFFFFFFFF;
    int32_t key = -2;
    std::string typed;
    int32_t wheel = 0;
    int16_t width = 0;
    int16_t height = 0;
};

SHOWN shown;
std::string typed_line;
int32_t wheel_total = 0;
int32_t last_key = -1;

bool on_window_quit(int16_t) {
    return true;
}

int32_t on_window_resized(int16_t, int16_t, bool) {
    return 1;
}

void draw_start_frame() {
    IMAGE& screen = screen_image;
    int32_t w = screen.width;
    int32_t h = screen.height;
    screen.clear(BACKGROUND, true);
    screen.draw_text(0, 0, w - 1, h / 2 - 1, TITLE_COLOUR, NO_COLOUR, NO_COLOUR, FONT_SANS_BOLD, 0, 56,
                     "Zanthe Baseball", TEXT_BOTTOM);
    screen.draw_text(0, h / 2 + 12, w - 1, h / 2 + 48, DIM_COLOUR, NO_COLOUR, NO_COLOUR, FONT_SANS, 0, 18,
                     platform_version_text(), TEXT_TOP);
    if (!typed_line.empty())
        screen.draw_text(0, h / 2 + 60, w - 1, h / 2 + 100, TITLE_COLOUR, NO_COLOUR, NO_COLOUR, FONT_MONO, 0,
                         22, typed_line.c_str(), TEXT_TOP);

    char status[160];
    const char* key = last_key >= 0 ? key_name(last_key) : nullptr;
    snprintf(status, sizeof(status), "Mouse %d, %d   Buttons %u   Wheel %d   Key %s", gs_mouse_x, gs_mouse_y,
             gs_mouse_buttons, wheel_total, key ? key : "-");
    screen.draw_text(12, h - 32, w - 13, h - 8, DIM_COLOUR, NO_COLOUR, NO_COLOUR, FONT_SANS, 0, 14, status,
                     TEXT_LEFT | TEXT_BOTTOM);

    if (gs_mouse_x >= 0 && gs_mouse_y >= 0) {
        uint32_t colour = (gs_mouse_buttons & MOUSE_LEFT) ? PRESSED_COLOUR : MARKER_COLOUR;
        screen.fill_rect(gs_mouse_x - 6, gs_mouse_y - 6, gs_mouse_x + 6, gs_mouse_y + 6, colour);
    }
}

bool start_monitor() {
    while (char c = pop_typed_char()) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte == 8) {
            if (!typed_line.empty()) typed_line.pop_back();
        } else if (byte == '\n') {
            typed_line.clear();
        } else if (byte >= 32) {
            typed_line.push_back(c);
            if (typed_line.size() > TYPED_LINE_LIMIT)
                typed_line.erase(0, typed_line.size() - TYPED_LINE_LIMIT);
        }
    }
    if (last_key_code >= 0) {
        last_key = last_key_code;
        last_key_code = -1;
    }
    wheel_total += take_mouse_wheel();

    bool changed = shown.mouse_x != gs_mouse_x || shown.mouse_y != gs_mouse_y ||
                   shown.buttons != gs_mouse_buttons || shown.key != last_key || shown.typed != typed_line ||
                   shown.wheel != wheel_total || shown.width != screen_image.width ||
                   shown.height != screen_image.height;
    if (changed) {
        draw_start_frame();
        present_frame(-1);
        shown = SHOWN{gs_mouse_x, gs_mouse_y,  gs_mouse_buttons,   last_key,
                      typed_line, wheel_total, screen_image.width, screen_image.height};
    }
    return true;
}

void start_entry(int16_t argc, char** argv) {
    if (!acquire_single_instance_lock()) {
        close_platform_window();
        fatal_exit_printf("Zanthe Baseball is already running...");
    }
    bool web_server_mode = false;
    for (int32_t i = 1; i < argc; ++i)
        if (argv[i] && find_text_nocase(argv[i], "web_server_mode")) web_server_mode = true;
    if (web_server_mode) {
        trace_log("Web server mode enabled");
        set_headless_idle_exit(false);
        set_headless_real_time(true);
        if (!start_web_server_mode()) fprintf(stderr, "Unable to open HTTP listening sockets\n");
    }

    // OpenGL is kept out of the window when the command line says so.
    for (int32_t i = 1; i < argc; ++i)
        if (argv[i] && (strncasecmp(argv[i], "do_not_use_opengl", 17) == 0 ||
                        strncasecmp(argv[i], "opengl_mode=3", 13) == 0))
            display_mode = DISPLAY_NO_OPENGL;

    // The window size of a fresh installation: the desktop, at most 1440 x 900.
    PLATFORM_WINDOW_SETTINGS settings;
    int32_t desktop_width = get_desktop_width();
    int32_t desktop_height = get_desktop_height();
    settings.width = desktop_width > 0 && desktop_width <= 1440 ? desktop_width : 1440;
    settings.height = desktop_height > 0 && desktop_height <= 900 ? desktop_height : 900;
    set_window_quit_callback(on_window_quit);
    set_window_size_callback(on_window_resized);
    if (!open_platform_window(settings)) fatal_exit_printf("Unable to open the program window.");
    acquire_typed_char_queue();
    set_application_monitor(start_monitor);
}

void start_shutdown() {
    stop_web_server_mode();
    release_typed_char_queue();
}

const PLATFORM_APPLICATION application = {start_entry, start_shutdown};

} // namespace

const PLATFORM_APPLICATION& start_application() {
    return application;
}
