// The pieces a rich text box draws and the scrolled rows that hold them.
#include <algorithm>
#include <cstring>

#include "input_state.h"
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

// ---- TEXT_BOX_LINES ----

TEXT_BOX_LINES::TEXT_BOX_LINES(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr) {
    flags |= WM_KIND_GRID;
    x = int16_t(x1);
    y = int16_t(y1);
    width = int16_t(std::max(0, x2 - x1 + 1));
    height = int16_t(std::max(0, y2 - y1 + 1));
}

void TEXT_BOX_LINES::clear_rows() {
    rows.clear();
    delete_children();
    first_visible_row = 0;
}

void TEXT_BOX_LINES::add_row(const std::vector<TEXT_BOX_WORD*>& pieces) {
    rows.push_back(pieces);
    for (TEXT_BOX_WORD* piece : pieces)
        add_object(piece, false);
}

int32_t TEXT_BOX_LINES::visible_row_count() const {
    return row_height > 0 ? std::max(1, height / row_height) : 1;
}

int32_t TEXT_BOX_LINES::last_visible_row() const {
    return std::min(row_count(), first_visible_row + visible_row_count()) - 1;
}

bool TEXT_BOX_LINES::shows_scroll_bar() const {
    return row_count() * row_height > height;
}

void TEXT_BOX_LINES::scroll_to_row(int32_t row) {
    int32_t top = std::clamp(row, 0, std::max(0, row_count() - visible_row_count()));
    if (top == first_visible_row) return;
    first_visible_row = top;
    update_layout();
    invalidate();
}

void TEXT_BOX_LINES::update_layout() {
    for (int32_t r = 0; r < row_count(); ++r) {
        bool in_view = r >= first_visible_row && r < first_visible_row + visible_row_count();
        int32_t row_y = y + (r - first_visible_row) * row_height;
        int32_t piece_x = x;
        for (TEXT_BOX_WORD* piece : rows[size_t(r)]) {
            piece->move_to(piece_x, row_y);
            piece_x += piece->width;
            if (in_view)
                piece->show();
            else
                piece->visible = false;
        }
    }
}

int32_t TEXT_BOX_LINES::monitor() {
    if (!visible) return 0;
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0 || !shows_scroll_bar()) return result;
    bool over = contains_point(gs_mouse_x, gs_mouse_y);
    if (over && gs_mouse_wheel != 0) scroll_to_row(first_visible_row - take_mouse_wheel());
    // A click on the bar pages towards it.
    if (over && wm_left_pressed_now() && gs_mouse_x >= x + width - scrollbar_width) {
        int32_t thumb_top = y + height * first_visible_row / std::max(1, row_count());
        int32_t page = visible_row_count();
        scroll_to_row(first_visible_row + (gs_mouse_y < thumb_top ? -page : page));
        return 1;
    }
    return 0;
}

void TEXT_BOX_LINES::render() {
    if (!visible) return;
    if (!wm_push_clip(x, y, x + width - 1, y + height - 1)) return;
    WM_SCREEN_OBJECT::render();
    if (shows_scroll_bar() && scrollbar_width > 0) {
        IMAGE& screen = screen_image;
        int32_t bar_x = x + width - scrollbar_width;
        screen.fill_rect(bar_x, y, x + width - 1, y + height - 1, bar_colour, true);
        int32_t count = std::max(1, row_count());
        int32_t thumb_top = y + height * first_visible_row / count;
        int32_t thumb_bottom = y + height * (first_visible_row + visible_row_count()) / count - 1;
        screen.fill_rect(bar_x + 2, thumb_top, x + width - 3, std::min<int32_t>(thumb_bottom, y + height - 1),
                         thumb_colour, true);
    }
    wm_pop_clip();
}
