#include "wm_grid.h"

#include <algorithm>

#include "platform_window.h"

WM_GRID::WM_GRID(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t column_count, const int16_t* weights,
                 uint64_t grid_options, WM_STYLE_SET* cells, WM_STYLE_SET* selection)
    : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr), look(default_label_look()), cell_style(cells),
      selection_style(selection) {
    flags |= WM_KIND_GRID | WM_KIND_CONTAINER;
    options = grid_options;
    x = int16_t(std::min(x1, x2));
    y = int16_t(std::min(y1, y2));
    width = int16_t(std::abs(x2 - x1) + 1);
    height = int16_t(std::abs(y2 - y1) + 1);
    set_columns(column_count, weights);
}

void WM_GRID::set_columns(int32_t column_count, const int16_t* weights) {
    column_weights.assign(size_t(std::max(column_count, 1)), 1);
    if (weights)
        for (int32_t i = 0; i < column_count; ++i)
            column_weights[size_t(i)] = weights[i];
    update_layout();
}

void WM_GRID::set_row_height(int32_t height_px) {
    row_height = int16_t(std::max(height_px, 0));
    update_layout();
}

int32_t WM_GRID::get_row_height() const {
    if (row_height > 0) return row_height;
    return look.font_size + look.font_size / 4 + 2 * cell_pad_y;
}

std::vector<int32_t> WM_GRID::column_widths() const {
    std::vector<int32_t> widths(column_weights.size(), 0);
    int32_t fixed = 0;
    int32_t shares = 0;
    for (int16_t weight : column_weights) {
        if (weight < 0)
            fixed += -weight + 2 * cell_pad_x;
        else
            shares += weight;
    }
    int32_t room = std::max(0, int32_t(width) - fixed);
    int32_t given = 0;
    int32_t last_shared = -1;
    for (size_t i = 0; i < column_weights.size(); ++i) {
        int16_t weight = column_weights[i];
        if (weight < 0) {
            widths[i] = -weight + 2 * cell_pad_x;
        } else if (shares > 0) {
            widths[i] = room * weight / shares;
            given += widths[i];
            if (weight > 0) last_shared = int32_t(i);
        }
    }
    // Rounding leftovers go to the last sharing column so the row fills the grid.
    if (last_shared >= 0) widths[size_t(last_shared)] += room - given;
    return widths;
}

bool WM_GRID::set_cell(int32_t column, int32_t row, WM_SCREEN_OBJECT* object) {
    if (column < 0 || column >= int32_t(column_weights.size()) || row < 0 || row >= WM_GRID_ROW_LIMIT) {
        // The grid took ownership: an object that cannot be placed must not leak.
        delete object;
        return false;
    }
    if (int32_t(rows.size()) <= row) rows.resize(size_t(row) + 1);
    auto& cells = rows[size_t(row)];
    if (int32_t(cells.size()) < int32_t(column_weights.size())) cells.resize(column_weights.size(), nullptr);
    if (WM_SCREEN_OBJECT* old = cells[size_t(column)]) {
        remove_object(old);
        delete old;
    }
    cells[size_t(column)] = object;
    if (object) add_object(object, false);
    update_layout();
    return true;
}

WM_SCREEN_OBJECT* WM_GRID::get_cell(int32_t column, int32_t row) const {
    if (row < 0 || row >= int32_t(rows.size())) return nullptr;
    const auto& cells = rows[size_t(row)];
    if (column < 0 || column >= int32_t(cells.size())) return nullptr;
    return cells[size_t(column)];
}

WM_SCRIPT* WM_GRID::add_text_cell(int32_t column, int32_t row, const char* text, uint32_t format) {
    auto* label = new WM_SCRIPT(0, 0, 1, 1, cell_style, text, format);
    label->look = look;
    return set_cell(column, row, label) ? label : nullptr;
}

WM_BUTTON* WM_GRID::add_button_cell(int32_t column, int32_t row, const char* caption, WM_STYLE_SET* style,
                                    WM_CALLBACK on_click, int32_t value, void* data, uint32_t triggers) {
    auto* button = new WM_BUTTON(0, 0, 1, 1, style, caption, nullptr, on_click, value, data, triggers);
    return set_cell(column, row, button) ? button : nullptr;
}

void WM_GRID::clear_rows(bool keep_columns) {
    delete_children(false);
    rows.clear();
    first_visible_row = 0;
    if (!keep_columns) column_weights.assign(1, 1);
    invalidate();
}

void WM_GRID::remove_rows(int32_t first, int32_t count) {
    if (first < 0 || count <= 0 || first >= int32_t(rows.size())) return;
    int32_t last = std::min<int32_t>(int32_t(rows.size()), first + count);
    for (int32_t r = first; r < last; ++r)
        for (WM_SCREEN_OBJECT* object : rows[size_t(r)])
            if (object) {
                remove_object(object);
                delete object;
            }
    rows.erase(rows.begin() + first, rows.begin() + last);
    scroll_to_row(first_visible_row);
    update_layout();
}

int32_t WM_GRID::visible_row_count() const {
    return std::max(1, int32_t(height) / std::max(1, get_row_height()));
}

bool WM_GRID::get_cell_rect(int32_t column, int32_t row, int32_t& x1, int32_t& y1, int32_t& x2,
                            int32_t& y2) const {
    std::vector<int32_t> widths = column_widths();
    if (column < 0 || column >= int32_t(widths.size())) return false;
    int32_t left = x;
    for (int32_t c = 0; c < column; ++c)
        left += widths[size_t(c)];
    int32_t rh = get_row_height();
    x1 = left + cell_pad_x;
    x2 = left + widths[size_t(column)] - 1 - cell_pad_x;
    y1 = y + (row - first_visible_row) * rh + cell_pad_y;
    y2 = y1 + rh - 1 - 2 * cell_pad_y;
    return true;
}

void WM_GRID::scroll_to_row(int32_t row) {
    int32_t last_start = std::max(0, int32_t(rows.size()) - visible_row_count());
    int32_t target = std::clamp(row, 0, last_start);
    if (target == first_visible_row) return;
    first_visible_row = target;
    update_layout();
    invalidate();
}

WM_SCREEN_OBJECT* WM_GRID::neighbour(int32_t column, int32_t row, int32_t direction, int32_t* out_column,
                                     int32_t* out_row) const {
    int32_t dc = direction == 0 ? -1 : direction == 1 ? 1 : 0;
    int32_t dr = direction == 2 ? -1 : direction == 3 ? 1 : 0;
    if (dc == 0 && dr == 0) return nullptr;
    for (int32_t c = column + dc, r = row + dr;
         r >= 0 && r < int32_t(rows.size()) && c >= 0 && c < int32_t(column_weights.size());
         c += dc, r += dr) {
        if (WM_SCREEN_OBJECT* object = get_cell(c, r)) {
            if (out_column) *out_column = c;
            if (out_row) *out_row = r;
            return object;
        }
    }
    return nullptr;
}

void WM_GRID::update_layout() {
    int32_t shown = visible_row_count();
    for (int32_t r = 0; r < int32_t(rows.size()); ++r) {
        bool in_view = r >= first_visible_row && r < first_visible_row + shown;
        auto& cells = rows[size_t(r)];
        for (int32_t c = 0; c < int32_t(cells.size()); ++c) {
            WM_SCREEN_OBJECT* object = cells[size_t(c)];
            if (!object) continue;
            int32_t x1, y1, x2, y2;
            if (!get_cell_rect(c, r, x1, y1, x2, y2)) continue;
            object->move_to(x1, y1);
            object->resize(x2 - x1 + 1, y2 - y1 + 1);
            if (in_view && !object->visible && visible) object->show(true);
            if (!in_view && object->visible) object->hide(true);
        }
    }
}

void WM_GRID::move_to(int32_t new_x, int32_t new_y) {
    WM_SCREEN_OBJECT::move_to(new_x, new_y);
}

void WM_GRID::resize(int32_t new_width, int32_t new_height, int32_t mode) {
    WM_SCREEN_OBJECT::resize(new_width, new_height, mode);
    update_layout();
}

void WM_GRID::draw() {
    if (look.background != NO_COLOUR)
        screen_image.fill_rect(x, y, x + width - 1, y + height - 1, look.background, true);
}
