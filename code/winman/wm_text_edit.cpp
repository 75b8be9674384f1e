#include "wm_text_edit.h"

#include "wm_skin_look.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "../clipboard.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "wm_dialog.h"
#include "wm_keyboard.h"
#include "wm_page_manager.h"
#include "wm_widgets.h"

bool wm_onscreen_keyboard_in_use = false;
const char* wm_default_hint_text = "";
WM_DIALOG* (*wm_make_keyboard_dialog)(WM_TEXT_EDIT* field) = wm_open_keyboard_dialog;

int32_t wm_style_border_width(int32_t shading_type) {
    return wm_shading_border_width(shading_type == 1 ? 6 : shading_type);
}

void draw_indented_frame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
                         int32_t shading_type) {
    int32_t border = wm_shading_border_width(shading_type);
    auto scale = [](uint32_t c, uint32_t percent) {
        uint32_t r = std::min<uint32_t>(255, ((c >> 16) & 255) * percent / 100);
        uint32_t g = std::min<uint32_t>(255, ((c >> 8) & 255) * percent / 100);
        uint32_t b = std::min<uint32_t>(255, (c & 255) * percent / 100);
        return 0xFF000000u | r << 16 | g << 8 | b;
    };
    uint32_t light = scale(colour, 150);
    uint32_t dark = scale(colour, 55);
    for (int32_t i = 0; i < border; ++i) {
        screen_image.draw_line(x1 + i, y1 + i, x2 - i, y1 + i, dark, 1, false);
        screen_image.draw_line(x1 + i, y1 + i, x1 + i, y2 - i, dark, 1, false);
        screen_image.draw_line(x1 + i, y2 - i, x2 - i, y2 - i, light, 1, false);
        screen_image.draw_line(x2 - i, y1 + i, x2 - i, y2 - i, light, 1, false);
    }
}

bool wm_file_name_char_filter(int32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c != 0 && std::strchr(" !#$%()+-.;=[]_{}~@", c) != nullptr;
}

namespace {

// A virtual key the field acts on: a dialog's field must not act on the key that opened it.
bool field_key(int32_t key) {
    return key == VK_RETURN || key == VK_END || key == VK_HOME || key == VK_LEFT || key == VK_RIGHT ||
           key == VK_DELETE;
}

bool ctrl_held() {
    return key_down(VK_CONTROL);
}

// Ctrl with a letter arrives as the control code or, from the platform layer, as the letter
// while Ctrl is held.
bool is_ctrl_letter(int32_t c, char letter) {
    return c == letter - 'a' + 1 || (ctrl_held() && (c == letter || c == letter - 32));
}

} // namespace

WM_TEXT_EDIT::WM_TEXT_EDIT(int32_t px, int32_t py, int32_t w, int32_t limit, const char* initial,
                           const WM_STYLE_SET* style_set, WM_CALLBACK on_enter, int32_t value, void* data)
    : WM_SCREEN_OBJECT(style_set ? style_set->visible != 0 : true, on_enter, value, data),
      length_limit(int16_t(std::max<int32_t>(0, limit))) {
    flags |= WM_KIND_TEXT_FIELD;
    focusable = true;
    WM_LOOK fallback = default_label_look();
    fallback.text_colour = 0xFF000000;
    fallback.background = 0xFFFFFFFF;
    fallback.frame_colour = 0xFFC0C0C0;
    fallback.shading_type = 3;
    if (style_set) style.copy_from(*style_set);
    look = wm_look_from_style(style_set, fallback);
    if (style_set) {
        uint32_t f = style_set->flags;
        edit_options = 0;
        if (f & SSF_DRAW_BORDER) {
            if (f & SSF_INDENT_BORDER) edit_options |= TE_INDENTED_BORDER;
            if (f & SSF_OUTSTANDING_BORDER) edit_options |= TE_OUTSTANDING_BORDER;
        }
        if (f & SSF_ICON_LEFT) edit_options |= TE_ICON_LEFT;
        if (f & SSF_ICON_RIGHT) edit_options |= TE_ICON_RIGHT;
        if (f & SSF_ICON_TOP) edit_options |= TE_ICON_TOP;
        if (f & SSF_ICON_BOTTOM) edit_options |= TE_ICON_BOTTOM;
        if (f & SSF_DONT_RESIZE_IMAGE) edit_options |= TE_ICON_NO_RESIZE;
        if (f & SSF_DARKENED_BACKGROUND) edit_options |= TE_DARKENED_BACKGROUND;
        if (style_set->extended_flags & SSEF_TE_PASSWORD) edit_options |= TE_PASSWORD;
    }
    text_colour = look.text_colour;
    second_colour = look.background;
    current_colour = text_colour;
    uint32_t sum = ((text_colour >> 16) & 255) + ((text_colour >> 8) & 255) + (text_colour & 255);
    selection_colour = sum < 384 ? 0xFFFFFFFFu : 0xFF000000u;
    // The selected text is drawn on a band of the text colour; a background of the same
    // brightness as the selection colour would hide the band's edges, so it stays as it is.
    font_id = look.font_id;
    font_x_size = style_set && style_set->font_x_sz > 0 ? style_set->font_x_sz : 0;
    font_y_size = look.font_size;
    left_gap = look.pad_left;
    right_gap = look.pad_right;
    top_gap = look.pad_top;
    bottom_gap = look.pad_bottom;
    x = int16_t(px);
    y = int16_t(py);
    width = int16_t(w);
    height = int16_t(font_y_size + top_gap + bottom_gap + 1);
    acquire_typed_char_queue();
    set_text(initial);
    if (field_key(last_key_code)) last_key_code = -1;
}

WM_TEXT_EDIT::~WM_TEXT_EDIT() {
    close_keyboard();
    release_typed_char_queue();
}

void WM_TEXT_EDIT::set_text(const char* new_text) {
    text.assign(new_text);
    if (text.length() > length_limit) text.assign(new_text, length_limit);
    caret = int16_t(text.length());
    selection_anchor = selection_end = -1;
    first_visible = 0;
    keep_caret_visible();
    show(false);
}

void WM_TEXT_EDIT::select_all() {
    int32_t n = text.length();
    if (n == 0) return;
    if (has_selection() && std::min(selection_anchor, selection_end) == 0 &&
        std::max(selection_anchor, selection_end) == n)
        return;
    selection_anchor = 0;
    selection_end = int16_t(n);
    caret = int16_t(n);
    keep_caret_visible();
    show(false);
}

void WM_TEXT_EDIT::drop_selection() {
    if (!has_selection()) return;
    selection_anchor = selection_end = -1;
    invalidate();
}

bool WM_TEXT_EDIT::can_take_focus() {
    return enabled && focusable && visible;
}

void WM_TEXT_EDIT::take_focus() {
    bool had = focus_object == this;
    WM_SCREEN_OBJECT::take_focus();
    if (!had) {
        select_all();
        undo_text = text;
    }
}

QELM_STRING WM_TEXT_EDIT::shown_text() const {
    if (!(edit_options & TE_PASSWORD)) return text;
    return QELM_STRING(std::string(size_t(text.length()), '*').c_str());
}

int32_t WM_TEXT_EDIT::measure(const char* s, int32_t count) const {
    if (count <= 0) return 0;
    return screen_image.measure_text(font_id, font_x_size, font_y_size, s, count);
}

int32_t WM_TEXT_EDIT::icon_room(int32_t side) const {
    if (!icon || icon->is_empty()) return 0;
    if (side == 0 && (edit_options & TE_ICON_LEFT)) return icon->width + 2;
    if (side == 1 && (edit_options & TE_ICON_RIGHT)) return icon->width + 2;
    return 0;
}

void WM_TEXT_EDIT::keep_caret_visible() {
    QELM_STRING shown = shown_text();
    int32_t room = text_right() - text_left() - 1;
    if (caret < first_visible) first_visible = caret;
    while (first_visible < caret && measure(shown.c_str() + first_visible, caret - first_visible) > room)
        ++first_visible;
    // Scroll back when the text got shorter, so the field does not show a blank tail.
    while (first_visible > 0 &&
           measure(shown.c_str() + first_visible - 1, shown.length() - first_visible + 1) <= room)
        --first_visible;
}

int32_t WM_TEXT_EDIT::char_index_at(int32_t px) {
    int32_t n = text.length();
    if (px < text_left()) return 0;
    if (px > text_right()) return n;
    QELM_STRING shown = shown_text();
    int32_t left = text_left();
    for (int32_t i = first_visible; i < n; ++i) {
        int32_t before = left + measure(shown.c_str() + first_visible, i - first_visible);
        int32_t after = left + measure(shown.c_str() + first_visible, i + 1 - first_visible);
        if (px < (before + after + 1) / 2) return i;
    }
    return n;
}

void WM_TEXT_EDIT::remove_selection() {
    if (!has_selection()) return;
    int32_t from = std::min(selection_anchor, selection_end);
    int32_t to = std::max(selection_anchor, selection_end);
    std::string s = text.c_str();
    from = std::clamp<int32_t>(from, 0, int32_t(s.size()));
    to = std::clamp<int32_t>(to, from, int32_t(s.size()));
    s.erase(size_t(from), size_t(to - from));
    text.assign(s.c_str());
    caret = int16_t(from);
    selection_anchor = selection_end = -1;
}

void WM_TEXT_EDIT::insert_text(const char* s, int32_t count) {
    std::string t = text.c_str();
    int32_t room = length_limit - int32_t(t.size());
    count = std::min(count, room);
    if (count <= 0) return;
    t.insert(size_t(caret), s, size_t(count));
    text.assign(t.c_str());
    caret = int16_t(caret + count);
}

void WM_TEXT_EDIT::changed() {
    keep_caret_visible();
    invalidate();
    if (notify_on_change) notify();
}

void WM_TEXT_EDIT::move_caret(int32_t to, bool extend) {
    to = std::clamp<int32_t>(to, 0, text.length());
    if (extend) {
        if (selection_anchor < 0) selection_anchor = caret;
        selection_end = int16_t(to);
        if (selection_anchor == selection_end) selection_anchor = selection_end = -1;
    } else {
        selection_anchor = selection_end = -1;
    }
    caret = int16_t(to);
    keep_caret_visible();
    invalidate();
}

int32_t WM_TEXT_EDIT::handle_keys() {
    int32_t key = last_key_code;
    if (!field_key(key)) return 0;
    bool password = (edit_options & TE_PASSWORD) != 0;
    bool shift = key_down(VK_SHIFT);
    const char* t = text.c_str();
    int32_t n = text.length();
    switch (key) {
    case VK_RETURN: {
        if (key_down(VK_RETURN)) return 0; // acts once the key is up
        last_key_code = -1;
        if (wm_onscreen_keyboard_in_use && !keyboard) {
            open_keyboard();
            return 1;
        }
        if (wm_onscreen_keyboard_in_use) close_keyboard();
        in_callback = true;
        int32_t result = notify();
        in_callback = false;
        return result;
    }
    case VK_END:
    case VK_HOME:
        last_key_code = -1;
        if (!password) move_caret(key == VK_END ? n : 0, shift);
        return 0;
    case VK_LEFT:
    case VK_RIGHT: {
        last_key_code = -1;
        if (password) return 0;
        int32_t to = caret;
        if (ctrl_held()) {
            if (key == VK_LEFT) {
                if (to > 0) --to;
                while (to > 0 && t[to - 1] != ' ')
                    --to;
            } else {
                if (to < n) ++to;
                while (to < n && t[to] != ' ')
                    ++to;
            }
        } else {
            to += key == VK_LEFT ? -1 : 1;
        }
        move_caret(to, shift);
        return 0;
    }
    case VK_DELETE:
        last_key_code = -1;
        if (read_only) return 0;
        if (has_selection()) {
            remove_selection();
        } else if (caret < n) {
            std::string s = t;
            s.erase(size_t(caret), 1);
            text.assign(s.c_str());
        } else {
            return 0;
        }
        changed();
        return 0;
    default:
        return 0;
    }
}

int32_t WM_TEXT_EDIT::handle_chars() {
    for (int32_t c = uint8_t(pop_typed_char()); c != 0; c = uint8_t(pop_typed_char())) {
        if (is_ctrl_letter(c, 'c')) {
            if (has_selection()) {
                int32_t from = std::min(selection_anchor, selection_end);
                int32_t to = std::max(selection_anchor, selection_end);
                set_clipboard_text(std::string(text.c_str() + from, size_t(to - from)).c_str());
            }
        } else if (is_ctrl_letter(c, 'x')) {
            if (read_only || !has_selection()) continue;
            int32_t from = std::min(selection_anchor, selection_end);
            int32_t to = std::max(selection_anchor, selection_end);
            set_clipboard_text(std::string(text.c_str() + from, size_t(to - from)).c_str());
            remove_selection();
            changed();
        } else if (is_ctrl_letter(c, 'v')) {
            if (read_only) continue;
            remove_selection();
            QELM_STRING pasted;
            std::string clean;
            if (get_clipboard_text(pasted))
                for (const char* p = pasted.c_str(); *p; ++p) {
                    uint8_t ch = uint8_t(*p);
                    if (ch < 32 || ch == 127) continue; // one line: no breaks or tabs
                    if (char_filter && !char_filter(ch)) continue;
                    clean.push_back(char(ch));
                }
            insert_text(clean.c_str(), int32_t(clean.size()));
            changed();
        } else if (is_ctrl_letter(c, 'a')) {
            select_all();
        } else if (is_ctrl_letter(c, 'z')) {
            if (read_only) continue;
            QELM_STRING old = undo_text;
            set_text(old.c_str());
            select_all();
            changed();
        } else if (c == 8) {
            if (read_only) continue;
            if (has_selection()) {
                remove_selection();
            } else if (caret > 0) {
                std::string s = text.c_str();
                s.erase(size_t(caret - 1), 1);
                text.assign(s.c_str());
                --caret;
            } else {
                continue;
            }
            changed();
        } else if (c > 31 && c != 127 && !ctrl_held()) {
            if (read_only || (char_filter && !char_filter(c))) continue;
            remove_selection();
            char one = char(c);
            insert_text(&one, 1);
            changed();
        }
    }
    return 0;
}

int32_t WM_TEXT_EDIT::monitor() {
    if (!enabled || !visible) return 0;
    if (keyboard && !keyboard->visible) close_keyboard();
    if (has_selection() && ((edit_options & TE_PASSWORD) || focus_object != this)) drop_selection();
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0) return result;

    bool down = (gs_mouse_buttons & MOUSE_LEFT) != 0;
    bool over = mouse_target == this;
    if (over != drawn_hover || (focus_object == this) != drawn_focus) {
        drawn_hover = over;
        drawn_focus = focus_object == this;
        invalidate();
    }
    if (over && down && !mouse_was_down) {
        bool had = focus_object == this;
        take_focus();
        if (had && !read_only) {
            selection_anchor = selection_end = -1;
            caret = int16_t(char_index_at(gs_mouse_x));
            invalidate();
        }
        clear_typed_chars();
        if (wm_onscreen_keyboard_in_use && !keyboard) open_keyboard();
        result = 1;
    } else if (!down) {
        drag_start_x = drag_start_y = -1;
    } else if (over && focus_object == this && !read_only) {
        if (drag_start_x < 0) {
            drag_start_x = gs_mouse_x;
            drag_start_y = gs_mouse_y;
        } else if (gs_mouse_x != drag_start_x) {
            if (selection_anchor < 0) selection_anchor = int16_t(char_index_at(drag_start_x));
            selection_end = caret = int16_t(char_index_at(gs_mouse_x));
            if (selection_anchor == selection_end) selection_anchor = selection_end = -1;
            keep_caret_visible();
            invalidate();
        }
    }
    mouse_was_down = down;
    if (over && page_manager) page_manager->cursor_request = 5;
    if (focus_object != this) return result;
    int32_t key_result = handle_keys();
    if (key_result != 0) return key_result;
    handle_chars();
    return result;
}

void WM_TEXT_EDIT::draw() {
    IMAGE& screen = screen_image;
    int32_t x2 = x + width - 1;
    int32_t y2 = y + height - 1;
    // A skinned field shows its state picture: lit while it has the focus, outlined on hover.
    int32_t slot = wm_state_slot(enabled, false, mouse_target == this, focus_object == this);
    if (!wm_draw_style_image(&style, slot, x, y, width, height)) {
        if (second_colour >> 24) screen.fill_rect(x, y, x2, y2, second_colour, true);
        if (edit_options & TE_DARKENED_BACKGROUND) screen.fill_rect(x, y, x2, y2, 0x40000000, true);
        if (edit_options & TE_INDENTED_BORDER)
            draw_indented_frame(x, y, x2, y2, look.frame_colour, look.shading_type);
        else if (edit_options & TE_OUTSTANDING_BORDER)
            draw_shaded_frame(x, y, x2, y2, EDGE_ALL, look.frame_colour, look.shading_type);
    }
    if (icon && !icon->is_empty()) {
        int32_t ix = (edit_options & TE_ICON_RIGHT) ? x2 - right_gap - icon->width + 1 : x + left_gap;
        screen.blit(*icon, ix, y + (height - icon->height) / 2, BLIT_BLEND);
    }
    int32_t tx1 = text_left();
    int32_t tx2 = text_right();
    int32_t ty = y + (height - font_y_size) / 2;
    if (!wm_push_clip(tx1, y + top_gap, tx2, y2 - bottom_gap)) return;
    bool focused = focus_object == this;
    current_colour = enabled ? text_colour : look.disabled_text_colour;
    if (text.is_empty() && !focused) {
        const char* hint = label.is_empty() ? wm_default_hint_text : label.c_str();
        if (hint && *hint)
            screen.draw_text(tx1, ty, look.disabled_text_colour, NO_COLOUR, NO_COLOUR, font_id, font_x_size,
                             font_y_size, hint);
        wm_pop_clip();
        return;
    }
    QELM_STRING shown = shown_text();
    const char* s = shown.c_str() + first_visible;
    int32_t n = shown.length() - first_visible;
    screen.draw_text(tx1, ty, current_colour, NO_COLOUR, NO_COLOUR, font_id, font_x_size, font_y_size, s, 0,
                     n);
    if (has_selection()) {
        int32_t from =
            std::max<int32_t>(std::min(selection_anchor, selection_end), first_visible) - first_visible;
        int32_t to =
            std::max<int32_t>(std::max(selection_anchor, selection_end), first_visible) - first_visible;
        if (to > from) {
            int32_t sx1 = tx1 + measure(s, from);
            int32_t sx2 = tx1 + measure(s, to) - 1;
            screen.fill_rect(sx1, ty, sx2, ty + font_y_size, current_colour, true);
            screen.draw_text(sx1, ty, selection_colour, NO_COLOUR, NO_COLOUR, font_id, font_x_size,
                             font_y_size, s + from, 0, to - from);
        }
    }
    if (focused && !read_only) {
        int32_t cx = tx1 + measure(s, caret - first_visible);
        screen.draw_line(cx, ty, cx, ty + font_y_size, current_colour, 1, false);
    }
    wm_pop_clip();
}

void WM_TEXT_EDIT::open_keyboard() {
    if (!wm_onscreen_keyboard_in_use || keyboard || !wm_make_keyboard_dialog) return;
    keyboard = wm_make_keyboard_dialog(this);
}

void WM_TEXT_EDIT::close_keyboard() {
    if (!keyboard) return;
    WM_DIALOG* dialog = keyboard;
    keyboard = nullptr;
    if (dialog->visible)
        dialog->start_move_animation(0);
    else if (wm_remove_global_object(dialog))
        wm_delete_later(dialog);
}

int32_t wm_keyboard_text_callback(WM_SCREEN_OBJECT* edit_line, int32_t, void* data) {
    auto* line = static_cast<WM_TEXT_EDIT*>(edit_line);
    auto* field = static_cast<WM_TEXT_EDIT*>(data);
    if (!line || !field) return 0;
    field->set_text(line->text.c_str());
    if (field->notify_on_change) return field->notify();
    return 0;
}
