#pragma once
// Drawing the program's dialogs from the skin: a dialog's frame and title strip from the state
// images of its style sets, buttons from theirs, with the window manager's built-in look
// wherever the skin has no image (no skin loaded, a skin without the name).
#include <cstdint>

#include "wm_dialog.h"
#include "wm_progress_bar.h"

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
