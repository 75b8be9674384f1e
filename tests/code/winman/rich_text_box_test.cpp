#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "clipboard.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "rich_text_box.h"
#include "wm_menu.h"
#include "wm_scroll_bar.h"

namespace {

constexpr uint16_t EDIT = TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE;

class RichTextBox : public ::testing::Test {
protected:
    void SetUp() override {
        reset_input_state();
        clear_typed_chars();
        empty_own_clipboard();
        screen_image.setup(320, 200);
        screen_image.clear(0xFF000000, true);
    }
    void TearDown() override {
        box.reset();
        wm_run_deletions(); // a closed context menu
        focus_object = nullptr;
        screen_image.setup(0, 0);
    }
    TEXT_BOX_BASE& make(const char* text, uint16_t options, int32_t w = 200, int32_t h = 60, int32_t max = 0,
                        const char* allowed = nullptr, WM_CALLBACK on_change = nullptr,
                        void* data = nullptr) {
        box = std::make_unique<TEXT_BOX_BASE>(nullptr, 10, 10, 10 + w - 1, 10 + h - 1, text, max, allowed,
                                              options, nullptr, on_change, 0, data);
        box->monitor();
        if (box->can_take_focus()) box->take_focus();
        return *box;
    }
    // One frame with a key pressed (and the characters it types) and released.
    void press(int32_t key, std::initializer_list<int32_t> modifiers = {}) {
        for (int32_t m : modifiers)
            input_key(m, true);
        input_key(key, true);
        box->monitor();
        input_key(key, false);
        for (int32_t m : modifiers)
            input_key(m, false);
    }
    void type(const char* text) {
        for (const char* p = text; *p; ++p) {
            char one[2] = {*p, 0};
            input_text_utf8(one);
            box->monitor();
        }
    }
    // Each line's pieces, "|" between pieces, the end-of-line piece as "$".
    std::string lines() const {
        std::string out;
        for (int32_t l = 0; l < box->line_count(); ++l) {
            if (l) out += "/";
            for (int32_t w = 0; w < box->row_length(l); ++w) {
                TEXT_BOX_WORD* p = box->piece(l, w);
                if (w) out += "|";
                out += w == box->row_length(l) - 1 ? "$" : (p->text.empty() ? "[tag]" : p->text);
            }
        }
        return out;
    }
    int32_t width_of(const char* text) const { return screen_image.measure_text(255, -1, -1, text); }
    std::unique_ptr<TEXT_BOX_BASE> box;
};

} // namespace

TEST_F(RichTextBox, lays_text_out_in_lines_of_pieces) {
    struct CASE {
        const char* text;
        uint16_t options;
        const char* expected;
    };
    const CASE cases[] = {
        {"", 0, "$"},
        {"one two", 0, "one two|$"},
        {"a\nb", TEXT_BOX_MULTI_LINE, "a|$/b|$"},
        {"a\nb", 0, "a b|$"}, // one line: the break shows as a blank
        {"a\n\nb", TEXT_BOX_MULTI_LINE, "a|$/$/b|$"},
        {"pass word", TEXT_BOX_PASSWORD, "*********|$"},
        {"<Bob:player#4> hit", 0, "[tag]| hit|$"},
        {"<Bob:player#4> hit", TEXT_BOX_PASSWORD, "[tag]|****|$"},
        {"a<b", 0, "a<b|$"}, // incomplete markup is text
        {"a<b", TEXT_BOX_PLAIN_TEXT, "a<b|$"},
        {"<x:player#1>", TEXT_BOX_PLAIN_TEXT, "<x:player#1>|$"},
        {"a\tb", 0, "ab|$"}, // other control characters are skipped
    };
    for (const CASE& c : cases) {
        make(c.text, c.options);
        EXPECT_EQ(lines(), c.expected) << c.text;
    }
    make("<Bob:player#4> hit", TEXT_BOX_PASSWORD);
    ASSERT_EQ(box->tags.size(), 1u);
    EXPECT_EQ(box->tags[0].text, "***");
    TEXT_BOX_WORD* tag_piece = box->piece(0, 0);
    ASSERT_EQ(tag_piece->children.size(), 1u);
    EXPECT_EQ(static_cast<TEXT_BOX_WORD*>(tag_piece->children[0])->text, "***");
    EXPECT_EQ(tag_piece->end_index, 13); // the piece covers the markup
}

TEST_F(RichTextBox, colour_tags_colour_the_following_words_and_make_no_piece) {
    make("plain <x:colour#4294901760>red <x:COLOUR#0>back", 0);
    EXPECT_EQ(lines(), "plain |red |back|$");
    EXPECT_EQ(box->piece(0, 1)->text_colour, 0xFFFF0000u);
    EXPECT_EQ(box->piece(0, 0)->text_colour, box->piece(0, 2)->text_colour);
    EXPECT_EQ(box->tags.size(), 2u);
    EXPECT_EQ(box->piece(0, 1)->start_index, 27);
}

TEST_F(RichTextBox, wraps_words_at_the_line_width_and_narrows_for_the_scroll_bar) {
    // Room for about two words a line.
    int32_t w = width_of("alpha beta ") + 8;
    make("alpha beta alpha beta", TEXT_BOX_MULTI_LINE, w, 200);
    EXPECT_EQ(lines(), "alpha beta |$/alpha beta|$");
    EXPECT_EQ(box->piece(0, 1)->start_index, 11);
    EXPECT_EQ(box->piece(1, 0)->start_index, 11);
    EXPECT_FALSE(box->shows_scroll_bar());

    // Too tall for the box: laid out again narrower by the bar's width.
    std::string many;
    for (int i = 0; i < 12; ++i)
        many += "alpha beta ";
    make(many.c_str(), TEXT_BOX_MULTI_LINE, w + 15, 40);
    EXPECT_TRUE(box->shows_scroll_bar());
    EXPECT_EQ(box->line_width, box->grid->width - box->grid->scroll_bar->width);
    for (int32_t l = 0; l < box->line_count(); ++l) {
        int32_t used = 0;
        for (int32_t p = 0; p + 1 < box->row_length(l); ++p)
            used += box->piece(l, p)->width;
        EXPECT_LE(used, box->line_width) << l;
    }
}

TEST_F(RichTextBox, hit_test_and_positions_agree) {
    make("ab cd\nef", TEXT_BOX_MULTI_LINE | EDIT);
    TEXT_BOX_WORD* first = box->piece(0, 0);
    TEXT_BOX_POSITION at;
    // Left half of "b" is before it, right half after it.
    int32_t a = first->prefix_width(1), b = first->prefix_width(2);
    ASSERT_TRUE(box->hit_test(first->x + a + 1, first->y + 2, at));
    EXPECT_EQ(box->text_index_of(at), 1);
    ASSERT_TRUE(box->hit_test(first->x + b - 1, first->y + 2, at));
    EXPECT_EQ(box->text_index_of(at), 2);
    // Right of the text: the line's end-of-line piece; far below: clamped to the last line.
    ASSERT_TRUE(box->hit_test(first->x + 150, first->y + 2, at));
    EXPECT_EQ(at, (TEXT_BOX_POSITION{1, 0, 0, 0}));
    ASSERT_TRUE(box->hit_test(first->x + 150, 500, at));
    EXPECT_EQ(at.line, 1);
    for (int32_t index = 0; index <= int32_t(box->get_text().size()); ++index)
        EXPECT_EQ(box->text_index_of(box->position_of(index)), index) << index;
}

TEST_F(RichTextBox, caret_moves_walk_the_text) {
    make("ab cd\nef", TEXT_BOX_MULTI_LINE | EDIT);
    // Rightwards from the start visits every index once, then stops.
    TEXT_BOX_POSITION at{0, 0, 0, 0}, next;
    std::vector<int32_t> visited{box->text_index_of(at)};
    while (box->caret_right(at, next)) {
        at = next;
        visited.push_back(box->text_index_of(at));
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    while (box->caret_left(at, next)) {
        at = next;
        visited.push_back(box->text_index_of(at));
    }
    EXPECT_EQ(box->text_index_of(at), 0);
    EXPECT_EQ(visited.size(), 17u);

    ASSERT_TRUE(box->word_right(TEXT_BOX_POSITION{0, 0, 0, 0}, next));
    EXPECT_EQ(box->text_index_of(next), 2); // after "ab"
    ASSERT_TRUE(box->word_left(box->position_of(5), next));
    EXPECT_EQ(box->text_index_of(next), 3); // before "cd"
    ASSERT_TRUE(box->caret_down(box->position_of(1), next));
    EXPECT_EQ(next.line, 1);
    ASSERT_TRUE(box->caret_up(next, next));
    EXPECT_EQ(box->text_index_of(next), 1);
    EXPECT_FALSE(box->text_home(TEXT_BOX_POSITION{0, 0, 0, 0}, next));
    ASSERT_TRUE(box->text_end(TEXT_BOX_POSITION{0, 0, 0, 0}, next));
    EXPECT_EQ(box->text_index_of(next), 8);
    EXPECT_FALSE(box->text_end(next, next));
    EXPECT_EQ(box->row_length(-1), 0);
    EXPECT_EQ(box->row_length(9), 0);
}

TEST_F(RichTextBox, typing_respects_maximum_length_and_allowed_characters) {
    make("abc", EDIT, 200, 30, 3);
    type("d");
    EXPECT_EQ(box->get_text(), "abc");
    press(VK_LEFT, {VK_LSHIFT}); // select "c"
    type("x");
    EXPECT_EQ(box->get_text(), "abx");

    make(nullptr, EDIT, 200, 30, 0);
    EXPECT_EQ(box->maximum_length, 256);
    make("0123456789", EDIT, 200, 30, 4);
    EXPECT_EQ(box->maximum_length, 10);

    make("", EDIT, 200, 30, 0, "0123456789");
    type("1a2");
    EXPECT_EQ(box->get_text(), "12");
    make("", EDIT, 200, 30, 0, "");
    type("1");
    EXPECT_EQ(box->get_text(), "");
}

TEST_F(RichTextBox, delete_backspace_and_selection_keys) {
    make("abcd", EDIT);
    press(VK_BACK);
    EXPECT_EQ(box->get_text(), "abc");
    press(VK_HOME);
    press(VK_DELETE);
    EXPECT_EQ(box->get_text(), "bc");
    press(VK_END);
    press(VK_LEFT, {VK_LSHIFT});
    press(VK_LEFT, {VK_LSHIFT});
    ASSERT_TRUE(box->has_selection());
    EXPECT_EQ(box->active_end, 1);
    // Home collapses to the selection's start, Ctrl+Home to its end.
    press(VK_HOME);
    EXPECT_EQ(box->text_index_of(box->caret), 0);
    EXPECT_FALSE(box->has_selection());
    press(VK_END);
    press(VK_LEFT, {VK_LSHIFT});
    press(VK_HOME, {VK_LCONTROL});
    EXPECT_EQ(box->text_index_of(box->caret), 2);
    press(VK_LEFT, {VK_LSHIFT});
    press(VK_DELETE);
    EXPECT_EQ(box->get_text(), "b");
}

TEST_F(RichTextBox, undo_and_redo_walk_the_history) {
    make("", EDIT);
    type("ab");
    press('Z', {VK_LCONTROL});
    EXPECT_EQ(box->get_text(), "a");
    press('Z', {VK_LCONTROL});
    EXPECT_EQ(box->get_text(), "");
    press('Z', {VK_LCONTROL}); // nothing older
    EXPECT_EQ(box->get_text(), "");
    press('Z', {VK_LCONTROL, VK_LSHIFT});
    EXPECT_EQ(box->get_text(), "a");
    press('Z', {VK_LCONTROL, VK_LSHIFT});
    EXPECT_EQ(box->get_text(), "ab");
    EXPECT_EQ(box->undo_index, -1);
    EXPECT_EQ(box->undo_history, (std::vector<std::string>{"", "a"}));

    // Typing after an undo drops the newer copies.
    box->undo();
    EXPECT_EQ(box->get_text(), "a");
    type("c");
    EXPECT_EQ(box->get_text(), "ac");
    EXPECT_EQ(box->undo_history, (std::vector<std::string>{"", "a"}));
    box->undo();
    EXPECT_EQ(box->get_text(), "a");
}

namespace {
int32_t count_calls(WM_SCREEN_OBJECT* object, int32_t, void* data) {
    auto* box = static_cast<TEXT_BOX_BASE*>(object);
    int32_t* calls = static_cast<int32_t*>(data);
    calls[0] += 1;
    calls[1] += box->enter_in_progress;
    return 0;
}
} // namespace

TEST_F(RichTextBox, enter_notifies_or_breaks_the_line) {
    int32_t calls[2] = {};
    make("", EDIT | TEXT_BOX_NOTIFY_ENTER, 200, 30, 0, nullptr, count_calls, calls);
    type("a");
    press(VK_RETURN);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1); // the Enter flag was up during the call
    EXPECT_EQ(box->enter_in_progress, 0);
    EXPECT_TRUE(box->undo_history.empty());
    EXPECT_EQ(box->get_text(), "a");

    make("", EDIT | TEXT_BOX_MULTI_LINE);
    type("a");
    press(VK_RETURN);
    type("b");
    EXPECT_EQ(box->get_text(), "a\nb");
    EXPECT_EQ(box->line_count(), 2);

    make("", EDIT);
    press(VK_RETURN);
    EXPECT_EQ(box->get_text(), "");

    int32_t changes[2] = {};
    make("", EDIT | TEXT_BOX_NOTIFY_CHANGES, 200, 30, 0, nullptr, count_calls, changes);
    type("xy");
    press(VK_BACK);
    EXPECT_EQ(changes[0], 3);
}

TEST_F(RichTextBox, copies_cuts_and_pastes_through_the_clipboard) {
    make("hello world", EDIT);
    press('A', {VK_LCONTROL});
    ASSERT_TRUE(box->has_selection());
    press('C', {VK_RCONTROL}); // the right Ctrl key does not copy
    EXPECT_FALSE(clipboard_has_text());
    press('C', {VK_LCONTROL});
    char buffer[64];
    ASSERT_TRUE(get_clipboard_text(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "hello world");

    press(VK_END);
    set_clipboard_text("a\r\nb\x01");
    press('V', {VK_LCONTROL});
    EXPECT_EQ(box->get_text(), "hello worlda\n\nb"); // CR and LF each become a break

    make("", EDIT, 200, 30, 0, "0123456789");
    set_clipboard_text("1a2");
    box->paste();
    EXPECT_EQ(box->get_text(), "1?2");

    make("", EDIT | TEXT_BOX_PLAIN_TEXT);
    set_clipboard_text("<r:colour#1>red <p:player#2>");
    box->paste();
    EXPECT_EQ(box->get_text(), "red <p:player#2>");

    // A paste takes what fits; a full box takes nothing.
    make("abc", EDIT, 200, 30, 5);
    set_clipboard_text("12345");
    box->paste();
    EXPECT_EQ(box->get_text(), "abc12");
    box->paste();
    EXPECT_EQ(box->get_text(), "abc12");

    make("one two", EDIT);
    press(VK_LEFT, {VK_LSHIFT, VK_LCONTROL});
    press('X', {VK_LCONTROL});
    EXPECT_EQ(box->get_text(), "one ");
    ASSERT_TRUE(get_clipboard_text(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "two");
    box->undo();
    EXPECT_EQ(box->get_text(), "one two");
}

TEST_F(RichTextBox, mouse_click_places_the_caret_and_drag_selects) {
    make("alpha beta", EDIT);
    TEXT_BOX_WORD* first = box->piece(0, 0);
    int32_t row_y = first->y + 3;
    input_mouse_move(first->x + 150, row_y);
    input_mouse_button(MOUSE_LEFT, true);
    box->monitor();
    EXPECT_EQ(box->caret, (TEXT_BOX_POSITION{1, 0, 0, 0})); // right of the text: end-of-line piece
    input_mouse_button(MOUSE_LEFT, false);
    box->monitor();

    input_mouse_move(first->x + 1, row_y);
    input_mouse_button(MOUSE_LEFT, true);
    box->monitor();
    EXPECT_EQ(box->text_index_of(box->caret), 0);
    input_mouse_move(first->x + first->prefix_width(5), row_y);
    box->monitor();
    int32_t start = 0, end = 0;
    ASSERT_TRUE(box->selection_range(start, end));
    EXPECT_EQ(box->get_text().substr(size_t(start), size_t(end - start)), "alpha");
    EXPECT_GE(box->piece(0, 0)->selection_to_x, 0);
    input_mouse_button(MOUSE_LEFT, false);
    box->monitor();
    box->copy();
    char buffer[16];
    ASSERT_TRUE(get_clipboard_text(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "alpha");
}

TEST_F(RichTextBox, right_release_in_the_text_opens_the_context_menu) {
    auto right_click = [&](int32_t press_x, int32_t release_x, int32_t y) {
        input_mouse_move(press_x, y);
        input_mouse_button(MOUSE_RIGHT, true);
        box->monitor();
        input_mouse_move(release_x, y);
        input_mouse_button(MOUSE_RIGHT, false);
        return box->monitor();
    };
    make("alpha beta", EDIT);
    int32_t y = box->piece(0, 0)->y + 3, inside = box->piece(0, 0)->x + 5;
    right_click(inside, inside, y);
    EXPECT_EQ(box->context_menu, nullptr); // not without the option

    make("alpha beta", EDIT | TEXT_BOX_CONTEXT_MENU);
    right_click(box->x + 1, inside, y); // pressed on the border, outside the text
    EXPECT_EQ(box->context_menu, nullptr);
    EXPECT_EQ(right_click(inside, inside, y), 1);
    ASSERT_NE(box->context_menu, nullptr);
    EXPECT_TRUE(WM_SCREEN_OBJECT::is_global_object(box->context_menu));
    // The items in order, separators before Cut and Select All.
    const char* rows[] = {"Undo", "Redo", nullptr, "Cut", "Copy", "Paste", nullptr, "Select All"};
    ASSERT_EQ(box->context_menu->item_count, int16_t(std::size(rows)));
    for (int32_t r = 0; r < int32_t(std::size(rows)); ++r) {
        WM_BUTTON* item = box->context_menu->get_item(r);
        if (!rows[r]) {
            EXPECT_EQ(item, nullptr) << r;
            continue;
        }
        ASSERT_NE(item, nullptr) << r;
        EXPECT_EQ(item->caption, rows[r]);
        EXPECT_EQ(item->callback_value, r < 2 ? r + 1 : r < 6 ? r : 6);
    }
    // The box owns the menu: it goes with the box.
    box.reset();
    EXPECT_EQ(wm_count_visible_global_objects(), 0);
    EXPECT_TRUE(floating_objects.empty());
    wm_run_deletions();
}

TEST_F(RichTextBox, context_menu_items_follow_the_history_and_the_selection) {
    make("ab", EDIT);
    // Values: 1 undo, 2 redo, 3 cut, 4 copy, 5 paste, 6 select all.
    auto states = [&] {
        std::string out;
        for (int32_t v = 1; v <= 6; ++v)
            out += box->context_item_enabled(v) ? '1' : '0';
        return out;
    };
    EXPECT_EQ(states(), "000001");
    type("c");
    EXPECT_EQ(states(), "100001");
    press(VK_LEFT, {VK_LSHIFT});
    EXPECT_EQ(states(), "101101"); // nothing to paste yet
    box->copy();
    box->undo();
    EXPECT_EQ(states(), "010011"); // at the oldest copy; the clipboard has text
    box->select_all();
    EXPECT_EQ(states(), "011110");

    make("ab", TEXT_BOX_SELECTABLE); // read-only: copy and select all only
    box->select_all();
    EXPECT_EQ(states(), "000100");
}

TEST_F(RichTextBox, showing_again_brings_back_only_the_lines_in_view) {
    std::string many;
    for (int i = 0; i < 12; ++i)
        many += "line\n";
    for (const char* text : {"short", many.c_str()}) {
        make(text, TEXT_BOX_MULTI_LINE, 200, 40);
        box->hide(true);
        box->show(true);
        const int32_t last = box->line_count() - 1;
        EXPECT_EQ(box->grid->scroll_bar->visible, box->shows_scroll_bar()) << text;
        EXPECT_TRUE(box->piece(last, 0)->visible) << text; // the caret's line, at the end
        EXPECT_EQ(box->piece(0, 0)->visible, last == 0) << text;
    }
}
