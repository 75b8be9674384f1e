#include "wm_keyboard.h"

#include <algorithm>
#include <cstring>

#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "style_catalogue.h"
#include "wm_menu.h"
#include "wm_page_manager.h"
#include "wm_skin_look.h"

namespace {

constexpr uint8_t H = KEY_MAP_HIDDEN;
constexpr uint8_t BK = KEY_MAP_BACKSPACE;
constexpr uint8_t TB = KEY_MAP_TAB;
constexpr uint8_t CP = KEY_MAP_CAPS;
constexpr uint8_t SH = KEY_MAP_SHIFT;
constexpr uint8_t EX = KEY_MAP_EXT;
constexpr uint8_t EN = KEY_MAP_ENTER;
constexpr uint8_t LF = KEY_MAP_LEFT;
constexpr uint8_t DN = KEY_MAP_DOWN;
constexpr uint8_t UP = KEY_MAP_UP;
constexpr uint8_t RT = KEY_MAP_RIGHT;

constexpr uint8_t normal_map[WM_KEYBOARD_ROWS][WM_KEYBOARD_ROW_KEYS] = {
    {'`', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=', BK},
    {TB, 'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p', '[', ']', '#', H},
    {CP, 'a', 's', 'd', 'f', 'g', 'h', 'j', 'k', 'l', ';', '\'', EN},
    {SH, 'z', 'x', 'c', 'v', 'b', 'n', 'm', ',', '.', '/', '\\', UP, H},
    {EX, H, ' ', H, LF, DN, RT},
};

constexpr uint8_t shifted_map[WM_KEYBOARD_ROWS][WM_KEYBOARD_ROW_KEYS] = {
    {'`', '!', '"', 0xA3, '$', '%', '^', '&', '*', '(', ')', '_', '+', BK},
    {TB, 'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', '{', '}', '~', H},
    {CP, 'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', ':', '@', EN},
    {SH, 'Z', 'X', 'C', 'V', 'B', 'N', 'M', '<', '>', '?', '|', UP, H},
    {EX, H, ' ', H, LF, DN, RT},
};

// The accented letters of the ten keys after the first key of rows 1 to 3 (small forms; the
// capitals are 0x20 less). Row 3 skips the division sign 0xF7.
constexpr uint8_t accented[3][10] = {
    {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9},
    {0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3},
    {0xF4, 0xF5, 0xF6, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE},
};

constexpr wm_keyboard_layout make_layout() {
    wm_keyboard_layout layout{};
    layout.row_count = WM_KEYBOARD_ROWS;
    layout.rows[0] = {14, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}};
    layout.rows[1] = {15, {3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
    layout.rows[2] = {13, {4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}};
    layout.rows[3] = {14, {5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
    layout.rows[4] = {7, {4, 4, 12, 4, 2, 2, 2}};
    const char* labels[WM_KEYBOARD_LABELS] = {"<-",    "TAB", "SHIFT", "CAPS", "Ext", "Space",
                                              "Enter", "<-",  "dn",    "up",   "->"};
    for (int32_t i = 0; i < WM_KEYBOARD_LABELS; ++i)
        layout.labels[i] = labels[i];
    for (int32_t r = 0; r < WM_KEYBOARD_ROWS; ++r)
        for (int32_t k = 0; k < WM_KEYBOARD_ROW_KEYS; ++k) {
            layout.maps[KEY_MAP_NORMAL][r][k] = layout.maps[KEY_MAP_EXTENDED][r][k] = normal_map[r][k];
            layout.maps[KEY_MAP_SHIFTED][r][k] = layout.maps[KEY_MAP_EXTENDED_SHIFTED][r][k] =
                shifted_map[r][k];
        }
    for (int32_t r = 1; r <= 3; ++r)
        for (int32_t k = 1; k <= 10; ++k) {
            layout.maps[KEY_MAP_EXTENDED][r][k] = accented[r - 1][k - 1];
            layout.maps[KEY_MAP_EXTENDED_SHIFTED][r][k] = uint8_t(accented[r - 1][k - 1] - 0x20);
        }
    return layout;
}

// The label of a special key, or null for a character key.
const char* special_label(const wm_keyboard_layout& layout, uint8_t byte) {
    switch (byte) {
    case KEY_MAP_BACKSPACE:
        return layout.labels[0];
    case KEY_MAP_TAB:
        return layout.labels[1];
    case KEY_MAP_SHIFT:
        return layout.labels[2];
    case KEY_MAP_CAPS:
        return layout.labels[3];
    case KEY_MAP_EXT:
        return layout.labels[4];
    case ' ':
        return layout.labels[5];
    case KEY_MAP_ENTER:
        return layout.labels[6];
    case KEY_MAP_LEFT:
        return layout.labels[7];
    case KEY_MAP_DOWN:
        return layout.labels[8];
    case KEY_MAP_UP:
        return layout.labels[9];
    case KEY_MAP_RIGHT:
        return layout.labels[10];
    default:
        return nullptr;
    }
}

} // namespace

const wm_keyboard_layout wm_keyboard_layout_table = make_layout();

int32_t wm_keyboard_action(uint8_t byte) {
    switch (byte) {
    case KEY_MAP_BACKSPACE:
        return KEY_ACTION_BACKSPACE;
    case KEY_MAP_TAB:
        return KEY_ACTION_TAB;
    case KEY_MAP_ENTER:
        return KEY_ACTION_ENTER;
    case KEY_MAP_LEFT:
        return KEY_ACTION_LEFT;
    case KEY_MAP_DOWN:
        return KEY_ACTION_DOWN;
    case KEY_MAP_UP:
        return KEY_ACTION_UP;
    case KEY_MAP_RIGHT:
        return KEY_ACTION_RIGHT;
    case KEY_MAP_CAPS:
        return KEY_ACTION_CAPS;
    case KEY_MAP_SHIFT:
        return KEY_ACTION_SHIFT;
    case KEY_MAP_EXT:
        return KEY_ACTION_EXT;
    default:
        return KEY_ACTION_CHARACTER;
    }
}

// ---- WM_KEYBOARD_KEY ----

void WM_KEYBOARD_KEY::show(bool with_children) {
    if (key_hidden) return;
    WM_BUTTON::show(with_children);
}

void WM_KEYBOARD_KEY::draw() {
    WM_BUTTON::draw();
    if (cursor_look && focus_object != this)
        screen_image.draw_rectangle(x + 1, y + 1, x + width - 2, y + height - 2, look.focus_colour, 2);
}

void WM_KEYBOARD_KEY::set_cursor_look(bool on) {
    if (cursor_look == on) return;
    cursor_look = on;
    if (visible) invalidate();
}

// ---- WM_KEYBOARD ----

WM_KEYBOARD::WM_KEYBOARD(int32_t top, int32_t right, int32_t bottom, WM_STYLE_SET* key_style,
                         uint8_t trigger_bits)
    : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr), key_triggers(trigger_bits), style(key_style) {
    x = 0;
    y = int16_t(top);
    width = int16_t(right + 1);
    height = int16_t(bottom - top + 1);
    acquire_typed_char_queue();
    WM_GRID_PARAMETERS p;
    p.x2 = width - 1;
    p.y2 = height - 1;
    p.column_count = layout->rows[0].key_count;
    p.column_widths = layout->rows[0].widths;
    p.rows_to_fit = layout->row_count;
    // Keys that touch read as one block: at least two pixels between them.
    p.x_spacing = std::max<int16_t>(2, key_style ? key_style->x_spacing : 2);
    p.y_spacing = std::max<int16_t>(2, key_style ? key_style->y_spacing : 2);
    grid = new WM_GRID(p);
    add_object(grid, true);
    WM_LOOK key_look = solid_look(key_style, default_button_look());
    for (int32_t r = 0; r < layout->row_count; ++r) {
        const wm_keyboard_layout::ROW& row = layout->rows[r];
        grid->set_columns(row.key_count, row.widths);
        for (int32_t k = 0; k < row.key_count; ++k) {
            auto* key = new WM_KEYBOARD_KEY(0, 0, 1, 1, key_style, "", nullptr, wm_keyboard_key_callback,
                                            KEY_ACTION_CHARACTER, this, key_triggers);
            key->look = key_look;
            key->user_integer = ' ';
            key->focusable = false;
            key->state_test = wm_keyboard_key_latched;
            key->state_test_data = this;
            if (!grid->set_cell(k, r, key))
                wm_fatal_error("code/winman/wm_keyboard", __LINE__,
                               "WM_KEYBOARD::WM_KEYBOARD - unable to "
                               "create key button");
            key->set_highlighted(wm_keyboard_key_latched(key, this));
        }
    }
    update_keys();
    flags |= WM_KIND_KEYBOARD;
}

WM_KEYBOARD::~WM_KEYBOARD() {
    release_typed_char_queue();
}

WM_KEYBOARD_KEY* WM_KEYBOARD::key(int32_t row, int32_t column) const {
    return grid ? static_cast<WM_KEYBOARD_KEY*>(grid->get_cell(column, row)) : nullptr;
}

int32_t WM_KEYBOARD::active_map() const {
    if ((shift != 0) == (caps != 0)) return extended ? KEY_MAP_EXTENDED : KEY_MAP_NORMAL;
    return extended ? KEY_MAP_EXTENDED_SHIFTED : KEY_MAP_SHIFTED;
}

void WM_KEYBOARD::update_keys() {
    const auto& map = layout->maps[active_map()];
    for (int32_t r = 0; r < layout->row_count; ++r)
        for (int32_t k = 0; k < layout->rows[r].key_count; ++k) {
            WM_KEYBOARD_KEY* button = key(r, k);
            if (!button) continue;
            button->triggers = key_triggers ? uint32_t(key_triggers) : uint32_t(TRIGGER_RELEASE);
            uint8_t byte = map[r][k];
            if (byte == KEY_MAP_HIDDEN) {
                button->key_hidden = true;
                button->hide(true);
                continue;
            }
            button->callback_value = wm_keyboard_action(byte);
            const char* label = special_label(*layout, byte);
            char one[2] = {char(byte), 0};
            if (!label) {
                button->user_integer = byte;
                label = one;
            }
            if (byte == KEY_MAP_ENTER) {
                button->triggers = TRIGGER_RELEASE;
                if (cursor_row < 0) {
                    cursor_row = int16_t(r);
                    cursor_column = int16_t(k);
                }
            }
            if (button->caption != label) button->set_text(label);
        }
    if (cursor_row < 0) cursor_row = cursor_column = 0;
    if (WM_KEYBOARD_KEY* cursor = key(cursor_row, cursor_column)) cursor->set_cursor_look(true);
}

int32_t WM_KEYBOARD::monitor() {
    // The queue must outlive this pass even when the dialog goes away inside it.
    acquire_typed_char_queue();
    int32_t result = 0;
    if (pending_key_code < 0 && pending_character == 0) {
        result = WM_SCREEN_OBJECT::monitor();
        int32_t direction = last_key_code == VK_LEFT    ? 0
                            : last_key_code == VK_RIGHT ? 1
                            : last_key_code == VK_UP    ? 2
                            : last_key_code == VK_DOWN  ? 3
                                                        : -1;
        if (direction >= 0 && visible) {
            last_key_code = -1;
            int32_t column = 0, row = 0;
            auto* next = static_cast<WM_KEYBOARD_KEY*>(
                grid->neighbour(cursor_column, cursor_row, direction, &column, &row));
            if (next && !next->cursor_look) {
                next->set_cursor_look(true);
                if (WM_KEYBOARD_KEY* old = key(cursor_row, cursor_column)) old->set_cursor_look(false);
                cursor_row = int16_t(row);
                cursor_column = int16_t(column);
            }
        }
    } else {
        if (pending_key_code >= 0) {
            note_user_input();
            last_key_code = pending_key_code;
        }
        if (pending_character != 0) push_typed_char(pending_character);
        pending_key_code = -1;
        pending_character = 0;
    }
    release_typed_char_queue();
    return result;
}

// ---- Key callbacks ----

int32_t wm_keyboard_key_callback(WM_SCREEN_OBJECT* object, int32_t action, void* data) {
    auto* keyboard = static_cast<WM_KEYBOARD*>(data);
    auto* button = static_cast<WM_BUTTON*>(object);
    if (!keyboard || !button) return 0;
    // Shift is one-shot: a character, Backspace or Tab lets it go.
    auto release_shift = [keyboard] {
        if (!keyboard->shift) return;
        keyboard->shift = 0;
        keyboard->update_keys();
    };
    switch (action) {
    case KEY_ACTION_CHARACTER:
        keyboard->pending_character = uint8_t(button->user_integer);
        release_shift();
        break;
    case KEY_ACTION_BACKSPACE:
    case KEY_ACTION_TAB: {
        uint8_t code = action == KEY_ACTION_BACKSPACE ? 8 : 9;
        keyboard->pending_key_code = code;
        keyboard->pending_character = code;
        release_shift();
        break;
    }
    case KEY_ACTION_ENTER:
        keyboard->pending_key_code = VK_RETURN;
        keyboard->pending_character = '\n';
        break;
    case KEY_ACTION_LEFT:
        keyboard->pending_key_code = VK_LEFT;
        break;
    case KEY_ACTION_DOWN:
        keyboard->pending_key_code = VK_DOWN;
        break;
    case KEY_ACTION_UP:
        keyboard->pending_key_code = VK_UP;
        break;
    case KEY_ACTION_RIGHT:
        keyboard->pending_key_code = VK_RIGHT;
        break;
    case KEY_ACTION_CAPS:
        keyboard->pending_key_code = VK_CAPITAL;
        keyboard->caps = !keyboard->caps;
        keyboard->update_keys();
        break;
    case KEY_ACTION_SHIFT:
        keyboard->pending_key_code = VK_LSHIFT;
        keyboard->shift = !keyboard->shift;
        keyboard->update_keys();
        break;
    case KEY_ACTION_EXT:
        keyboard->extended = !keyboard->extended;
        keyboard->update_keys();
        break;
    default:
        break;
    }
    return 0;
}

bool wm_keyboard_key_latched(WM_BUTTON* button, void* data) {
    auto* keyboard = static_cast<WM_KEYBOARD*>(data);
    if (!button || !keyboard) return false;
    switch (button->callback_value) {
    case KEY_ACTION_CAPS:
        return keyboard->caps != 0;
    case KEY_ACTION_SHIFT:
        return keyboard->shift != 0;
    case KEY_ACTION_EXT:
        return keyboard->extended != 0;
    default:
        return false;
    }
}

int32_t wm_keyboard_close_callback(WM_SCREEN_OBJECT*, int32_t value, void*) {
    return value;
}

// ---- WM_KEYBOARD_DIALOG ----

WM_KEYBOARD_DIALOG::WM_KEYBOARD_DIALOG(int32_t w, int32_t h, const char* title_text, const char* field_text,
                                       int32_t limit, WM_TEXT_EDIT* field, WM_STYLE_SET* key_style,
                                       const WM_STYLE_SET* edit_style, uint8_t trigger_bits)
    : WM_DIALOG(-1, -1, w, h, title_text, bound_style(zant_style::DIALOG_BACKGROUND),
                bound_style(zant_style::DIALOG_TITLE)) {
    flags |= WM_KIND_KEYBOARD_DIALOG;
    apply_skin_dialog_look(this);
    resize(width, height);
    const int32_t cw = get_client_width();
    const int32_t gap = DIALOG_MARGIN_Y + 1;
    WM_STYLE_SET* button_style = bound_style(zant_style::DIALOG_BUTTON_NORMAL);
    WM_LOOK button_look = solid_look(button_style, default_button_look());
    const int32_t line = wm_one_line_height(button_look);
    edit_line =
        new WM_TEXT_EDIT(0, 0, cw - 1, limit, field_text, edit_style, wm_keyboard_text_callback, 0, field);
    // Every key row shows a whole line of its caption: a size asked for under other looks (the
    // skin's title and margins) grows to hold the edit line, the keys and the Close row.
    const int32_t key_rows = wm_keyboard_layout_table.row_count;
    const int32_t key_pitch = wm_one_line_height(solid_look(key_style, default_button_look())) +
                              std::max<int16_t>(2, key_style ? key_style->y_spacing : 2);
    const int32_t needed = edit_line->height + 3 * gap + key_rows * key_pitch + line;
    if (get_client_height() < needed) {
        const int32_t grow = needed - get_client_height();
        resize(width, height + grow);
        move_to(x, std::max(0, y - grow / 2));
    }
    const int32_t ch = get_client_height();
    keyboard =
        new WM_KEYBOARD(edit_line->height + gap, cw - 1, ch - 2 * gap - line - 1, key_style, trigger_bits);
    int32_t close_width =
        std::max<int32_t>(wm_style_padded_text_width(button_style, "Close"),
                          screen_image.measure_text(button_look.font_id, 0, button_look.font_size, "Close") +
                              button_look.pad_left + button_look.pad_right + 16);
    close_button =
        new WM_BUTTON(cw - 1 - close_width, ch - 1 - gap - line, cw - 1, ch - 1 - gap, button_style, "Close",
                      nullptr, wm_keyboard_close_callback, WM_RESULT_CLOSE, this, TRIGGER_RELEASE);
    close_button->look = button_look;
    give_field_a_frame(edit_line);
    add_client(keyboard);
    add_client(edit_line);
    add_client(close_button);
    // Enter in the edit line closes this dialog before the field takes the text.
    edit_line->keyboard = this;
    edit_line->take_focus();
    wait_for_release = (gs_mouse_buttons & MOUSE_LEFT) ? 1 : 0;
}

WM_KEYBOARD_DIALOG::~WM_KEYBOARD_DIALOG() {
    // The edit line must not close this dialog again while the children go.
    if (edit_line) edit_line->keyboard = nullptr;
}

int32_t WM_KEYBOARD_DIALOG::monitor() {
    if (wait_for_release) {
        wait_for_release = (gs_mouse_buttons & MOUSE_LEFT) ? 1 : 0;
        // The children are not monitored now, but the edit line keeps the focus.
        for (WM_SCREEN_OBJECT* o = focus_object; o; o = o->parent)
            if (o == this) focus_seen = true;
        return 0;
    }
    // Sliding out the dialog takes no more keys: its field may already be gone.
    if (animation_pending && animation_direction == 0) return 0;
    return WM_DIALOG::monitor();
}

WM_KEYBOARD_DIALOG* wm_build_keyboard_dialog(WM_TEXT_EDIT* field) {
    if (!field) return nullptr;
    WM_STYLE_SET* key_style = bound_style(zant_style::DIALOG_BUTTON_NORMAL);
    WM_LOOK key_look = solid_look(key_style, default_button_look());
    WM_LOOK frame = default_dialog_look();
    WM_LOOK title = default_dialog_title_look();
    int32_t border = wm_shading_border_width(frame.shading_type);
    int32_t title_height = wm_one_line_height(title);
    int32_t frame_w = 2 * border + 2 * DIALOG_MARGIN_X;
    int32_t frame_h = 2 * border + 2 * DIALOG_MARGIN_Y + title_height;
    int32_t key_row = wm_one_line_height(key_look);
    int32_t w = 22 * screen_image.measure_text(key_look.font_id, 0, key_look.font_size, "W") + frame_w;
    int32_t h = 8 * key_row + frame_h;
    int32_t area_w = screen_image.width;
    int32_t area_h = screen_image.height;
    WM_SCREEN_OBJECT* area = nullptr;
    if (page_manager && page_manager->current_area) {
        area = &page_manager->current_area->manager;
        area_w = area->get_width();
        area_h = area->get_height();
    }
    w = std::min(std::max(w, int32_t(field->width)), area_w);
    h = std::min(std::max(h, int32_t(field->height)), area_h);
    const char* title_text = field->label.is_empty() ? "Keyboard" : field->label.c_str();
    return new WM_KEYBOARD_DIALOG(w, h, title_text, field->text.c_str(), field->length_limit, field,
                                  key_style, bound_style(field->style), TRIGGER_PRESS | TRIGGER_REPEAT);
}

WM_DIALOG* wm_open_keyboard_dialog(WM_TEXT_EDIT* field) {
    WM_KEYBOARD_DIALOG* dialog = wm_build_keyboard_dialog(field);
    if (!dialog) return nullptr;
    WM_SCREEN_OBJECT* area =
        page_manager && page_manager->current_area ? &page_manager->current_area->manager : nullptr;
    if (area)
        area->add_global_object(dialog);
    else
        field->add_global_object(dialog);
    dialog->start_move_animation(1);
    return dialog;
}
