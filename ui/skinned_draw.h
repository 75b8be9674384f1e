#pragma once
// Drawing with a style set's state images: the framed pictures a skin gives buttons, dialogs
// and titles. UI_BUTTON is a button that shows its style's picture for each state and falls
// back to the plain look when the style has none.
#include <cstdint>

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

// A text-less panel drawn in its style's picture (the plain look when there is none).
class UI_PANEL : public WM_SCRIPT {
public:
    UI_PANEL(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style_set);
    void draw() override;
};
