#pragma once
// Labels and buttons built from a skin style set, as the composite components make them: the
// widget takes the style's look (colours, font, gaps, alignment) and, when no size is given,
// the size the style gives its text or its picture, whichever is larger.
#include <cstdint>
#include <string>

#include "style_set.h"
#include "wm_widgets.h"

// The size a style gives a text: the text's extent and the style's cell gaps, at least the
// natural size of the style's picture.
void styled_natural_size(const WM_STYLE_SET* style, const char* text, int32_t& width, int32_t& height);
// A label or button in the style; a second corner below 0 takes the natural size in that
// direction.
WM_SCRIPT* new_styled_label(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style,
                            const char* text, uint32_t format = 0);
WM_BUTTON* new_styled_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style,
                             const char* caption, WM_CALLBACK on_click, int32_t value, void* data,
                             uint32_t triggers = 0);
// Gives a button built elsewhere (a derived kind) the style's look and size, as above.
void style_button(WM_BUTTON* button, WM_STYLE_SET* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The text in upper case (Latin-1).
std::string upper_latin1(const char* text);
