#include "platform_window.h"

#include <memory>

#include "folder.h"
#include "input_state.h"
#include "trace_log.h"
#include "window_backend.h"
#include "window_remote_view.h"

IMAGE screen_image;
IMAGE background_image;
uint32_t background_key_colour = 0xFFFF00FF;
int16_t gs_window_width = 0;
int16_t gs_window_height = 0;
bool gs_full_screen = false;
int32_t display_mode = DISPLAY_MODE_DEFAULT;
int32_t pump_frame_wait_ms = 20;
bool use_opengl_blit = false;
bool use_gdi_display = true;
uint8_t gs_3d_content_drawn = 0;

namespace {

std::unique_ptr<WINDOW_BACKEND> backend;
bool headless = false;
bool idle_exit = true;
bool idle_held = false;
uint32_t idle_hold_tick = 0;
uint32_t idle_release_tick = 0;
bool real_time = false;
HEADLESS_FRAME_HOOK frame_hook = nullptr;
int64_t frames_presented = 0;
WINDOW_QUIT_CALLBACK quit_callback = nullptr;
WINDOW_SIZE_CALLBACK size_callback = nullptr;
bool quit_requested = false;

WINDOW_BACKEND* current_backend() {
    if (!backend) backend.reset(make_sdl_backend());
    return backend.get();
}

} // namespace

bool select_headless_backend(int32_t width, int32_t height, const char* script_path) {
    if (width < 1 || height < 1) {
        width = HEADLESS_DEFAULT_WIDTH;
        height = HEADLESS_DEFAULT_HEIGHT;
    }
    if (backend) backend->close();
    bool ok = true;
    backend.reset(make_headless_backend(width, height, script_path, ok));
    headless = true;
    use_virtual_clock(0);
    return ok;
}

bool headless_backend_selected() {
    return headless;
}

void set_headless_idle_exit(bool on) {
    idle_exit = on;
}
bool headless_idle_exit_on() {
    return idle_exit;
}
void hold_headless_idle_exit(bool held) {
    if (held && !idle_held) idle_hold_tick = get_tick_count();
    if (!held && idle_held) idle_release_tick = get_tick_count();
    idle_held = held;
}
bool headless_idle_exit_held(uint32_t& released_tick) {
    if (idle_held && get_tick_count() - idle_hold_tick >= HEADLESS_IDLE_HOLD_LIMIT_MS) {
        trace_log("The first page did not come up in time; the idle exit applies anyway.", "headless");
        hold_headless_idle_exit(false);
    }
    released_tick = idle_release_tick;
    return idle_held;
}
void set_headless_real_time(bool on) {
    real_time = on;
}
bool headless_real_time_on() {
    return real_time;
}
void set_headless_frame_hook(HEADLESS_FRAME_HOOK hook) {
    frame_hook = hook;
}
HEADLESS_FRAME_HOOK headless_frame_hook() {
    return frame_hook;
}

bool write_frame_png(const char* path) {
    return backend && backend->write_png(path);
}

bool read_window_pixels(IMAGE& out) {
    return backend && backend->is_open() && backend->read_window(out);
}

int64_t presented_frame_count() {
    return frames_presented;
}
void count_presented_frame() {
    ++frames_presented;
}

// ---- Window ----

bool open_platform_window(const PLATFORM_WINDOW_SETTINGS& settings) {
    WINDOW_BACKEND* window = current_backend();
    int32_t width = 0;
    int32_t height = 0;
    if (!window->open(settings, width, height)) return false;
    gs_full_screen = settings.full_screen;
    quit_requested = false;
    set_fatal_exit_hook(close_platform_window);
    // File retries wait with the window alive.
    folder_wait_pump = pump_messages;
    window_resized(width, height, false);
    return true;
}

void close_platform_window() {
    if (folder_wait_pump == pump_messages) folder_wait_pump = nullptr;
    if (backend) backend->close();
    gs_full_screen = false;
}

bool platform_window_is_open() {
    return backend && backend->is_open();
}

void* program_window_handle() {
    return backend && backend->is_open() ? backend->handle() : nullptr;
}

bool program_window_has_focus() {
    return backend && backend->is_open() && backend->has_focus();
}

void window_resized(int32_t width, int32_t height, bool maximised) {
    if (width < 1 || height < 1) return;
    if (width != screen_image.width || height != screen_image.height) {
        if (!screen_image.setup(width, height)) return;
        screen_image.clear(0xFF000000u, true);
    }
    gs_window_width = int16_t(width);
    gs_window_height = int16_t(height);
    if (size_callback) size_callback(int16_t(width), int16_t(height), maximised);
}

void present_frame(int32_t screen_index) {
    if (screen_index != -1 && screen_index != 0) return;
    if (backend && backend->is_open() && !screen_image.is_empty()) backend->present(screen_image);
    gs_3d_content_drawn = 0;
}

int32_t screen_index_of(int32_t x, int32_t y) {
    if (x < 0 || y < 0) return 0;
    return (x / 4096) * 8 + y / 4096;
}

int32_t get_screen_width(int32_t screen_index) {
    return screen_index == 0 ? screen_image.width : 0;
}

int32_t get_screen_height(int32_t screen_index) {
    return screen_index == 0 ? screen_image.height : 0;
}

int32_t get_desktop_width() {
    return current_backend()->desktop_width();
}

int32_t get_desktop_height() {
    return current_backend()->desktop_height();
}

bool get_desktop_work_area(int32_t& width, int32_t& height) {
    return current_backend()->work_area(width, height);
}

void raise_platform_window() {
    if (backend && backend->is_open()) backend->raise();
}

bool platform_display_found(std::string& reason) {
    reason.clear();
    return current_backend()->display_found(reason);
}

bool set_mouse_cursor(int32_t kind) {
    if (kind < 0 || kind > 6) return false;
    return current_backend()->set_cursor(kind);
}

void pump_messages() {
    advance_remote_clicks();
    if (backend && backend->is_open())
        backend->pump();
    else if (headless)
        advance_virtual_clock(HEADLESS_FRAME_MS);
}

// ---- OpenGL ----

bool open_opengl_context() {
    return backend && backend->is_open() && backend->open_gl();
}

void close_opengl_context() {
    if (backend) backend->close_gl();
}

bool opengl_context_is_open() {
    return backend && backend->gl_is_open();
}

const char* opengl_version_text() {
    return backend ? backend->gl_version() : "";
}

// ---- Callbacks ----

void set_window_quit_callback(WINDOW_QUIT_CALLBACK callback) {
    quit_callback = callback;
}
void set_window_size_callback(WINDOW_SIZE_CALLBACK callback) {
    size_callback = callback;
}

bool platform_quit_requested() {
    return quit_requested;
}
void clear_platform_quit_request() {
    quit_requested = false;
}

void request_platform_quit(int16_t code) {
    if (!quit_callback || quit_callback(code)) quit_requested = true;
}
