// The headless backend: no display. The window is the screen image alone, every pump is one
// frame of a virtual clock (20 ms), input comes from a script (headless_script.h), and frames
// are written as PNG files on request. Runs are therefore the same every time.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "headless_script.h"
#include "input_state.h"
#include "key_codes.h"
#include "trace_log.h"
#include "window_backend.h"

namespace {

volatile sig_atomic_t stop_signal = 0;

void on_stop_signal(int) {
    stop_signal = 1;
}

class HEADLESS_BACKEND : public WINDOW_BACKEND {
public:
    HEADLESS_BACKEND(int32_t width, int32_t height) : desktop_w(width), desktop_h(height) {}

    bool load_script(const char* path);

    bool open(const PLATFORM_WINDOW_SETTINGS& settings, int32_t& width, int32_t& height) override;
    void close() override;
    bool is_open() const override { return opened; }
    void* handle() override { return this; }
    bool has_focus() const override { return opened; }
    void present(const IMAGE& screen) override;
    void pump() override;
    bool set_cursor(int32_t kind) override {
        cursor = kind;
        return true;
    }
    int32_t desktop_width() override { return desktop_w; }
    int32_t desktop_height() override { return desktop_h; }
    bool work_area(int32_t& width, int32_t& height) override {
        width = desktop_w;
        height = desktop_h;
        return true;
    }
    bool display_found(std::string&) override { return true; }
    void raise() override {}
    bool open_gl() override {
        trace_log("Error: Unable to open an OpenGL context: headless run", "open_opengl_context");
        return false;
    }
    void close_gl() override {}
    bool gl_is_open() const override { return false; }
    const char* gl_version() const override { return ""; }
    bool write_png(const char* path) override;
    bool read_window(IMAGE& out) override {
        if (last_frame.is_empty()) return false;
        out = last_frame;
        return !out.is_empty();
    }

private:
    int32_t desktop_w;
    int32_t desktop_h;
    bool opened = false;
    int32_t cursor = 0;
    IMAGE last_frame; // what the last present showed
    SCRIPT_PLAYER player;
    bool scripted = false;
    bool quitting = false;
    int32_t frames_since_quit = 0;

    // Runs commands until one takes up this frame.
    void run_script_frame();
    void quit_run();
};

bool HEADLESS_BACKEND::load_script(const char* path) {
    std::string error;
    std::vector<SCRIPT_COMMAND> commands;
    player.on_snap = [this](const SCRIPT_COMMAND& snap) {
        if (!write_png(snap.text.c_str()))
            fprintf(stderr, "line %d: cannot write %s\n", snap.line, snap.text.c_str());
    };
    player.on_quit = [this] { quit_run(); };
    bool ok = load_script_file(path, commands, error);
    if (!ok) {
        fprintf(stderr, "%s\n", error.c_str());
        trace_log(error.c_str(), "headless script");
    }
    player.load(std::move(commands));
    scripted = true;
    return ok;
}

bool HEADLESS_BACKEND::open(const PLATFORM_WINDOW_SETTINGS& settings, int32_t& width, int32_t& height) {
    width = settings.width;
    height = settings.height;
    // The desktop is the largest window there is; full screen and "-1" take all of it.
    if (settings.full_screen || width <= 0 || height <= 0 || width > desktop_w || height > desktop_h) {
        width = desktop_w;
        height = desktop_h;
    }
    if (!opened) {
        opened = true;
        note_user_input();
        std::signal(SIGTERM, on_stop_signal);
        std::signal(SIGINT, on_stop_signal);
    }
    return true;
}

void HEADLESS_BACKEND::close() {
    if (!opened) return;
    opened = false;
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

void HEADLESS_BACKEND::present(const IMAGE& screen) {
    if (last_frame.width != screen.width || last_frame.height != screen.height)
        if (!last_frame.setup(screen.width, screen.height)) return;
    memcpy(last_frame.pixels, screen.pixels, size_t(screen.width) * size_t(screen.height) * 4u);
    count_presented_frame();
}

bool HEADLESS_BACKEND::write_png(const char* path) {
    const IMAGE& frame = last_frame.is_empty() ? screen_image : last_frame;
    if (frame.is_empty()) return false;
    return frame.save_file(path);
}

void HEADLESS_BACKEND::quit_run() {
    if (quitting) return;
    quitting = true;
    frames_since_quit = 0;
    request_platform_quit(-1);
}

void HEADLESS_BACKEND::pump() {
    if (headless_real_time_on()) {
        timespec pause{0, long(HEADLESS_FRAME_MS) * 1000000L};
        nanosleep(&pause, nullptr);
    }
    advance_virtual_clock(HEADLESS_FRAME_MS);
    if (HEADLESS_FRAME_HOOK hook = headless_frame_hook()) hook(int32_t(HEADLESS_FRAME_MS));
    if (stop_signal) {
        stop_signal = 0;
        quit_run();
    }
    if (quitting) {
        // A forced end that the application does not act on still ends the run.
        if (++frames_since_quit >= HEADLESS_IDLE_FRAMES && !platform_quit_requested()) {
            trace_log("The application did not end after the quit request; ending the frame loop.",
                      "headless");
            // The callback has had its chance; the loop ends now.
            set_window_quit_callback(nullptr);
            request_platform_quit(-1);
        }
        return;
    }
    run_script_frame();
}

void HEADLESS_BACKEND::run_script_frame() {
    player.run_frame();
    // The script is done: the run goes on while input keeps coming (the remote view). Only a
    // scripted run ends by itself, and never before start-up has shown its first page.
    constexpr uint32_t idle_ms = HEADLESS_IDLE_FRAMES * HEADLESS_FRAME_MS;
    uint32_t released = 0;
    if (!scripted || !player.finished() || !headless_idle_exit_on() || headless_idle_exit_held(released))
        return;
    uint32_t now = get_tick_count();
    if (now - gs_last_input_tick >= idle_ms && now - released >= idle_ms) quit_run();
}

} // namespace

WINDOW_BACKEND* make_headless_backend(int32_t width, int32_t height, const char* script_path, bool& ok) {
    auto* backend = new HEADLESS_BACKEND(width, height);
    ok = !script_path || backend->load_script(script_path);
    return backend;
}
