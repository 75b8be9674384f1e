#pragma once
// The program window: one window whose whole content is the software frame `screen_image`,
// which the window manager draws and present_frame shows. Two backends sit behind the same
// calls: an SDL window (presenting through OpenGL where it works, else through SDL's renderer)
// and a headless one (no display, a virtual clock, input from a script) for tests and servers.
#include <cstdint>
#include <string>

#include "image.h"

// What open_platform_window needs of the stored window settings.
struct PLATFORM_WINDOW_SETTINGS {
    const char* title = "Zanthe Baseball 16"; // Latin-1
    // Client size; -1 takes the desktop's work area (in full screen the desktop itself).
    int32_t width = -1;
    int32_t height = -1;
    bool full_screen = false;
    // A picture file for the window's icon (null or missing: the desktop's default).
    const char* icon_path = nullptr;
};

// How frames reach the screen (the OpenGL modes of the settings use the same numbers).
enum DISPLAY_MODE : int32_t {
    DISPLAY_MODE_DEFAULT = 0,
    DISPLAY_OPENGL_ALWAYS = 1,
    DISPLAY_OPENGL_WHEN_NEEDED = 2,
    DISPLAY_NO_OPENGL = 3,
};

// The smallest window the program lays out.
constexpr int32_t MINIMUM_WINDOW_WIDTH = 1024;
constexpr int32_t MINIMUM_WINDOW_HEIGHT = 768;
// The headless desktop when --headless names no size.
constexpr int32_t HEADLESS_DEFAULT_WIDTH = 1280;
constexpr int32_t HEADLESS_DEFAULT_HEIGHT = 800;
// One frame of the headless clock, and the idle time after which a finished script ends.
constexpr uint32_t HEADLESS_FRAME_MS = 20;
constexpr int32_t HEADLESS_IDLE_FRAMES = 50;

// The screen: the drawing surface of every screen object; its size is the window's client
// size. It also carries the default font and sizes that the skin loader sets.
extern IMAGE screen_image;
// The window's background picture, and its key colour: pixels of that colour in the software
// frame let a 3D picture drawn underneath through OpenGL show.
extern IMAGE background_image;
extern uint32_t background_key_colour;
// The program window's client size (16-bit, as the 3D view reads it).
extern int16_t gs_window_width;
extern int16_t gs_window_height;
extern bool gs_full_screen;
// DISPLAY_MODE chosen before the window opens; DISPLAY_NO_OPENGL keeps OpenGL out entirely.
// Set to DISPLAY_NO_OPENGL when OpenGL could not be started.
extern int32_t display_mode;
// The message pump's longest wait for input (ms); start-up sets 20.
extern int32_t pump_frame_wait_ms;
// The two presentation flags the 3D view sets: frames through OpenGL, and the software
// presentation off while OpenGL presents. With one presenter per window both only tell the
// presenter whether a 3D picture lies underneath.
extern bool use_opengl_blit;
extern bool use_gdi_display;
// Set by the 3D view after it drew its scene this frame; present_frame reads and clears it.
extern uint8_t gs_3d_content_drawn;

// ---- Backend choice (before the window opens) ----

// Selects the headless backend with a desktop of width x height (sizes below 1 take the
// default) and the virtual clock. `script_path` may be null.
bool select_headless_backend(int32_t width, int32_t height, const char* script_path);
bool headless_backend_selected();
// Ends a scripted headless run by itself once the script is done and no input came for one
// second (on by default; web server mode turns it off). Runs without a script end only by
// --exit-after, a quit or a signal.
void set_headless_idle_exit(bool on);
// While held (start-up, until the first page is up) no idle exit happens, and the idle second
// counts from the release. A hold longer than HEADLESS_IDLE_HOLD_LIMIT_MS of the clock lapses,
// so a start-up that never shows a page still ends.
void hold_headless_idle_exit(bool held);
constexpr uint32_t HEADLESS_IDLE_HOLD_LIMIT_MS = 60000;
// Paces headless frames in real time (a server waiting for requests) instead of running them
// as fast as they go; the virtual clock still moves 20 ms a frame.
void set_headless_real_time(bool on);
// Called once per headless frame with the frame's milliseconds (the sound capture).
using HEADLESS_FRAME_HOOK = void (*)(int32_t ms);
void set_headless_frame_hook(HEADLESS_FRAME_HOOK hook);
// Writes the last presented frame as a PNG (headless snap; the SDL window writes the screen).
bool write_frame_png(const char* path);
// Reads back what the window shows (the SDL window presents the screen again and reads the
// result from the display; headless runs give the last presented frame).
bool read_window_pixels(IMAGE& out);
// Frames presented since the window opened.
int64_t presented_frame_count();

// ---- Window ----

// Starts the display system and checks that it shows something: false, with the reason in
// `reason`, when no display can be reached or only a driver that shows nothing (SDL's
// "offscreen" or "dummy") is left. Headless runs need none and answer true.
bool platform_display_found(std::string& reason);

// Shows system message boxes (errors, the fatal exit) as windows of the desktop, besides
// standard error; false, changing nothing, when there is no display.
bool use_system_message_boxes();

// Opens the window (or changes the open one to the new settings) and sizes screen_image to its
// client area; false when no window can be had.
bool open_platform_window(const PLATFORM_WINDOW_SETTINGS& settings);
// Releases the GL surface, leaves full screen, hides and destroys the window. Safe to call
// again, and from the fatal exit.
void close_platform_window();
bool platform_window_is_open();
// The window's handle (an SDL_Window* for the SDL backend), null when there is none.
void* program_window_handle();
bool program_window_has_focus();

// Shows the finished frame: screen index 0 or -1 (all) present the one screen; others are
// ignored.
void present_frame(int32_t screen_index = -1);
// The screen a position belongs to: (x / 4096) x 8 + y / 4096; 0 when x or y is negative.
int32_t screen_index_of(int32_t x, int32_t y);
// Screen 0's size; 0 for any other index.
int32_t get_screen_width(int32_t screen_index = 0);
int32_t get_screen_height(int32_t screen_index = 0);
// The desktop's size (the headless desktop in headless runs).
int32_t get_desktop_width();
int32_t get_desktop_height();
// The part of the desktop that panels and docks leave to windows (the whole headless desktop);
// false when it cannot be had.
bool get_desktop_work_area(int32_t& width, int32_t& height);
// Brings the window to the front of the desktop, restored when minimised (another copy of the
// program asked for it).
void raise_platform_window();

// Cursor kinds 0 arrow, 1 hand, 2 move, 3 size left-right, 4 size up-down, 5 text, 6 busy;
// false for any other kind or when the system refuses.
bool set_mouse_cursor(int32_t kind);

// Handles the pending window messages once (input into the input state, close, resize), waiting
// up to pump_frame_wait_ms for the first; the headless pump runs one frame of the script.
void pump_messages();

// ---- OpenGL ----

// True when the window presents through an OpenGL context (opened with the window unless the
// display mode is DISPLAY_NO_OPENGL); false with a trace line when none can be had.
bool open_opengl_context();
inline bool create_opengl_context() {
    return open_opengl_context();
}
inline bool zant_enable_opengl() {
    return open_opengl_context();
}
// Releases the context; frames go through SDL's renderer from then on.
void close_opengl_context();
bool opengl_context_is_open();
// The driver's version text ("" without a context).
const char* opengl_version_text();

// ---- Callbacks of the application ----

// The window's close request: code 0 for the close button, -1 for a forced end (session end,
// a signal, the end of a headless run). Returning true lets the window layer end the frame
// loop itself; false leaves it to the application's monitor.
using WINDOW_QUIT_CALLBACK = bool (*)(int16_t code);
// After a resize, maximise or restore, with the new client size.
using WINDOW_SIZE_CALLBACK = int32_t (*)(int16_t width, int16_t height, bool maximised);
void set_window_quit_callback(WINDOW_QUIT_CALLBACK callback);
void set_window_size_callback(WINDOW_SIZE_CALLBACK callback);
// True once a close request has asked the frame loop to end.
bool platform_quit_requested();
void clear_platform_quit_request();
// A close request as the window procedure makes it (the headless script and signals use it).
void request_platform_quit(int16_t code);
