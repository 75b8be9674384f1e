// The SDL backend of the program window: one resizable window (or a desktop-sized full-screen
// one), whose events become the input state and whose frames go through OpenGL or SDL's
// renderer.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "input_state.h"
#include "key_codes.h"
#include "platform_clipboard.h"
#include "press_latch.h"
#include "sdl_presenter.h"
#include "text_file.h"
#include "trace_log.h"
#include "window_backend.h"

namespace {

uint32_t mouse_bit(uint8_t sdl_button) {
    switch (sdl_button) {
    case SDL_BUTTON_LEFT:
        return MOUSE_LEFT;
    case SDL_BUTTON_RIGHT:
        return MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE:
        return MOUSE_MIDDLE;
    case SDL_BUTTON_X1:
        return MOUSE_EXTRA_1;
    case SDL_BUTTON_X2:
        return MOUSE_EXTRA_2;
    default:
        return 0;
    }
}

// Cursor kinds 0..6 of the program.
const SDL_SystemCursor cursor_shapes[7] = {
    SDL_SYSTEM_CURSOR_ARROW,  SDL_SYSTEM_CURSOR_HAND,  SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_SIZEWE,
    SDL_SYSTEM_CURSOR_SIZENS, SDL_SYSTEM_CURSOR_IBEAM, SDL_SYSTEM_CURSOR_WAIT,
};

class SDL_BACKEND : public WINDOW_BACKEND {
public:
    ~SDL_BACKEND() override { close(); }

    bool open(const PLATFORM_WINDOW_SETTINGS& settings, int32_t& width, int32_t& height) override;
    void close() override;
    bool is_open() const override { return window != nullptr; }
    void* handle() override { return window; }
    bool has_focus() const override {
        return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS);
    }
    void present(const IMAGE& screen) override;
    void pump() override;
    bool set_cursor(int32_t kind) override;
    int32_t desktop_width() override { return desktop_size(true); }
    int32_t desktop_height() override { return desktop_size(false); }
    bool work_area(int32_t& width, int32_t& height) override;
    bool display_found(std::string& reason) override;
    void raise() override;
    bool open_gl() override;
    void close_gl() override;
    bool gl_is_open() const override { return gl.is_open(); }
    const char* gl_version() const override { return gl.version().c_str(); }
    bool write_png(const char* path) override { return screen_image.save_file(path); }
    bool read_window(IMAGE& out) override;

private:
    SDL_Window* window = nullptr;
    bool window_has_gl = false;
    bool video_started = false;
    GL_PRESENTER gl;
    RENDERER_PRESENTER renderer;
    SDL_Cursor* cursors[7] = {};
    PRESS_LATCH latch;
    std::deque<SDL_Event> held_events; // events a latched press keeps for the next pumps
    int32_t fit_checks_left = 0;       // pumps that still check the frame against the work area

    bool start_video();
    int32_t desktop_size(bool want_width);
    SDL_Window* create_window(const PLATFORM_WINDOW_SETTINGS& settings, int32_t width, int32_t height,
                              bool maximised, bool with_gl);
    void handle_event(const SDL_Event& event);
    bool admit(const SDL_Event& event);
    void dispatch(const SDL_Event& event);
    void fit_into_work_area();
    void set_icon(const char* path);
};

bool SDL_BACKEND::start_video() {
    if (video_started) return true;
    // Closing the window is a request the application answers, not the end of the program.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_ClearError(); // what is left then is about the display
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        trace_log("Error: Unable to start the video system:", "open_platform_window", SDL_GetError());
        return false;
    }
    video_started = true;
    return true;
}

int32_t SDL_BACKEND::desktop_size(bool want_width) {
    if (!start_video()) return 0;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
    return want_width ? mode.w : mode.h;
}

bool SDL_BACKEND::work_area(int32_t& width, int32_t& height) {
    SDL_Rect area{};
    if (!start_video() || SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w < 1 || area.h < 1) return false;
    width = area.w;
    height = area.h;
    return true;
}

bool SDL_BACKEND::display_found(std::string& reason) {
    if (!start_video()) {
        reason = SDL_GetError();
        return false;
    }
    // These two drivers run without a display and show nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && strcmp(driver, "offscreen") != 0 && strcmp(driver, "dummy") != 0) return true;
    const char* x11 = getenv("DISPLAY");
    const char* wayland = getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland))
        reason = "DISPLAY and WAYLAND_DISPLAY are not set; ";
    else
        reason = std::string("the display \"") + (x11 && *x11 ? x11 : wayland) + "\" cannot be reached; ";
    reason +=
        std::string("SDL's video driver is \"") + (driver ? driver : "none") + "\", which shows nothing";
    std::string error = SDL_GetError();
    if (!error.empty()) reason += "; SDL: " + error;
    return false;
}

void SDL_BACKEND::raise() {
    if (!window) return;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

// The first size came from the work area; once the window manager has framed the window its
// decorations are known, and the frame must fit the work area too.
void SDL_BACKEND::fit_into_work_area() {
    SDL_Rect area{};
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w < 1 || area.h < 1) {
        SDL_SetWindowMinimumSize(window, MINIMUM_WINDOW_WIDTH, MINIMUM_WINDOW_HEIGHT);
        return;
    }
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    int room_w = std::max(1, area.w - left - right);
    int room_h = std::max(1, area.h - top - bottom);
    // A work area smaller than the smallest layout still gets a window that fits on it.
    SDL_SetWindowMinimumSize(window, std::min(MINIMUM_WINDOW_WIDTH, room_w),
                             std::min(MINIMUM_WINDOW_HEIGHT, room_h));
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= room_w && h <= room_h) return;
    w = std::min(w, room_w);
    h = std::min(h, room_h);
    SDL_SetWindowSize(window, w, h);
    SDL_SetWindowPosition(window, area.x + left + (room_w - w) / 2, area.y + top + (room_h - h) / 2);
}

void SDL_BACKEND::set_icon(const char* path) {
    IMAGE icon;
    if (!path || !*path || !icon.load_file(path) || icon.is_empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels, icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

SDL_Window* SDL_BACKEND::create_window(const PLATFORM_WINDOW_SETTINGS& settings, int32_t width,
                                       int32_t height, bool maximised, bool with_gl) {
    uint32_t flags = SDL_WINDOW_RESIZABLE;
    if (settings.full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (maximised) flags |= SDL_WINDOW_MAXIMIZED;
    if (with_gl) flags |= SDL_WINDOW_OPENGL;
    std::string title = text_to_utf8(settings.title ? settings.title : "");
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            flags);
}

bool SDL_BACKEND::open(const PLATFORM_WINDOW_SETTINGS& settings, int32_t& width, int32_t& height) {
    if (!start_video()) return false;
    int32_t wanted_width = settings.width;
    int32_t wanted_height = settings.height;
    bool maximised = wanted_width <= 0 || wanted_height <= 0;
    if (maximised) {
        SDL_Rect area{0, 0, HEADLESS_DEFAULT_WIDTH, HEADLESS_DEFAULT_HEIGHT};
        SDL_GetDisplayUsableBounds(0, &area);
        wanted_width = area.w;
        wanted_height = area.h;
    }

    if (window) {
        // Reopening with other settings changes the open window, keeping its GL context.
        SDL_SetWindowTitle(window, text_to_utf8(settings.title ? settings.title : "").c_str());
        SDL_SetWindowFullscreen(window, settings.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!settings.full_screen) {
            if (maximised) {
                SDL_MaximizeWindow(window);
            } else {
                SDL_RestoreWindow(window);
                SDL_SetWindowSize(window, wanted_width, wanted_height);
            }
        }
    } else {
        bool want_gl = display_mode != DISPLAY_NO_OPENGL;
        if (want_gl) {
            SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
            SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
            SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
            SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
            SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 32);
            window = create_window(settings, wanted_width, wanted_height, maximised, true);
            if (!window) {
                // No 32-bit depth buffer offered: 16-bit colour and depth.
                SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
                SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 6);
                SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
                SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
                SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
                window = create_window(settings, wanted_width, wanted_height, maximised, true);
            }
            window_has_gl = window != nullptr;
        }
        if (!window) window = create_window(settings, wanted_width, wanted_height, maximised, false);
        if (!window) {
            trace_log("Error: Unable to create the window:", "open_platform_window", SDL_GetError());
            return false;
        }
        set_icon(settings.icon_path);
        fit_into_work_area();
        fit_checks_left = 50;
        if (window_has_gl && gl.open(window)) {
            trace_log("Frames are presented through OpenGL", "open_platform_window", gl.version().c_str());
        } else {
            if (window_has_gl) trace_log("OpenGL could not be started; frames go through SDL's renderer.");
            display_mode = DISPLAY_NO_OPENGL;
            if (!renderer.open(window, !window_has_gl)) {
                SDL_DestroyWindow(window);
                window = nullptr;
                return false;
            }
        }
        SDL_StartTextInput();
        install_system_clipboard();
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    width = w;
    height = h;
    return true;
}

void SDL_BACKEND::close() {
    if (!video_started) return;
    if (window) {
        remove_system_clipboard();
        SDL_StopTextInput();
        renderer.close();
        gl.close();
        SDL_DestroyWindow(window);
        window = nullptr;
        window_has_gl = false;
        held_events.clear();
    }
    for (SDL_Cursor*& cursor : cursors) {
        if (cursor) SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video_started = false;
    // With no other part of SDL in use (sound), release what SDL keeps process-wide as well.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SDL_BACKEND::present(const IMAGE& screen) {
    if (!window) return;
    if (gl.is_open())
        gl.present(window, screen, gs_3d_content_drawn != 0, background_key_colour);
    else
        renderer.present(screen);
    count_presented_frame();
}

bool SDL_BACKEND::read_window(IMAGE& out) {
    if (!window || screen_image.is_empty()) return false;
    out.setup(-1, -1);
    if (gl.is_open())
        gl.present(window, screen_image, gs_3d_content_drawn != 0, background_key_colour, &out);
    else
        renderer.present(screen_image, &out);
    return !out.is_empty();
}

void SDL_BACKEND::pump() {
    if (!window) return;
    latch.new_pump();
    // Events a latched press held back come first, in their order.
    while (window && !held_events.empty()) {
        if (!admit(held_events.front())) return; // the next frame sees the press
        SDL_Event event = held_events.front();
        held_events.pop_front();
        handle_event(event);
    }
    SDL_Event event;
    if (window && SDL_WaitEventTimeout(&event, pump_frame_wait_ms > 0 ? pump_frame_wait_ms : 0)) {
        dispatch(event);
        while (window && !latch.is_holding() && SDL_PollEvent(&event))
            dispatch(event);
    }
    // The window manager frames a new window a little later; its decorations are known then.
    if (window && fit_checks_left > 0) {
        --fit_checks_left;
        fit_into_work_area();
    }
}

bool SDL_BACKEND::admit(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
        return latch.admit_button(mouse_bit(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    return latch.admit_other();
}

void SDL_BACKEND::dispatch(const SDL_Event& event) {
    if (admit(event))
        handle_event(event);
    else
        held_events.push_back(event);
}

void SDL_BACKEND::handle_event(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        request_platform_quit(-1); // a signal or the session ending
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            request_platform_quit(0);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_resized(event.window.data1, event.window.data2,
                           (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input_focus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input_focus(false);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            input_mouse_leave();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            present(screen_image);
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        input_mouse_move(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        input_mouse_move(event.button.x, event.button.y);
        if (uint32_t bit = mouse_bit(event.button.button))
            input_mouse_button(bit, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        int32_t notches = event.wheel.y;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches != 0) input_mouse_wheel(notches);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int32_t key = virtual_key_from_system_key(event.key.keysym.sym);
        if (key >= 0) input_key(key, event.type == SDL_KEYDOWN);
        break;
    }
    case SDL_TEXTINPUT:
        input_text_utf8(event.text.text);
        break;
    default:
        break;
    }
}

bool SDL_BACKEND::set_cursor(int32_t kind) {
    if (kind < 0 || kind > 6 || !start_video()) return false;
    if (!cursors[kind]) cursors[kind] = SDL_CreateSystemCursor(cursor_shapes[kind]);
    if (!cursors[kind]) return false;
    SDL_SetCursor(cursors[kind]);
    return true;
}

bool SDL_BACKEND::open_gl() {
    if (gl.is_open()) return true;
    if (!window || !window_has_gl) {
        trace_log("Error: Unable to open an OpenGL context: the window was made without OpenGL",
                  "open_opengl_context");
        return false;
    }
    renderer.close();
    if (gl.open(window)) return true;
    renderer.open(window, true);
    return false;
}

void SDL_BACKEND::close_gl() {
    if (!gl.is_open()) return;
    gl.close();
    if (window) renderer.open(window, true);
}

// Message boxes of the system: on standard error as well, since the box may not be seen.
void sdl_box_handler(SYSTEM_BOX_KIND kind, const char* title, const char* text) {
    std::string utf8_title = text_to_utf8(title ? title : "");
    std::string utf8_text = text_to_utf8(text ? text : "");
    if (kind != SYSTEM_BOX_FATAL) { // the fatal exit has written its text already
        fprintf(stderr, "%s: %s\n", utf8_title.c_str(), utf8_text.c_str());
        fflush(stderr);
    }
    uint32_t flags = kind == SYSTEM_BOX_INFO ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_ERROR;
    SDL_Window* parent = static_cast<SDL_Window*>(program_window_handle());
    SDL_ShowSimpleMessageBox(flags, utf8_title.c_str(), utf8_text.c_str(), parent);
}

} // namespace

WINDOW_BACKEND* make_sdl_backend() {
    return new SDL_BACKEND;
}

bool use_system_message_boxes() {
    // Boxes need a display; without one the default handler (standard error) stays.
    const char* x11 = getenv("DISPLAY");
    const char* wayland = getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland)) return false;
    set_system_box_handler(sdl_box_handler);
    return true;
}
