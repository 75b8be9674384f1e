#pragma once
// WM_TEXT_EDIT is the one-line text entry field: a caret, a selection, a length limit, an
// optional character filter, the clipboard keys, one level of undo and an Enter callback.
// Also the small look helpers the field and its sibling widgets share.
#include <cstdint>

#include "../qelm_string.h"
#include "style_set.h"
#include "wm_look.h"
#include "wm_screen_object.h"

class WM_DIALOG;

// The border width a style's shading type gives (shading type 1 counts as 6).
int32_t wm_style_border_width(int32_t shading_type);
// A shaded frame that looks pressed in (dark top and left, light bottom and right).
void draw_indented_frame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
                         int32_t shading_type);

// Set when the system has no keyboard: text fields then open the on-screen keyboard.
extern bool wm_onscreen_keyboard_in_use;
// What an empty field without the focus shows when it has no label of its own.
extern const char* wm_default_hint_text;

// Rejects a character by answering false.
using WM_CHAR_FILTER = bool (*)(int32_t character);
// Letters, digits, the blank and ! # $ % ( ) + - . ; = [ ] _ { } ~ @.
bool wm_file_name_char_filter(int32_t character);

// Options of a text field.
enum WM_TEXT_EDIT_OPTION : uint32_t {
    TE_INDENTED_BORDER = 0x1,
    TE_OUTSTANDING_BORDER = 0x2,
    TE_PASSWORD = 0x4,
    TE_ICON_LEFT = 0x8,
    TE_ICON_RIGHT = 0x10,
    TE_ICON_TOP = 0x20,
    TE_ICON_BOTTOM = 0x40,
    TE_ICON_NO_RESIZE = 0x80,
    TE_DARKENED_BACKGROUND = 0x100,
};

class WM_TEXT_EDIT : public WM_SCREEN_OBJECT {
public:
    QELM_STRING text;
    QELM_STRING label;     // hint while empty and unfocused; the on-screen keyboard's title
    QELM_STRING undo_text; // the text when the field last took the focus
    int16_t length_limit = 0;
    int16_t caret = 0;
    bool in_callback = false;
    WM_CHAR_FILTER char_filter = nullptr;
    bool read_only = false;
    uint32_t text_colour = 0xFF000000;
    uint32_t second_colour = 0xFFFFFFFF;
    uint32_t current_colour = 0xFF000000;
    uint32_t selection_colour = 0xFFFFFFFF;
    bool mouse_was_down = false;
    bool notify_on_change = false;
    uint8_t font_id = FONT_SANS;
    int16_t font_x_size = 0;
    int16_t font_y_size = 16;
    int16_t left_gap = 0;
    int16_t right_gap = 0;
    int16_t top_gap = 0;
    int16_t bottom_gap = 0;
    int16_t selection_anchor = -1;
    int16_t selection_end = -1;
    int16_t drag_start_x = -1;
    int16_t drag_start_y = -1;
    uint32_t edit_options = TE_INDENTED_BORDER;
    WM_STYLE_SET style;
    WM_LOOK look;
    // The look last drawn: hover and focus change a skinned field's picture.
    bool drawn_hover = false;
    bool drawn_focus = false;
    IMAGE* icon = nullptr;         // not owned
    WM_DIALOG* keyboard = nullptr; // the open on-screen keyboard (a floating object)
    int16_t first_visible = 0;     // the first character drawn (the text scrolls with the caret)

    WM_TEXT_EDIT(int32_t px, int32_t py, int32_t w, int32_t limit, const char* initial,
                 const WM_STYLE_SET* style_set, WM_CALLBACK on_enter, int32_t value, void* data);
    ~WM_TEXT_EDIT() override;

    int32_t monitor() override;
    bool can_take_focus() override;
    void take_focus() override;
    void draw() override;
    virtual void set_text(const char* new_text);
    virtual int32_t char_index_at(int32_t px);

    void select_all();
    bool has_selection() const { return selection_anchor >= 0 && selection_end >= 0; }
    void drop_selection();
    void open_keyboard();
    void close_keyboard();

private:
    int32_t text_left() const { return x + left_gap + icon_room(0); }
    int32_t text_right() const { return x + width - 1 - right_gap - icon_room(1); }
    int32_t icon_room(int32_t side) const;
    // The text as drawn: stars for a password field.
    QELM_STRING shown_text() const;
    int32_t measure(const char* s, int32_t count) const;
    void keep_caret_visible();
    void remove_selection();
    void insert_text(const char* s, int32_t count);
    void changed();
    int32_t handle_keys();
    int32_t handle_chars();
    void move_caret(int32_t to, bool extend);
};

// Makes the on-screen keyboard dialog for a field and adds it to the floating objects
// (wm_open_keyboard_dialog unless a test puts its own in).
extern WM_DIALOG* (*wm_make_keyboard_dialog)(WM_TEXT_EDIT* field);

// The on-screen keyboard's callback: copies the keyboard's edit line into the field.
int32_t wm_keyboard_text_callback(WM_SCREEN_OBJECT* edit_line, int32_t value, void* data);
