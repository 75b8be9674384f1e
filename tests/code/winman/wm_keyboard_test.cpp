// The on-screen keyboard: its maps and sticky keys, its cursor, and a scripted run that types
// into a text field with the mouse alone.
#include <gtest/gtest.h>

#include <string>

#include "input_state.h"
#include "key_codes.h"
#include "scripted_screen.h"
#include "style_catalogue.h"
#include "wm_keyboard.h"
#include "wm_skin_look.h"

namespace {

class Keyboard : public SCRIPTED_SCREEN {
protected:
    void SetUp() override {
        SCRIPTED_SCREEN::SetUp();
        wm_onscreen_keyboard_in_use = true;
    }
    void TearDown() override {
        wm_onscreen_keyboard_in_use = false;
        SCRIPTED_SCREEN::TearDown();
    }
    WM_TEXT_EDIT* add_field(const char* text) {
        WM_STYLE_SET* style = skinned ? &zant_style::DIALOG_TEXT_EDIT : nullptr;
        auto* field = new WM_TEXT_EDIT(40, 40, 420, 20, text, style, nullptr, 0, nullptr);
        field->label.assign("Team name");
        give_field_a_frame(field);
        content().add_object(field, false);
        return field;
    }
    // Opens the field's keyboard with a click and waits for its slide-in.
    WM_KEYBOARD_DIALOG* open_by_click(WM_TEXT_EDIT* field) {
        click(field, 12);
        auto* dialog = static_cast<WM_KEYBOARD_DIALOG*>(field->keyboard);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Presses the key that shows `caption` now (the first such key).
    void press_key(WM_KEYBOARD* keyboard, const char* caption) {
        for (int32_t r = 0; r < WM_KEYBOARD_ROWS; ++r)
            for (int32_t k = 0; k < WM_KEYBOARD_ROW_KEYS; ++k)
                if (WM_KEYBOARD_KEY* key = keyboard->key(r, k))
                    if (key->visible && key->caption == caption) {
                        click(key);
                        return;
                    }
        ADD_FAILURE() << "no key " << caption;
    }
    void type_keys(WM_KEYBOARD* keyboard, const char* text) {
        for (const char* p = text; *p; ++p) {
            char one[2] = {*p, 0};
            press_key(keyboard, *p == ' ' ? "Space" : one);
        }
    }
};

// What the key in row 1 after Tab gives for each state of the sticky keys.
TEST_F(Keyboard, sticky_keys_choose_the_map_and_shift_lets_go_after_one_character) {
    WM_KEYBOARD keyboard(0, 599, 199, nullptr, TRIGGER_PRESS);
    struct CASE {
        uint8_t shift, caps, extended;
        const char* caption; // of row 1, key 1
        const char* row2_key10;
    };
    const CASE cases[] = {
        {0, 0, 0, "q", ";"},       {1, 0, 0, "Q", ":"},       {0, 1, 0, "Q", ":"},       {1, 1, 0, "q", ";"},
        {0, 0, 1, "\xE0", "\xF3"}, {1, 0, 1, "\xC0", "\xD3"}, {1, 1, 1, "\xE0", "\xF3"},
    };
    for (const CASE& c : cases) {
        keyboard.shift = c.shift;
        keyboard.caps = c.caps;
        keyboard.extended = c.extended;
        keyboard.update_keys();
        EXPECT_EQ(keyboard.key(1, 1)->caption, c.caption) << int(c.shift) << int(c.caps) << int(c.extended);
        EXPECT_EQ(keyboard.key(2, 10)->caption, c.row2_key10);
    }
    // With caps on, Shift then "a" gives a small a; shift goes off, caps stays.
    keyboard.shift = keyboard.extended = 0;
    keyboard.caps = 1;
    keyboard.update_keys();
    WM_KEYBOARD_KEY* shift = keyboard.key(3, 0);
    WM_KEYBOARD_KEY* a = keyboard.key(2, 1);
    EXPECT_EQ(a->caption, "A");
    wm_keyboard_key_callback(shift, shift->callback_value, &keyboard);
    EXPECT_EQ(keyboard.pending_key_code, 160);
    EXPECT_EQ(a->caption, "a");
    EXPECT_TRUE(wm_keyboard_key_latched(shift, &keyboard));
    wm_keyboard_key_callback(a, a->callback_value, &keyboard);
    EXPECT_EQ(keyboard.pending_character, 'a');
    EXPECT_EQ(keyboard.shift, 0);
    EXPECT_EQ(keyboard.caps, 1);
    EXPECT_EQ(a->caption, "A");
    EXPECT_FALSE(wm_keyboard_key_latched(shift, &keyboard));
    EXPECT_TRUE(wm_keyboard_key_latched(keyboard.key(2, 0), &keyboard));
    // The rest of the map holds: labels and the shifted pound sign.
    EXPECT_EQ(keyboard.key(0, 13)->caption, "<-");
    EXPECT_EQ(keyboard.key(4, 2)->caption, "Space");
    EXPECT_EQ(keyboard.key(4, 2)->user_integer, ' ');
    EXPECT_EQ(keyboard.key(3, 12)->caption, "up");
    keyboard.caps = 0;
    keyboard.shift = 1;
    keyboard.update_keys();
    EXPECT_EQ(keyboard.key(0, 3)->caption, "\xA3");
    EXPECT_EQ(keyboard.key(3, 4)->caption, "V");
}

TEST_F(Keyboard, each_special_key_injects_its_code_and_character) {
    WM_KEYBOARD keyboard(0, 599, 199, nullptr, TRIGGER_PRESS);
    struct CASE {
        int32_t row, column;
        int32_t key_code;
        uint8_t character;
    };
    const CASE cases[] = {
        {0, 13, 8, 8}, {1, 0, 9, 9},  {2, 12, 13, '\n'}, {4, 4, 37, 0},   {4, 5, 40, 0},   {3, 12, 38, 0},
        {4, 6, 39, 0}, {2, 0, 20, 0}, {3, 0, 160, 0},    {4, 2, -1, ' '}, {0, 0, -1, '`'},
    };
    for (const CASE& c : cases) {
        keyboard.pending_key_code = -1;
        keyboard.pending_character = 0;
        WM_KEYBOARD_KEY* key = keyboard.key(c.row, c.column);
        wm_keyboard_key_callback(key, key->callback_value, &keyboard);
        EXPECT_EQ(keyboard.pending_key_code, c.key_code) << key->caption;
        EXPECT_EQ(keyboard.pending_character, c.character) << key->caption;
    }
    // Enter acts on release whatever the other keys do; the cursor starts on it.
    EXPECT_EQ(keyboard.key(2, 12)->triggers, uint32_t(TRIGGER_RELEASE));
    EXPECT_EQ(keyboard.key(2, 11)->triggers, uint32_t(TRIGGER_PRESS));
    EXPECT_EQ(keyboard.cursor_row, 2);
    EXPECT_EQ(keyboard.cursor_column, 12);
    EXPECT_TRUE(keyboard.key(2, 12)->cursor_look);
}

TEST_F(Keyboard, hidden_keys_never_show_in_any_map) {
    auto* keyboard = new WM_KEYBOARD(0, 599, 199, nullptr, TRIGGER_PRESS);
    content().add_object(keyboard, false);
    const int32_t hidden[][2] = {{1, 14}, {3, 13}, {4, 1}, {4, 3}};
    for (int32_t state = 0; state < 8; ++state) {
        keyboard->shift = state & 1;
        keyboard->caps = (state >> 1) & 1;
        keyboard->extended = (state >> 2) & 1;
        keyboard->update_keys();
        keyboard->hide(true);
        keyboard->show(true); // a parent showing its children again
        frame();
        for (const auto& h : hidden)
            EXPECT_FALSE(keyboard->key(h[0], h[1])->visible) << state << ": " << h[0] << "," << h[1];
        EXPECT_TRUE(keyboard->key(4, 2)->visible);
    }
}

TEST_F(Keyboard, arrow_keys_move_the_cursor_and_are_consumed) {
    auto* keyboard = new WM_KEYBOARD(0, 599, 199, nullptr, TRIGGER_PRESS);
    content().add_object(keyboard, false);
    struct CASE {
        int32_t key;
        int32_t times;
        int32_t row, column; // where the cursor is after it
    };
    const CASE cases[] = {
        {VK_RIGHT, 1, 2, 12},                     // Enter is the last key of its row: the cursor stays
        {VK_UP, 1, 1, 13},                        // the key above the middle of Enter
        {VK_UP, 1, 0, 13},                        // Backspace
        {VK_UP, 1, 0, 13},                        // top edge
        {VK_LEFT, 13, 0, 0},  {VK_LEFT, 1, 0, 0}, // left edge
        {VK_DOWN, 4, 4, 0},                       // Tab, Caps, Shift, Ext
        {VK_DOWN, 1, 4, 0},                       // bottom edge
        {VK_RIGHT, 1, 4, 2},                      // over the hidden key to Space
    };
    for (const CASE& c : cases) {
        for (int32_t i = 0; i < c.times; ++i) {
            last_key_code = c.key;
            frame();
            EXPECT_EQ(last_key_code, -1) << c.key;
        }
        EXPECT_EQ(keyboard->cursor_row, c.row) << c.key;
        EXPECT_EQ(keyboard->cursor_column, c.column) << c.key;
    }
    int32_t looks = 0;
    for (int32_t r = 0; r < WM_KEYBOARD_ROWS; ++r)
        for (int32_t k = 0; k < WM_KEYBOARD_ROW_KEYS; ++k)
            if (keyboard->key(r, k) && keyboard->key(r, k)->cursor_look) ++looks;
    EXPECT_EQ(looks, 1);
}

// The scripted check: a field opened by a click, typed into with the keys, Shift and
// Backspace, then Enter hands the text to the field; a second keyboard is closed unused.
TEST_F(Keyboard, types_into_a_field_with_the_mouse_alone) {
    WM_TEXT_EDIT* field = add_field("Old Name");
    run({"snap keyboard_1_field.png"});
    // The press that opens the keyboard is still held over a key: it must not type.
    run({"move 60 48", "down left"});
    frame(12);
    auto* dialog = static_cast<WM_KEYBOARD_DIALOG*>(field->keyboard);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->wait_for_release, 1);
    EXPECT_EQ(dialog->flags & WM_KIND_KEYBOARD_DIALOG, uint32_t(WM_KIND_KEYBOARD_DIALOG));
    WM_KEYBOARD_KEY* held = dialog->keyboard->key(2, 5);
    run_line("move " + std::to_string(held->x + 4) + " " + std::to_string(held->y + 4));
    frame(3);
    run({"up left"});
    frame(2);
    EXPECT_EQ(dialog->edit_line->text.c_str(), std::string("Old Name"));
    EXPECT_EQ(dialog->get_title(), std::string("Team name"));
    EXPECT_EQ(focus_object, dialog->edit_line);

    WM_KEYBOARD* keyboard = dialog->keyboard;
    for (const char* word : {"ivertown ", "aptors"}) {
        press_key(keyboard, "SHIFT");
        press_key(keyboard, "R");
        type_keys(keyboard, word);
    }
    press_key(keyboard, "SHIFT");
    press_key(keyboard, "!");
    press_key(keyboard, "<-"); // Backspace: the first "<-" is row 0's
    EXPECT_EQ(dialog->edit_line->text.c_str(), std::string("Rivertown Raptors"));
    EXPECT_EQ(field->text.c_str(), std::string("Old Name"));
    run({"snap keyboard_2_typing.png"});

    press_key(keyboard, "Enter");
    frame(15);
    EXPECT_EQ(field->text.c_str(), std::string("Rivertown Raptors"));
    EXPECT_EQ(field->keyboard, nullptr);
    run({"snap keyboard_3_entered.png"});

    // Close throws the typed text away.
    dialog = open_by_click(field);
    ASSERT_NE(dialog, nullptr);
    type_keys(dialog->keyboard, "xyz");
    EXPECT_EQ(dialog->edit_line->text.c_str(), std::string("xyz"));
    // The on-screen Left arrow moves the edit line's caret; a held key repeats.
    click(dialog->keyboard->key(4, 4));
    EXPECT_EQ(dialog->edit_line->caret, 2);
    type_keys(dialog->keyboard, "w");
    EXPECT_EQ(dialog->edit_line->text.c_str(), std::string("xywz"));
    WM_KEYBOARD_KEY* backspace = dialog->keyboard->key(0, 13);
    run_line("move " + std::to_string(backspace->x + 5) + " " + std::to_string(backspace->y + 5));
    run({"down left"});
    frame(17); // 360 ms held: the press, then repeats after 300 ms and every 30 ms
    run({"up left"});
    frame(2);
    EXPECT_EQ(dialog->edit_line->text.c_str(), std::string("z"));
    click(dialog->close_button, 15);
    EXPECT_EQ(field->text.c_str(), std::string("Rivertown Raptors"));
    EXPECT_EQ(field->keyboard, nullptr);
    EXPECT_EQ(wm_count_visible_global_objects(), 0);
}

} // namespace
