#include "wm_list_box.h"

#include <algorithm>
#include <string>

#include "input_state.h"
#include "platform_window.h"

WM_LIST_BOX::WM_LIST_BOX(int32_t px, int32_t py, int32_t w, int32_t h, WM_STYLE_SET* button_style,
                         WM_STYLE_SET* frame, WM_STYLE_SET* item, WM_STYLE_SET* alternate,
                         WM_LIST_BOX_CALLBACK on_change, int32_t data_1, int32_t data_2)
    : WM_MENU(px, py, w, h, button_style, "", 0, item, frame, alternate), change_callback(on_change),
      callback_data_1(data_1), callback_data_2(data_2) {
    init_list();
}

WM_LIST_BOX::WM_LIST_BOX(int32_t w, int32_t h, WM_STYLE_SET* item, WM_STYLE_SET* alternate,
                         WM_STYLE_SET* button_style, WM_STYLE_SET* frame, WM_LIST_BOX_CALLBACK on_change,
                         int32_t data_1)
    : WM_LIST_BOX(0, 0, w, h, button_style, frame, item, alternate, on_change, data_1, 0) {}

void WM_LIST_BOX::init_list() {
    flags |= WM_KIND_LIST_BOX;
    show_icon = true;
    item_count = 0;
    caption_refresh = false;
    selected_index = -1;
    reported_index = -1;
}

WM_BUTTON* WM_LIST_BOX::add_item(const char* text, int32_t value, bool use_given_value,
                                 bool separator_before) {
    if (!text) return nullptr;
    if (separator_before) ++item_count;
    int32_t item_value = use_given_value ? value : item_count;
    // The item's value rides in the callback's integer, the list box in its pointer.
    WM_BUTTON* button = popup->add_item(text, wm_list_box_item_callback, item_value, this, separator_before);
    if (!button) {
        if (separator_before) --item_count; // the separator row went in; keep rows and count in step
        return nullptr;
    }
    position_popup();
    if (item_count == selected_index || (separator_before && item_count - 1 == selected_index))
        refresh_caption();
    ++item_count;
    return button;
}

void WM_LIST_BOX::select_index(int32_t index, bool silent) {
    if (item_count <= 0) return;
    index = std::clamp<int32_t>(index, 0, item_count - 1);
    if (index == selected_index) return;
    selected_index = int16_t(index);
    refresh_caption();
    if (visible) invalidate();
    report_change = !silent;
}

void WM_LIST_BOX::select_item_by_value(int32_t value, bool silent) {
    for (int32_t i = 0; i < item_count; ++i)
        if (WM_BUTTON* item = popup->get_item(i))
            if (item->callback_value == value) {
                select_index(i, silent);
                return;
            }
}

void WM_LIST_BOX::refresh_caption() {
    WM_BUTTON* item = popup->get_item(selected_index);
    if (!item) {
        set_caption("");
        return;
    }
    selected_value = item->callback_value;
    // A second text, when an item has one, is its short form for the field.
    const std::string& text = item->tooltip.empty() ? item->caption : item->tooltip;
    // A list of flagged items shows the chosen item's flag, or none for an item without one.
    if (show_icon && (item->picture || (draw_flags & LIST_BOX_DRAW_ICON))) set_image(item->picture);
    set_caption(text.c_str());
}

void WM_LIST_BOX::set_caption(const char* text) {
    if (!text) {
        invalidate();
        set_text("");
        return;
    }
    int32_t room = width - look.pad_left - look.pad_right;
    std::string fitted = text;
    while (!fitted.empty() &&
           screen_image.measure_text(look.font_id, 0, look.font_size, fitted.c_str()) > room)
        fitted.pop_back();
    set_text(fitted.c_str());
}

int32_t WM_LIST_BOX::monitor() {
    int32_t result = WM_MENU::monitor();
    if (result != 0 && result != 1) return result;
    result = 0;
    bool inside = visible && gs_mouse_x >= 0 && contains_point(gs_mouse_x, gs_mouse_y);
    if (inside && !mouse_inside) take_mouse_wheel(); // steps gathered elsewhere do not count
    mouse_inside = inside;
    if (inside) {
        int32_t steps = take_mouse_wheel();
        if (steps != 0) select_index(selected_index - steps, false);
    }
    if (selected_index != reported_index || caption_refresh) {
        caption_refresh = false;
        refresh_caption();
        if (selected_index != reported_index && report_change && change_callback) {
            bool was_pressed = pressed;
            pressed = true;
            result = change_callback(this, callback_data_1, callback_data_2);
            pressed = was_pressed;
        }
        reported_index = selected_index;
    }
    return result;
}

void WM_LIST_BOX::resize(int32_t new_width, int32_t new_height, int32_t mode) {
    if (new_width == width && new_height == height) return;
    WM_MENU::resize(new_width, new_height, mode);
    caption_refresh = true;
}

int32_t wm_list_box_item_callback(WM_SCREEN_OBJECT* object, int32_t, void* data) {
    auto* list = static_cast<WM_LIST_BOX*>(data);
    int32_t row = list->popup->row_of(object);
    if (row < 0 || list->item_count <= 0) return 0;
    row = std::clamp<int32_t>(row, 0, list->item_count - 1);
    if (row == list->selected_index) return 0;
    list->selected_index = int16_t(row);
    list->refresh_caption();
    list->invalidate();
    list->report_change = true;
    return 0;
}

void WM_LIST_BOX::draw() {
    WM_MENU::draw();
    if (container || width < 24) return;
    // A small downward chevron, in the caption's colour, clear of the caption's right padding.
    uint32_t colour = enabled ? (hover && look.hover_text_colour ? look.hover_text_colour : look.text_colour)
                              : look.disabled_text_colour;
    int32_t cx = x + width - 1 - std::max<int32_t>(10, look.pad_right);
    int32_t cy = y + height / 2 - 1;
    screen_image.draw_line(cx - 4, cy - 2, cx, cy + 2, colour, 2, true);
    screen_image.draw_line(cx, cy + 2, cx + 4, cy - 2, colour, 2, true);
}
