#pragma once
// Drawing the program's dialogs from the skin: a dialog's frame and title strip from the state
// images of its style sets, buttons from theirs, with the window manager's built-in look
// wherever the skin has no image (no skin loaded, a skin without the name).
#include <cstdint>

#include "wm_dialog.h"
#include "wm_progress_bar.h"

// A button drawn from its style set's state images (up, over, down, disabled) with the style
// set's text colours and font.
class WM_SKIN_BUTTON : public WM_BUTTON {
public:
    WM_SKIN_BUTTON(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style_set, const char* text,
                   WM_CALLBACK on_click, int32_t value, void* data, uint32_t trigger_bits = TRIGGER_RELEASE);
    void draw() override;
};

// Draws the object's rectangle now (through the page manager when the object is on screen
// there, else the object alone) and presents the frame, for work that runs outside the frame
// loop.
void repaint_now(WM_SCREEN_OBJECT& object);

// A progress bar drawn from its style set's empty and bar images, with its text centred over
// it; the plain bar where the skin has no such images.
class WM_SKIN_PROGRESS_BAR : public WM_PROGRESS_BAR {
public:
    WM_SKIN_PROGRESS_BAR(int32_t px, int32_t py, int32_t w, int32_t h, int32_t max_value,
                         const WM_STYLE_SET* style);
    void draw() override;

private:
    const WM_STYLE_SET* skin;
};
