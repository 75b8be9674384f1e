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

WM_GRID::WM_GRID(const WM_GRID_PARAMETERS& parameters)
    : WM_SCREEN_OBJECT(parameters.visible, parameters.callback, parameters.callback_value,
                       parameters.callback_data),
      look(default_label_look()) {
    flags |= WM_KIND_GRID | WM_KIND_CONTAINER;
    setup_from_parameters(parameters);
}

void WM_GRID::setup_from_parameters(const WM_GRID_PARAMETERS& p) {
    own_style.reset();
    own_style.shading_flags = 15;
    own_style.bg_colour = p.background;
    own_style.font_id = p.font_id;
    own_style.font_x_sz = p.font_x_size;
    own_style.font_y_sz = p.font_y_size;
    own_style.border_left_gap = p.border_left;
    own_style.border_right_gap = p.border_right;
    own_style.border_top_gap = p.border_top;
    own_style.border_bottom_gap = p.border_bottom;
    own_style.cell_left_gap = p.cell_left;
    own_style.cell_right_gap = p.cell_right;
    own_style.cell_top_gap = p.cell_top;
    own_style.cell_bottom_gap = p.cell_bottom;
    own_style.x_spacing = p.x_spacing;
    own_style.y_spacing = p.y_spacing;
    own_style.scrollbar_slider_width = p.slider_width;
    own_style.extended_flags = 0;
    if (p.line_type == 1) own_style.extended_flags |= SSEF_GRID_TYPE_LINES;
    if (p.line_type == 2) own_style.extended_flags |= SSEF_GRID_TYPE_CELLS;
    uint32_t draw = 0;
    if (p.option_bits & 1) draw |= SSF_DARKENED_BACKGROUND;
    if (p.option_bits & 2) draw |= SSF_DRAW_BORDER | SSF_OUTSTANDING_BORDER;
    if (p.option_bits & 4) draw |= SSF_DRAW_BORDER | SSF_INDENT_BORDER;
    if (p.option_bits & 0x20) draw |= SSF_DONT_RESIZE_IMAGE;
    if (p.option_bits & 8) own_style.extended_flags |= SSEF_GRID_FIX_TOP_ROW;
    if (p.option_bits & 0x10) own_style.extended_flags |= SSEF_GRID_TWO_TONE;
    own_style.flags = draw;
    cell_style = selection_style = &own_style;
    look.background = p.background;
    if (p.font_id != 255) look.font_id = p.font_id;
    if (p.font_y_size > 0) look.font_size = p.font_y_size;
    // Half the spacing on each side of a cell gives the spacing between neighbours.
    cell_pad_x = int16_t((p.x_spacing + 1) / 2);
    cell_pad_y = int16_t((p.y_spacing + 1) / 2);
    x = int16_t(std::min(p.x1, p.x2));
    y = int16_t(std::min(p.y1, p.y2));
    width = int16_t(std::abs(p.x2 - p.x1) + 1);
    height = int16_t(std::abs(p.y2 - p.y1) + 1);
    rows.clear();
    row_weights.clear();
    row_heights.clear();
    column_weights.clear();
    set_columns(p.column_count, p.column_widths);
    int32_t usable = height - p.border_top - p.border_bottom;
    row_height = p.rows_to_fit > 0 ? int16_t(std::max(1, usable / p.rows_to_fit)) : 0;
    // Shrinking and growing back makes the layout follow the new size.
    int16_t old_width = width;
    width = int16_t(old_width - 1);
    resize(old_width, height);
}

void WM_GRID::set_columns(int32_t column_count, const int16_t* weights) {
    // The rows made so far keep the layout they were made under.
    for (size_t r = 0; r < rows.size(); ++r)
        if (row_weights[r].empty()) row_weights[r] = column_weights;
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

void WM_GRID::set_row_height_of(int32_t row, int32_t height_px) {
    if (row < 0 || row >= int32_t(rows.size())) return;
    row_heights[size_t(row)] = int16_t(std::max(height_px, 0));
    update_layout();
}

int32_t WM_GRID::row_height_of(int32_t row) const {
    if (row >= 0 && row < int32_t(row_heights.size()) && row_heights[size_t(row)] > 0)
        return row_heights[size_t(row)];
    return get_row_height();
}

const std::vector<int16_t>& WM_GRID::weights_of(int32_t row) const {
    if (row >= 0 && row < int32_t(row_weights.size()) && !row_weights[size_t(row)].empty())
        return row_weights[size_t(row)];
    return column_weights;
}

int32_t WM_GRID::column_count_of(int32_t row) const {
    return int32_t(weights_of(row).size());
}

void WM_GRID::grow_rows(int32_t count) {
    if (int32_t(rows.size()) >= count) return;
    rows.resize(size_t(count));
    row_weights.resize(size_t(count));
    row_heights.resize(size_t(count), 0);
}

std::vector<int32_t> WM_GRID::column_widths(int32_t row) const {
    const std::vector<int16_t>& weights = weights_of(row);
    std::vector<int32_t> widths(weights.size(), 0);
    int32_t fixed = 0;
    int32_t shares = 0;
    for (int16_t weight : weights) {
        if (weight < 0)
            fixed += -weight + 2 * cell_pad_x;
        else
            shares += weight;
    }
    int32_t room = std::max(0, int32_t(width) - fixed);
    int32_t given = 0;
    int32_t last_shared = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        int16_t weight = weights[i];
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
    if (column < 0 || column >= column_count_of(row) || row < 0 || row >= WM_GRID_ROW_LIMIT) {
        // The grid took ownership: an object that cannot be placed must not leak.
        delete object;
        return false;
    }
    grow_rows(row + 1);
    auto& cells = rows[size_t(row)];
    if (int32_t(cells.size()) < column_count_of(row)) cells.resize(size_t(column_count_of(row)), nullptr);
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
    row_weights.clear();
    row_heights.clear();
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
    row_weights.erase(row_weights.begin() + first, row_weights.begin() + last);
    row_heights.erase(row_heights.begin() + first, row_heights.begin() + last);
    scroll_to_row(first_visible_row);
    update_layout();
}

int32_t WM_GRID::visible_row_count() const {
    // Rows past the last one count at the grid's row height.
    int32_t used = 0;
    int32_t count = 0;
    for (int32_t r = first_visible_row;; ++r) {
        used += std::max(1, row_height_of(r));
        if (used > height) break;
        ++count;
    }
    return std::max(1, count);
}

bool WM_GRID::get_cell_rect(int32_t column, int32_t row, int32_t& x1, int32_t& y1, int32_t& x2,
                            int32_t& y2) const {
    std::vector<int32_t> widths = column_widths(row);
    if (column < 0 || column >= int32_t(widths.size())) return false;
    int32_t left = x;
    for (int32_t c = 0; c < column; ++c)
        left += widths[size_t(c)];
    int32_t top = y;
    for (int32_t r = first_visible_row; r < row; ++r)
        top += row_height_of(r);
    for (int32_t r = row; r < first_visible_row; ++r)
        top -= row_height_of(r);
    x1 = left + cell_pad_x;
    x2 = left + widths[size_t(column)] - 1 - cell_pad_x;
    y1 = top + cell_pad_y;
    y2 = top + row_height_of(row) - 1 - cell_pad_y;
    return true;
}

void WM_GRID::scroll_to_row(int32_t row) {
    // The last start row is the first from which every remaining row fits.
    int32_t last_start = int32_t(rows.size());
    for (int32_t used = 0; last_start > 0;) {
        used += row_height_of(last_start - 1);
        if (used > height) break;
        --last_start;
    }
    if (last_start == int32_t(rows.size())) last_start = std::max(0, last_start - 1);
    int32_t target = std::clamp(row, 0, std::max(0, last_start));
    if (target == first_visible_row) return;
    first_visible_row = target;
    update_layout();
    invalidate();
}

WM_SCREEN_OBJECT* WM_GRID::neighbour(int32_t column, int32_t row, int32_t direction, int32_t* out_column,
                                     int32_t* out_row) const {
    auto found = [&](WM_SCREEN_OBJECT* object, int32_t c, int32_t r) {
        if (out_column) *out_column = c;
        if (out_row) *out_row = r;
        return object;
    };
    if (direction == 0 || direction == 1) {
        int32_t dc = direction == 0 ? -1 : 1;
        for (int32_t c = column + dc; c >= 0 && c < column_count_of(row); c += dc) {
            WM_SCREEN_OBJECT* object = get_cell(c, row);
            if (object && object->visible) return found(object, c, row);
        }
        return nullptr;
    }
    if (direction != 2 && direction != 3) return nullptr;
    int32_t x1, y1, x2, y2;
    if (!get_cell_rect(column, row, x1, y1, x2, y2)) return nullptr;
    int32_t middle = (x1 + x2) / 2;
    int32_t dr = direction == 2 ? -1 : 1;
    for (int32_t r = row + dr; r >= 0 && r < int32_t(rows.size()); r += dr) {
        for (int32_t c = 0; c < column_count_of(r); ++c) {
            if (!get_cell_rect(c, r, x1, y1, x2, y2)) continue;
            if (middle < x1 - cell_pad_x || middle > x2 + cell_pad_x) continue;
            WM_SCREEN_OBJECT* object = get_cell(c, r);
            if (object && object->visible) return found(object, c, r);
            break;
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
