#include "skinned_draw.h"

#include "image_cache_frame.h"
#include "platform_window.h"
#include "style_set.h"

bool draw_style_state(WM_STYLE_SET* style, int32_t slot, int32_t x, int32_t y, int32_t width,
                      int32_t height) {
    if (!style || width <= 0 || height <= 0) return false;
    if (!style->images_loaded) style->load_state_images();
    WM_FRAME_IMAGE* frame = style->state_image(slot);
    if (!frame || !frame->has_centre()) frame = style->state_image(SS_IMAGE_UP);
    if (!frame || !frame->has_centre()) frame = style->state_image(SS_IMAGE_NONE);
    if (!frame || !frame->has_centre()) return false;
    frame->draw(screen_image, x, y, width, height);
    return true;
}

void UI_BUTTON::draw() {
    if (picture) {
        WM_BUTTON::draw();
        return;
    }
    int32_t slot = !enabled                 ? SS_IMAGE_DISABLED
                   : pressed                ? SS_IMAGE_DOWN
                   : (hover || highlighted) ? SS_IMAGE_OVER
                                            : SS_IMAGE_UP;
    int32_t x2 = x + width - 1;
    int32_t y2 = y + height - 1;
    if (!draw_style_state(style, slot, x, y, width, height)) {
        uint32_t fill = slot == SS_IMAGE_DOWN   ? look.pressed_colour
                        : slot == SS_IMAGE_OVER ? look.highlight_colour
                                                : look.background;
        if (fill != NO_COLOUR) screen_image.fill_rect(x, y, x2, y2, fill, true);
        draw_shaded_frame(x, y, x2, y2, EDGE_ALL, look.frame_colour, look.shading_type);
    }
    uint32_t colour = enabled ? look.text_colour : look.disabled_text_colour;
    if (style && enabled && slot == SS_IMAGE_OVER && style->mouse_over_text_colour != NO_COLOUR)
        colour = style->mouse_over_text_colour;
    if (style && enabled && slot == SS_IMAGE_DOWN && style->active_text_colour != NO_COLOUR)
        colour = style->active_text_colour;
    int32_t shift = pressed ? 1 : 0;
    int32_t options = 0;
    if (format_flags & SCRIPT_LEFT) options |= TEXT_LEFT;
    if (format_flags & SCRIPT_RIGHT) options |= TEXT_RIGHT;
    screen_image.draw_text(x + look.pad_left + shift, y + look.pad_top + shift, x2 - look.pad_right + shift,
                           y2 - look.pad_bottom + shift, colour, NO_COLOUR, NO_COLOUR, look.font_id, 0,
                           look.font_size, caption.c_str(), options);
}

UI_PANEL::UI_PANEL(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style_set)
    : WM_SCRIPT(x1, y1, x2, y2, style_set, nullptr) {}

void UI_PANEL::draw() {
    if (!draw_style_state(style, SS_IMAGE_NONE, x, y, width, height)) WM_SCRIPT::draw();
}
