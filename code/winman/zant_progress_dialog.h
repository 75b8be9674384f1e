#pragma once
// ZANT_PROGRESS_BAR_DIALOG is the program's progress dialog: a banner across the top of the
// screen with the title, a bar, a second line, rotating hints and, when the operation may be
// cancelled, a "Hit ESC to Cancel" button. Setters only record pending values; refresh shows
// them at most every 300 ms, since long operations call it for every record they handle.
#include <cstdint>
#include <string>

#include "rich_text_box.h"
#include "wm_dialog.h"
#include "wm_progress_bar.h"

class ZANT_PROGRESS_BAR_DIALOG : public WM_DIALOG {
public:
    static constexpr uint32_t REFRESH_MS = 300;

    WM_SCRIPT* second_line = nullptr; // null unless opened with a second text
    TEXT_BOX_BASE* hint_box = nullptr;
    WM_PROGRESS_BAR* bar = nullptr; // null unless opened with a maximum of 1 or more
    std::string hint_shown, hint_pending;
    std::string title_shown, title_pending;
    std::string line_shown, line_pending;
    std::string bar_text_shown, bar_text_pending;
    int32_t position_shown = 0, position_pending = 0;
    int32_t maximum_shown = 0, maximum_pending = 0;
    WM_BUTTON* cancel_button = nullptr;
    bool cancel_allowed = false;
    bool cancelled = false; // set by the cancel button, cleared when read
    uint32_t last_refresh_tick = 0;

    ZANT_PROGRESS_BAR_DIALOG(int32_t dialog_width, const char* title_text, const char* second_text,
                             const char* hint_text, int32_t maximum, int32_t position, bool allow_cancel);
    ~ZANT_PROGRESS_BAR_DIALOG() override;
    int32_t monitor() override;
    void set_title(const char* text) override;
    void draw() override;
    // Shows the pending values; without force only when 300 ms have passed since the last time.
    void refresh(bool force);
    // Pending position + 1, capped at the pending maximum.
    void step();
    static int32_t handle_callback(WM_SCREEN_OBJECT* button, int32_t value, void* dialog);

private:
    void repaint();
};

// Refreshes of any progress dialog so far (wraps to 0); code that waits on long work reads it.
extern uint32_t progress_refresh_counter;
// Set when the screen was dimmed for a progress dialog; pages clear it when they rebuild.
extern bool progress_screen_dimmed;
// The open dialog, null when none.
ZANT_PROGRESS_BAR_DIALOG* open_progress_bar_dialog();

// The front end the global progress calls use in the window.
const struct PROGRESS_FRONT_END& window_progress_front_end();
