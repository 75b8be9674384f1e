#include "wm_menu.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"

int32_t menu_mode = 0;

// ---- Style helpers ----

namespace {

int32_t style_font_size(const WM_STYLE_SET* style) {
    if (style && style->font_y_sz > 0) return style->font_y_sz;
    return screen_image.default_font_y_size > 0 ? screen_image.default_font_y_size : 13;
}

uint8_t style_font_id(const WM_STYLE_SET* style) {
    if (style && style->font_id != 255) return style->font_id;
    return screen_image.default_font_id;
}

// One line of text in the style's font, as it is drawn.
int32_t style_line_height(const WM_STYLE_SET* style) {
    WM_LOOK look;
    look.font_id = style_font_id(style);
    look.font_size = int16_t(style_font_size(style));
    return wm_line_height(look);
}

} // namespace

int32_t wm_style_text_width(const WM_STYLE_SET* style, const char* text) {
    if (!text) return 0;
    return screen_image.measure_text(style_font_id(style), 0, style_font_size(style), text);
}

int32_t wm_style_padded_text_width(const WM_STYLE_SET* style, const char* text) {
    int32_t border = style ? wm_shading_border_width(style->shading_type) : 0;
    int32_t left = style && style->border_left_gap >= 0 ? style->border_left_gap : border;
    int32_t right = style && style->border_right_gap >= 0 ? style->border_right_gap : border;
    return wm_style_text_width(style, text) + left + right;
}

namespace {

// An item row: a button whose caption sits at the left, as menus show them.
class WM_MENU_ITEM : public WM_BUTTON {
public:
    using WM_BUTTON::WM_BUTTON;
    void draw() override {
        IMAGE& screen = screen_image;
        int32_t x2 = x + width - 1;
        int32_t y2 = y + height - 1;
        uint32_t fill = pressed                  ? look.pressed_colour
                        : (hover || highlighted) ? look.highlight_colour
                                                 : look.background;
        if (fill != NO_COLOUR) screen.fill_rect(x, y, x2, y2, fill, true);
        draw_shaded_frame(x, y, x2, y2, EDGE_ALL, look.frame_colour, look.shading_type);
        uint32_t colour = enabled ? look.text_colour : look.disabled_text_colour;
        if (enabled && (hover || highlighted) && style && style->mouse_over_text_colour != NO_COLOUR)
            colour = style->mouse_over_text_colour;
        int32_t text_x = x + look.pad_left;
        if (picture && !picture->is_empty() && (draw_flags & BUTTON_DRAW_ICON)) {
            screen.blit(*picture, text_x, y + (height - picture->height) / 2, BLIT_BLEND);
            text_x += picture->width + BUTTON_ICON_GAP;
        }
        screen.draw_text(text_x, y, x2 - look.pad_right, y2, colour, NO_COLOUR, NO_COLOUR, look.font_id, 0,
                         look.font_size, caption.c_str(), TEXT_LEFT);
    }
};

// A separator row: a line across the middle of the row.
class WM_MENU_SEPARATOR : public WM_SCREEN_OBJECT {
public:
    uint32_t colour;
    explicit WM_MENU_SEPARATOR(uint32_t line_colour) : colour(line_colour) {}
    void draw() override {
        int32_t mid = y + height / 2;
        screen_image.fill_rect(x + 2, mid, x + width - 3, mid, colour, true);
    }
};

WM_STYLE_SET* copy_style(const WM_STYLE_SET* style) {
    if (!style) return nullptr;
    auto* copy = new WM_STYLE_SET();
    copy->copy_from(*style);
    return copy;
}

int32_t menu_arrow_callback(WM_SCREEN_OBJECT* object, int32_t value, void* data) {
    auto* menu = static_cast<WM_FLOATING_MENU*>(data);
    menu->scroll_one_row(value);
    object->set_highlighted(false);
    return 0;
}

bool starts_with_nocase(const std::string& text, const char* prefix) {
    size_t n = strlen(prefix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(uint8_t(text[i])) != std::tolower(uint8_t(prefix[i]))) return false;
    return true;
}

} // namespace

// ---- WM_FLOATING_MENU ----

WM_FLOATING_MENU::WM_FLOATING_MENU(int32_t px, int32_t py, const char* title_text,
                                   WM_STYLE_SET* title_style_set, WM_STYLE_SET* frame, WM_STYLE_SET* item,
                                   WM_STYLE_SET* alternate, bool close_when_chosen, bool slide,
                                   WM_STYLE_SET* separator, WM_STYLE_SET* up_arrow_set,
                                   WM_STYLE_SET* down_arrow_set)
    : WM_DIALOG(px, py, 50, 50, title_text, frame, title_style_set), close_on_choose(close_when_chosen),
      slide_out(slide) {
    if (item) item_style.copy_from(*item);
    alternate_style = alternate ? alternate : &item_style;
    separator_style = copy_style(separator);
    up_arrow_style = copy_style(up_arrow_set);
    down_arrow_style = copy_style(down_arrow_set);
    frame_style = copy_style(frame);
    draggable = false;
    clear_key_on_hide = false;
    if (!frame) {
        // A pop-up without a frame style keeps the built-in look, not the dialogs' default.
        background_images.release();
        look = default_dialog_look();
        margin_x = DIALOG_MARGIN_X;
        margin_y = DIALOG_MARGIN_Y;
    }
    wm_look_from_style(look, frame);
    if (frame && !(frame->flags & SSF_DRAW_BORDER)) look.shading_type = 1; // a pop-up always has an edge
    if (!title_text || !*title_text) {
        title_height = 0;
        title->hide(true);
    } else {
        wm_look_from_style(title_look, title_style_set);
        title->look = title_look;
    }
    int32_t row = style_line_height(&item_style) + (item_style.y_spacing > 0 ? item_style.y_spacing : 0);
    if (item_style.cell_top_gap >= 0) row += item_style.cell_top_gap;
    if (item_style.cell_bottom_gap >= 0) row += item_style.cell_bottom_gap;
    if (!item) row += 6; // the built-in look's paddings
    row_height_px = int16_t(std::max(row, 8));
    const int16_t weights[] = {1};
    grid = new WM_GRID(0, 0, 49, 49, 1, weights, 0, &item_style, &item_style);
    grid->cell_pad_x = 0;
    grid->cell_pad_y = 0;
    grid->set_row_height(row_height_px);
    add_client(grid);
    layout_parts();
    flags |= WM_KIND_POPUP_MENU;
    layout();
}

WM_FLOATING_MENU::~WM_FLOATING_MENU() {
    remove_scroll_arrows();
    delete up_arrow;
    delete down_arrow;
    up_arrow = down_arrow = nullptr;
    delete separator_style;
    delete up_arrow_style;
    delete down_arrow_style;
    delete frame_style;
}

bool WM_FLOATING_MENU::is_separator(int32_t row) const {
    return row >= 0 && row < int32_t(separator_rows.size()) && separator_rows[size_t(row)];
}

WM_BUTTON* WM_FLOATING_MENU::add_item(const char* text, WM_CALLBACK on_choose, int32_t value, void* data,
                                      bool separator_before) {
    if (!text) return nullptr;
    if (separator_before) add_separator();
    WM_STYLE_SET* style = (button_rows % 2 == 0) ? &item_style : alternate_style;
    auto* button =
        new WM_MENU_ITEM(0, 0, 10, 10, style, text, nullptr, on_choose, value, data, TRIGGER_RELEASE);
    wm_look_from_style(button->look, style);
    button->focusable = false;
    if (!grid->set_cell(0, item_count, button)) return nullptr;
    separator_rows.push_back(0);
    ++item_count;
    ++button_rows;
    layout();
    return button;
}

WM_MENU* WM_FLOATING_MENU::add_submenu(const char* text, bool separator_before, int32_t value, void* data,
                                       void* open_data) {
    if (!text) return nullptr;
    if (separator_before) add_separator();
    WM_STYLE_SET* style = (button_rows % 2 == 0) ? &item_style : alternate_style;
    auto* menu = new WM_MENU(0, 0, 10, 10, style, text, 3, &item_style,
                             item_frame_style ? item_frame_style : frame_style,
                             alternate_style == &item_style ? nullptr : alternate_style, separator_style,
                             up_arrow_style, down_arrow_style, item_frame_style);
    wm_look_from_style(menu->look, style);
    menu->focusable = false;
    menu->container = this;
    menu->activation_mode = 2;
    menu->callback_data = data;
    menu->open_value = value;
    menu->open_data = open_data;
    if (!grid->set_cell(0, item_count, menu)) return nullptr;
    separator_rows.push_back(0);
    ++item_count;
    ++button_rows;
    menu->popup->width_limit = grid->width;
    menu->position_popup();
    layout();
    menu->popup->hide(true);
    return menu;
}

void WM_FLOATING_MENU::add_separator() {
    uint32_t colour = separator_style ? separator_style->fg_colour : look.frame_colour;
    auto* line = new WM_MENU_SEPARATOR(colour);
    if (!grid->set_cell(0, item_count, line)) return;
    separator_rows.push_back(1);
    ++item_count;
    layout();
}

WM_BUTTON* WM_FLOATING_MENU::get_item(int32_t index) const {
    if (index < 0 || index >= item_count || is_separator(index)) return nullptr;
    WM_SCREEN_OBJECT* object = grid->get_cell(0, index);
    if (!object || !(object->flags & WM_KIND_BUTTON)) return nullptr;
    return static_cast<WM_BUTTON*>(object);
}

int32_t WM_FLOATING_MENU::row_of(const WM_SCREEN_OBJECT* item) const {
    for (int32_t r = 0; r < item_count; ++r)
        if (grid->get_cell(0, r) == item) return r;
    return -1;
}

void WM_FLOATING_MENU::layout() {
    if (!grid) return;
    remove_scroll_arrows();
    int32_t border = wm_shading_border_width(look.shading_type);
    int32_t chrome_w = 2 * border + 2 * DIALOG_MARGIN_X;
    int32_t chrome_h = 2 * border + title_height + 2 * DIALOG_MARGIN_Y;
    // Width: the widest row, the title and the width the menu button asks for.
    int32_t content = title_height > 0 ? wm_style_text_width(title_style, title->text.c_str()) : 0;
    for (int32_t r = 0; r < item_count; ++r) {
        WM_BUTTON* item = get_item(r);
        if (!item) continue;
        int32_t w =
            screen_image.measure_text(item->look.font_id, 0, item->look.font_size, item->caption.c_str()) +
            item->look.pad_left + item->look.pad_right + 4;
        if (item->flags & WM_KIND_MENU_BUTTON) w += 16; // room for the nested-menu mark
        if (item->picture && (item->draw_flags & BUTTON_DRAW_ICON))
            w += item->picture->width + BUTTON_ICON_GAP;
        content = std::max(content, w);
    }
    int32_t new_width = std::max<int32_t>(content + chrome_w, width_limit);
    new_width = std::max<int32_t>(new_width, 40);
    // Height: whole rows from the first shown one, as many as fit on the screen.
    int32_t screen_h = screen_image.height > 0 ? screen_image.height : 480;
    int32_t fit = std::max<int32_t>(1, (screen_h - 1 - chrome_h) / row_height_px);
    int32_t first = std::clamp<int32_t>(grid->first_visible_row, 0, std::max(0, item_count - 1));
    if (item_count - first < fit) first = std::max(0, item_count - fit);
    int32_t last = std::min<int32_t>(item_count - 1, first + fit - 1);
    // A view never ends with a separator row.
    while (last > first && last < item_count - 1 && is_separator(last))
        --last;
    hidden_rows = int16_t(first);
    hidden_height = first * row_height_px;
    last_visible_row = int16_t(std::max(0, last));
    int32_t view_rows = std::max(1, last - first + 1);
    int32_t new_height = chrome_h + view_rows * row_height_px;
    WM_DIALOG::resize(new_width, new_height);
    grid->resize(get_client_width(), view_rows * row_height_px);
    grid->first_visible_row = first;
    grid->update_layout();
    // Stay on the screen.
    int32_t screen_w = screen_image.width > 0 ? screen_image.width : 640;
    int32_t nx = std::clamp<int32_t>(x, 0, std::max(0, screen_w - width));
    int32_t ny = std::clamp<int32_t>(y, 0, std::max(0, screen_h - height));
    if (nx != x || ny != y) move_to(nx, ny);
    home_y = y;
    if (visible) grid->update_layout();
    place_scroll_arrows();
    invalidate();
}

void WM_FLOATING_MENU::place_scroll_arrows() {
    if (!grid || item_count == 0) return;
    bool more_above = hidden_rows > 0;
    bool more_below = last_visible_row < item_count - 1;
    auto make_arrow = [this](WM_STYLE_SET* style, const char* text, int32_t direction) {
        WM_STYLE_SET* use = style ? style : &item_style;
        bool hide_text = (use->extended_flags & SSEF_FM_HIDE_SCROLLING_ARROWS) != 0;
        auto* arrow = new WM_BUTTON(0, 0, 10, 10, use, hide_text ? "" : text, nullptr, menu_arrow_callback,
                                    direction, this, TRIGGER_RELEASE);
        wm_look_from_style(arrow->look, use);
        arrow->activation_mode = 2;
        arrow->focusable = false;
        return arrow;
    };
    auto place = [this](WM_BUTTON*& arrow, int16_t& arrow_row, int32_t row, bool wanted, WM_STYLE_SET* style,
                        const char* text, int32_t direction, auto& maker) {
        if (!wanted) return;
        if (!arrow) arrow = maker(style, text, direction);
        int32_t x1, y1, x2, y2;
        grid->get_cell_rect(0, row, x1, y1, x2, y2);
        if (WM_SCREEN_OBJECT* item = grid->get_cell(0, row)) item->hide(true);
        arrow_row = int16_t(row);
        arrow->move_to(x1, y1);
        arrow->resize(x2 - x1 + 1, y2 - y1 + 1);
        if (!arrow->parent) add_object(arrow, false);
        if (visible)
            arrow->show(true);
        else
            arrow->hide(true);
    };
    place(up_arrow, up_arrow_row, hidden_rows, more_above, up_arrow_style, "^", -1, make_arrow);
    place(down_arrow, down_arrow_row, last_visible_row, more_below, down_arrow_style, "v", 1, make_arrow);
}

void WM_FLOATING_MENU::remove_scroll_arrows() {
    auto take_back = [this](WM_BUTTON* arrow, int16_t& row) {
        if (!arrow) return;
        if (arrow->parent) remove_object(arrow);
        if (row >= 0 && grid && visible)
            if (WM_SCREEN_OBJECT* item = grid->get_cell(0, row)) item->show(true);
        row = -1;
    };
    take_back(up_arrow, up_arrow_row);
    take_back(down_arrow, down_arrow_row);
}

void WM_FLOATING_MENU::scroll_one_row(int32_t direction) {
    remove_scroll_arrows();
    int32_t first = grid->first_visible_row + (direction < 0 ? -1 : 1);
    grid->first_visible_row = std::clamp<int32_t>(first, 0, std::max(0, item_count - 1));
    layout();
}

void WM_FLOATING_MENU::resize(int32_t new_width, int32_t new_height, int32_t mode) {
    if (new_width == width && new_height == height) return;
    WM_DIALOG::resize(new_width, new_height, mode);
}

void WM_FLOATING_MENU::set_title(const char* text) {
    WM_DIALOG::set_title(text);
    layout();
}

void WM_FLOATING_MENU::hide(bool with_children) {
    WM_DIALOG::hide(with_children);
    set_keyboard_mode(false);
}

void WM_FLOATING_MENU::draw() {
    if (title_height > 0) {
        WM_DIALOG::draw();
        return;
    }
    if (background_images.draw(SS_IMAGE_UP, x, y, width, height)) return;
    int32_t x2 = x + width - 1;
    int32_t y2 = y + height - 1;
    screen_image.fill_rect(x, y, x2, y2, look.background != NO_COLOUR ? look.background : 0xFF1A2840, true);
    draw_shaded_frame(x, y, x2, y2, EDGE_ALL, look.frame_colour, look.shading_type);
}

void WM_FLOATING_MENU::reset_items() {
    for (int32_t r = 0; r < item_count; ++r)
        if (WM_BUTTON* item = get_item(r)) {
            item->pressed = false;
            item->hover = false;
            item->set_highlighted(false);
            item->invalidate();
        }
    type_ahead[0] = 0;
    mouse_was_down = false;
    escape_was_down = false;
    enter_was_down = false;
    close_request = false;
    newly_opened = true;
    selected_row = -1;
}

void WM_FLOATING_MENU::set_keyboard_mode(bool on) {
    keyboard_mode = on;
    if (!on && selected_row >= 0) {
        if (WM_BUTTON* item = get_item(selected_row)) item->set_highlighted(false);
        selected_row = -1;
    }
}

void WM_FLOATING_MENU::select_row(int32_t row) {
    if (selected_row >= 0)
        if (WM_BUTTON* old = get_item(selected_row)) old->set_highlighted(false);
    selected_row = int16_t(row);
    WM_BUTTON* item = get_item(row);
    if (!item) {
        selected_row = -1;
        return;
    }
    item->set_highlighted(true);
    // Keep the selection in view.
    if (row < hidden_rows || row > last_visible_row || row == up_arrow_row || row == down_arrow_row) {
        remove_scroll_arrows();
        int32_t view = last_visible_row - hidden_rows + 1;
        if (row <= hidden_rows)
            grid->first_visible_row = std::max(0, row - (row > 0 ? 1 : 0));
        else
            grid->first_visible_row = std::max(0, row - view + 2 - (row == item_count - 1 ? 1 : 0));
        layout();
    }
}

void WM_FLOATING_MENU::move_selection(int32_t step) {
    if (item_count == 0) return;
    int32_t row = selected_row;
    for (int32_t tries = 0; tries < item_count; ++tries) {
        if (row < 0)
            row = step > 0 ? 0 : item_count - 1;
        else
            row += step;
        if (row < 0 || row >= item_count) return; // stops at the ends
        if (get_item(row)) {
            select_row(row);
            return;
        }
    }
}

void WM_FLOATING_MENU::take_type_ahead(int32_t character) {
    size_t length = strlen(type_ahead);
    if (frame_tick_count - last_type_ahead_time > MENU_TYPE_AHEAD_MS) length = 0;
    if (length < size_t(MENU_TYPE_AHEAD_LENGTH)) type_ahead[length++] = char(character);
    type_ahead[length] = 0;
    last_type_ahead_time = frame_tick_count;
    keyboard_mode = true;
    // A longer search text may still match the selected row itself.
    int32_t start = length > 1 && selected_row >= 0 ? selected_row : selected_row + 1;
    for (int32_t i = 0; i < item_count; ++i) {
        int32_t row = (start + i) % item_count;
        if (WM_BUTTON* item = get_item(row))
            if (starts_with_nocase(item->caption, type_ahead)) {
                select_row(row);
                return;
            }
    }
}

bool WM_FLOATING_MENU::point_on_item(int32_t px, int32_t py) const {
    for (int32_t r = hidden_rows; r <= last_visible_row && r < item_count; ++r)
        if (WM_BUTTON* item = get_item(r))
            if (item->visible && item->contains_point(px, py)) return true;
    return false;
}

void WM_FLOATING_MENU::hide_with_submenus() {
    for (int32_t r = 0; r < item_count; ++r)
        if (WM_BUTTON* item = get_item(r))
            if (item->flags & WM_KIND_MENU_BUTTON) {
                auto* nested = static_cast<WM_MENU*>(item);
                if (nested->popup->visible) nested->popup->hide_with_submenus();
            }
    hide(true);
}

void WM_FLOATING_MENU::close_parents(bool two_levels) {
    WM_MENU* owner = owner_button;
    for (int32_t level = 0; owner && level < (two_levels ? 2 : 1); ++level) {
        WM_FLOATING_MENU* parent = owner->container;
        if (!parent) return;
        parent->hide_with_submenus();
        owner = parent->owner_button;
        if (owner && !owner->container) {
            owner->close_popup(false);
            return;
        }
    }
}

void WM_FLOATING_MENU::slide_out_parents(bool two_levels) {
    WM_MENU* owner = owner_button;
    for (int32_t level = 0; owner && level < (two_levels ? 2 : 1); ++level) {
        WM_FLOATING_MENU* parent = owner->container;
        if (!parent) return;
        parent->reset_items();
        parent->start_move_animation(0);
        owner = parent->owner_button;
    }
}

void WM_FLOATING_MENU::choose_selected() {
    WM_BUTTON* item = get_item(selected_row);
    if (!item) return;
    if (item->flags & WM_KIND_MENU_BUTTON) {
        // A nested menu opens, and the keyboard goes on in it.
        auto* nested = static_cast<WM_MENU*>(item);
        if (!nested->open || !nested->popup->visible) nested->open_popup();
        nested->popup->keyboard_mode = true;
        nested->popup->move_selection(1);
        return;
    }
    item->activate();
    hide_with_submenus();
    close_parents(true);
    if (close_on_choose) close_request = true;
    if (owner_button) {
        owner_button->pressed = false;
        owner_button->hover = false;
        owner_button->set_highlighted(false);
        owner_button->invalidate();
    }
}

void WM_FLOATING_MENU::escape() {
    start_move_animation(0);
    reset_items();
    set_keyboard_mode(false);
    slide_out_parents(true);
}

int32_t WM_FLOATING_MENU::monitor() {
    if (close_request) {
        close_request = false;
        return WM_RESULT_DELETE;
    }
    if (visible && !was_visible) {
        newly_opened = true;
        type_ahead[0] = 0;
    }
    was_visible = visible;
    if (!visible || is_closing()) return 0;

    // Navigation keys.
    int32_t key = last_key_code;
    if (key >= VK_PRIOR && key <= VK_DOWN) {
        last_key_code = -1;
        bool first_key = !keyboard_mode;
        keyboard_mode = true;
        int32_t view = std::max(1, last_visible_row - hidden_rows);
        switch (key) {
        case VK_UP:
            move_selection(-1);
            break;
        case VK_DOWN:
            move_selection(1);
            break;
        case VK_PRIOR:
            for (int32_t i = 0; i < view; ++i)
                move_selection(-1);
            break;
        case VK_NEXT:
            for (int32_t i = 0; i < view; ++i)
                move_selection(1);
            break;
        case VK_HOME:
            selected_row = -1;
            move_selection(1);
            break;
        case VK_END:
            selected_row = -1;
            move_selection(-1);
            break;
        case VK_RIGHT:
            if (WM_BUTTON* item = get_item(selected_row))
                if (item->flags & WM_KIND_MENU_BUTTON) choose_selected();
            break;
        case VK_LEFT:
            // Back to the containing menu, which stays open.
            if (owner_button && owner_button->container) {
                reset_items();
                hide_with_submenus();
            }
            break;
        }
        (void)first_key;
    }

    // Type-ahead.
    if (gs_last_char > ' ' && gs_last_char != 127) {
        int32_t character = gs_last_char;
        gs_last_char = -1;
        pop_typed_char();
        take_type_ahead(character);
    }

    // Escape and Enter act when released; the shortcut key counts as Escape.
    bool escape_down = false;
    bool enter_down = false;
    if (gs_window_has_focus || headless_backend_selected()) {
        if (last_key_code == VK_ESCAPE) {
            last_key_code = -1;
            escape_down = true;
        }
        if (last_key_code == VK_RETURN) {
            last_key_code = -1;
            enter_down = true;
        }
        escape_down = escape_down || key_down(VK_ESCAPE);
        enter_down = enter_down || key_down(VK_RETURN);
        if (shortcut_key >= 0 && opened_by_shortcut) escape_down = escape_down || key_down(shortcut_key);
    }
    // A typed Enter or Esc character is no letter to search for.
    if (gs_last_char == '\n' || gs_last_char == 27) gs_last_char = -1;

    int32_t first_row = grid->first_visible_row;
    int32_t result = WM_DIALOG::monitor();
    if (!visible) return result;
    if (grid->first_visible_row != first_row) layout();

    bool left_now = (gs_mouse_buttons & MOUSE_LEFT) != 0;
    if (newly_opened) {
        // The click that opened the menu chooses nothing inside it.
        newly_opened = false;
        mouse_was_down = false;
        escape_was_down = escape_down;
        enter_was_down = enter_down;
        return result;
    }

    if (escape_was_down && !escape_down) {
        escape_was_down = false;
        escape();
        return result;
    }
    if (enter_was_down && !enter_down) {
        enter_was_down = false;
        if (selected_row >= 0)
            choose_selected();
        else
            escape();
        return result;
    }

    if (mouse_was_down && !left_now) {
        int32_t px = gs_mouse_x;
        int32_t py = gs_mouse_y;
        bool on_title = title_height > 0 && title->contains_point(px, py);
        // The owner button's own rectangle: its pop-up is this menu, whose items act below.
        bool on_owner = owner_button && owner_button->contains_point(px, py);
        if (!on_title && !on_owner) {
            if (point_on_item(px, py)) {
                hide_with_submenus();
                close_parents(true);
                if (close_on_choose) close_request = true;
                if (owner_button) {
                    owner_button->pressed = false;
                    owner_button->invalidate();
                }
            } else if (!wm_point_in_menu(this, px, py)) {
                start_move_animation(0);
                reset_items();
                slide_out_parents(true);
            }
        }
    }
    if (shortcut_key >= 0 && !key_down(shortcut_key)) opened_by_shortcut = false;
    if (wm_left_pressed_now())
        mouse_was_down = true;
    else if (!left_now)
        mouse_was_down = false;
    escape_was_down = escape_down;
    enter_was_down = enter_down;
    return result;
}

// ---- WM_MENU ----

WM_MENU::WM_MENU(int32_t px, int32_t py, int32_t w, int32_t h, WM_STYLE_SET* button_style, const char* text,
                 int32_t popup_placement, WM_STYLE_SET* item, WM_STYLE_SET* frame, WM_STYLE_SET* alternate,
                 WM_STYLE_SET* separator, WM_STYLE_SET* up_arrow, WM_STYLE_SET* down_arrow,
                 WM_STYLE_SET* nested_frame, const char* title_text)
    : WM_BUTTON(px, py, px + w - 1, py + h - 1, button_style, text, nullptr, wm_menu_button_callback, 0,
                nullptr, TRIGGER_RELEASE) {
    wm_look_from_style(look, button_style);
    if (button_style) {
        gap_x = button_style->working[0] > 0 ? button_style->working[0] : 0;
        gap_y = button_style->working[1] > 0 ? button_style->working[1] : 0;
    }
    setup_menu(popup_placement, item, frame, alternate, separator, up_arrow, down_arrow, nested_frame,
               title_text);
}

void WM_MENU::setup_menu(int32_t popup_placement, WM_STYLE_SET* item, WM_STYLE_SET* frame,
                         WM_STYLE_SET* alternate, WM_STYLE_SET* separator, WM_STYLE_SET* up_arrow,
                         WM_STYLE_SET* down_arrow, WM_STYLE_SET* nested_frame, const char* title_text) {
    placement = popup_placement;
    open = false;
    container = nullptr;
    open_callback = nullptr;
    open_value = 0;
    open_data = nullptr;
    next_in_group = previous_in_group = nullptr;
    callback_value = 0;
    WM_STYLE_SET frame_copy;
    if (frame) {
        frame_copy.copy_from(*frame);
    } else if (item) {
        // The pop-up takes the items' font and colours with a plain edge.
        frame_copy.copy_from(*item);
        frame_copy.shading_type = 1;
        frame_copy.flags |= SSF_DRAW_BORDER;
        frame_copy.shading_flags = 64;
        if (!(frame_copy.bg_colour >> 24)) frame_copy.bg_colour = 0xFF1A2840;
    }
    delete popup;
    popup = new WM_FLOATING_MENU(x, y, title_text, nullptr, (frame || item) ? &frame_copy : nullptr, item,
                                 alternate, true, false, separator, up_arrow, down_arrow);
    popup->item_frame_style = nested_frame ? new WM_STYLE_SET() : nullptr;
    if (popup->item_frame_style) popup->item_frame_style->copy_from(*nested_frame);
    popup->width_limit = int16_t(std::max(0, int32_t(width)));
    popup->owner_button = this;
    popup->persistent = true;
    popup->hide(true);
    if (menu_mode == 1) {
        if (visible) invalidate();
        activation_mode = 0;
    }
    flags |= WM_KIND_MENU_BUTTON;
    position_popup();
}

WM_MENU::~WM_MENU() {
    unlink_from_group();
    if (popup) {
        if (open || is_global_object(popup)) wm_remove_global_object(popup);
        if (visible) invalidate();
        delete popup->item_frame_style;
        popup->item_frame_style = nullptr;
        delete popup;
        popup = nullptr;
    }
}

WM_BUTTON* WM_MENU::add_item(const char* text, WM_CALLBACK on_choose, int32_t value, void* data,
                             bool separator_before) {
    WM_BUTTON* item = popup->add_item(text, on_choose, value, data, separator_before);
    position_popup();
    return item;
}

void WM_MENU::clear_items() {
    if (popup) {
        // The field may show an item's picture, which goes with the item.
        for (int32_t r = 0; picture && r < popup->item_count; ++r)
            if (WM_BUTTON* item = popup->get_item(r))
                if (item->picture == picture) picture = nullptr;
        popup->remove_scroll_arrows();
        if (popup->grid) {
            popup->grid->clear_rows(true);
            popup->grid->first_visible_row = 0;
        }
        popup->separator_rows.clear();
        popup->item_count = 0;
        popup->button_rows = 0;
        popup->hidden_rows = 0;
        popup->hidden_height = 0;
        popup->last_visible_row = 0;
        popup->selected_row = -1;
        popup->escape_was_down = false;
        popup->enter_was_down = false;
        popup->mouse_was_down = false;
        popup->layout();
    }
    position_popup();
}

void WM_MENU::position_popup() {
    if (!popup) return;
    int32_t last_col = screen_image.width - 1;
    int32_t last_row = screen_image.height - 1;
    for (int32_t round = 0; round < 4; ++round) {
        int32_t pw = popup->width;
        int32_t ph = popup->height;
        switch (placement) {
        case 0:
            popup->move_to(x, y + height + gap_y);
            break;
        case 1:
            popup->move_to(x, y - gap_y - ph);
            break;
        case 2:
            popup->move_to(x - gap_x - pw, y);
            break;
        default:
            popup->move_to(x + width + gap_x, y);
            break;
        }
        popup->home_y = popup->y;
        popup->layout();
        int32_t below_bottom = y + height + gap_y + ph;
        int32_t above_top = y - gap_y - ph;
        int32_t left_edge = x - gap_x - pw;
        int32_t right_edge = x + width + gap_x + pw;
        int32_t before = placement;
        if (placement == 0 && below_bottom > last_row && above_top > 0)
            placement = 1;
        else if (placement == 1 && above_top < 0 && below_bottom < last_row)
            placement = 0;
        else if (placement == 2 && left_edge < 0 && right_edge < last_col)
            placement = 3;
        else if (placement == 3 && left_edge > 0 && right_edge > last_col)
            placement = 2;
        if (placement == before) break;
    }
}

void WM_MENU::open_popup() {
    if (open_callback) open_callback(this, open_value, open_data);
    if (!is_global_object(popup)) add_global_object(popup);
    popup->reset_items();
    popup->show(true);
    position_popup();
    open = true;
}

void WM_MENU::close_popup(bool close_parents) {
    popup->hide_with_submenus();
    if (close_parents) popup->close_parents(true);
    pressed = false;
    hover = false;
    invalidate();
}

void WM_MENU::slide_out_popup(bool close_parents) {
    popup->start_move_animation(0);
    if (close_parents) popup->slide_out_parents(true);
    pressed = false;
    hover = false;
    invalidate();
}

void WM_MENU::set_open_callback(WM_MENU_OPEN_CALLBACK on_open, int32_t value, void* data) {
    open_callback = on_open;
    open_value = value;
    open_data = data;
}

void WM_MENU::join_group(WM_MENU* member) {
    if (!member || member == this) return;
    unlink_from_group();
    if (!member->next_in_group) {
        member->next_in_group = member->previous_in_group = member;
    }
    WM_MENU* after = member->previous_in_group;
    after->next_in_group = this;
    previous_in_group = after;
    next_in_group = member;
    member->previous_in_group = this;
}

void WM_MENU::unlink_from_group() {
    if (!next_in_group) return;
    WM_MENU* next = next_in_group;
    WM_MENU* previous = previous_in_group;
    if (next == previous) {
        // Two members: both become single.
        next->next_in_group = next->previous_in_group = nullptr;
    } else {
        previous->next_in_group = next;
        next->previous_in_group = previous;
    }
    next_in_group = previous_in_group = nullptr;
}

WM_MENU* WM_MENU::group_member_at(int32_t px, int32_t py) {
    if (!next_in_group) return nullptr;
    WM_MENU* member = this;
    do {
        if (member->contains_point(px, py)) return member;
        member = member->next_in_group;
    } while (member && member != this);
    return nullptr;
}

void WM_MENU::hide(bool with_children) {
    WM_BUTTON::hide(with_children);
    if (popup && popup->visible) popup->hide_with_submenus();
}

int32_t WM_MENU::monitor() {
    if (open && !popup->visible) {
        if (is_global_object(popup)) wm_remove_global_object(popup);
        invalidate();
        popup->set_layer(layer);
        open = false;
    }
    return WM_BUTTON::monitor();
}

int32_t WM_MENU::process(bool with_floating) {
    if (!visible) return 0;
    int32_t result = WM_BUTTON::process(with_floating);
    if (result != 0) return result;
    if (!open || !popup->visible || popup->is_closing()) return 0;
    int32_t px = gs_mouse_x;
    int32_t py = gs_mouse_y;
    if (px < 0 || py < 0) return 0;
    if (wm_point_in_menu_button(this, px, py)) return 0;
    WM_MENU* other = group_member_at(px, py);
    if (other && other != this && other->enabled) {
        slide_out_popup(true);
        other->position_popup();
        if (other->open_callback) other->open_callback(other, other->open_value, other->open_data);
        if (!is_global_object(other->popup)) other->add_global_object(other->popup);
        other->popup->reset_items();
        other->popup->show(true);
        other->position_popup();
        other->open = true;
        other->pressed = true;
        other->invalidate();
        return 0;
    }
    if (activation_mode == 2 && container && container->contains_point(px, py)) {
        popup->reset_items();
        popup->start_move_animation(0);
        pressed = false;
        hover = false;
        invalidate();
    }
    return 0;
}

void WM_MENU::move_to(int32_t new_x, int32_t new_y) {
    if (new_x == x && new_y == y) return;
    WM_BUTTON::move_to(new_x, new_y);
    position_popup();
}

void WM_MENU::resize(int32_t new_width, int32_t new_height, int32_t mode) {
    if (new_width == width && new_height == height) return;
    WM_BUTTON::resize(new_width, new_height, mode);
    if (!popup) return;
    if (!container) popup->width_limit = int16_t(std::max(0, int32_t(width)));
    bool shown = popup->visible;
    popup->layout();
    if (shown) popup->show(true);
    position_popup();
}

void WM_MENU::set_layer(int16_t new_layer) {
    WM_BUTTON::set_layer(new_layer);
    if (popup && !is_global_object(popup)) popup->set_layer(new_layer);
}

void WM_MENU::draw() {
    if (!container) {
        WM_BUTTON::draw();
        return;
    }
    // As an item of a pop-up: a menu row with the mark of a nested menu at its right.
    IMAGE& screen = screen_image;
    int32_t x2 = x + width - 1;
    int32_t y2 = y + height - 1;
    bool lit = hover || highlighted || open;
    uint32_t fill = lit ? look.highlight_colour : look.background;
    if (fill != NO_COLOUR) screen.fill_rect(x, y, x2, y2, fill, true);
    uint32_t colour = enabled ? look.text_colour : look.disabled_text_colour;
    if (enabled && lit && style && style->mouse_over_text_colour != NO_COLOUR)
        colour = style->mouse_over_text_colour;
    screen.draw_text(x + look.pad_left, y, x2 - look.pad_right - 12, y2, colour, NO_COLOUR, NO_COLOUR,
                     look.font_id, 0, look.font_size, caption.c_str(), TEXT_LEFT);
    // A small right-pointing triangle.
    int32_t cx = x2 - look.pad_right - 6;
    int32_t cy = y + height / 2;
    for (int32_t i = 0; i < 4; ++i)
        screen.fill_rect(cx + i, cy - 3 + i, cx + i, cy + 3 - i, colour, true);
}

void WM_MENU::set_shortcut_key(int32_t key) {
    user_integer = key;
    if (popup) popup->shortcut_key = key;
}

// ---- Free functions ----

int32_t wm_menu_button_callback(WM_SCREEN_OBJECT* object, int32_t, void*) {
    auto* menu = static_cast<WM_MENU*>(object);
    if (!menu->popup) return 0;
    if (menu->popup->visible && WM_SCREEN_OBJECT::is_global_object(menu->popup)) {
        // A second click slides it the other way.
        menu->popup->start_move_animation(menu->popup->animation_direction == 1 ? 0 : 1);
        return 0;
    }
    menu->open_popup();
    return 0;
}

bool wm_point_in_menu(WM_FLOATING_MENU* menu, int32_t px, int32_t py) {
    if (!menu || !menu->visible) return false;
    if (menu->contains_point(px, py)) return true;
    for (int32_t r = 0; r < menu->item_count; ++r)
        if (WM_BUTTON* item = menu->get_item(r)) {
            if (item->visible && item->contains_point(px, py)) return true;
            if (item->flags & WM_KIND_MENU_BUTTON)
                if (wm_point_in_menu(static_cast<WM_MENU*>(item)->popup, px, py)) return true;
        }
    return false;
}

bool wm_point_in_menu_button(WM_MENU* button, int32_t px, int32_t py) {
    if (!button) return false;
    return button->contains_point(px, py) || wm_point_in_menu(button->popup, px, py);
}
