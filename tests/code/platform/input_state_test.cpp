#include <gtest/gtest.h>

#include <string>

#include "input_state.h"
#include "key_codes.h"

namespace {

// Every test starts from a fresh state with a queue held and the virtual clock at 1000 ms.
class InputState : public ::testing::Test {
protected:
    void SetUp() override {
        reset_input_state();
        use_virtual_clock(1000);
        acquire_typed_char_queue();
    }
    void TearDown() override {
        while (typed_char_queue_exists())
            release_typed_char_queue();
        use_real_clock();
    }
    static std::string drain() {
        std::string out;
        while (char c = pop_typed_char())
            out.push_back(c);
        return out;
    }
};

} // namespace

TEST_F(InputState, queue_holds_nine_characters_and_keeps_one_place_free) {
    for (char c = 'a'; c <= 'l'; ++c)
        push_typed_char(uint8_t(c));
    EXPECT_EQ(drain(), "abcdefghi");
    // The last character pushed is still the last typed one, though the queue had no room.
    EXPECT_EQ(gs_last_char, 'l');
    // After draining there is room again, and the ring wraps.
    for (char c = '1'; c <= '5'; ++c)
        push_typed_char(uint8_t(c));
    EXPECT_EQ(peek_typed_char(), '1');
    EXPECT_EQ(drain(), "12345");
    EXPECT_EQ(pop_typed_char(), 0);
    EXPECT_EQ(peek_typed_char(), 0);
}

TEST_F(InputState, peek_leaves_the_queue_and_clear_empties_it) {
    push_typed_char('a');
    push_typed_char('b');
    EXPECT_EQ(peek_typed_char(), 'a');
    EXPECT_EQ(peek_typed_char(), 'a');
    clear_typed_chars();
    EXPECT_EQ(pop_typed_char(), 0);
}

TEST_F(InputState, queue_lives_only_while_held) {
    acquire_typed_char_queue(); // a second holder
    release_typed_char_queue();
    EXPECT_TRUE(typed_char_queue_exists());
    release_typed_char_queue();
    EXPECT_FALSE(typed_char_queue_exists());
    push_typed_char('x'); // no queue: only the last character is recorded
    EXPECT_EQ(gs_last_char, 'x');
    EXPECT_EQ(pop_typed_char(), 0);
    release_typed_char_queue(); // one release too many does no harm
    acquire_typed_char_queue();
    EXPECT_EQ(pop_typed_char(), 0); // a new queue starts empty
}

TEST_F(InputState, characters_above_latin1_become_question_marks) {
    push_typed_char(0x20AC); // euro sign
    push_typed_char(0xE9);   // e acute stays
    EXPECT_EQ(drain(), "?\xE9");
}

TEST_F(InputState, zero_after_the_table_is_recorded_but_not_queued) {
    typed_char_table[uint8_t('z')] = 0;
    push_typed_char('z');
    typed_char_table[uint8_t('z')] = uint8_t('z');
    EXPECT_EQ(gs_last_char, 0);
    EXPECT_EQ(pop_typed_char(), 0);
}

TEST_F(InputState, utf8_text_is_typed_as_latin1) {
    input_text_utf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"); // a, e acute, euro, emoji, z
    EXPECT_EQ(drain(), "a\xE9??z");
    input_text_utf8("\xE9x\xC3"); // stray Latin-1 bytes and a cut sequence count as Latin-1
    EXPECT_EQ(drain(), "\xE9x\xC3");
}

TEST_F(InputState, keys_type_the_characters_they_give_by_themselves) {
    struct CASE {
        int32_t key;
        bool ctrl;
        bool alt;
        const char* typed;
        int32_t code;
    };
    const CASE cases[] = {
        {VK_RETURN, false, false, "\n", VK_RETURN},
        {VK_ESCAPE, false, false, "\x1b", VK_ESCAPE},
        {VK_BACK, false, false, "\b", VK_BACK},
        {VK_TAB, false, false, "\t", VK_TAB},
        {'C', true, false, "c", 'C'},
        {'C', false, false, "", 'C'},
        {'C', true, true, "", 'C'},
        {VK_F1, true, false, "", VK_F1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.key);
        if (c.ctrl) input_key(VK_RCONTROL, true);
        if (c.alt) input_key(VK_LMENU, true);
        input_key(c.key, true);
        input_key(c.key, false);
        if (c.alt) input_key(VK_LMENU, false);
        if (c.ctrl) input_key(VK_RCONTROL, false);
        EXPECT_EQ(drain(), c.typed);
        // The modifier's release came last, so its common code is the last key; the key's own
        // code was recorded when it was pressed.
        if (!c.ctrl && !c.alt) {
            EXPECT_EQ(last_key_code, c.code);
        }
    }
}

TEST_F(InputState, key_down_answers_for_either_side_and_only_with_focus) {
    input_key(VK_RSHIFT, true);
    EXPECT_EQ(last_key_code, VK_SHIFT);
    EXPECT_TRUE(key_down(VK_SHIFT));
    EXPECT_TRUE(key_down(VK_RSHIFT));
    EXPECT_FALSE(key_down(VK_LSHIFT));
    EXPECT_FALSE(key_down(VK_CONTROL));
    input_focus(false);
    EXPECT_FALSE(key_down(VK_SHIFT));
    input_focus(true);
    EXPECT_FALSE(key_down(VK_SHIFT)) << "losing the focus forgets held keys";
    EXPECT_FALSE(key_down(-1));
    EXPECT_FALSE(key_down(4096));
}

TEST_F(InputState, double_click_needs_two_left_presses_within_a_second) {
    input_mouse_button(MOUSE_LEFT, true);
    input_mouse_button(MOUSE_LEFT, false);
    EXPECT_FALSE(gs_double_click);
    advance_virtual_clock(999);
    input_mouse_button(MOUSE_LEFT, true);
    EXPECT_TRUE(gs_double_click);
    input_mouse_button(MOUSE_LEFT, false);
    advance_virtual_clock(1000);
    input_mouse_button(MOUSE_RIGHT, true); // other buttons do not count
    input_mouse_button(MOUSE_LEFT, true);
    EXPECT_FALSE(gs_double_click);
    EXPECT_EQ(gs_mouse_buttons, uint32_t(MOUSE_LEFT | MOUSE_RIGHT));
}

TEST_F(InputState, buttons_are_bits_and_the_wheel_is_taken_once) {
    input_mouse_button(MOUSE_EXTRA_1, true);
    input_mouse_button(MOUSE_EXTRA_2, true);
    input_mouse_button(MOUSE_MIDDLE, true);
    EXPECT_EQ(gs_mouse_buttons, 0x604u);
    input_mouse_button(MOUSE_EXTRA_1, false);
    EXPECT_EQ(gs_mouse_buttons, 0x404u);
    set_mouse_button(true);
    EXPECT_EQ(gs_mouse_buttons, 0x405u);

    input_mouse_wheel(2);
    input_mouse_wheel(-5);
    EXPECT_EQ(take_mouse_wheel(), -3);
    EXPECT_EQ(take_mouse_wheel(), 0);
    input_mouse_wheel(30000);
    input_mouse_wheel(30000);
    EXPECT_EQ(take_mouse_wheel(), 32767) << "the 16-bit count saturates";
}

TEST_F(InputState, mouse_position_is_minus_one_outside_and_input_time_follows_the_clock) {
    EXPECT_EQ(gs_mouse_x, -1);
    input_mouse_move(100, 200);
    EXPECT_EQ(gs_mouse_x, 100);
    EXPECT_EQ(gs_mouse_y, 200);
    EXPECT_EQ(gs_last_input_tick, 1000u);
    input_mouse_leave();
    EXPECT_EQ(gs_mouse_x, -1);
    EXPECT_EQ(gs_mouse_y, -1);
    input_mouse_move(-50, 70000);
    EXPECT_EQ(gs_mouse_x, -1);
    EXPECT_EQ(gs_mouse_y, 32767);

    advance_virtual_clock(5000);
    int64_t before = gs_last_input_time;
    push_typed_char('a');
    EXPECT_EQ(gs_last_input_tick, 6000u);
    EXPECT_EQ(gs_last_key_input_time, gs_last_input_time);
    EXPECT_GE(gs_last_input_time, before + 5);
}
