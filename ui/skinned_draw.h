#pragma once
// Drawing with a style set's state images: the framed pictures a skin gives buttons, dialogs
// and titles. UI_BUTTON is a button that shows its style's picture for each state and falls
// back to the plain look when the style has none.
#include <cstdint>

#include "wm_dialog.h"
#include "wm_widgets.h"

class WM_STYLE_SET;

// Draws the style's picture of the state (or, lacking it, of the plain state) over the
// rectangle; false when the style has neither.
bool draw_style_state(WM_STYLE_SET* style, int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height);

class UI_BUTTON : public WM_BUTTON {
public:
    using WM_BUTTON::WM_BUTTON;
    void draw() override;
};

// Draws a dialog's skin: the background style's picture over the whole dialog and the title
// style's over the title bar; the plain look when the skin has no pictures.
void draw_dialog_skin(WM_DIALOG& dialog, WM_STYLE_SET* background, WM_STYLE_SET* title);
