// The rich text box's construction, focus, per-frame input, editing, clipboard and undo.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "clipboard.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "rich_text_box.h"
#include "style_set.h"
#include "wm_menu.h"

namespace {

// The box's background: its style's colour inside a frame in its foreground colour.
class TEXT_BOX_BACKGROUND_LABEL : public WM_SCRIPT {
public:
    TEXT_BOX_BACKGROUND_LABEL(int32_t w, int32_t h, const WM_STYLE_SET* style_set)
        : WM_SCRIPT(0, 0, w - 1, h - 1, const_cast<WM_STYLE_SET*>(style_set), "") {
        fill = style_set->bg_colour;
        frame = style_set->fg_colour;
    }
    void draw() override {
        IMAGE& screen = screen_image;
        if (fill != NO_COLOUR) screen.fill_rect(x, y, x + width - 1, y + height - 1, fill, true);
        if (frame != NO_COLOUR) {
            screen.fill_rect(x, y, x + width - 1, y, frame, true);
            screen.fill_rect(x, y + height - 1, x + width - 1, y + height - 1, frame, true);
            screen.fill_rect(x, y, x, y + height - 1, frame, true);
            screen.fill_rect(x + width - 1, y, x + width - 1, y + height - 1, frame, true);
        }
    }
    uint32_t fill = NO_COLOUR;
    uint32_t frame = NO_COLOUR;
};

bool is_colour_tag(const std::string& text, size_t at, size_t& close) {
    size_t colon = text.find(':', at + 1);
    size_t hash = colon == std::string::npos ? colon : text.find('#', colon + 1);
    close = hash == std::string::npos ? hash : text.find('>', hash + 1);
    if (close == std::string::npos) return false;
    return strcasecmp(text.substr(colon + 1, hash - colon - 1).c_str(), "colour") == 0;
}

int32_t context_menu_chosen(WM_SCREEN_OBJECT*, int32_t value, void* data) {
    return static_cast<TEXT_BOX_BASE*>(data)->on_context_menu(value);
}

struct CONTEXT_ITEM {
    const char* text;
    bool separator_before;
};
// In the order of their values 1 to 6.
const CONTEXT_ITEM context_items[] = {
    {"Undo", false}, {"Redo", false}, {"Cut", true}, {"Copy", false}, {"Paste", false}, {"Select All", true},
};

} // namespace

bool set_mouse_cursor_shape(int32_t shape) {
    if (shape < 0 || shape > 6) return false;
    return set_mouse_cursor(shape);
}

TEXT_BOX_BASE::TEXT_BOX_BASE(WM_PAGE_TOOL_MANAGER* manager, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             const char* initial_text, int32_t maximum, const char* allowed_characters,
                             uint16_t box_options, const char* prefix, WM_CALLBACK on_change, int32_t value,
                             void* data)
    : WM_SCREEN_OBJECT(true, on_change, value, data), skin_manager(manager),
      style_prefix(prefix ? prefix : "") {
    flags |= WM_KIND_COMPOSITE;
    x = int16_t(x1);
    y = int16_t(y1);
    width = int16_t(x2 - x1 + 1);
    height = int16_t(y2 - y1 + 1);
    maximum_length = int16_t(maximum > 0 ? std::min(maximum, 32767) : 256);
    options = box_options;
    focusable = (options & (TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE)) != 0;
    if (allowed_characters) {
        has_allowed = true;
        allowed = allowed_characters;
    }
    background = new TEXT_BOX_BACKGROUND_LABEL(std::max<int32_t>(width, 1), std::max<int32_t>(height, 1),
                                               style("TEXT_BOX_BACKGROUND"));
    background->width = width;
    background->height = height;
    add_object(background, true);
    text = initial_text ? initial_text : "";
    // Text positions are 16-bit.
    if (text.size() > 32767) text.resize(32767);
    if (int32_t(text.size()) > maximum_length) maximum_length = int16_t(text.size());
    acquire_typed_char_queue();
}

bool TEXT_BOX_BASE::mouse_over_floating(int32_t px, int32_t py) const {
    for (WM_SCREEN_OBJECT* floating : floating_objects)
        if (floating->visible && floating->contains_point(px, py)) return true;
    return false;
}

TEXT_BOX_BASE::~TEXT_BOX_BASE() {
    // The menu's items call back into this box.
    close_context_menu();
    release_typed_char_queue();
}

WM_SCREEN_OBJECT* TEXT_BOX_BASE::make_tag_object(const TEXT_BOX_TAG&, uint32_t, uint8_t) {
    return nullptr;
}

bool TEXT_BOX_BASE::context_item_enabled(int32_t item_value) const {
    const bool editable = options & TEXT_BOX_EDITABLE;
    switch (item_value) {
    case 1:
        return editable && !undo_history.empty() && undo_index != 0;
    case 2:
        return editable && !undo_history.empty() && undo_index != -1;
    case 3:
        return editable && has_selection();
    case 4:
        return has_selection();
    case 5:
        return editable && clipboard_has_text();
    case 6: {
        if (!(options & TEXT_BOX_SELECTABLE)) return false;
        const TEXT_BOX_POSITION end = end_position();
        bool everything = has_selection() && selection_start.word == 0 && selection_start.line == 0 &&
                          selection_start.character == 0 && selection_end.word == end.word &&
                          selection_end.line == end.line && selection_end.character == 0;
        return !everything;
    }
    default:
        return false;
    }
}

bool TEXT_BOX_BASE::open_context_menu() {
    close_context_menu();
    auto* menu = new WM_FLOATING_MENU(
        gs_mouse_x, gs_mouse_y, nullptr, skin_style("FLOATING_MENU_TITLE", false),
        skin_style("FLOATING_MENU_POPUP", false), skin_style("FLOATING_MENU_ITEM", false),
        skin_style("FLOATING_MENU_ITEM_ALTERNATE", false), true, false,
        skin_style("FLOATING_MENU_SEPARATOR", false), nullptr, nullptr);
    for (int32_t i = 0; i < int32_t(std::size(context_items)); ++i) {
        const CONTEXT_ITEM& item = context_items[i];
        if (WM_BUTTON* button =
                menu->add_item(item.text, context_menu_chosen, i + 1, this, item.separator_before))
            button->set_enabled_state(context_item_enabled(i + 1));
    }
    // Kept on the screen: opened near the right or bottom edge it opens left of or above the mouse.
    int32_t mx = menu->x, my = menu->y;
    if (mx + menu->width > screen_image.width) mx = std::max(0, gs_mouse_x - menu->width);
    if (my + menu->height > screen_image.height) my = std::max(0, gs_mouse_y - menu->height);
    menu->move_to(mx, my);
    // The box owns it: closing every floating object must not leave the box a dangling pointer.
    menu->persistent = true;
    add_global_object(menu, false);
    menu->show(true);
    context_menu = menu;
    return true;
}

void TEXT_BOX_BASE::close_context_menu() {
    if (!context_menu) return;
    context_menu->hide(true);
    wm_remove_global_object(context_menu);
    // Deleted after the frame: the menu may be the one calling back into this box right now
    // (an owner told of a change can hide or delete the box).
    wm_delete_later(context_menu);
    context_menu = nullptr;
}

void TEXT_BOX_BASE::hide(bool with_children) {
    close_context_menu();
    WM_SCREEN_OBJECT::hide(with_children);
}

void TEXT_BOX_BASE::show(bool with_children) {
    WM_SCREEN_OBJECT::show(with_children);
    if (grid && with_children) grid->update_layout();
}

void TEXT_BOX_BASE::caret_to_end() {
    set_caret(end_position());
    if ((options & TEXT_BOX_EDITABLE) && focus_object == this) show_caret();
}

void TEXT_BOX_BASE::set_text(const char* new_text) {
    text = new_text ? new_text : "";
    if (text.size() > 32767) text.resize(32767);
    if (int32_t(text.size()) > maximum_length) maximum_length = int16_t(text.size());
    layout();
    caret_to_end();
    needs_layout = 0;
}

void TEXT_BOX_BASE::resize(int32_t new_width, int32_t new_height, int32_t) {
    if (new_width == width && new_height == height) return;
    invalidate();
    width = int16_t(new_width);
    height = int16_t(new_height);
    if (grid) {
        background->remove_object(grid);
        delete grid;
        grid = nullptr;
    }
    background->resize(new_width, new_height);
    layout();
    caret_to_end();
    needs_layout = 0;
    invalidate();
}

bool TEXT_BOX_BASE::can_take_focus() {
    return interactive && focusable;
}

void TEXT_BOX_BASE::take_focus() {
    if (focus_object == this || !can_take_focus()) return;
    if (!grid) {
        layout();
        needs_layout = 0;
        if (!grid) return;
    }
    WM_SCREEN_OBJECT::take_focus();
    clear_selection_paint();
    TEXT_BOX_POSITION start = selection_start, end = selection_end;
    uint8_t flag = active_end;
    caret_to_end();
    if (options & TEXT_BOX_SELECTABLE) {
        selection_start = start;
        selection_end = end;
        active_end = flag;
    } else {
        forget_selection();
    }
    show_selection_or_caret();
}

void TEXT_BOX_BASE::show_selection_or_caret() {
    if (has_selection()) {
        paint_selection();
        hide_caret();
    } else if (options & TEXT_BOX_EDITABLE) {
        show_caret();
    }
}

int32_t TEXT_BOX_BASE::notify_owner() {
    return callback ? callback(this, callback_value, callback_data) : 0;
}

// ---- Editing ----

void TEXT_BOX_BASE::take_snapshot() {
    if (undo_index == -1) {
        undo_history.push_back(text);
    } else {
        undo_history.resize(size_t(undo_index) + 1);
        undo_index = -1;
    }
}

void TEXT_BOX_BASE::replace_range(int32_t start, int32_t end, const std::string& insert) {
    start = std::clamp<int32_t>(start, 0, int32_t(text.size()));
    end = std::clamp<int32_t>(end, start, int32_t(text.size()));
    text.replace(size_t(start), size_t(end - start), insert);
}

void TEXT_BOX_BASE::after_change(int32_t index) {
    layout();
    set_caret(position_of(index));
    show_caret();
}

bool TEXT_BOX_BASE::is_allowed(uint8_t c) const {
    if (!has_allowed) return true;
    return !allowed.empty() && std::memchr(allowed.data(), c, allowed.size()) != nullptr;
}

std::string TEXT_BOX_BASE::clean_clipboard_text(const std::string& raw) const {
    std::string out;
    for (char c : raw) {
        uint8_t u = uint8_t(c);
        if (c == '\r')
            out += '\n';
        else if (c == '\n' || u >= 32)
            out += c;
    }
    if (options & TEXT_BOX_PLAIN_TEXT) {
        size_t at = 0, close = 0;
        while ((at = out.find('<', at)) != std::string::npos) {
            if (is_colour_tag(out, at, close))
                out.erase(at, close - at + 1);
            else
                ++at;
        }
    }
    return out;
}

void TEXT_BOX_BASE::copy() {
    int32_t start = 0, end = 0;
    if (!selection_range(start, end)) return;
    set_clipboard_text(text.substr(size_t(start), size_t(end - start)).c_str());
}

void TEXT_BOX_BASE::cut() {
    int32_t start = 0, end = 0;
    if (!(options & TEXT_BOX_EDITABLE) || !selection_range(start, end)) return;
    set_clipboard_text(clean_clipboard_text(text.substr(size_t(start), size_t(end - start))).c_str());
    take_snapshot();
    replace_range(start, end, "");
    after_change(start);
    if (options & TEXT_BOX_NOTIFY_CHANGES) notify_owner();
}

void TEXT_BOX_BASE::paste() {
    if (!(options & TEXT_BOX_EDITABLE) || !clipboard_has_text()) return;
    int32_t start = text_index_of(caret), end = start;
    if (!selection_range(start, end) && start < 0) start = end = int32_t(text.size());
    int32_t kept = int32_t(text.size()) - (end - start);
    if (kept >= maximum_length) return;
    int32_t room = maximum_length - kept;
    std::vector<char> buffer(size_t(room) + 1);
    int32_t caret_index = start;
    if (get_clipboard_text(buffer.data(), room + 1)) {
        std::string cleaned = clean_clipboard_text(buffer.data());
        if (kept + int32_t(cleaned.size()) <= maximum_length) {
            for (char& c : cleaned)
                if (has_allowed && !is_allowed(uint8_t(c))) c = '?';
            take_snapshot();
            replace_range(start, end, cleaned);
            caret_index = start + int32_t(cleaned.size());
        }
    }
    after_change(caret_index);
    if (options & TEXT_BOX_NOTIFY_CHANGES) notify_owner();
}

void TEXT_BOX_BASE::select_all() {
    if (!(options & TEXT_BOX_SELECTABLE)) return;
    hide_caret();
    clear_selection_paint();
    set_caret(end_position());
    int32_t pieces = 0;
    for (int32_t l = 0; l < line_count(); ++l)
        pieces += row_length(l);
    if (pieces > 1) {
        selection_start = {0, 0, 0, 0};
        selection_end = caret;
        active_end = 0;
    } else {
        forget_selection();
    }
    show_selection_or_caret();
}

void TEXT_BOX_BASE::undo() {
    if (!(options & TEXT_BOX_EDITABLE) || undo_history.empty() || undo_index == 0) return;
    if (undo_index == -1) {
        undo_history.push_back(text);
        undo_index = int32_t(undo_history.size()) - 2;
    } else {
        --undo_index;
    }
    set_text(undo_history[size_t(undo_index)].c_str());
    if (options & TEXT_BOX_NOTIFY_CHANGES) notify_owner();
}

void TEXT_BOX_BASE::redo() {
    if (!(options & TEXT_BOX_EDITABLE) || undo_history.empty() || undo_index == -1) return;
    ++undo_index;
    set_text(undo_history[size_t(undo_index)].c_str());
    if (undo_index == int32_t(undo_history.size()) - 1) {
        undo_history.pop_back();
        undo_index = -1;
    }
    if (options & TEXT_BOX_NOTIFY_CHANGES) notify_owner();
}

int32_t TEXT_BOX_BASE::on_context_menu(int32_t item_value) {
    switch (item_value) {
    case 1:
        undo();
        break;
    case 2:
        redo();
        break;
    case 3:
        cut();
        break;
    case 4:
        copy();
        break;
    case 5:
        paste();
        break;
    case 6:
        select_all();
        break;
    default:
        break;
    }
    return 0;
}

// ---- Per-frame input ----

bool TEXT_BOX_BASE::moving_end(TEXT_BOX_POSITION& out) const {
    if (!has_selection())
        out = caret;
    else
        out = active_end ? selection_start : selection_end;
    return out.line >= 0;
}

void TEXT_BOX_BASE::collapse_to(TEXT_BOX_POSITION position) {
    hide_caret();
    clear_selection_paint();
    forget_selection();
    set_caret(position);
    if (options & TEXT_BOX_EDITABLE) show_caret();
}

void TEXT_BOX_BASE::move_caret(const TEXT_BOX_POSITION& position) {
    hide_caret();
    set_caret(position);
    if (options & TEXT_BOX_EDITABLE) show_caret();
}

void TEXT_BOX_BASE::handle_keys() {
    const bool shift = key_down(VK_SHIFT);
    const bool ctrl = key_down(VK_CONTROL);
    const bool editable = options & TEXT_BOX_EDITABLE;
    const int32_t key = last_key_code;
    using MOVE = bool (TEXT_BOX_BASE::*)(const TEXT_BOX_POSITION&, TEXT_BOX_POSITION&) const;
    struct KEY_MOVE {
        int32_t key;
        bool ctrl;
        MOVE move;
        bool to_selection_start; // where a plain press collapses a selection
    };
    static const KEY_MOVE moves[] = {
        {VK_LEFT, false, &TEXT_BOX_BASE::caret_left, true},
        {VK_LEFT, true, &TEXT_BOX_BASE::word_left, true},
        {VK_RIGHT, false, &TEXT_BOX_BASE::caret_right, false},
        {VK_RIGHT, true, &TEXT_BOX_BASE::word_right, false},
        {VK_UP, false, &TEXT_BOX_BASE::caret_up, true},
        {VK_UP, true, &TEXT_BOX_BASE::caret_up, true},
        {VK_DOWN, false, &TEXT_BOX_BASE::caret_down, false},
        {VK_DOWN, true, &TEXT_BOX_BASE::caret_down, false},
        {VK_HOME, false, &TEXT_BOX_BASE::line_home, true},
        {VK_HOME, true, &TEXT_BOX_BASE::text_home, false},
        {VK_END, false, &TEXT_BOX_BASE::line_end, false},
        {VK_END, true, &TEXT_BOX_BASE::text_end, false},
    };
    for (const KEY_MOVE& m : moves) {
        if (m.key != key || m.ctrl != ctrl) continue;
        if (!shift && has_selection()) {
            collapse_to(m.to_selection_start ? selection_start : selection_end);
            return;
        }
        if (shift && !(options & TEXT_BOX_SELECTABLE)) return;
        TEXT_BOX_POSITION from;
        if (!(shift ? moving_end(from) : (from = caret, caret.line >= 0))) return;
        TEXT_BOX_POSITION to;
        bool found;
        // Home moves a caret past the line's first piece, Ctrl+Home one below the first line.
        if (key == VK_HOME && !ctrl && from.word > 0) {
            to = {0, from.line, 0, 0};
            found = true;
        } else if (key == VK_HOME && ctrl && from.line > 0) {
            to = {0, 0, 0, 0};
            found = true;
        } else {
            found = (this->*m.move)(from, to);
        }
        if (!found) return;
        if (shift) {
            clear_selection_paint();
            extend_selection(to, false);
            show_selection_or_caret();
        } else {
            move_caret(to);
        }
        return;
    }

    if ((key == VK_DELETE || key == VK_BACK) && editable) {
        int32_t start = 0, end = 0;
        if (!selection_range(start, end)) {
            TEXT_BOX_POSITION other;
            if (key == VK_DELETE) {
                if (!caret_right(caret, other)) return;
                start = text_index_of(caret);
                end = text_index_of(other);
            } else {
                if (!caret_left(caret, other)) return;
                start = text_index_of(other);
                end = text_index_of(caret);
            }
            if (start < 0 || end <= start) return;
        }
        take_snapshot();
        replace_range(start, end, "");
        after_change(start);
        if (options & TEXT_BOX_NOTIFY_CHANGES) notify_owner();
        return;
    }

    char typed = peek_typed_char();
    if (typed == 0) return;
    const bool left_ctrl = key_down(VK_LCONTROL);
    char lower = char(typed >= 'A' && typed <= 'Z' ? typed + 32 : typed);
    if (left_ctrl) {
        if (lower == 'a') return select_all();
        if (lower == 'c') return copy();
        if (lower == 'v') return paste();
        if (lower == 'x') return cut();
        if (lower == 'z') return shift ? redo() : undo();
    }
    if (ctrl) return; // Ctrl with a letter is a command, never text
    uint8_t c = uint8_t(typed);
    if (!editable || (c < 32 && c != '\n' && c != '\r')) return;
    if (c == '\n' || c == '\r') {
        if (options & TEXT_BOX_NOTIFY_ENTER) {
            enter_in_progress = 1;
            notify_owner();
            enter_in_progress = 0;
            undo_history.clear();
            undo_index = -1;
            return;
        }
        if (!(options & TEXT_BOX_MULTI_LINE)) return;
        c = '\n';
    }
    if (!is_allowed(c)) return;
    int32_t start = text_index_of(caret), end = start;
    if (!selection_range(start, end) && start < 0) return;
    if (int32_t(text.size()) - (end - start) >= maximum_length) return;
    take_snapshot();
    replace_range(start, end, std::string(1, char(c)));
    after_change(start + 1);
    if (options & TEXT_BOX_NOTIFY_CHANGES) notify_owner();
}

int32_t TEXT_BOX_BASE::monitor() {
    if (needs_layout) {
        layout();
        caret_to_end();
        needs_layout = 0;
    }
    const bool left = gs_mouse_buttons & MOUSE_LEFT;
    const bool right = gs_mouse_buttons & MOUSE_RIGHT;
    const int32_t mx = gs_mouse_x, my = gs_mouse_y;
    // A press on a floating object (a menu or dialog over the box) is not a press in the text.
    auto outside_text = [&] {
        return !grid || !grid->contains_point(mx, my) || mx >= grid->x + line_width ||
               mouse_over_floating(mx, my);
    };
    if (left && !left_was_down) left_press_outside = outside_text();
    if (!left && !left_was_down) left_press_outside = false;
    if (right && !right_was_down) right_press_outside = outside_text();
    if (!right && !right_was_down) right_press_outside = false;

    if (focus_object != this && had_focus) {
        hide_caret();
        clear_selection_paint();
    }

    int32_t result = 0;
    auto finish = [&] {
        if (contains_point(mx, my) && !outside_text() && can_take_focus()) set_mouse_cursor_shape(5);
        last_mouse_x = int16_t(mx);
        last_mouse_y = int16_t(my);
        left_was_down = left;
        right_was_down = right;
        had_focus = focus_object == this;
        return result;
    };
    // A closed context menu goes; an open one has the mouse and the keys to itself.
    if (context_menu && !context_menu->visible) close_context_menu();
    if (context_menu) return finish();
    if (!interactive || !is_shown()) return finish();
    result = WM_SCREEN_OBJECT::monitor();
    if (result != 0) return finish();

    const bool pressed_inside =
        (left && !left_was_down && !left_press_outside) || (right && !right_was_down && !right_press_outside);
    if (focus_object != this) {
        if (pressed_inside && can_take_focus()) take_focus();
        if (focus_object != this) return finish();
    }

    const bool shift = key_down(VK_SHIFT);
    if (!left || left_press_outside) {
        if (!right && right_was_down && !right_press_outside && !outside_text() &&
            (options & TEXT_BOX_CONTEXT_MENU) && open_context_menu()) {
            result = 1;
        } else if (!left && !right) {
            handle_keys();
        }
    } else {
        TEXT_BOX_POSITION under;
        if (hit_test(mx, my, under)) {
            if (!left_was_down && !shift) {
                clear_selection_paint();
                forget_selection();
                hide_caret();
                set_caret(under);
                if (options & TEXT_BOX_EDITABLE) show_caret();
            } else if (options & TEXT_BOX_SELECTABLE) {
                bool moved = mx != last_mouse_x || my != last_mouse_y;
                if (shift || moved) {
                    clear_selection_paint();
                    extend_selection(under, shift);
                    show_selection_or_caret();
                }
            }
        }
    }
    last_key_code = -1;
    pop_typed_char();
    return finish();
}
