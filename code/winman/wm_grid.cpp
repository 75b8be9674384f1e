#include "wm_grid.h"

#include <algorithm>

#include "input_state.h"
#include "platform_window.h"
#include "wm_scroll_bar.h"

namespace {

int32_t grid_scrolled(WM_SCREEN_OBJECT*, int32_t, void* data) {
    static_cast<WM_GRID*>(data)->update_scroll_layout();
    return 0;
}

} // namespace

WM_GRID::WM_GRID(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t column_count, const int16_t* weights,
                 uint64_t grid_options, WM_STYLE_SET* cells, WM_STYLE_SET* selection)
    : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr), look(default_label_look()), cell_style(cells),
      selection_style(selection) {
    flags |= WM_KIND_GRID | WM_KIND_CONTAINER;
    options = grid_options;
    if (cells) {
        wm_apply_style_look(look, cells);
        row_images.take_from(cells);
        if (cells->grid_scrollbar_width > 0) scroll_bar_width = cells->grid_scrollbar_width;
        fixed_top_row = (cells->extended_flags & SSEF_GRID_FIX_TOP_ROW) != 0;
    }
    scroll_position.set_int(PARAMETER_MINIMUM, 0);
    scroll_position.set_int(PARAMETER_MAXIMUM, 0);
    scroll_position.set_int(0);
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
    rows_have_own_heights = false;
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
    if (height_px > 0) rows_have_own_heights = true;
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
    int32_t room = std::max(0, view_width() - fixed);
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
    bool grew = int32_t(rows.size()) <= row;
    grow_rows(row + 1);
    auto& cells = rows[size_t(row)];
    if (int32_t(cells.size()) < column_count_of(row)) cells.resize(size_t(column_count_of(row)), nullptr);
    if (WM_SCREEN_OBJECT* old = cells[size_t(column)]) {
        remove_object(old);
        delete old;
    }
    cells[size_t(column)] = object;
    if (object) add_object(object, false);
    if (grew && scroll_bar) {
        // New rows change the scroll range, and the first row that needs the bar narrows
        // every column.
        bool bar_was_shown = scroll_bar->visible;
        update_scroll_range();
        if (scroll_bar->visible != bar_was_shown) {
            update_layout();
            return true;
        }
    }
    if (object) {
        int32_t x1, y1, x2, y2;
        if (get_cell_rect(column, row, x1, y1, x2, y2)) {
            object->move_to(x1, y1);
            object->resize(x2 - x1 + 1, y2 - y1 + 1);
            if (!row_in_view(row) || !visible) object->hide(true);
        }
    }
    return true;
}

WM_SCREEN_OBJECT* WM_GRID::get_cell(int32_t column, int32_t row) const {
    if (row < 0 || row >= int32_t(rows.size())) return nullptr;
    const auto& cells = rows[size_t(row)];
    if (column < 0 || column >= int32_t(cells.size())) return nullptr;
    return cells[size_t(column)];
}

WM_SCRIPT* WM_GRID::add_text_cell(int32_t column, int32_t row, const char* text, uint32_t format,
                                  WM_STYLE_SET* style) {
    auto* label = new WM_SCRIPT(0, 0, 1, 1, style, text, format);
    if (!style) {
        label->look = look;
        label->look.background = NO_COLOUR;
    }
    return set_cell(column, row, label) ? label : nullptr;
}

WM_BUTTON* WM_GRID::add_button_cell(int32_t column, int32_t row, const char* caption, WM_STYLE_SET* style,
                                    WM_CALLBACK on_click, int32_t value, void* data, uint32_t triggers) {
    auto* button = new WM_BUTTON(0, 0, 1, 1, style, caption, nullptr, on_click, value, data, triggers);
    return set_cell(column, row, button) ? button : nullptr;
}

void WM_GRID::clear_rows(bool keep_columns) {
    // The scroll bar stays: only the cells go.
    if (scroll_bar) remove_object(scroll_bar);
    delete_children(false);
    if (scroll_bar) {
        add_object(scroll_bar, false);
        scroll_bar->hide(true);
    }
    rows.clear();
    row_weights.clear();
    row_heights.clear();
    rows_have_own_heights = false;
    first_visible_row = 0;
    scroll_position.set_int(PARAMETER_MAXIMUM, 0);
    scroll_position.set_int(0);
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

int32_t WM_GRID::view_width() const {
    return scroll_bar && scroll_bar->visible ? std::max(0, width - scroll_bar->width) : width;
}

int32_t WM_GRID::row_offset(int32_t row) const {
    // Placing a cell asks this, so a grid of even rows must not walk every row above it.
    if (!rows_have_own_heights) return row * get_row_height();
    // Rows past the last one count at the grid's row height.
    int32_t offset = 0;
    int32_t known = std::min<int32_t>(row, int32_t(rows.size()));
    for (int32_t r = 0; r < known; ++r)
        offset += row_height_of(r);
    return offset + std::max(0, row - known) * get_row_height();
}

int32_t WM_GRID::row_at_offset(int32_t pixels) const {
    if (!rows_have_own_heights) return std::max(0, pixels) / std::max(1, get_row_height());
    int32_t top = 0;
    for (int32_t r = 0; r < int32_t(rows.size()); ++r) {
        int32_t next = top + row_height_of(r);
        if (pixels < next) return r;
        top = next;
    }
    return int32_t(rows.size()) + std::max(0, pixels - top) / std::max(1, get_row_height());
}

int32_t WM_GRID::scroll_offset() const {
    if (!scrolling_by_pixels()) return row_offset(first_visible_row);
    int32_t top = scroll_position.get_int(PARAMETER_MAXIMUM);
    return std::clamp(top - scroll_position.get_int(), 0, std::max(0, top));
}

bool WM_GRID::get_cell_rect(int32_t column, int32_t row, int32_t& x1, int32_t& y1, int32_t& x2,
                            int32_t& y2) const {
    std::vector<int32_t> widths = column_widths(row);
    if (column < 0 || column >= int32_t(widths.size())) return false;
    int32_t left = x;
    for (int32_t c = 0; c < column; ++c)
        left += widths[size_t(c)];
    int32_t top = row_top(row);
    x1 = left + cell_pad_x;
    x2 = left + widths[size_t(column)] - 1 - cell_pad_x;
    y1 = top + cell_pad_y;
    y2 = top + row_height_of(row) - 1 - cell_pad_y;
    return true;
}

int32_t WM_GRID::row_top(int32_t row) const {
    if (fixed_top_row && row == 0) return y;
    return y + row_offset(row) - scroll_offset();
}

bool WM_GRID::row_in_view(int32_t row) const {
    if (!scrolling_by_pixels() && !fixed_top_row)
        return row >= first_visible_row && row < first_visible_row + visible_row_count();
    int32_t rh = row_height_of(row);
    int32_t top = row_top(row);
    int32_t view_top = fixed_top_row && row > 0 ? y + row_height_of(0) : y;
    return top + rh - 1 >= view_top && top <= y + height - 1;
}

void WM_GRID::scroll_to_row(int32_t row) {
    if (scrolling_by_pixels()) {
        set_scroll_value(scroll_position.get_int(PARAMETER_MAXIMUM) - row_offset(row));
        return;
    }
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

void WM_GRID::enable_scroll_bar(const WM_STYLE_SET* style) {
    if (scroll_bar) return;
    int32_t bar_w = style && style->scrollbar_button_width > 0 ? std::max<int32_t>(scroll_bar_width, 8)
                                                               : scroll_bar_width;
    scroll_bar = new WM_SCROLLBAR(x + width - bar_w, y, x + width - 1, y + height - 1, &scroll_position,
                                  style, grid_scrolled, 0, this);
    // Shown only while the rows do not fit; a vertical bar whatever the style says.
    if (!scroll_bar->is_vertical()) {
        scroll_bar->kind = scroll_bar->has_buttons() ? SB_VERTICAL_BUTTONS : SB_VERTICAL;
        scroll_bar->layout();
    }
    add_object(scroll_bar, false);
    int32_t rows_above = first_visible_row;
    update_scroll_range();
    set_scroll_value(scroll_position.get_int(PARAMETER_MAXIMUM) - row_offset(rows_above));
    update_layout();
}

void WM_GRID::update_scroll_range() {
    int32_t rh = get_row_height();
    int32_t content = row_offset(get_row_count());
    int32_t top = std::max(0, content - int32_t(height));
    int32_t old_top = scroll_position.get_int(PARAMETER_MAXIMUM);
    int32_t offset = std::clamp(old_top - scroll_position.get_int(), 0, std::max(0, old_top));
    scroll_position.set_int(PARAMETER_MINIMUM, 0);
    scroll_position.set_int(PARAMETER_MAXIMUM, top);
    scroll_position.set_int(top - std::min(offset, top));
    if (!scroll_bar) return;
    int32_t step = line_step > 0 ? line_step : std::max(1, rh / 2);
    scroll_bar->small_step = step;
    scroll_bar->page_step = std::max(step, int32_t(height) - rh);
    scroll_bar->wheel_step = int16_t(std::clamp(step * wheel_lines, 1, 32767));
    scroll_bar->last_value = scroll_position.get_int();
    // The slider shows how much of the rows is in view, but stays big enough to grab.
    if (content > 0) {
        int32_t track = scroll_bar->track_length();
        int32_t length =
            std::clamp<int32_t>(int32_t(int64_t(track) * height / content), 24, std::max(24, track / 2));
        if (length != scroll_bar->slider_length && length < track) {
            scroll_bar->slider_length = int16_t(length);
            scroll_bar->layout();
        }
    }
    bool wanted =
        top > 0 && visible && !(cell_style && (cell_style->extended_flags & SSEF_GRID_NO_SCROLLBAR));
    if (wanted && !scroll_bar->visible)
        scroll_bar->show(true);
    else if (!wanted && scroll_bar->visible)
        scroll_bar->hide(true);
}

void WM_GRID::set_scroll_value(int32_t value) {
    int32_t top = scroll_position.get_int(PARAMETER_MAXIMUM);
    scroll_position.set_int(std::clamp(value, 0, std::max(0, top)));
    update_scroll_layout();
}

void WM_GRID::update_scroll_layout() {
    if (!visible) return;
    first_visible_row = row_at_offset(scroll_offset());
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
    if (scroll_bar) {
        scroll_bar->move_to(x + width - scroll_bar->width, y);
        scroll_bar->resize(scroll_bar->width, height);
        update_scroll_range();
    }
    int32_t offset = scroll_offset();
    int32_t content_top = 0; // the row's top within all the rows
    int32_t shown_rows = visible_row_count();
    for (int32_t r = 0; r < int32_t(rows.size()); ++r) {
        std::vector<int32_t> widths = column_widths(r);
        std::vector<int32_t> lefts(widths.size(), x);
        for (size_t c = 1; c < widths.size(); ++c)
            lefts[c] = lefts[c - 1] + widths[c - 1];
        int32_t rh = row_height_of(r);
        int32_t top = fixed_top_row && r == 0 ? y : y + content_top - offset;
        content_top += rh;
        int32_t y1 = top + cell_pad_y;
        int32_t y2 = top + rh - 1 - cell_pad_y;
        bool in_view;
        if (!scrolling_by_pixels() && !fixed_top_row) {
            in_view = r >= first_visible_row && r < first_visible_row + shown_rows;
        } else {
            int32_t view_top = fixed_top_row && r > 0 ? y + row_height_of(0) : y;
            in_view = top + rh - 1 >= view_top && top <= y + height - 1;
        }
        auto& cells = rows[size_t(r)];
        for (int32_t c = 0; c < int32_t(cells.size()) && c < int32_t(widths.size()); ++c) {
            WM_SCREEN_OBJECT* object = cells[size_t(c)];
            if (!object) continue;
            int32_t x1 = lefts[size_t(c)] + cell_pad_x;
            int32_t x2 = lefts[size_t(c)] + widths[size_t(c)] - 1 - cell_pad_x;
            // Rows out of view keep their place until they come into view.
            if (in_view || object->visible) {
                object->move_to(x1, y1);
                object->resize(x2 - x1 + 1, y2 - y1 + 1);
            }
            if (in_view && !object->visible && visible) object->show(true);
            if (!in_view && object->visible) object->hide(true);
        }
    }
}

void WM_GRID::move_to(int32_t new_x, int32_t new_y) {
    WM_SCREEN_OBJECT::move_to(new_x, new_y);
}

void WM_GRID::show(bool with_children) {
    WM_SCREEN_OBJECT::show(with_children);
    if (with_children) update_layout();
}

void WM_GRID::resize(int32_t new_width, int32_t new_height, int32_t mode) {
    WM_SCREEN_OBJECT::resize(new_width, new_height, mode);
    update_layout();
}

int32_t WM_GRID::monitor() {
    if (!visible) return 0;
    bool inside = contains_point(gs_mouse_x, gs_mouse_y);
    // The wheel anywhere over the rows scrolls them.
    if (inside && scroll_bar && scroll_bar->visible && scroll_bar->wheel_on) wm_wheel_target = scroll_bar;
    if (highlight_hover_row) {
        int32_t row = -1;
        if (inside && gs_mouse_x < x + view_width()) {
            row = row_at_offset(gs_mouse_y - y + scroll_offset());
            if (fixed_top_row && gs_mouse_y < y + row_height_of(0)) row = -1; // the heading is not a choice
            if (row >= get_row_count()) row = -1;
        }
        if (row != hover_row) {
            hover_row = row;
            invalidate();
        }
    }
    return WM_SCREEN_OBJECT::monitor();
}

void WM_GRID::render() {
    if (!visible) return;
    if (!wm_push_clip(x, y, x + width - 1, y + height - 1)) return;
    if (!fixed_top_row || rows.empty()) {
        WM_SCREEN_OBJECT::render();
        wm_pop_clip();
        return;
    }
    // The scrolled rows pass under the heading: they are clipped below it, and the heading
    // and the scroll bar are drawn last.
    if (width > 0 && height > 0) draw();
    needs_drawing = false;
    const std::vector<WM_SCREEN_OBJECT*>& heading = rows[0];
    auto in_heading = [&heading](WM_SCREEN_OBJECT* object) {
        return std::find(heading.begin(), heading.end(), object) != heading.end();
    };
    if (wm_push_clip(x, y + row_height_of(0), x + width - 1, y + height - 1)) {
        for (WM_SCREEN_OBJECT* child : children)
            if (child != scroll_bar && !in_heading(child)) child->render();
        wm_pop_clip();
    }
    for (WM_SCREEN_OBJECT* child : heading)
        if (child) child->render();
    if (scroll_bar) scroll_bar->render();
    wm_pop_clip();
}

void WM_GRID::draw() {
    IMAGE& screen = screen_image;
    int32_t x2 = x + view_width() - 1;
    int32_t y2 = y + height - 1;
    uint32_t extended = cell_style ? cell_style->extended_flags : 0;
    bool two_tone = (extended & SSEF_GRID_TWO_TONE) != 0;
    bool lines = (extended & SSEF_GRID_TYPE_LINES) != 0;
    if (look.background != NO_COLOUR) screen.fill_rect(x, y, x2, y2, look.background, true);
    if (!row_images.any() && !two_tone && !lines && !highlight_hover_row && !fixed_top_row) return;
    int32_t offset = scroll_offset();
    int32_t first = row_at_offset(offset);
    int32_t row_count = get_row_count();
    // Empty rows below keep the pattern unless the style draws only the rows in use.
    bool pattern_below = cell_style && (extended & SSEF_GRID_ONLY_DRAW_USED_LINES) == 0;
    uint32_t alternate =
        cell_style && (cell_style->fading_colour >> 24) ? cell_style->fading_colour : NO_COLOUR;
    uint32_t line_colour =
        cell_style && (cell_style->underline_colour >> 24) ? cell_style->underline_colour : look.frame_colour;
    for (int32_t r = first, ry = y + row_offset(first) - offset; ry <= y2;
         ry += std::max(1, row_height_of(r)), ++r) {
        if (r >= row_count && !pattern_below) break;
        int32_t rh = std::max(1, row_height_of(r));
        if (fixed_top_row && r == 0) continue;
        bool odd = (r & 1) != 0;
        bool lit = r == hover_row;
        int32_t slot = lit && row_images.get(SS_IMAGE_HIGHLIGHTED) ? SS_IMAGE_HIGHLIGHTED
                       : odd && row_images.get(SS_IMAGE_ALTERNATE) ? SS_IMAGE_ALTERNATE
                                                                   : SS_IMAGE_NONE;
        bool drawn = row_images.get(slot) && row_images.draw(slot, x, ry, x2 - x + 1, rh);
        if (!drawn && two_tone && odd && alternate != NO_COLOUR)
            screen.fill_rect(x, ry, x2, ry + rh - 1, alternate, true);
        if (lit && slot != SS_IMAGE_HIGHLIGHTED) {
            const WM_STYLE_SET* lit_style = selection_style ? selection_style : cell_style;
            uint32_t colour = lit_style && (lit_style->highlight_colour >> 24) ? lit_style->highlight_colour
                                                                               : look.highlight_colour;
            screen.fill_rect(x, ry, x2, ry + rh - 1, colour, true);
        }
        if (lines && ry + rh - 1 <= y2)
            screen.draw_line(x, ry + rh - 1, x2, ry + rh - 1, line_colour, 1, true);
    }
    if (fixed_top_row) {
        // The heading's band over the rows that scrolled under it, in the style's shading
        // colour when it has one.
        uint32_t band = cell_style && (cell_style->shading_base_colour >> 24)
                            ? cell_style->shading_base_colour
                            : look.frame_colour;
        screen.fill_rect(x, y, x2, y + row_height_of(0) - 1, band | 0xFF000000u, true);
    }
}
