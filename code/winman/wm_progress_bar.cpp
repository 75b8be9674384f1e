#include "wm_progress_bar.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "image_cache.h"
#include "image_cache_frame.h"
#include "input_state.h"
#include "platform_window.h"
#include "wm_text_edit.h"

int32_t WM_PROGRESS_IMAGE::length() const {
    if (!present) return 0;
    if (frame) return frame->natural_width();
    int32_t sum = 0;
    for (IMAGE* piece : pieces)
        if (piece && !piece->is_empty()) sum += piece->width;
    return sum;
}

void WM_PROGRESS_IMAGE::draw(IMAGE& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    if (!present || x2 < x1 || y2 < y1) return;
    int32_t h = y2 - y1 + 1;
    if (frame) {
        frame->draw(target, x1, y1, x2 - x1 + 1, h);
        return;
    }
    auto usable = [](IMAGE* p) { return p && !p->is_empty(); };
    int32_t left = usable(pieces[0]) ? pieces[0]->width : 0;
    int32_t right = usable(pieces[2]) ? pieces[2]->width : 0;
    auto put = [&](IMAGE* piece, int32_t px, int32_t w) {
        if (!usable(piece) || w <= 0) return;
        IMAGE scaled(*piece);
        scaled.resize(w, h, true);
        target.blit(scaled, px, y1, BLIT_BLEND);
    };
    put(pieces[0], x1, std::min(left, x2 - x1 + 1));
    put(pieces[1], x1 + left, x2 - x1 + 1 - left - right);
    put(pieces[2], x2 - right + 1, right);
}

WM_PROGRESS_BAR::WM_PROGRESS_BAR(int32_t px, int32_t py, int32_t w, int32_t h, int32_t, int32_t max_value,
                                 uint32_t background, uint32_t text, uint32_t fill)
    : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr), maximum(std::max(0, max_value)),
      background_colour(background), label_colour(text), fill_colour(fill), text_colour(text),
      remaining_text_colour(text) {
    x = int16_t(px);
    y = int16_t(py);
    width = int16_t(w);
    height = int16_t(h);
    rest_colour = default_label_look().frame_colour;
    defaults_from_screen();
}

WM_PROGRESS_BAR::WM_PROGRESS_BAR(int32_t px, int32_t py, int32_t w, int32_t h, int32_t, int32_t max_value,
                                 const WM_STYLE_SET* style)
    : WM_SCREEN_OBJECT(style ? style->visible != 0 : true, nullptr, 0, nullptr),
      maximum(std::max(0, max_value)) {
    x = int16_t(px);
    y = int16_t(py);
    width = int16_t(w);
    height = int16_t(h);
    rest_colour = default_label_look().frame_colour;
    format_flags = 0;
    if (style) {
        background_colour = style->bg_colour;
        text_colour = label_colour = remaining_text_colour = style->fg_colour;
        fill_colour = style->active_colour >> 24 ? style->active_colour : style->highlight_colour;
        shading_type = style->shading_type;
        font = style->font_id;
        text_size = style->font_x_sz;
        line_height = style->font_y_sz;
        left_margin = style->border_left_gap;
        right_margin = style->border_right_gap;
        top_margin = style->border_top_gap;
        bottom_margin = style->border_bottom_gap;
        text_offset_x = int16_t(std::max<int16_t>(0, style->cell_left_gap));
        text_offset_y = int16_t(std::max<int16_t>(0, style->cell_top_gap));
        uint32_t f = style->flags;
        uint32_t e = style->extended_flags;
        if (!(f & SSF_DRAW_BORDER)) format_flags |= PB_NO_BEVEL;
        if (e & SSEF_PB_ONLY_DRAW_BAR) format_flags |= PB_BAR_ONLY;
        if (e & SSEF_PB_VERTICAL) format_flags |= PB_VERTICAL;
        if (e & SSEF_PB_NO_SHADING) format_flags |= PB_NO_PART_BEVEL;
        if (e & SSEF_PB_POSITION_TEXT_ON_BAR) format_flags |= PB_TEXT_AT_FILL_EDGE;
        if (e & SSEF_PB_DRAW_ALT_PERCENTAGE) format_flags |= PB_REMAINING_TEXT;
        if (f & SSF_TOP_ALIGN_TEXT) format_flags |= PB_TEXT_TOP;
        if (f & SSF_BOTTOM_ALIGN_TEXT) format_flags |= PB_TEXT_BOTTOM;
        if (f & SSF_LEFT_JUSTIFY_TEXT) format_flags |= PB_TEXT_LEFT;
        if (f & SSF_RIGHT_JUSTIFY_TEXT) format_flags |= PB_TEXT_RIGHT;
        if (style->get_image_filename() && *style->get_image_filename())
            load_images(style->get_image_filename(), style);
    } else {
        background_colour = 0xFF404040;
        text_colour = label_colour = remaining_text_colour = 0xFFFFFFFF;
        fill_colour = 0xFF3070C0;
    }
    defaults_from_screen();
}

WM_PROGRESS_BAR::~WM_PROGRESS_BAR() {
    std::free(label_text);
    std::free(custom_text);
    for (int32_t slot = 0; slot < PB_SLOTS; ++slot)
        clear_slot(slot);
}

void WM_PROGRESS_BAR::clear_slot(int32_t slot) {
    WM_PROGRESS_IMAGE& target = slots[slot];
    delete target.frame;
    target.frame = nullptr;
    for (IMAGE*& piece : target.pieces)
        piece = nullptr;
    target.present = false;
}

bool WM_PROGRESS_BAR::load_images(const char* prefix, const WM_STYLE_SET* style) {
    static const int32_t style_slots[PB_SLOTS] = {SS_IMAGE_BG, SS_IMAGE_EMPTY, SS_IMAGE_FULL,
                                                  SS_IMAGE_ALTERNATE};
    static const char* const formats[PB_SLOTS] = {"%s_bg", "%s_empty", "%s_full", "%s_alt"};
    for (int32_t slot = 0; slot < PB_SLOTS; ++slot)
        clear_slot(slot);
    bool resolved = false;
    if (style)
        for (int32_t slot : style_slots)
            if (style->state_image(slot) && style->state_image(slot)->has_centre()) resolved = true;
    if (!resolved && (!prefix || !*prefix)) return false;
    for (int32_t slot = 0; slot < PB_SLOTS; ++slot) {
        auto* frame = new WM_FRAME_IMAGE(&skin_image_cache());
        bool present = false;
        if (resolved) {
            WM_FRAME_IMAGE* source = style->state_image(style_slots[slot]);
            if (source && source->has_centre()) {
                frame->copy_from(*source);
                present = true;
            }
        } else {
            char name[600];
            std::snprintf(name, sizeof name, formats[slot], prefix);
            present = frame->load(style ? style->image_path : "", name, style_set_image_load_flags);
        }
        if (present) {
            slots[slot].frame = frame;
            slots[slot].present = true;
        } else {
            delete frame;
        }
    }
    if (visible) show(false);
    return image_mode();
}

void WM_PROGRESS_BAR::defaults_from_screen() {
    const WM_LOOK& look = default_label_look();
    if (font == 255) font = look.font_id;
    if (line_height <= 0) line_height = look.font_size;
    if (text_size <= 0) text_size = line_height;
    if (left_margin < 0) left_margin = int16_t(text_size / 2);
    if (right_margin < 0) right_margin = int16_t(text_size / 2);
    if (top_margin < 0) top_margin = int16_t(std::max(0, (height - line_height) / 2));
    if (bottom_margin < 0) bottom_margin = int16_t(std::max(0, (height - line_height) / 2));
}

bool WM_PROGRESS_BAR::set_slot_images(int32_t slot, IMAGE* left, IMAGE* middle, IMAGE* right) {
    if (slot < 0 || slot >= PB_SLOTS) return image_mode();
    clear_slot(slot);
    WM_PROGRESS_IMAGE& target = slots[slot];
    target.pieces[0] = left;
    target.pieces[1] = middle;
    target.pieces[2] = right;
    target.present = false;
    for (IMAGE* piece : target.pieces)
        if (piece && !piece->is_empty()) target.present = true;
    if (visible) show(false);
    return image_mode();
}

void WM_PROGRESS_BAR::redraw_now() {
    wm_render_rectangle(x, y, x + width - 1, y + height - 1);
    present_frame();
    animate();
    uint32_t second = uint32_t(get_platform_time());
    if (second != last_pump_second) {
        last_pump_second = second;
        pump_messages();
    }
}

void WM_PROGRESS_BAR::set_position(int32_t new_position, bool now) {
    if (new_position < 0 || new_position > maximum) return;
    position = new_position;
    if (now)
        redraw_now();
    else if (visible)
        show(false);
}

void WM_PROGRESS_BAR::set_maximum(int32_t new_maximum) {
    maximum = std::max(0, new_maximum);
    if (position > maximum) position = maximum;
    if (visible) show(false);
}

void WM_PROGRESS_BAR::set_text(const char* text, bool now) {
    std::free(custom_text);
    custom_text = nullptr;
    if (text) {
        custom_text = strdup(text);
        if (!custom_text)
            wm_fatal_error("code/winman/wm_progress_bar", 697,
                           "Unable to allocate memory for progress bar string");
    }
    if (now)
        redraw_now();
    else if (visible)
        show(false);
}

void WM_PROGRESS_BAR::set_label(const char* text) {
    std::free(label_text);
    label_text = text ? strdup(text) : nullptr;
    if (visible) show(false);
}

void WM_PROGRESS_BAR::animate() {
    uint32_t now = frame_tick_count;
    const WM_PROGRESS_IMAGE& shown = slots[PB_SLOT_FULL];
    for (int32_t d = 0; d < 2; ++d) {
        if (scroll_speed[d] == 0) continue;
        int32_t length = d == 0 ? shown.length() : (shown.present ? line_height : 0);
        if (length <= 0 || now - last_tick[d] <= uint32_t(animation_period)) continue;
        for (WM_PROGRESS_IMAGE& slot : slots) {
            int32_t step = int32_t((now - last_tick[d]) / uint32_t(std::abs(scroll_speed[d]))) % length;
            int32_t offset = slot.scroll_offset[d] + (scroll_speed[d] < 0 ? -step : step);
            offset = ((offset % length) + length) % length;
            if (offset != slot.scroll_offset[d]) slot.moved = true;
            slot.scroll_offset[d] = offset;
        }
        if (visible) show(false);
        last_tick[d] = now;
    }
}

int32_t WM_PROGRESS_BAR::process(bool with_floating) {
    animate();
    return WM_SCREEN_OBJECT::process(with_floating);
}

int32_t WM_PROGRESS_BAR::fill_length(int32_t bar_length, int32_t border) const {
    if (maximum == 0) return bar_length;
    int32_t fill = int32_t(int64_t(bar_length) * position / maximum) + 1;
    return std::max(fill, 2 * border + 1);
}

void WM_PROGRESS_BAR::texts(char* fill_text, char* remaining_text, int32_t size) const {
    if (maximum == 0) {
        std::snprintf(fill_text, size_t(size), "100%%");
        std::snprintf(remaining_text, size_t(size), "0%%");
        return;
    }
    std::snprintf(fill_text, size_t(size), "%ld%%", long(int64_t(position) * 100 / maximum));
    std::snprintf(remaining_text, size_t(size), "%ld%%", long(int64_t(maximum - position) * 100 / maximum));
}

void WM_PROGRESS_BAR::draw() {
    visible = true;
    IMAGE& screen = screen_image;
    bool images = image_mode();
    bool vertical = (format_flags & PB_VERTICAL) != 0;
    int32_t x2 = x + width - 1;
    int32_t y2 = y + height - 1;
    int32_t border = 0;
    if (!(format_flags & PB_BAR_ONLY)) {
        if (images) {
            if (slots[PB_SLOT_BACKGROUND].present) slots[PB_SLOT_BACKGROUND].draw(screen, x, y, x2, y2);
        } else {
            if (background_colour >> 24) screen.fill_rect(x, y, x2, y2, background_colour, true);
            if (!(format_flags & PB_NO_BEVEL))
                draw_shaded_frame(x, y, x2, y2, EDGE_ALL, background_colour, shading_type);
            border = wm_shading_border_width(shading_type);
        }
    }
    int32_t bx1 = x + left_margin;
    int32_t by1 = y + top_margin;
    int32_t bx2 = x2 - right_margin;
    int32_t by2 = y2 - bottom_margin;
    uint32_t placement = 0;
    if (format_flags & PB_TEXT_TOP) placement |= TEXT_TOP;
    if (format_flags & PB_TEXT_BOTTOM) placement |= TEXT_BOTTOM;
    if (format_flags & PB_TEXT_LEFT) placement |= TEXT_LEFT;
    if (format_flags & PB_TEXT_RIGHT) placement |= TEXT_RIGHT;
    if (label_text && !vertical && !(format_flags & PB_BAR_ONLY)) {
        int32_t label_width = screen.measure_text(font, text_size, line_height, label_text) + left_margin;
        screen.draw_text(bx1, by1, bx1 + label_width - 1, by2, text_colour, NO_COLOUR, NO_COLOUR, font,
                         text_size, line_height, label_text, TEXT_LEFT);
        bx1 += label_width;
    }
    if (bx2 < bx1 || by2 < by1) return;
    if (images)
        slots[PB_SLOT_EMPTY].draw(screen, bx1, by1, bx2, by2);
    else
        draw_indented_frame(bx1, by1, bx2, by2, background_colour >> 24 ? background_colour : 0xFF808080,
                            shading_type);

    int32_t bar_length = vertical ? by2 - by1 + 1 : bx2 - bx1 + 1;
    int32_t fill = fill_length(bar_length, border);
    if (images) {
        fill = std::max(fill, slots[PB_SLOT_FULL].length());
        if (slots[PB_SLOT_ALTERNATIVE].present) fill = std::max(fill, slots[PB_SLOT_ALTERNATIVE].length());
    }
    fill = std::min(fill, bar_length);
    // The filled part and the rest, inclusive corners.
    int32_t fx1 = bx1, fy1 = by1, fx2 = bx2, fy2 = by2;
    int32_t rx1 = bx1, ry1 = by1, rx2 = bx2, ry2 = by2;
    if (vertical) {
        fy1 = by2 - fill + 1;
        ry2 = fy1 - 1;
    } else {
        fx2 = bx1 + fill - 1;
        rx1 = fx2 + 1;
    }
    bool rest = vertical ? ry2 >= ry1 : rx2 >= rx1;
    if (images) {
        if (position != 0 || maximum == 0) slots[PB_SLOT_FULL].draw(screen, fx1, fy1, fx2, fy2);
        if (slots[PB_SLOT_ALTERNATIVE].present && position < maximum && rest)
            slots[PB_SLOT_ALTERNATIVE].draw(screen, rx1, ry1, rx2, ry2);
    } else {
        if (fill_colour >> 24) screen.fill_rect(fx1, fy1, fx2, fy2, fill_colour, true);
        if (!(format_flags & PB_NO_PART_BEVEL))
            draw_shaded_frame(fx1, fy1, fx2, fy2, EDGE_ALL, fill_colour, shading_type);
        if ((rest_colour >> 24) && rest) {
            screen.fill_rect(rx1, ry1, rx2, ry2, rest_colour, true);
            if (!(format_flags & PB_NO_PART_BEVEL))
                draw_indented_frame(rx1, ry1, rx2, ry2, rest_colour, shading_type);
        }
    }

    char percent[32];
    char remaining[32];
    texts(percent, remaining, int32_t(sizeof percent));
    const char* shown = custom_text ? custom_text : percent;
    int32_t tx1 = bx1, ty1 = by1, tx2 = bx2, ty2 = by2;
    if ((format_flags & PB_TEXT_AT_FILL_EDGE) && !vertical) {
        int32_t text_width = screen.measure_text(font, text_size, line_height, shown);
        if (text_width + 2 <= fill) {
            tx1 = fx2 - text_width - 1;
            tx2 = fx2;
        } else {
            tx1 = fx2 + 1;
            tx2 = bx2;
        }
        if ((format_flags & PB_REMAINING_TEXT) && rest)
            screen.draw_text(rx1 + text_offset_x, ry1 + text_offset_y, rx2 + text_offset_x,
                             ry2 + text_offset_y, remaining_text_colour, NO_COLOUR, NO_COLOUR, font,
                             text_size, line_height, remaining,
                             int32_t(TEXT_RIGHT | (placement & (TEXT_TOP | TEXT_BOTTOM))));
    }
    screen.draw_text(tx1 + text_offset_x, ty1 + text_offset_y, tx2 + text_offset_x, ty2 + text_offset_y,
                     text_colour, NO_COLOUR, NO_COLOUR, font, text_size, line_height, shown,
                     int32_t(placement));
}

// ---- WM_SKIN_PROGRESS_BAR ----

WM_SKIN_PROGRESS_BAR::WM_SKIN_PROGRESS_BAR(int32_t px, int32_t py, int32_t w, int32_t h, int32_t max_value,
                                           const WM_STYLE_SET* style)
    : WM_PROGRESS_BAR(px, py, w, h, 0, max_value, style), skin(style) {}

void WM_SKIN_PROGRESS_BAR::draw() {
    WM_FRAME_IMAGE* empty = skin ? skin->state_image(SS_IMAGE_EMPTY) : nullptr;
    WM_FRAME_IMAGE* full = skin ? skin->state_image(SS_IMAGE_BAR) : nullptr;
    if (!full && skin) full = skin->state_image(SS_IMAGE_FULL);
    if (!empty || !full || !empty->has_centre() || !full->has_centre()) {
        WM_PROGRESS_BAR::draw();
        return;
    }
    visible = true;
    IMAGE& screen = screen_image;
    empty->draw(screen, x, y, width, height);
    int32_t fill =
        maximum <= 0 ? width : std::min<int32_t>(width, int32_t(int64_t(width) * position / maximum));
    if (fill > 0) full->draw(screen, x, y, std::max<int32_t>(fill, height), height);
    char fill_text[64];
    char remaining[64];
    texts(fill_text, remaining, sizeof fill_text);
    const char* shown = custom_text ? custom_text : fill_text;
    uint32_t colour = text_colour >> 24 ? text_colour : 0xFFFFFFFF;
    screen.draw_text(x, y, x + width - 1, y + height - 1, colour, NO_COLOUR, 0xC0000000, font, 0,
                     line_height > 0 ? line_height : 12, shown, TEXT_SHADOW);
}
