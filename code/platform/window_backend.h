#pragma once
// The two window backends behind platform_window.h; only the window layer's own files include
// this.
#include <cstdint>

#include "platform_window.h"

class WINDOW_BACKEND {
public:
    virtual ~WINDOW_BACKEND() = default;
    // Opens or adjusts the window; the client size in `width`, `height`.
    virtual bool open(const PLATFORM_WINDOW_SETTINGS& settings, int32_t& width, int32_t& height) = 0;
    virtual void close() = 0;
    virtual bool is_open() const = 0;
    virtual void* handle() = 0;
    virtual bool has_focus() const = 0;
    virtual void present(const IMAGE& screen) = 0;
    virtual void pump() = 0;
    virtual bool set_cursor(int32_t kind) = 0;
    virtual int32_t desktop_width() = 0;
    virtual int32_t desktop_height() = 0;
    virtual bool work_area(int32_t& width, int32_t& height) = 0;
    virtual bool display_found(std::string& reason) = 0;
    virtual void raise() = 0;
    virtual bool open_gl() = 0;
    virtual void close_gl() = 0;
    virtual bool gl_is_open() const = 0;
    virtual const char* gl_version() const = 0;
    // The last presented frame as a PNG.
    virtual bool write_png(const char* path) = 0;
    // What the window shows now, read back from the display.
    virtual bool read_window(IMAGE& out) = 0;
};

WINDOW_BACKEND* make_sdl_backend();
WINDOW_BACKEND* make_headless_backend(int32_t width, int32_t height, const char* script_path, bool& ok);

// Called by a backend when the window's client size changed: resizes screen_image and calls
// the application's size callback.
void window_resized(int32_t width, int32_t height, bool maximised);
// The headless backend's idle rule and frame hook.
bool headless_idle_exit_on();
// True while start-up holds the idle exit; `released_tick` is when the hold ended.
bool headless_idle_exit_held(uint32_t& released_tick);
bool headless_real_time_on();
HEADLESS_FRAME_HOOK headless_frame_hook();
// Counts a presented frame.
void count_presented_frame();
