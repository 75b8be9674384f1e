#include "standin_progress.h"

namespace {
PROGRESS_DIALOG_HOOKS g_hooks{};
} // namespace

void set_progress_dialog_hooks(const PROGRESS_DIALOG_HOOKS* hooks) {
    g_hooks = hooks ? *hooks : PROGRESS_DIALOG_HOOKS{};
}

void open_progress_dialog(const char* title, const char* message, int32_t steps) {
    if (g_hooks.open) g_hooks.open(title, message, steps);
}

void set_progress_dialog_message(const char* message) {
    if (g_hooks.set_message) g_hooks.set_message(message);
}

void step_progress_dialog() {
    if (g_hooks.step) g_hooks.step();
}

void close_progress_dialog() {
    if (g_hooks.close) g_hooks.close();
}
