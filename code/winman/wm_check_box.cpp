#include "wm_check_box.h"

#include <algorithm>

#include "image_cache_frame.h"
#include "input_state.h"
#include "platform_window.h"
#include "wm_text_edit.h"

namespace {

bool box_is_checked(WM_BUTTON*, void* data) {
    return static_cast<WM_CHECK_BOX*>(data)->checked;
}

} // namespace

WM_CHECK_BOX::WM_CHECK_BOX(int32_t px, int32_t py, const WM_STYLE_SET* style, const char* label_text,
                           WM_CALLBACK on_toggle, int32_t value, void* data)
    : WM_SCREEN_OBJECT(style ? style->visible != 0 : true, on_toggle, value, data) {
    x = int16_t(px);
    y = int16_t(py);
    WM_LOOK look = wm_look_from_style(style, default_label_look());
    int32_t font_x = style && style->font_x_sz > 0 ? style->font_x_sz : look.font_size;
    int32_t font_y = look.font_size;
    label_gap = int16_t(font_x / 2);
    int32_t border = wm_style_border_width(style ? style->shading_type : look.shading_type);
    int32_t box_w = std::max(10, font_x + 2 * border);
    int32_t box_h = std::max(10, font_y + 2 * border);
    // A skinned box keeps its picture's own size.
    if (const WM_FRAME_IMAGE* picture = style ? style->state_image(SS_IMAGE_UP) : nullptr) {
        box_w = std::max(box_w, picture->natural_width() + 2);
        box_h = std::max(box_h, picture->natural_height() + 2);
    }

    box = new WM_BUTTON(px + 1, py + 1, px + box_w - 3, py + box_h - 3, const_cast<WM_STYLE_SET*>(style), "",
                        nullptr, wm_check_box_toggle_callback, 0, this);
    box->look = wm_look_from_style(style, default_button_look());
    box->look.pad_left = box->look.pad_right = box->look.pad_top = box->look.pad_bottom = 0;
    box->format_flags = 0;
    box->state_test = box_is_checked;
    box->state_test_data = this;
    box->focusable = true;
    add_object(box, false);

    int32_t label_x = px + box->width + label_gap;
    label = new WM_BUTTON(label_x, py, -1, py + box_h - 1, const_cast<WM_STYLE_SET*>(style), label_text,
                          nullptr, wm_check_box_toggle_callback, 0, this);
    label->look = look;
    label->look.background = NO_COLOUR;
    label->look.highlight_colour = NO_COLOUR;
    label->look.pressed_colour = NO_COLOUR;
    label->look.shading_type = 0;
    label->focusable = false;
    label->draw_state_images = false;
    label->look.pad_top = label->look.pad_bottom = 0;
    // The button measured itself with the button look; the label look is narrower.
    label->width =
        int16_t(screen_image.measure_text(look.font_id, 0, look.font_size, label->caption.c_str()) +
                look.pad_left + look.pad_right);
    if (style && (style->flags & SSF_WRAP_TEXT)) label->format_flags |= SCRIPT_WRAP;
    if (style) {
        // Colours the style sets replace the label's.
        if (style->highlight_text_colour >> 24) label->caption_colours[1] = style->highlight_text_colour;
        if (style->active_text_colour >> 24) label->caption_colours[2] = style->active_text_colour;
        if (style->mouse_over_text_colour >> 24) label->caption_colours[1] = style->mouse_over_text_colour;
        if (style->extended_flags & SSEF_NORMAL_DISABLED_TEXT)
            box->look.disabled_text_colour = label->look.disabled_text_colour = look.text_colour;
    }
    add_object(label, false);

    width = int16_t(label->width + box_w + label_gap);
    height = label->height;
    flags |= WM_KIND_CHECK_BOX;
    show_box_text();
}

void WM_CHECK_BOX::show_box_text() {
    if (box_has_state_images()) {
        box->set_image(box_images[checked ? 1 : 0]);
        return;
    }
    box->set_text(box->state_images.any() ? "" : checked ? "X" : " ");
}

void WM_CHECK_BOX::set_checked(bool value) {
    checked = value;
    show_box_text();
    box->set_highlighted(checked);
    if (visible) show();
}

void WM_CHECK_BOX::set_enabled(bool on) {
    WM_SCREEN_OBJECT::set_enabled(on);
    box->set_enabled_state(on);
    label->set_enabled_state(on);
}

void WM_CHECK_BOX::hide(bool) {
    WM_SCREEN_OBJECT::hide(true);
}

WM_SCREEN_OBJECT* WM_CHECK_BOX::object_at_point(int32_t px, int32_t py) {
    return visible && contains_point(px, py) ? this : nullptr;
}

void WM_CHECK_BOX::resize(int32_t new_width, int32_t new_height, int32_t mode) {
    if (resize_lock) return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, mode);
    int32_t side = new_height - 2;
    box->resize(side, side);
    label->resize(new_width - label_gap - new_height, new_height);
    label->move_to(x + label_gap + new_height, y);
}

// The check box answers hit tests for its buttons, so the button under the mouse is made the
// mouse target while the buttons look at the input.
int32_t WM_CHECK_BOX::monitor() {
    if (!visible) return 0;
    WM_SCREEN_OBJECT* saved = mouse_target;
    if (mouse_target == this) {
        WM_SCREEN_OBJECT* under = WM_SCREEN_OBJECT::point_in_children(gs_mouse_x, gs_mouse_y);
        mouse_target = under == box || under == label ? under : nullptr;
    }
    int32_t result = WM_SCREEN_OBJECT::monitor();
    mouse_target = saved;
    return result;
}

bool WM_CHECK_BOX::can_take_focus() {
    return (box->focusable || label->focusable) && (box->enabled || label->enabled) && visible;
}

int32_t wm_check_box_toggle_callback(WM_SCREEN_OBJECT*, int32_t, void* data) {
    auto* check_box = static_cast<WM_CHECK_BOX*>(data);
    if (!check_box) return 0;
    check_box->checked = !check_box->checked;
    check_box->set_checked(check_box->checked);
    return check_box->notify();
}
