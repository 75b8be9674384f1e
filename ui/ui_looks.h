#pragma once
// Small helpers that give the toolkit's labels and buttons the look of a skin style set, so the
// game's dialogs and panels are drawn the way the skin says.
#include <cstdint>

#include "wm_widgets.h"

class WM_STYLE_SET;

// The skin's style set of that name (the empty default when the skin lacks it).
WM_STYLE_SET* skin_style(const char* name);
// A button in the style's look; a second corner of -1 takes the caption's natural size. A
// given height too small for the style's paddings narrows them evenly, so the caption fits.
WM_BUTTON* make_styled_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style,
                              const char* caption, WM_CALLBACK on_click, int32_t value, void* data);

class DIALOG_BASE;
class TEXT_BOX_BASE;
// Gives a dialog the skin's dialog background, title and button looks, keeping its size.
void apply_dialog_looks(DIALOG_BASE& dialog);
// A read-only multi-line text block from x1 to x2 whose height fits its laid-out lines.
TEXT_BOX_BASE* make_text_block(int32_t x1, int32_t y1, int32_t x2, const char* text,
                               const char* style_prefix);
// Fills an image with a top-to-bottom blend of two colours.
void fill_vertical_gradient(IMAGE& image, uint32_t top, uint32_t bottom);

class WM_CHECK_BOX;
// A check box in the style; its box keeps a visible frame where the skin draws none.
WM_CHECK_BOX* make_styled_check_box(int32_t x, int32_t y, WM_STYLE_SET* style, const char* label,
                                    WM_CALLBACK on_toggle, int32_t value, void* data);
