#pragma once
// The program's one progress dialog, driven by global calls from long operations (loading,
// saving, imports, exports). The calls keep the dialog's state here; the window manager installs
// a front end at start-up that shows it, redrawing at most every 300 ms and keeping the window
// alive. Without a front end (tools, tests) only the state is kept, and in the hosted-server
// mode nothing happens at all.
#include <cstdint>
#include <string>

struct PROGRESS_DIALOG_STATE {
    bool open = false;
    std::string title;             // in capitals
    std::string message;           // the second line
    std::string hint;              // the current hint text
    bool has_message_line = false; // opened with a second text: later texts replace it
    int32_t maximum = 0;
    int32_t position = 0;
    bool cancel_allowed = false;
    int32_t opened_count = 0; // first opens since the program started
};

// Opens the dialog, or, when one is open, gives it the new title (and second text when it has a
// second line) and restarts the bar at 0 with the new maximum; cancelling and position are taken
// only by a first open.
void open_progress_dialog(const char* title, const char* second_text, int32_t maximum,
                          bool cancel_allowed = false, int32_t position = 0);
// Replaces the second line (when the dialog has one and the text is not null); steps first when
// asked.
void set_progress_dialog_message(const char* second_text, bool step_first = false);
void set_progress_dialog_position(int32_t position);
// One step, capped at the maximum.
void step_progress_dialog();
void close_progress_dialog();
// True once after ESC or the cancel button, for a dialog opened with cancelling allowed;
// callers poll it inside their loops.
bool progress_dialog_cancel_requested();
bool progress_dialog_is_open();
const PROGRESS_DIALOG_STATE& progress_dialog_state();

// The hosted-server mode: no dialog is ever opened.
void set_progress_dialog_server_mode(bool on);
// Where the rotating hints come from: called on every update, it returns the current hint text
// (null or empty: none). Null removes it.
using PROGRESS_HINT_SOURCE = const char* (*)();
void set_progress_hint_source(PROGRESS_HINT_SOURCE source);

// What the window manager installs.
struct PROGRESS_FRONT_END {
    // Builds and shows the dialog of a first open.
    void (*open)(const PROGRESS_DIALOG_STATE& state) = nullptr;
    // The state changed: forced shows it at once, else at most every 300 ms.
    void (*update)(const PROGRESS_DIALOG_STATE& state, bool force) = nullptr;
    void (*close)() = nullptr;
    // Handles the window's messages when more than 300 ms have passed since the last time.
    void (*pump)() = nullptr;
    // The cancel button was clicked or ESC is pending (either taken); cancelling is allowed.
    bool (*cancel_requested)() = nullptr;
};
// Null removes the front end; the pointer must stay valid while installed.
void set_progress_front_end(const PROGRESS_FRONT_END* front_end);
