#pragma once
// WM_PROGRESS_BAR_DIALOG is the framework's progress dialog: a one-line message above a bar,
// which with the immediate flag redraws itself at once, for work that runs outside the frame
// loop. PROGRESS_BAR_DIALOG is its skinned form titled "Please wait", shown while a skin loads.
#include <cstdint>

#include "wm_animation.h"
#include "wm_dialog.h"
#include "wm_progress_bar.h"

class WM_PROGRESS_BAR_DIALOG : public WM_DIALOG {
public:
    WM_SCRIPT* message_line = nullptr; // a child of the client area
    WM_PROGRESS_BAR* bar = nullptr;    // a child of the client area
    bool immediate = false;
    WM_SCREEN_OBJECT* animation = nullptr; // not owned; run once per position change

    WM_PROGRESS_BAR_DIALOG(int32_t px, int32_t py, int32_t w, int32_t h, const char* title_text,
                           WM_STYLE_SET* background, WM_STYLE_SET* title_set, bool immediate_redraw,
                           const WM_STYLE_SET* bar_style, bool wrap_message);
    ~WM_PROGRESS_BAR_DIALOG() override;
    void set_title(const char* text) override;
    void set_message(const char* text);
    void set_position(int32_t position);
    void draw() override;
};

class PROGRESS_BAR_DIALOG : public WM_PROGRESS_BAR_DIALOG {
public:
    PROGRESS_BAR_DIALOG();
};
