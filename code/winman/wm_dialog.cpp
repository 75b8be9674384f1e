#include "wm_dialog.h"

#include <algorithm>
#include <cstring>

#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "style_catalogue.h"

// ---- WM_DIALOG ----

WM_DIALOG::WM_DIALOG(int32_t px, int32_t py, int32_t w, int32_t h, const char* title_text,
                     WM_STYLE_SET* background, WM_STYLE_SET* title_set)
    : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr), look(default_dialog_look()),
      title_look(default_dialog_title_look()) {
    flags |= WM_KIND_DIALOG | WM_KIND_CONTAINER;
    wm_prepare_default_dialog_styles();
    background_style = background ? background : &wm_default_dialog_style_sets[0];
    title_style = title_set ? title_set : &wm_default_dialog_style_sets[1];
    wm_apply_style_look(look, background_style);
    wm_apply_style_look(title_look, title_style);
    background_images.take_from(background_style);
    if (background_images.any()) {
        look.shading_type = 0;
        if (background_style->border_left_gap >= 0) margin_x = background_style->border_left_gap;
        if (background_style->border_bottom_gap >= 0) margin_y = background_style->border_bottom_gap;
    }
    width = int16_t(w);
    height = int16_t(h);
    x = int16_t(px >= 0 ? px : std::max(0, (screen_image.width - w) / 2));
    y = int16_t(py >= 0 ? py : std::max(0, (screen_image.height - h) / 2));
    home_y = y;
    title_height =
        int16_t(title_look.font_size + title_look.font_size / 4 + title_look.pad_top + title_look.pad_bottom);
    title = new WM_SCRIPT(0, 0, 1, 1, title_style, title_text, SCRIPT_LEFT);
    title->look = title_look;
    client = new WM_MANAGER();
    add_object(title, false);
    add_object(client, false);
    layout_parts();
}

int32_t WM_DIALOG::frame_border() const {
    return background_images.any() ? 0 : wm_shading_border_width(look.shading_type);
}

void WM_DIALOG::layout_parts() {
    int32_t border = frame_border();
    title->move_to(x + border, y + border);
    title->resize(width - 2 * border, title_height);
    client->move_to(x + border + margin_x, y + border + title_height + margin_y);
    client->resize(get_client_width(), get_client_height());
}

void WM_DIALOG::set_title(const char* text) {
    title->set_text(text);
}

const char* WM_DIALOG::get_title() const {
    return title->text.c_str();
}

bool WM_DIALOG::add_client(WM_SCREEN_OBJECT* child) {
    return client->add_object(child, true);
}

int32_t WM_DIALOG::get_client_width() const {
    return std::max(0, width - 2 * frame_border() - 2 * margin_x);
}

int32_t WM_DIALOG::get_client_height() const {
    return std::max(0, height - 2 * frame_border() - title_height - 2 * margin_y - button_bar_height);
}

void WM_DIALOG::start_move_animation(int32_t direction) {
    animated = true;
    animation_pending = 1;
    animation_direction = direction;
    animation_start = frame_tick_count;
    if (direction == 1) {
        move_to(x, home_y - std::min<int32_t>(height, 40));
        if (!visible) show(true);
    }
}

int32_t WM_DIALOG::process(bool with_floating) {
    if (animation_pending) {
        uint32_t elapsed = frame_tick_count - animation_start;
        int32_t distance = std::min<int32_t>(height, 40);
        if (elapsed >= DIALOG_SLIDE_MS) {
            animation_pending = 0;
            move_to(x, home_y);
            if (animation_direction == 0) hide(true);
        } else {
            int32_t step = int32_t(int64_t(distance) * elapsed / DIALOG_SLIDE_MS);
            move_to(x, animation_direction == 0 ? home_y - step : home_y - distance + step);
        }
    }
    return WM_SCREEN_OBJECT::process(with_floating);
}

void WM_DIALOG::hide(bool with_children) {
    WM_SCREEN_OBJECT::hide(with_children);
    if (clear_key_on_hide) last_key_code = -1;
}

void WM_DIALOG::resize(int32_t new_width, int32_t new_height, int32_t mode) {
    WM_SCREEN_OBJECT::resize(new_width, new_height, mode);
    layout_parts();
}

int32_t WM_DIALOG::monitor() {
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result == WM_RESULT_CLOSE || result == WM_RESULT_CLOSE_CHILD || result == WM_RESULT_CLOSE_ALL) {
        start_move_animation(0);
        return result == WM_RESULT_CLOSE         ? 0
               : result == WM_RESULT_CLOSE_CHILD ? WM_RESULT_REBUILD_AREA
                                                 : WM_RESULT_REBUILD_ALL;
    }
    // A dialog is modal: its own rectangle swallows clicks that no child took.
    if (result == 0 && visible && mouse_target && (mouse_target == this || mouse_target->parent == this))
        if (wm_left_pressed_now()) result = 1;
    return result;
}

void WM_DIALOG::draw() {
    if (background_images.draw(SS_IMAGE_UP, x, y, width, height)) return;
    IMAGE& screen = screen_image;
    int32_t x2 = x + width - 1;
    int32_t y2 = y + height - 1;
    if (look.background != NO_COLOUR) screen.fill_rect(x, y, x2, y2, look.background, true);
    draw_shaded_frame(x, y, x2, y2, EDGE_ALL, look.frame_colour, look.shading_type);
}

// ---- DIALOG_BASE ----

namespace {

int32_t dialog_button_pressed(WM_SCREEN_OBJECT* button, int32_t, void* data) {
    return static_cast<DIALOG_BASE*>(data)->press(static_cast<WM_BUTTON*>(button));
}

} // namespace

namespace {

// The catalogue's button looks once a skin has bound them: the positive answer stands out.
WM_STYLE_SET* role_button_style(int32_t role) {
    WM_STYLE_SET& style =
        role == ROLE_POSITIVE ? zant_style::DIALOG_BUTTON : zant_style::DIALOG_BUTTON_NORMAL;
    return style.get_name() ? &style : nullptr;
}

} // namespace

DIALOG_BASE::DIALOG_BASE(bool use_skin, int32_t px, int32_t py, int32_t w, int32_t h, const char* title_text,
                         const DIALOG_BUTTON* buttons, int32_t button_count, WM_CALLBACK on_button)
    : WM_DIALOG(px, py, w < 0 ? 400 : (w & 0x8000 ? 400 : w), h < 0 ? 200 : (h & 0x8000 ? 200 : h),
                title_text),
      dialog_callback(on_button) {
    focusable = false;
    for (int32_t i = 0; i < button_count && slot_count < DIALOG_BUTTON_SLOTS; ++i) {
        const DIALOG_BUTTON& spec = buttons[i];
        WM_STYLE_SET* button_style = use_skin ? role_button_style(spec.role) : nullptr;
        auto* button = new WM_BUTTON(0, 0, -1, -1, button_style, spec.caption, nullptr, dialog_button_pressed,
                                     slot_count, this, TRIGGER_RELEASE);
        SLOT& slot = slots[slot_count++];
        slot.button = button;
        slot.id = spec.id;
        slot.extra = spec.extra;
        slot.role = int16_t(spec.role);
        if (spec.role != ROLE_NONE && button->width < DIALOG_ROLE_BUTTON_MIN_WIDTH)
            button->resize(DIALOG_ROLE_BUTTON_MIN_WIDTH, button->height);
        add_object(button, false);
    }
    if (slot_count > 0) button_bar_height = int16_t(slots[0].button->height + 2 * margin_y);
    layout_parts();
    place_buttons();
}

void DIALOG_BASE::place_buttons() {
    int32_t gap = 8;
    int32_t total = 0;
    for (int32_t i = 0; i < slot_count; ++i)
        total += slots[i].button->width + (i ? gap : 0);
    int32_t bx = x + (width - total) / 2;
    int32_t border = frame_border();
    for (int32_t i = 0; i < slot_count; ++i) {
        WM_BUTTON* button = slots[i].button;
        button->move_to(bx, y + height - border - margin_y - button->height);
        bx += button->width + gap;
    }
}

WM_BUTTON* DIALOG_BASE::find_button(int32_t id) const {
    for (int32_t i = 0; i < slot_count; ++i)
        if (slots[i].id == id) return slots[i].button;
    return nullptr;
}

WM_BUTTON* DIALOG_BASE::find_role(int32_t role) const {
    for (int32_t i = 0; i < slot_count; ++i)
        if (slots[i].role == role && slots[i].button->enabled) return slots[i].button;
    return nullptr;
}

void DIALOG_BASE::enable_button(int32_t id, bool on) {
    if (WM_BUTTON* button = find_button(id)) button->set_enabled_state(on);
}

int32_t DIALOG_BASE::press(WM_BUTTON* button) {
    int32_t index = -1;
    for (int32_t i = 0; i < slot_count; ++i)
        if (slots[i].button == button) index = i;
    if (index < 0) return 0;
    int32_t answer = dialog_callback ? dialog_callback(button, slots[index].id, this) : WM_RESULT_CLOSE;
    last_answer = answer;
    if (answer == WM_RESULT_CLOSE || answer == WM_RESULT_DELETE) {
        hide(true);
        if (answer == WM_RESULT_DELETE) wm_delete_later(this);
        return 1;
    }
    return answer;
}

int32_t DIALOG_BASE::monitor() {
    if (!visible) return 0;
    WM_BUTTON* target = nullptr;
    if (last_key_code == VK_ESCAPE) {
        target = find_role(ROLE_NEGATIVE);
        if (!target) target = find_role(ROLE_CANCEL);
        for (int32_t i = 0; !target && i < slot_count; ++i) {
            const std::string& caption = slots[i].button->caption;
            if (caption == "OK" || caption == "CANCEL" || caption == "Close") target = slots[i].button;
        }
    } else if (last_key_code == VK_RETURN) {
        target = find_role(ROLE_POSITIVE);
        if (!target) target = find_role(ROLE_NEGATIVE);
    } else if (last_key_code == VK_F1) {
        target = find_role(ROLE_HELP);
        if (!target && help_callback) {
            last_key_code = -1;
            return help_callback(this, dialog_id, callback_data);
        }
    }
    if (target) {
        last_key_code = -1;
        return press(target);
    }
    return WM_DIALOG::monitor();
}

// ---- FULLSCREEN_DIALOG_BASE ----

FULLSCREEN_DIALOG_BASE::FULLSCREEN_DIALOG_BASE(const char* title_text, const DIALOG_BUTTON* buttons,
                                               int32_t button_count, WM_CALLBACK on_button)
    : DIALOG_BASE(true, 0, 0, std::max<int32_t>(1, screen_image.width),
                  std::max<int32_t>(1, screen_image.height), title_text, buttons, button_count, on_button) {
    draggable = false;
}
