// The pieces a rich text box draws its lines with.
#include <algorithm>
#include <cstring>

#include "platform_window.h"
#include "rich_text_box.h"
#include "style_set.h"

// ---- TEXT_BOX_WORD ----

TEXT_BOX_WORD::TEXT_BOX_WORD(int32_t, int32_t, int32_t x2, int32_t y2, const WM_STYLE_SET* style,
                             const char* caption)
    : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr), text(caption ? caption : "") {
    if (style) {
        text_colour = style->fg_colour;
        if (style->highlight_colour != NO_COLOUR) selection_colour = style->highlight_colour;
        font_id = style->font_id;
        font_x_size = style->font_x_sz;
        font_y_size = style->font_y_sz;
        top_gap = std::max<int16_t>(0, style->border_top_gap);
        bottom_gap = std::max<int16_t>(0, style->border_bottom_gap);
    }
    width = int16_t(x2 == -1 ? measured_width() : x2 + 1);
    height = int16_t(y2 == -1 ? line_height() : y2 + 1);
}

int32_t TEXT_BOX_WORD::line_height() const {
    int32_t font_height = font_y_size < 0 ? screen_image.default_font_y_size : font_y_size;
    return top_gap + bottom_gap + font_height;
}

void TEXT_BOX_WORD::set_text(const char* caption) {
    text = caption ? caption : "";
    if (is_shown()) invalidate();
}

void TEXT_BOX_WORD::append_text(const char* more) {
    if (more) text += more;
    if (is_shown()) invalidate();
}

void TEXT_BOX_WORD::truncate(int32_t n) {
    if (n < 0 || size_t(n) > text.size()) return;
    text.resize(size_t(n));
}

int32_t TEXT_BOX_WORD::prefix_width(int32_t n) const {
    if (n <= 0 || size_t(n) > text.size()) return 0;
    return screen_image.measure_text(font_id, font_x_size, font_y_size, text.c_str(), n);
}

void TEXT_BOX_WORD::draw() {
    IMAGE& screen = screen_image;
    if (!wm_push_clip(x, y, x + width - 1, y + height - 1)) return;
    if (interactive && selection_from_x >= 0 && selection_to_x >= selection_from_x)
        screen.fill_rect(x + selection_from_x, y, x + selection_to_x, y + height - 1, selection_colour, true);
    int32_t font_height = font_y_size < 0 ? screen.default_font_y_size : font_y_size;
    int32_t text_y = top_gap + (height - top_gap - bottom_gap - font_height) / 2;
    if (!text.empty())
        screen.draw_text(x, y + text_y, text_colour, NO_COLOUR, NO_COLOUR, font_id, font_x_size, font_y_size,
                         text.c_str(), interactive ? 0 : TEXT_CHISELED);
    if (interactive && caret_x >= 0)
        screen.fill_rect(x + caret_x, y + text_y, x + caret_x, y + text_y + font_height - 1, text_colour,
                         true);
    wm_pop_clip();
}
