#include "wm_animation.h"

#include "input_state.h"
#include "platform_window.h"

IMAGE* wm_loading_animation_image = nullptr;

WM_ANIMATION::WM_ANIMATION(int32_t px, int32_t py, IMAGE* strip_image)
    : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr),
      strip(strip_image ? strip_image : wm_loading_animation_image), target(&screen_image) {
    flags |= WM_KIND_ANIMATION;
    if (strip && !strip->is_empty()) {
        frame_height = int16_t(strip->height);
        frame_width = int16_t(strip->width / frame_count);
    }
    x = int16_t(px);
    y = int16_t(py);
    width = frame_width;
    height = frame_height;
}

int32_t WM_ANIMATION::process(bool) {
    if (!visible || !running) return 0;
    uint32_t now = frame_tick_count;
    // A clock below the last frame time has wrapped: step at once and start the interval again.
    if (now > last_frame_time + uint32_t(frame_interval) || now < last_frame_time) {
        last_frame_time = now;
        current_frame = int16_t(current_frame >= frame_count ? 1 : current_frame + 1);
        show(false);
        return 1;
    }
    return 0;
}

int32_t WM_ANIMATION::monitor() {
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0 || !visible) return result;
    bool down = (gs_mouse_buttons & MOUSE_LEFT) != 0;
    if (contains_point(gs_mouse_x, gs_mouse_y) && down != mouse_was_down) {
        click_x = int16_t(gs_mouse_x - x);
        click_y = int16_t(gs_mouse_y - y);
        if (callback) result = notify();
        click_x = click_y = -1;
    }
    mouse_was_down = down;
    return result;
}

void WM_ANIMATION::draw() {
    if (!target) return;
    int16_t sx = int16_t(x + (width - frame_width) / 2);
    int16_t sy = int16_t(y + (height - frame_height) / 2);
    if (current_frame >= 1 && current_frame <= frame_count) {
        sprite_x = sx;
        sprite_y = sy;
    }
    if (strip && !strip->is_empty() && frame_width > 0)
        target->blit(*strip, frame_width * (current_frame - 1), 0, sprite_x, sprite_y, frame_width,
                     frame_height, BLIT_BLEND);
    draw_shaded_frame(sprite_x, sprite_y, sprite_x + width - 1, sprite_y + height - 1, frame_border_flags,
                      NO_COLOUR, shading_type);
}
