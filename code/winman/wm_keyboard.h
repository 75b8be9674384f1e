#pragma once
// The on-screen keyboard: WM_KEYBOARD is a grid of key buttons that types by injecting key codes
// and characters into the window manager's input state, as a real keyboard would;
// WM_KEYBOARD_DIALOG puts it under an edit line for one text field, with a "Close" button.
#include <cstdint>

#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_text_edit.h"

constexpr int32_t WM_KEYBOARD_ROWS = 5;
constexpr int32_t WM_KEYBOARD_ROW_KEYS = 15;
constexpr int32_t WM_KEYBOARD_LABELS = 11;

// Map bytes that are not characters.
enum WM_KEYBOARD_MAP_BYTE : uint8_t {
    KEY_MAP_HIDDEN = 0,
    KEY_MAP_SHIFT = 2,
    KEY_MAP_CAPS = 3,
    KEY_MAP_EXT = 4,
    KEY_MAP_ENTER = 5,
    KEY_MAP_BACKSPACE = 8,
    KEY_MAP_TAB = 9,
    KEY_MAP_LEFT = 12,
    KEY_MAP_DOWN = 13,
    KEY_MAP_UP = 14,
    KEY_MAP_RIGHT = 15,
};

// Action codes: the key button's callback value.
enum WM_KEYBOARD_ACTION : int32_t {
    KEY_ACTION_CHARACTER = 1,
    KEY_ACTION_BACKSPACE = 2,
    KEY_ACTION_TAB = 3,
    KEY_ACTION_ENTER = 4,
    KEY_ACTION_LEFT = 5,
    KEY_ACTION_DOWN = 6,
    KEY_ACTION_UP = 7,
    KEY_ACTION_RIGHT = 8,
    KEY_ACTION_CAPS = 9,
    KEY_ACTION_SHIFT = 10,
    KEY_ACTION_EXT = 11,
};

// The four character maps: normal, shifted, extended, extended shifted.
enum WM_KEYBOARD_MAP : int32_t {
    KEY_MAP_NORMAL,
    KEY_MAP_SHIFTED,
    KEY_MAP_EXTENDED,
    KEY_MAP_EXTENDED_SHIFTED
};

struct wm_keyboard_layout {
    int16_t row_count;
    struct ROW {
        int16_t key_count;
        int16_t widths[WM_KEYBOARD_ROW_KEYS];
    } rows[WM_KEYBOARD_ROWS];
    // Backspace, Tab, Shift, Caps, Ext, Space, Enter, Left, Down, Up, Right.
    const char* labels[WM_KEYBOARD_LABELS];
    uint8_t maps[4][WM_KEYBOARD_ROWS][WM_KEYBOARD_ROW_KEYS];
};
extern const wm_keyboard_layout wm_keyboard_layout_table;

// The action a map byte gives its key.
int32_t wm_keyboard_action(uint8_t map_byte);

// A key button: a WM_BUTTON that a hidden key keeps hidden through its parents' show, and that
// carries the keyboard cursor's look.
class WM_KEYBOARD_KEY : public WM_BUTTON {
public:
    bool key_hidden = false;
    bool cursor_look = false;
    using WM_BUTTON::WM_BUTTON;
    void show(bool with_children = true) override;
    void draw() override;
    void set_cursor_look(bool on);
};

class WM_KEYBOARD : public WM_SCREEN_OBJECT {
public:
    const wm_keyboard_layout* layout = &wm_keyboard_layout_table;
    WM_GRID* grid = nullptr; // the only child
    int32_t pending_key_code = -1;
    uint8_t pending_character = 0;
    uint8_t shift = 0;
    uint8_t caps = 0;
    uint8_t extended = 0;
    int16_t cursor_row = -1;
    int16_t cursor_column = -1;
    uint8_t key_triggers = 0;

    // A keyboard at x 0 spanning to `right`, from `top` to `bottom` inclusive.
    WM_KEYBOARD(int32_t top, int32_t right, int32_t bottom, WM_STYLE_SET* key_style, uint8_t trigger_bits);
    ~WM_KEYBOARD() override;
    int32_t monitor() override;
    // Relabels every key from the active map.
    void update_keys();
    // The key in a layout cell, or null.
    WM_KEYBOARD_KEY* key(int32_t row, int32_t column) const;
    // The map the keys show now.
    int32_t active_map() const;

private:
    WM_STYLE_SET* style = nullptr;
};

int32_t wm_keyboard_key_callback(WM_SCREEN_OBJECT* button, int32_t action, void* keyboard);
bool wm_keyboard_key_latched(WM_BUTTON* button, void* keyboard);
int32_t wm_keyboard_close_callback(WM_SCREEN_OBJECT* button, int32_t value, void* data);

class WM_KEYBOARD_DIALOG : public WM_DIALOG {
public:
    WM_TEXT_EDIT* edit_line = nullptr;
    WM_KEYBOARD* keyboard = nullptr;
    WM_BUTTON* close_button = nullptr;
    uint8_t wait_for_release = 0;

    WM_KEYBOARD_DIALOG(int32_t w, int32_t h, const char* title_text, const char* field_text, int32_t limit,
                       WM_TEXT_EDIT* field, WM_STYLE_SET* key_style, const WM_STYLE_SET* edit_style,
                       uint8_t trigger_bits);
    ~WM_KEYBOARD_DIALOG() override;
    int32_t monitor() override;
};

// Sizes and builds the keyboard dialog for a field, not yet shown: wide enough for its keys in
// the key font, within the current area.
WM_KEYBOARD_DIALOG* wm_build_keyboard_dialog(WM_TEXT_EDIT* field);
// Sizes and opens the keyboard dialog for a field as a floating object of the current area (the
// text field's hook).
WM_DIALOG* wm_open_keyboard_dialog(WM_TEXT_EDIT* field);
