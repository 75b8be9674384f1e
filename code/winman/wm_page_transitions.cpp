// Page transitions: fades, cross-fades and slides between full-screen snapshots taken before
// and after the areas take their new pages. Each runs to its end inside the frame that asked.
#include <algorithm>

#include "input_state.h"
#include "platform_window.h"
#include "random.h"
#include "wm_page_manager.h"

namespace {

// A snapshot of the screen, opaque.
bool take_snapshot(IMAGE& snapshot) {
    IMAGE& screen = screen_image;
    if (screen.is_empty() || !snapshot.setup(screen.width, screen.height)) return false;
    snapshot.blit(screen, 0, 0, BLIT_COPY);
    return true;
}

void set_alpha(IMAGE& image, uint32_t alpha) {
    if (image.is_empty()) return;
    size_t count = size_t(image.width) * size_t(image.height);
    uint32_t a = alpha << 24;
    for (size_t i = 0; i < count; ++i)
        image.pixels[i] = (image.pixels[i] & 0x00FFFFFFu) | a;
}

// (now - start) x 255 / D, clamped; a tick counter that went back restarts the count.
int32_t level_now(uint32_t& start, int32_t duration) {
    uint32_t now = get_tick_count();
    if (now < start) start = now;
    if (duration <= 0) return 255;
    int64_t level = int64_t(now - start) * 255 / duration;
    return int32_t(std::clamp<int64_t>(level, 0, 255));
}

void present_and_tick() {
    present_frame(-1);
    if (page_manager && page_manager->on_transition_frame) page_manager->on_transition_frame();
    // The headless clock only moves with the pump: a blocking loop moves it itself.
    if (virtual_clock_in_use()) advance_virtual_clock(HEADLESS_FRAME_MS);
}

// Each channel from `from` towards `to` by elapsed / D; writes the result into the screen.
void draw_colour_step(const IMAGE& source, bool to_grey_direction, int32_t elapsed, int32_t duration) {
    IMAGE& screen = screen_image;
    if (source.is_empty() || screen.is_empty()) return;
    int32_t w = std::min(source.width, screen.width);
    int32_t h = std::min(source.height, screen.height);
    for (int32_t y = std::max<int32_t>(0, screen.clip_y1); y <= std::min<int32_t>(h - 1, screen.clip_y2);
         ++y) {
        const uint32_t* from = source.row(y);
        uint32_t* to = screen.row(y);
        for (int32_t x = std::max<int32_t>(0, screen.clip_x1); x <= std::min<int32_t>(w - 1, screen.clip_x2);
             ++x) {
            uint32_t p = from[x];
            int32_t g = int32_t(grey_colour(p) & 255);
            uint32_t out = 0xFF000000u;
            for (int32_t shift = 0; shift <= 16; shift += 8) {
                int32_t c = int32_t((p >> shift) & 255);
                int32_t v =
                    to_grey_direction ? c + (g - c) * elapsed / duration : g + (c - g) * elapsed / duration;
                out |= uint32_t(std::clamp(v, 0, 255)) << shift;
            }
            to[x] = out;
        }
    }
}

} // namespace

void WM_PAGE_MANAGER::crossfade(int32_t first_area) {
    IMAGE old_screen, new_screen;
    bool have_old = take_snapshot(old_screen);
    set_alpha(old_screen, 255);
    update_all_areas(first_area);
    bool have_new = take_snapshot(new_screen);
    if (!have_old || !have_new) return;
    uint32_t start = get_tick_count();
    for (;;) {
        int32_t level = level_now(start, transition_duration);
        screen_image.blit(old_screen, 0, 0, BLIT_COPY);
        set_alpha(new_screen, uint32_t(level));
        screen_image.blit(new_screen, 0, 0, BLIT_BLEND);
        present_and_tick();
        if (level >= 255) break;
    }
}

void WM_PAGE_MANAGER::fade_in_from_black(int32_t first_area) {
    IMAGE new_screen;
    update_all_areas(first_area);
    if (!take_snapshot(new_screen)) return;
    uint32_t start = get_tick_count();
    for (;;) {
        int32_t level = level_now(start, transition_duration);
        screen_image.clear(0xFF000000u, true);
        set_alpha(new_screen, uint32_t(level));
        screen_image.blit(new_screen, 0, 0, BLIT_BLEND);
        present_and_tick();
        if (level >= 255) break;
    }
}

void WM_PAGE_MANAGER::fade_out_to_black() {
    IMAGE old_screen;
    if (!take_snapshot(old_screen)) return;
    uint32_t start = get_tick_count();
    for (;;) {
        int32_t level = level_now(start, transition_duration);
        screen_image.clear(0xFF000000u, true);
        set_alpha(old_screen, uint32_t(255 - level));
        screen_image.blit(old_screen, 0, 0, BLIT_BLEND);
        present_and_tick();
        if (level >= 255) break;
    }
}

void WM_PAGE_MANAGER::grey_to_colour(int32_t first_area) {
    IMAGE new_screen;
    update_all_areas(first_area);
    if (!take_snapshot(new_screen)) return;
    uint32_t start = get_tick_count();
    int32_t duration = std::max(1, transition_duration);
    for (;;) {
        uint32_t now = get_tick_count();
        if (now < start) start = now;
        int32_t elapsed = int32_t(std::min<int64_t>(int64_t(now - start), duration));
        draw_colour_step(new_screen, false, elapsed, duration);
        present_and_tick();
        if (elapsed >= duration) break;
    }
}

void WM_PAGE_MANAGER::colour_to_grey() {
    IMAGE old_screen;
    if (!take_snapshot(old_screen)) return;
    uint32_t start = get_tick_count();
    int32_t duration = std::max(1, transition_duration);
    for (;;) {
        uint32_t now = get_tick_count();
        if (now < start) start = now;
        int32_t elapsed = int32_t(std::min<int64_t>(int64_t(now - start), duration));
        draw_colour_step(old_screen, true, elapsed, duration);
        present_and_tick();
        if (elapsed >= duration) break;
    }
}

void WM_PAGE_MANAGER::fade_through_black(int32_t first_area) {
    int32_t kept = transition_duration;
    transition_duration = kept / 2;
    IMAGE old_screen;
    take_snapshot(old_screen);
    fade_out_to_black();
    if (!old_screen.is_empty()) screen_image.blit(old_screen, 0, 0, BLIT_COPY);
    fade_in_from_black(first_area);
    transition_duration = kept;
}

void WM_PAGE_MANAGER::fade_through_grey(int32_t first_area) {
    int32_t kept = transition_duration;
    transition_duration = kept / 2;
    IMAGE old_screen;
    take_snapshot(old_screen);
    colour_to_grey();
    if (!old_screen.is_empty()) screen_image.blit(old_screen, 0, 0, BLIT_COPY);
    grey_to_colour(first_area);
    transition_duration = kept;
}

void WM_PAGE_MANAGER::slide(int32_t first_area, int32_t direction, int32_t style) {
    IMAGE old_screen, new_screen;
    bool have_old = take_snapshot(old_screen);
    update_all_areas(first_area);
    bool have_new = take_snapshot(new_screen);
    if (!have_old || !have_new) return;
    IMAGE& screen = screen_image;
    int16_t kept_clip[4] = {screen.clip_x1, screen.clip_y1, screen.clip_x2, screen.clip_y2};
    screen.reset_clip_rect();
    if (direction < 1 || direction > 4) direction = 1 + (qelm_rand() % 4);
    int32_t w = screen.width;
    int32_t h = screen.height;
    int32_t duration = std::max(1, transition_duration);
    uint32_t start = get_tick_count();
    for (;;) {
        uint32_t now = get_tick_count();
        bool last = int64_t(now - start) >= duration;
        int32_t e = int32_t(std::min<int64_t>(duration, int64_t(now - start)));
        int32_t ox = 0, oy = 0, nx = 0, ny = 0;
        switch (direction) {
        case 1:
            ox = -(e * w / duration);
            nx = w - e * w / duration;
            break;
        case 2:
            ox = e * w / duration;
            nx = e * w / duration - w;
            break;
        case 3:
            oy = -(e * h / duration);
            ny = h - e * h / duration;
            break;
        default:
            oy = e * h / duration;
            ny = e * h / duration - h;
            break;
        }
        if (style == 0) {
            screen.blit(old_screen, 0, 0, BLIT_COPY);
            screen.blit(new_screen, nx, ny, BLIT_COPY);
        } else if (style == 1) {
            screen.blit(new_screen, 0, 0, BLIT_COPY);
            screen.blit(old_screen, ox, oy, BLIT_COPY);
        } else {
            screen.blit(old_screen, ox, oy, BLIT_COPY);
            screen.blit(new_screen, nx, ny, BLIT_COPY);
        }
        present_and_tick();
        if (last) break;
    }
    screen.clip_x1 = kept_clip[0];
    screen.clip_y1 = kept_clip[1];
    screen.clip_x2 = kept_clip[2];
    screen.clip_y2 = kept_clip[3];
}
