#pragma once
// Stand-in for the interface toolkit's message boxes and progress dialog, which the model calls
// before the toolkit exists. The bodies are the least that lets the geography run headless:
// boxes go to the system box handler, the progress dialog only keeps its state.
#include <cstdint>

// The program-wide error box titled "Error"; the text also goes to the trace log.
void error_msgbox(const char* text);

// The one progress dialog of the program.
void open_progress_dialog(const char* title, const char* message, int32_t maximum);
void set_progress_dialog_message(const char* message, bool reset = false);
// One step, capped at the maximum.
void step_progress_dialog();
void close_progress_dialog();
bool progress_dialog_is_open();

// What the stand-in dialog holds, for tests and the command-line tool.
struct PROGRESS_DIALOG_STATE {
    bool open = false;
    char title[128] = {};
    char message[256] = {};
    int32_t maximum = 0;
    int32_t position = 0;
    int32_t opened_count = 0;
};
const PROGRESS_DIALOG_STATE& progress_dialog_state();

// Redraws every screen area before an error box (nothing to draw without a window).
void wm_redraw_all_areas();
