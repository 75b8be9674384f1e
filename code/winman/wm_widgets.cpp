#include "wm_widgets.h"

#include <algorithm>

#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"

uint32_t wm_previous_mouse_buttons = 0;

bool wm_left_pressed_now() {
    return (gs_mouse_buttons & MOUSE_LEFT) && !(wm_previous_mouse_buttons & MOUSE_LEFT);
}

bool wm_left_released_now() {
    return !(gs_mouse_buttons & MOUSE_LEFT) && (wm_previous_mouse_buttons & MOUSE_LEFT);
}

int32_t wm_line_height(const WM_LOOK& look) {
    // An empty text is one line.
    int32_t line = screen_image.measure_text_height(look.font_id, 0, look.font_size, "");
    return line > 0 ? line : look.font_size + look.font_size / 4;
}

int32_t wm_one_line_height(const WM_LOOK& look, int32_t minimum) {
    return std::max(minimum, wm_line_height(look) + look.pad_top + look.pad_bottom);
}

WM_MANAGER::WM_MANAGER() : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr) {
    flags |= WM_KIND_CONTAINER;
}

void WM_MANAGER::resize(int32_t new_width, int32_t new_height, int32_t) {
    if (new_width == width && new_height == height) return;
    width = int16_t(new_width);
    height = int16_t(new_height);
    if (visible) show(false);
}

int16_t WM_MANAGER::get_width() {
    if (width == 0) width = screen_image.width;
    return width;
}

int16_t WM_MANAGER::get_height() {
    if (height == 0) height = screen_image.height;
    return height;
}

void WM_MANAGER::render() {
    if (!visible) return;
    if (!wm_push_clip(get_x(), get_y(), get_x() + get_width() - 1, get_y() + get_height() - 1)) return;
    WM_SCREEN_OBJECT::render();
    wm_pop_clip();
}

// ---- WM_SCRIPT ----

WM_SCRIPT::WM_SCRIPT(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style_set,
                     const char* caption, uint32_t format)
    : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr), text(caption ? caption : ""), look(default_label_look()),
      style(style_set), format_flags(format) {
    flags |= WM_KIND_LABEL;
    if (style_set) {
        wm_apply_style_look(look, style_set);
        if (style_set->flags & SSF_WRAP_TEXT) format_flags |= SCRIPT_WRAP;
        images.take_from(style_set);
        visible = style_set->visible != 0;
    }
    x = int16_t(x1);
    y = int16_t(y1);
    width = int16_t(x2 > 0 ? x2 - x1 + 1 : natural_width());
    height = int16_t(y2 > 0 ? y2 - y1 + 1 : natural_height());
}

int32_t WM_SCRIPT::natural_width() const {
    return screen_image.measure_text(look.font_id, 0, look.font_size, text.c_str()) + look.pad_left +
           look.pad_right;
}

int32_t WM_SCRIPT::natural_height() const {
    int32_t h = screen_image.measure_text_height(look.font_id, 0, look.font_size, text.c_str());
    if (h <= 0) h = look.font_size + look.font_size / 4;
    return h + look.pad_top + look.pad_bottom;
}

void WM_SCRIPT::set_text(const char* caption, bool widen) {
    text = caption ? caption : "";
    if (widen) resize(std::max<int32_t>(width, natural_width()), height);
    invalidate();
}

void WM_SCRIPT::set_text_colour(uint32_t colour) {
    look.text_colour = colour;
    invalidate();
}

void WM_SCRIPT::draw() {
    // The label's own placement bits win; without any the style's placement holds.
    int32_t options = 0;
    if (format_flags & SCRIPT_LEFT) options |= TEXT_LEFT;
    if (format_flags & SCRIPT_RIGHT) options |= TEXT_RIGHT;
    if (format_flags & SCRIPT_TOP) options |= TEXT_TOP;
    if (format_flags & SCRIPT_BOTTOM) options |= TEXT_BOTTOM;
    if (look.text_options >= 0) {
        if (!(options & (TEXT_LEFT | TEXT_RIGHT))) options |= look.text_options & (TEXT_LEFT | TEXT_RIGHT);
        if (!(options & (TEXT_TOP | TEXT_BOTTOM))) options |= look.text_options & (TEXT_TOP | TEXT_BOTTOM);
        options |= look.text_options & (TEXT_SHADOW | TEXT_INSET | TEXT_CHISELED);
    }
    IMAGE& screen = screen_image;
    if (!images.draw(enabled ? SS_IMAGE_UP : SS_IMAGE_DISABLED, x, y, width, height) &&
        look.background != NO_COLOUR)
        screen.fill_rect(x, y, x + width - 1, y + height - 1, look.background, true);
    screen.draw_text(x + look.pad_left, y + look.pad_top, x + width - 1 - look.pad_right,
                     y + height - 1 - look.pad_bottom, enabled ? look.text_colour : look.disabled_text_colour,
                     NO_COLOUR, NO_COLOUR, look.font_id, 0, look.font_size, text.c_str(), options);
}

// ---- WM_BUTTON ----

WM_BUTTON::WM_BUTTON(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style_set,
                     const char* text, const char* tip, WM_CALLBACK on_click, int32_t value, void* data,
                     uint32_t trigger_bits)
    : WM_SCREEN_OBJECT(true, on_click, value, data), caption(text ? text : ""), tooltip(tip ? tip : ""),
      look(default_button_look()), style(style_set) {
    flags |= WM_KIND_BUTTON;
    focusable = true;
    triggers = trigger_bits ? trigger_bits : TRIGGER_RELEASE;
    wm_prepare_tooltip_style();
    if (style_set) {
        // A styled button fills only with the colours its style sets.
        look.background = look.highlight_colour = look.pressed_colour = NO_COLOUR;
        wm_apply_style_look(look, style_set);
        state_images.take_from(style_set);
        visible = style_set->visible != 0;
    }
    set_tooltip(tip);
    x = int16_t(x1);
    y = int16_t(y1);
    int32_t natural_w = screen_image.measure_text(look.font_id, 0, look.font_size, caption.c_str()) +
                        look.pad_left + look.pad_right;
    int32_t natural_h = look.font_size + look.font_size / 4 + look.pad_top + look.pad_bottom;
    width = int16_t(x2 >= 0 ? x2 - x1 + 1 : natural_w);
    height = int16_t(y2 >= 0 ? y2 - y1 + 1 : natural_h);
}

WM_BUTTON::~WM_BUTTON() {
    if (wm_tooltip_owner == this) wm_hide_tooltip(this);
    delete tooltip_label;
}

void WM_BUTTON::set_tooltip(const char* tip) {
    tooltip = tip ? tip : "";
    if (wm_tooltip_owner == this) wm_hide_tooltip(this);
    delete tooltip_label;
    tooltip_label = nullptr;
    if (tooltip.empty()) return;
    tooltip_label = new WM_SCRIPT(0, 0, -1, -1, &wm_tooltip_style_set, tooltip.c_str(), SCRIPT_LEFT);
    // A tooltip is one short line: the built-in style leaves the paddings unset.
    WM_LOOK& tip_look = tooltip_label->look;
    if (wm_tooltip_style_set.cell_left_gap < 0) tip_look.pad_left = tip_look.pad_right = 6;
    if (wm_tooltip_style_set.cell_top_gap < 0) tip_look.pad_top = tip_look.pad_bottom = 3;
    if (tooltip_label->images.any() || tip_look.background == NO_COLOUR)
        tip_look.background = tooltip_label->images.any() ? NO_COLOUR : 0xFFFFD000;
    tooltip_label->resize(tooltip_label->natural_width(), tooltip_label->natural_height());
    tooltip_label->visible = true;
}

void WM_BUTTON::set_style(WM_STYLE_SET* style_set) {
    style = style_set;
    look = default_button_look();
    if (style_set) look.background = look.highlight_colour = look.pressed_colour = NO_COLOUR;
    wm_apply_style_look(look, style_set);
    state_images.take_from(style_set);
    invalidate();
}

void WM_BUTTON::set_text(const char* text, bool widen) {
    caption = text ? text : "";
    if (widen) {
        int32_t natural_w = screen_image.measure_text(look.font_id, 0, look.font_size, caption.c_str()) +
                            look.pad_left + look.pad_right;
        if (natural_w > width) resize(natural_w, height);
    }
    invalidate();
}

void WM_BUTTON::set_image(IMAGE* image) {
    picture = image;
    invalidate();
}

void WM_BUTTON::set_enabled_state(bool on) {
    if (!on) pressed = false;
    set_enabled(on);
}

int32_t WM_BUTTON::activate() {
    answer = notify();
    if (state_test) set_highlighted(state_test(this, state_test_data));
    return answer;
}

int32_t WM_BUTTON::monitor() {
    if (!visible) return 0;
    if (this == focus_object) focus_seen = true;
    int32_t result = 0;
    bool over = mouse_target == this;
    if (over != hover) {
        hover = over;
        hover_tick = frame_tick_count;
        invalidate();
        if (!over && wm_tooltip_owner == this) wm_hide_tooltip(this);
        if (over && activation_mode == 2 && enabled) result = activate();
    }
    if (over && tooltip_label && !pressed && wm_tooltip_owner != this &&
        frame_tick_count - hover_tick >= WM_TOOLTIP_DELAY_MS)
        wm_show_tooltip(this);
    if (!enabled) return result;
    if (over && wm_left_pressed_now()) {
        if (wm_tooltip_owner == this) wm_hide_tooltip(this);
        hover_tick = frame_tick_count;
        pressed = true;
        press_tick = frame_tick_count;
        next_repeat_tick = frame_tick_count + BUTTON_REPEAT_FIRST_MS;
        invalidate();
        if (drag_handler && (drag_mask & 1))
            drag_handler(this, mouse_target, gs_mouse_x, gs_mouse_y, 1, drag_value, drag_owner);
        if (triggers & TRIGGER_PRESS) result = activate();
        if (result == 0) result = 1; // the press is handled
    } else if (pressed && !(gs_mouse_buttons & MOUSE_LEFT)) {
        pressed = false;
        invalidate();
        if (drag_handler && (drag_mask & 4))
            drag_handler(this, mouse_target, gs_mouse_x, gs_mouse_y, 4, drag_value, drag_owner);
        if (over && (triggers & TRIGGER_RELEASE)) result = activate();
        if (result == 0) result = 1;
    } else if (pressed) {
        if (drag_handler && (drag_mask & 2))
            drag_handler(this, mouse_target, gs_mouse_x, gs_mouse_y, 2, drag_value, drag_owner);
        if ((triggers & TRIGGER_REPEAT) && over && int32_t(frame_tick_count - next_repeat_tick) >= 0) {
            next_repeat_tick = frame_tick_count + BUTTON_REPEAT_NEXT_MS;
            result = activate();
        }
        if (result == 0) result = 1;
    } else if (focus_object == this && (last_key_code == VK_RETURN || last_key_code == VK_SPACE)) {
        last_key_code = -1;
        result = activate();
        if (result == 0) result = 1;
    }
    return result;
}

int32_t WM_BUTTON::process(bool with_floating) {
    if (state_test && visible) set_highlighted(state_test(this, state_test_data));
    return WM_SCREEN_OBJECT::process(with_floating);
}

void WM_BUTTON::draw() {
    IMAGE& screen = screen_image;
    int32_t x2 = x + width - 1;
    int32_t y2 = y + height - 1;
    bool lit = hover;
    bool drawn = false;
    // A picture flagged as an icon sits left of the caption over the button's own look.
    bool icon = picture && !picture->is_empty() && (draw_flags & (BUTTON_DRAW_ICON | LIST_BOX_DRAW_ICON));
    if (picture && !picture->is_empty() && !icon) {
        screen.blit(*picture, x, y, BLIT_BLEND);
        drawn = true;
    } else if (draw_state_images) {
        drawn = state_images.draw(wm_state_slot(enabled, pressed, lit, highlighted), x, y, width, height);
    }
    if (!drawn) {
        int32_t state = pressed ? 2 : (hover || highlighted) ? 1 : 0;
        uint32_t fill = state == 2   ? look.pressed_colour
                        : state == 1 ? look.highlight_colour
                                     : look.background;
        if (fill != NO_COLOUR) screen.fill_rect(x, y, x2, y2, fill, true);
        draw_shaded_frame(x, y, x2, y2, EDGE_ALL, look.frame_colour, look.shading_type);
    }
    uint32_t colour = enabled ? look.text_colour : look.disabled_text_colour;
    if (enabled && (pressed || highlighted) && look.active_text_colour != NO_COLOUR)
        colour = look.active_text_colour;
    else if (enabled && lit && look.hover_text_colour != NO_COLOUR)
        colour = look.hover_text_colour;
    // The focus ring: plain buttons in the focus colour, skinned ones in a faint caption colour
    // inside their picture's edge, so it shows on light and dark pictures alike.
    if (focus_object == this) {
        if (drawn && state_images.any() && width > 8 && height > 8)
            screen.draw_rectangle(x + 3, y + 3, x2 - 3, y2 - 3, (colour & 0x00FFFFFFu) | 0x90000000u, 1);
        else
            screen.draw_rectangle(x + 1, y + 1, x2 - 1, y2 - 1, look.focus_colour, 1);
    }
    int32_t pick = focus_object == this ? 3 : pressed ? 2 : (hover || highlighted) ? 1 : 0;
    if (enabled && (caption_colours[pick] >> 24)) colour = caption_colours[pick];
    int32_t shift = pressed && !state_images.any() ? 1 : 0;
    int32_t options = look.text_options >= 0 ? look.text_options : 0;
    if (format_flags & SCRIPT_LEFT) options = (options & ~TEXT_RIGHT) | TEXT_LEFT;
    if (format_flags & SCRIPT_RIGHT) options = (options & ~TEXT_LEFT) | TEXT_RIGHT;
    int32_t text_x = x;
    if (icon) {
        int32_t icon_y = y + (height - picture->height) / 2;
        screen.blit(*picture, x + look.pad_left + shift, icon_y + shift, BLIT_BLEND);
        text_x += picture->width + BUTTON_ICON_GAP;
    }
    screen.draw_text(text_x + look.pad_left + shift, y + look.pad_top + shift, x2 - look.pad_right + shift,
                     y2 - look.pad_bottom + shift, colour, NO_COLOUR, NO_COLOUR, look.font_id, 0,
                     look.font_size, caption.c_str(), options);
}

// ---- Tooltip ----

WM_BUTTON* wm_tooltip_owner = nullptr;

void wm_show_tooltip(WM_BUTTON* button) {
    if (!button || !button->tooltip_label) return;
    if (wm_tooltip_owner && wm_tooltip_owner != button) wm_hide_tooltip(wm_tooltip_owner);
    WM_SCRIPT* label = button->tooltip_label;
    // Below the pointer, kept on the screen; above it when there is no room below.
    int32_t tx = gs_mouse_x >= 0 ? gs_mouse_x : button->x;
    int32_t ty = (gs_mouse_y >= 0 ? gs_mouse_y : button->y + button->height) + 20;
    if (ty + label->height > screen_image.height) ty = std::max(0, button->y - label->height - 4);
    tx = std::clamp<int32_t>(tx, 0, std::max(0, screen_image.width - label->width));
    label->move_to(tx, ty);
    wm_tooltip_owner = button;
    label->invalidate();
}

void wm_hide_tooltip(WM_BUTTON* button) {
    if (!wm_tooltip_owner || (button && button != wm_tooltip_owner)) return;
    if (WM_SCRIPT* label = wm_tooltip_owner->tooltip_label) label->invalidate();
    wm_tooltip_owner = nullptr;
}

void wm_draw_tooltip() {
    if (!wm_tooltip_owner || !wm_tooltip_owner->tooltip_label) return;
    if (!wm_tooltip_owner->is_shown()) {
        wm_hide_tooltip();
        return;
    }
    wm_tooltip_owner->tooltip_label->render();
}

// ---- WM_IMAGE ----

WM_IMAGE::WM_IMAGE(int32_t px, int32_t py, int32_t w, int32_t h, WM_CALLBACK on_click, int32_t value,
                   void* data)
    : WM_SCREEN_OBJECT(true, on_click, value, data) {
    flags |= WM_KIND_IMAGE;
    x = int16_t(px);
    y = int16_t(py);
    width = int16_t(w);
    height = int16_t(h);
    if (image.setup(w, h)) image.clear(0, true);
}

int32_t WM_IMAGE::monitor() {
    if (!visible) return 0;
    if (this == focus_object) focus_seen = true;
    if (!callback) return 0;
    if (mouse_target == this && wm_left_pressed_now()) {
        pressed = true;
        return click_mode == 1 ? notify() : 1;
    }
    if (pressed && !(gs_mouse_buttons & MOUSE_LEFT)) {
        pressed = false;
        if (click_mode == 2 && mouse_target == this) return notify();
        return 1;
    }
    return 0;
}

void WM_IMAGE::draw() {
    if (!image.is_empty()) screen_image.blit(image, x, y, BLIT_BLEND);
}
