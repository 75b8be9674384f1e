#pragma once
// Drawing the program's dialogs from the skin: a dialog's frame and title strip from the state
// images of its style sets, buttons from theirs, with the window manager's built-in look
// wherever the skin has no image (no skin loaded, a skin without the name).
#include <cstdint>

#include "wm_dialog.h"
#include "wm_progress_bar.h"

// Draws the style set's image of the state (else its up image, else its plain one) stretched
// over the rectangle; false when the style set has no image at all.
bool draw_style_image(const WM_STYLE_SET* style, int32_t state, int32_t x, int32_t y, int32_t w, int32_t h);

// Takes the dialog's frame and title colours and fonts from the style sets (null keeps the
// built-in look) and remembers them for drawing; the title strip takes the title font's height.
void skin_dialog_looks(WM_DIALOG& dialog, WM_STYLE_SET* frame, WM_STYLE_SET* title);
// The dialog's own look: the frame image over the whole dialog and the title image over the
// title strip, else the built-in fill and bevel.
void draw_skinned_dialog(WM_DIALOG& dialog);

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

// A style set by name from the program's skin; null when no skin is loaded (the built-in look
// then applies).
WM_STYLE_SET* skin_style(const char* name, int32_t* hint);
// A skin constant, or the fallback when no skin is loaded or the skin lacks it (0).
int32_t skin_constant(const char* name, int16_t* hint, int32_t fallback);
