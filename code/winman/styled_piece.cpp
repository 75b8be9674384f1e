#include "styled_piece.h"

#include <algorithm>

#include "image_cache_frame.h"
#include "platform_window.h"
#include "wm_menu.h"

namespace {

bool is_named(const WM_STYLE_SET* style) {
    return style && style->get_name() && *style->get_name();
}

uint32_t format_of(const WM_STYLE_SET* style) {
    uint32_t format = 0;
    if (!style) return format;
    if (style->flags & SSF_LEFT_JUSTIFY_TEXT) format |= SCRIPT_LEFT;
    if (style->flags & SSF_RIGHT_JUSTIFY_TEXT) format |= SCRIPT_RIGHT;
    if (style->flags & SSF_TOP_ALIGN_TEXT) format |= SCRIPT_TOP;
    if (style->flags & SSF_BOTTOM_ALIGN_TEXT) format |= SCRIPT_BOTTOM;
    if (style->flags & SSF_WRAP_TEXT) format |= SCRIPT_WRAP;
    return format;
}

} // namespace

void styled_natural_size(const WM_STYLE_SET* style, const char* text, int32_t& width, int32_t& height) {
    if (!is_named(style)) style = nullptr; // the look-ups' empty default: the built-in look
    WM_LOOK look = default_label_look();
    apply_style_look(look, style);
    const char* shown = text ? text : "";
    width =
        screen_image.measure_text(look.font_id, 0, look.font_size, shown) + look.pad_left + look.pad_right;
    int32_t text_height =
        *shown ? screen_image.measure_text_height(look.font_id, 0, look.font_size, shown) : 0;
    if (text_height <= 0) text_height = look.font_size + look.font_size / 4;
    height = text_height + look.pad_top + look.pad_bottom;
    if (!style) return;
    WM_FRAME_IMAGE* picture = style->state_image(SS_IMAGE_UP);
    if (!picture) picture = style->state_image(SS_IMAGE_NONE);
    if (picture) {
        width = std::max(width, picture->natural_width());
        height = std::max(height, picture->natural_height());
    }
}

WM_SCRIPT* new_styled_label(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style,
                            const char* text, uint32_t format) {
    if (!is_named(style)) style = nullptr; // the look-ups' empty default: the built-in look
    auto* label = new WM_SCRIPT(x1, y1, x1 + 1, y1 + 1, style, text, format | format_of(style));
    apply_style_look(label->look, style);
    int32_t w = 0;
    int32_t h = 0;
    styled_natural_size(style, text, w, h);
    label->width = int16_t(x2 >= 0 ? x2 - x1 + 1 : w);
    label->height = int16_t(y2 >= 0 ? y2 - y1 + 1 : h);
    return label;
}

WM_BUTTON* new_styled_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style,
                             const char* caption, WM_CALLBACK on_click, int32_t value, void* data,
                             uint32_t triggers) {
    auto* button =
        new WM_BUTTON(x1, y1, x1 + 1, y1 + 1, style, caption, nullptr, on_click, value, data, triggers);
    style_button(button, style, x1, y1, x2, y2);
    return button;
}

void style_button(WM_BUTTON* button, WM_STYLE_SET* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!is_named(style)) style = nullptr; // the look-ups' empty default: the built-in look
    button->style = style;
    button->x = int16_t(x1);
    button->y = int16_t(y1);
    apply_style_look(button->look, style);
    if (is_named(style)) {
        button->format_flags = format_of(style);
        if (style->mouse_over_text_colour >> 24) button->caption_colours[1] = style->mouse_over_text_colour;
        if (style->active_text_colour >> 24) button->caption_colours[2] = style->active_text_colour;
    }
    int32_t w = 0;
    int32_t h = 0;
    styled_natural_size(style, button->caption.c_str(), w, h);
    button->width = int16_t(x2 >= 0 ? x2 - x1 + 1 : w);
    button->height = int16_t(y2 >= 0 ? y2 - y1 + 1 : h);
}

std::string upper_latin1(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out) {
        auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = char(u - 0x20);
    }
    return out;
}
