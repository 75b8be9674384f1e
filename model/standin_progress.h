#pragma once
// Stand-in for the global progress dialog until the toolkit's dialog exists: long database
// operations report their steps here. A front end installs hooks that draw the dialog and keep the
// window alive; without them the calls do nothing.
#include <cstdint>

struct PROGRESS_DIALOG_HOOKS {
    void (*open)(const char* title, const char* message, int32_t steps);
    void (*set_message)(const char* message);
    void (*step)();
    void (*close)();
};
// Null removes the hooks.
void set_progress_dialog_hooks(const PROGRESS_DIALOG_HOOKS* hooks);

void open_progress_dialog(const char* title, const char* message, int32_t steps);
void set_progress_dialog_message(const char* message);
void step_progress_dialog();
void close_progress_dialog();
