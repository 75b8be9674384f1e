#include "standin_msgbox.h"

#include <cstdio>

#include "trace_log.h"

namespace {
PROGRESS_DIALOG_STATE dialog;
}

void error_msgbox(const char* text) {
    trace_log(text ? text : "", "ERROR");
    show_system_box(SYSTEM_BOX_ERROR, "Error", text ? text : "");
}

void open_progress_dialog(const char* title, const char* message, int32_t maximum) {
    dialog.open = true;
    std::snprintf(dialog.title, sizeof dialog.title, "%s", title ? title : "");
    std::snprintf(dialog.message, sizeof dialog.message, "%s", message ? message : "");
    dialog.maximum = maximum;
    dialog.position = 0;
    dialog.opened_count++;
}

void set_progress_dialog_message(const char* message, bool reset) {
    std::snprintf(dialog.message, sizeof dialog.message, "%s", message ? message : "");
    if (reset) dialog.position = 0;
}

void step_progress_dialog() {
    if (dialog.open && dialog.position < dialog.maximum) dialog.position++;
}

void close_progress_dialog() {
    dialog.open = false;
}

bool progress_dialog_is_open() {
    return dialog.open;
}

const PROGRESS_DIALOG_STATE& progress_dialog_state() {
    return dialog;
}

// Weak: a program that links the window manager gets its real redraw instead.
__attribute__((weak)) void wm_redraw_all_areas() {}
