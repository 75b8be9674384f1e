#include "wm_scroll_bar.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "debug_stream.h"
#include "image_cache.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"

WM_SCREEN_OBJECT* wm_wheel_target = nullptr;

namespace {

const char* const image_suffixes[SB_IMAGE_COUNT] = {
    "bar",         "bar_disabled",  "bar_over",  "slider_up",     "slider_down", "slider_disabled",
    "slider_over", "less_up",       "less_down", "less_disabled", "less_over",   "more_up",
    "more_down",   "more_disabled", "more_over",
};

bool is_button_image(int32_t slot) {
    return slot >= SB_IMAGE_LESS_UP;
}

} // namespace

WM_SCROLLBAR::WM_SCROLLBAR(int32_t x1, int32_t y1, int32_t x2, int32_t y2, PARAMETER* slew_variable,
                           const WM_STYLE_SET* style, WM_CALLBACK on_change, int32_t value, void* data)
    : WM_SCREEN_OBJECT(style ? style->visible != 0 : true, on_change, value, data) {
    int32_t bar_kind = SB_VERTICAL;
    int32_t slider_len = 10;
    int32_t button_len = 15;
    if (style) {
        bar_kind = (style->extended_flags & SSEF_SB_HORIZONTAL) ? SB_HORIZONTAL : SB_VERTICAL;
        if (style->extended_flags & SSEF_SB_WITH_BUTTONS) ++bar_kind;
        slider_len = style->scrollbar_slider_width;
        button_len = style->scrollbar_button_width;
        if (style->bg_colour >> 24) bar_colour = style->bg_colour;
        if (style->fg_colour >> 24) slider_colour = slider_colour_2 = style->fg_colour;
        if (style->highlight_colour >> 24) frame_colour = style->highlight_colour;
        shading_type = style->shading_type;
        drawing_options = uint8_t(style->flags & (SSF_HFADING | SSF_VFADING | SSF_DRAW_BORDER));
    }
    focusable = true;
    bind(x1, y1, x2, y2, slew_variable, bar_kind, slider_len, button_len);
    if (style && (style->flags & SSF_DISABLED)) enabled = false;
    if (style && style->get_image_filename() && style->get_image_filename()[0])
        load_images(style->image_path, style->get_image_filename(), style);
}

WM_SCROLLBAR::~WM_SCROLLBAR() {
    if (wm_wheel_target == this) wm_wheel_target = nullptr;
    clear_images();
}

void WM_SCROLLBAR::bind(int32_t x1, int32_t y1, int32_t x2, int32_t y2, PARAMETER* slew_variable,
                        int32_t bar_kind, int32_t slider_len, int32_t button_len) {
    slew = slew_variable;
    if (!slew) {
        error_debug_stream.printf("Error: The scrollbar slew variable pointer is invalid");
        return;
    }
    if (slew->get_type() == PARAMETER_POINTER)
        error_debug_stream.printf("Error: The scrollbar slew variable is not an integer type");
    if (slew->get_int(PARAMETER_MAXIMUM) < slew->get_int(PARAMETER_MINIMUM))
        error_debug_stream.printf("Error: Scrollbar slew values are invalid");
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (slider_len < 4) {
        error_debug_stream.printf("Error: Scrollbar dimensions are invalid");
        slider_len = 4;
    }
    if (x2 - x1 < 3) {
        error_debug_stream.printf("Error: Slider bar width is invalid");
        x2 = x1 + 3;
    }
    if (y2 - y1 < 3) {
        error_debug_stream.printf("Error: Slider bar width is invalid");
        y2 = y1 + 3;
    }
    kind = bar_kind;
    x = int16_t(x1);
    y = int16_t(y1);
    width = int16_t(x2 - x1 + 1);
    height = int16_t(y2 - y1 + 1);
    slider_length = int16_t(slider_len);
    button_length = int16_t(std::max(0, button_len));
    enabled = true;
    last_value = slew->get_int();
    page_step = small_step = 1;
    wheel_step = 1;
    keyboard_on = wheel_on = true;
    inverted = false;
    layout();
    flags |= WM_KIND_SCROLL_BAR;
    wm_wheel_target = this;
    take_mouse_wheel();
}

void WM_SCROLLBAR::layout() {
    const int32_t s = slider_length;
    const int32_t b = button_length;
    if (kind == SB_HORIZONTAL_BUTTONS && width < s + 2 * b) {
        error_debug_stream.printf("Error: Scrollbar slew values are invalid");
        kind = SB_HORIZONTAL;
    } else if (kind == SB_VERTICAL_BUTTONS && height < s + 2 * b) {
        error_debug_stream.printf("Error: Scrollbar slew values are invalid");
        kind = SB_VERTICAL;
    } else if (kind < SB_HORIZONTAL || kind > SB_VERTICAL_BUTTONS) {
        error_debug_stream.printf("Error: Invalid scrollbar type");
        kind = SB_VERTICAL;
    }
    switch (kind) {
    case SB_HORIZONTAL:
        travel = width - s;
        origin = x + s;
        break;
    case SB_HORIZONTAL_BUTTONS:
        travel = width - 2 * b - s;
        origin = x + b + s;
        break;
    case SB_VERTICAL:
        travel = height - s;
        origin = y;
        break;
    default:
        travel = height - 2 * b - s;
        origin = y + b;
        break;
    }
    travel = std::max(0, travel);
}

int32_t WM_SCROLLBAR::track_length() const {
    switch (kind) {
    case SB_HORIZONTAL:
        return width;
    case SB_HORIZONTAL_BUTTONS:
        return width - 2 * button_length;
    case SB_VERTICAL:
        return height;
    default:
        return height - 2 * button_length;
    }
}

void WM_SCROLLBAR::clear_images() {
    for (WM_FRAME_IMAGE*& image : images) {
        delete image;
        image = nullptr;
    }
}

void WM_SCROLLBAR::load_images(const char* folder, const char* base_name, const WM_STYLE_SET* style) {
    clear_images();
    if (!base_name) return;
    static const int32_t style_slots[SB_IMAGE_COUNT] = {
        SS_IMAGE_BAR,         SS_IMAGE_BAR_DISABLED,    SS_IMAGE_BAR_OVER,    SS_IMAGE_SLIDER_UP,
        SS_IMAGE_SLIDER_DOWN, SS_IMAGE_SLIDER_DISABLED, SS_IMAGE_SLIDER_OVER, SS_IMAGE_LESS_UP,
        SS_IMAGE_LESS_DOWN,   SS_IMAGE_LESS_DISABLED,   SS_IMAGE_LESS_OVER,   SS_IMAGE_MORE_UP,
        SS_IMAGE_MORE_DOWN,   SS_IMAGE_MORE_DISABLED,   SS_IMAGE_MORE_OVER,
    };
    bool style_has_images = false;
    if (style)
        for (int32_t slot : style_slots)
            if (style->state_image(slot) && style->state_image(slot)->has_centre()) style_has_images = true;
    for (int32_t i = 0; i < SB_IMAGE_COUNT; ++i) {
        if (is_button_image(i) && !has_buttons()) continue;
        auto* frame = new WM_FRAME_IMAGE(&skin_image_cache());
        bool present = false;
        if (style_has_images) {
            WM_FRAME_IMAGE* source = style->state_image(style_slots[i]);
            if (source && source->has_centre()) {
                frame->copy_from(*source);
                present = true;
            }
        } else {
            char name[512];
            std::snprintf(name, sizeof name, "%s_%s", base_name, image_suffixes[i]);
            present = frame->load(folder ? folder : "", name, style_set_image_load_flags);
        }
        if (present)
            images[i] = frame;
        else
            delete frame;
    }
}

bool WM_SCROLLBAR::has_images() const {
    if (!images[SB_IMAGE_BAR] || !images[SB_IMAGE_SLIDER_UP] || !images[SB_IMAGE_SLIDER_DOWN]) return false;
    if (!has_buttons()) return true;
    return images[SB_IMAGE_LESS_UP] && images[SB_IMAGE_LESS_DOWN] && images[SB_IMAGE_MORE_UP] &&
           images[SB_IMAGE_MORE_DOWN];
}

int32_t WM_SCROLLBAR::step(int32_t action) {
    if (step_function) return step_function(this, action);
    if (action == SB_ACTION_SMALL_UP || action == SB_ACTION_SMALL_DOWN) return small_step;
    if (action == SB_ACTION_PAGE_UP || action == SB_ACTION_PAGE_DOWN) return page_step;
    return 0;
}

int32_t WM_SCROLLBAR::shown_value() const {
    int32_t v = slew->get_int();
    return inverted ? slew->get_int(PARAMETER_MAXIMUM) - v : v;
}

void WM_SCROLLBAR::write_shown_value(int32_t shown) {
    slew->set_int(inverted ? slew->get_int(PARAMETER_MAXIMUM) - shown : shown);
}

int32_t WM_SCROLLBAR::slider_start(int32_t v) const {
    const int32_t m = slew ? slew->get_int(PARAMETER_MINIMUM) : 0;
    const int32_t big = slew ? slew->get_int(PARAMETER_MAXIMUM) : 0;
    const int64_t range = int64_t(big) - m;
    if (!is_vertical()) {
        int64_t right = range <= 0 ? origin + travel : origin + (int64_t(v) - m) * travel / range;
        return int32_t(right - slider_length);
    }
    int64_t top = range <= 0 ? origin : origin + (int64_t(big) - v) * travel / range;
    return int32_t(top);
}

void WM_SCROLLBAR::apply_action(int32_t action) {
    int32_t amount = step(action);
    if (action == SB_ACTION_SMALL_DOWN || action == SB_ACTION_PAGE_DOWN) amount = -amount;
    if (amount != 0) write_shown_value(shown_value() + amount);
}

void WM_SCROLLBAR::update_hover() {
    const int32_t mx = gs_mouse_x;
    const int32_t my = gs_mouse_y;
    // Shape drawing leaves a small margin around each part, so the hover areas shrink with it.
    const int32_t inset = has_images() ? 0 : 2;
    const int32_t along = is_vertical() ? my : mx;
    const int32_t across = is_vertical() ? mx : my;
    const int32_t across_first = is_vertical() ? x : y;
    const int32_t across_last = across_first + (is_vertical() ? width : height) - 1;
    const bool inside = contains_point(mx, my);
    const bool across_ok = across >= across_first + inset && across <= across_last - inset;
    const int32_t start = slider_start(shown_value());
    const int32_t first = is_vertical() ? y : x;
    const int32_t last = first + (is_vertical() ? height : width) - 1;
    bool bar = inside;
    bool slider = inside && across_ok && along >= start + inset && along <= start + slider_length - 1 - inset;
    bool less = inside && has_buttons() && across_ok && along >= first + inset &&
                along <= first + button_length - 1 - inset;
    bool more = inside && has_buttons() && across_ok && along >= last - button_length + 1 + inset &&
                along <= last - inset;
    if (bar != over_bar || slider != over_slider || less != over_less || more != over_more) invalidate();
    over_bar = bar;
    over_slider = slider;
    over_less = less;
    over_more = more;
}

void WM_SCROLLBAR::handle_keys() {
    if (focus_object != this || !keyboard_on || last_key_code < 0) return;
    const bool ctrl = key_down(VK_CONTROL);
    const int32_t m = slew->get_int(PARAMETER_MINIMUM);
    const int32_t big = slew->get_int(PARAMETER_MAXIMUM);
    const int32_t v = shown_value();
    const int32_t small = ctrl ? step(SB_ACTION_PAGE_UP) : step(SB_ACTION_SMALL_UP);
    const int32_t small_down = ctrl ? step(SB_ACTION_PAGE_DOWN) : step(SB_ACTION_SMALL_DOWN);
    bool used = true;
    if (is_vertical()) {
        switch (last_key_code) {
        case VK_PRIOR:
            write_shown_value(v + step(SB_ACTION_PAGE_UP));
            break;
        case VK_NEXT:
            write_shown_value(v - step(SB_ACTION_PAGE_DOWN));
            break;
        case VK_UP:
            write_shown_value(v + small);
            break;
        case VK_DOWN:
            write_shown_value(v - small_down);
            break;
        case VK_END:
            ctrl ? write_shown_value(m) : void(used = false);
            break;
        case VK_HOME:
            ctrl ? write_shown_value(big) : void(used = false);
            break;
        default:
            used = false;
        }
    } else {
        switch (last_key_code) {
        case VK_END:
            write_shown_value(big);
            break;
        case VK_HOME:
            write_shown_value(m);
            break;
        case VK_RIGHT:
            write_shown_value(v + small);
            break;
        case VK_LEFT:
            write_shown_value(v - small_down);
            break;
        default:
            used = false;
        }
    }
    if (used) last_key_code = -1;
}

void WM_SCROLLBAR::handle_mouse() {
    const bool down = (gs_mouse_buttons & MOUSE_LEFT) != 0;
    const bool over = over_bar && (mouse_target == this || mouse_target == nullptr);
    if (down && over && !mouse_was_down && can_take_focus()) take_focus();
    if (down && repeat_action != SB_ACTION_NONE && enabled) {
        const uint32_t wait = repeating ? SB_REPEAT_NEXT_MS : SB_REPEAT_FIRST_MS;
        if (frame_tick_count - repeat_time >= wait) {
            apply_action(repeat_action);
            repeat_time = frame_tick_count;
            repeating = true;
        }
    } else if (down && over && enabled && !dragging && repeat_action == SB_ACTION_NONE && !mouse_was_down) {
        const int32_t p = is_vertical() ? gs_mouse_y : gs_mouse_x;
        const int32_t start = slider_start(shown_value());
        int32_t action = SB_ACTION_NONE;
        if (!is_vertical()) {
            if (kind == SB_HORIZONTAL_BUTTONS && p < origin - slider_length)
                action = SB_ACTION_SMALL_DOWN;
            else if (p < start)
                action = SB_ACTION_PAGE_DOWN;
            else if (kind == SB_HORIZONTAL_BUTTONS && p >= origin + travel)
                action = SB_ACTION_SMALL_UP;
            else if (p >= start + slider_length)
                action = SB_ACTION_PAGE_UP;
        } else {
            if (kind == SB_VERTICAL_BUTTONS && p < origin)
                action = SB_ACTION_SMALL_UP;
            else if (p < start)
                action = SB_ACTION_PAGE_UP;
            else if (kind == SB_VERTICAL_BUTTONS && p >= origin + slider_length + travel)
                action = SB_ACTION_SMALL_DOWN;
            else if (p >= start + slider_length)
                action = SB_ACTION_PAGE_DOWN;
        }
        if (action != SB_ACTION_NONE) {
            apply_action(action);
            repeat_action = action;
            repeat_time = frame_tick_count;
            repeating = false;
        } else {
            dragging = true;
            // Measured to the edge the position rule uses, so a press alone moves nothing.
            grab_offset = (is_vertical() ? start : start + slider_length) - p;
        }
        invalidate();
    }
    if (dragging && down && travel > 0) {
        const int32_t p = (is_vertical() ? gs_mouse_y : gs_mouse_x) + grab_offset;
        int32_t pos = std::clamp(p, origin, origin + travel);
        if (pos - origin <= 2) pos = origin;
        if (origin + travel - pos <= 2) pos = origin + travel;
        const int64_t m = slew->get_int(PARAMETER_MINIMUM);
        const int64_t range = int64_t(slew->get_int(PARAMETER_MAXIMUM)) - m;
        const int64_t part = range * (pos - origin) / travel;
        write_shown_value(int32_t(is_vertical() ? m + range - part : m + part));
    }
    if (!down && (dragging || repeat_action != SB_ACTION_NONE)) {
        dragging = false;
        repeat_action = SB_ACTION_NONE;
        repeating = false;
        invalidate();
    }
    mouse_was_down = down;
}

int32_t WM_SCROLLBAR::monitor() {
    if (!slew) return 0;
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0 || !visible) return result;
    value_changed = slew->get_int() != last_value;
    update_hover();
    if (over_bar && wheel_on && wm_wheel_target != this) wm_wheel_target = this;
    if (wm_wheel_target == this && wheel_on && enabled) {
        int32_t notches = take_mouse_wheel();
        if (notches != 0) write_shown_value(shown_value() + wheel_step * notches);
    }
    if (enabled) handle_keys();
    handle_mouse();
    const int32_t now = slew->get_int();
    if (now != last_value) {
        invalidate();
        last_value = now;
        result = notify();
    }
    return result;
}

void WM_SCROLLBAR::move_to(int32_t new_x, int32_t new_y) {
    if (new_x == x && new_y == y) return;
    WM_SCREEN_OBJECT::move_to(new_x, new_y);
    layout();
}

void WM_SCROLLBAR::resize(int32_t new_width, int32_t new_height, int32_t mode) {
    if (new_width == width && new_height == height) return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, mode);
    layout();
}

bool WM_SCROLLBAR::can_take_focus() {
    return enabled && keyboard_on && focusable;
}

void WM_SCROLLBAR::draw() {
    if (!slew) return;
    const int32_t x2 = x + width - 1;
    const int32_t y2 = y + height - 1;
    const int32_t start = slider_start(shown_value());
    const bool vertical = is_vertical();
    const int32_t sx1 = vertical ? x : start;
    const int32_t sy1 = vertical ? start : y;
    const int32_t sx2 = vertical ? x2 : start + slider_length - 1;
    const int32_t sy2 = vertical ? start + slider_length - 1 : y2;
    const int32_t b = button_length;
    // Less button at the start of the axis, more button at its end.
    const int32_t lx2 = vertical ? x2 : x + b - 1;
    const int32_t ly2 = vertical ? y + b - 1 : y2;
    const int32_t mx1 = vertical ? x : x2 - b + 1;
    const int32_t my1 = vertical ? y2 - b + 1 : y;
    if (has_images()) {
        auto pick = [&](int32_t up, bool down, bool over) {
            int32_t slot = !enabled ? up + 2 : down ? up + 1 : over ? up + 3 : up;
            return images[slot] ? images[slot] : images[up];
        };
        WM_FRAME_IMAGE* bar = !enabled && images[SB_IMAGE_BAR_DISABLED] ? images[SB_IMAGE_BAR_DISABLED]
                              : over_bar && images[SB_IMAGE_BAR_OVER]   ? images[SB_IMAGE_BAR_OVER]
                                                                        : images[SB_IMAGE_BAR];
        bar->draw(screen_image, x, y, width, height);
        if (has_buttons()) {
            const bool less_down =
                vertical ? repeat_action == SB_ACTION_SMALL_UP : repeat_action == SB_ACTION_SMALL_DOWN;
            const bool more_down =
                vertical ? repeat_action == SB_ACTION_SMALL_DOWN : repeat_action == SB_ACTION_SMALL_UP;
            pick(SB_IMAGE_LESS_UP, less_down, over_less)->draw(screen_image, x, y, lx2 - x + 1, ly2 - y + 1);
            pick(SB_IMAGE_MORE_UP, more_down, over_more)
                ->draw(screen_image, mx1, my1, x2 - mx1 + 1, y2 - my1 + 1);
        }
        pick(SB_IMAGE_SLIDER_UP, dragging, over_slider)
            ->draw(screen_image, sx1, sy1, sx2 - sx1 + 1, sy2 - sy1 + 1);
        return;
    }
    screen_image.fill_rect(x, y, x2, y2, bar_colour);
    draw_shaded_frame(x, y, x2, y2, 15, frame_colour, shading_type);
    if (has_buttons()) {
        draw_shaded_frame(x, y, lx2, ly2, 15, slider_colour_2, shading_type);
        draw_shaded_frame(mx1, my1, x2, y2, 15, slider_colour_2, shading_type);
        const uint32_t arrow = enabled ? 0xFFE0E0E0 : 0xFF808080;
        const int32_t lcx = (x + lx2) / 2, lcy = (y + ly2) / 2;
        const int32_t mcx = (mx1 + x2) / 2, mcy = (my1 + y2) / 2;
        const int32_t r = std::max(1, b / 4);
        if (vertical) {
            screen_image.draw_line(lcx - r, lcy + r / 2, lcx, lcy - r / 2, arrow);
            screen_image.draw_line(lcx, lcy - r / 2, lcx + r, lcy + r / 2, arrow);
            screen_image.draw_line(mcx - r, mcy - r / 2, mcx, mcy + r / 2, arrow);
            screen_image.draw_line(mcx, mcy + r / 2, mcx + r, mcy - r / 2, arrow);
        } else {
            screen_image.draw_line(lcx + r / 2, lcy - r, lcx - r / 2, lcy, arrow);
            screen_image.draw_line(lcx - r / 2, lcy, lcx + r / 2, lcy + r, arrow);
            screen_image.draw_line(mcx - r / 2, mcy - r, mcx + r / 2, mcy, arrow);
            screen_image.draw_line(mcx + r / 2, mcy, mcx - r / 2, mcy + r, arrow);
        }
    }
    const uint32_t slider = dragging ? slider_colour_2 : slider_colour;
    screen_image.fill_rect(sx1 + 1, sy1 + 1, sx2 - 1, sy2 - 1, enabled ? slider : 0xFF606060);
    draw_shaded_frame(sx1, sy1, sx2, sy2, 15, slider, shading_type);
}
