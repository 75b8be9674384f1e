#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "clipboard.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "wm_animation.h"
#include "wm_check_box.h"
#include "wm_page_manager.h"
#include "wm_progress_bar.h"
#include "wm_text_edit.h"

namespace {

class Fields : public ::testing::Test {
protected:
    void SetUp() override {
        reset_input_state();
        input_focus(true);
        use_virtual_clock(1000);
        screen_image.setup(320, 200);
        screen_image.clear(0xFF000000, true);
        manager = std::make_unique<WM_PAGE_MANAGER>();
        empty_own_clipboard();
    }
    void TearDown() override {
        manager.reset();
        screen_image.setup(0, 0);
        use_real_clock();
    }
    WM_MANAGER& content() { return manager->area(AREA_CONTENT).manager; }
    void frame() {
        manager->monitor();
        advance_virtual_clock(20);
    }
    void click(int32_t px, int32_t py) {
        input_mouse_move(px, py);
        frame();
        input_mouse_button(MOUSE_LEFT, true);
        frame();
        input_mouse_button(MOUSE_LEFT, false);
        frame();
    }
    void key(int32_t virtual_key) {
        input_key(virtual_key, true);
        frame();
        input_key(virtual_key, false);
        frame();
    }
    void ctrl_key(int32_t letter) {
        input_key(VK_LCONTROL, true);
        key(letter);
        input_key(VK_LCONTROL, false);
    }
    void type(const char* text) {
        input_text_utf8(text);
        frame();
    }
    WM_TEXT_EDIT* field(int32_t limit, const char* text) {
        auto* f = new WM_TEXT_EDIT(10, 10, 200, limit, text, nullptr, nullptr, 0, nullptr);
        content().add_object(f, false);
        f->take_focus();
        return f;
    }
    void select(WM_TEXT_EDIT* f, int32_t from, int32_t to) {
        f->selection_anchor = int16_t(from);
        f->selection_end = int16_t(to);
        f->caret = int16_t(to);
    }
    std::unique_ptr<WM_PAGE_MANAGER> manager;
};

TEST_F(Fields, typing_and_pasting_respect_the_limit_selection_and_filter) {
    struct CASE {
        const char* name;
        int32_t limit;
        const char* start;
        int32_t sel_from, sel_to; // -1: caret at the end, nothing selected
        const char* clipboard;    // null: type `typed` instead
        const char* typed;
        bool file_names;
        const char* expect;
    };
    const CASE cases[] = {
        {"sixth char dropped", 5, "abcde", -1, -1, nullptr, "f", false, "abcde"},
        {"paste over selection", 10, "abcde", 1, 3, "xyz", nullptr, false, "axyzde"},
        {"paste cut to room", 6, "abcd", -1, -1, "xyz", nullptr, false, "abcdxy"},
        {"file-name filter typed", 10, "", -1, -1, nullptr, "a/b", true, "ab"},
        {"file-name filter pasted", 10, "", -1, -1, "c:/x y\n", nullptr, true, "cx y"},
        {"typing replaces selection", 10, "hello", 0, 5, nullptr, "j", false, "j"},
    };
    for (const CASE& c : cases) {
        WM_TEXT_EDIT* f = field(c.limit, c.start);
        if (c.file_names) f->char_filter = wm_file_name_char_filter;
        if (c.sel_from >= 0)
            select(f, c.sel_from, c.sel_to);
        else {
            f->drop_selection();
            f->caret = int16_t(f->text.length());
        }
        if (c.clipboard) {
            set_clipboard_text(c.clipboard);
            ctrl_key('V');
        } else {
            type(c.typed);
        }
        EXPECT_STREQ(f->text.c_str(), c.expect) << c.name;
        EXPECT_LE(f->text.length(), c.limit) << c.name;
        delete f;
    }
}

TEST_F(Fields, clipboard_keys_copy_cut_and_select_all) {
    WM_TEXT_EDIT* f = field(20, "one two");
    select(f, 4, 7);
    ctrl_key('C');
    QELM_STRING got;
    ASSERT_TRUE(get_clipboard_text(got));
    EXPECT_STREQ(got.c_str(), "two");
    select(f, 0, 4);
    ctrl_key('X');
    EXPECT_STREQ(f->text.c_str(), "two");
    ASSERT_TRUE(get_clipboard_text(got));
    EXPECT_STREQ(got.c_str(), "one ");
    ctrl_key('A');
    EXPECT_EQ(f->selection_anchor, 0);
    EXPECT_EQ(f->selection_end, 3);
    f->read_only = true;
    type("zz");
    key(VK_DELETE);
    EXPECT_STREQ(f->text.c_str(), "two"); // read only: selecting works, editing does not
    delete f;
}

TEST_F(Fields, caret_keys_move_by_character_word_and_end) {
    WM_TEXT_EDIT* f = field(40, "alpha beta");
    f->drop_selection();
    f->caret = 8; // inside "beta"
    input_key(VK_LCONTROL, true);
    key(VK_LEFT);
    EXPECT_EQ(f->caret, 6); // right after the blank
    key(VK_LEFT);
    EXPECT_EQ(f->caret, 0);
    key(VK_RIGHT);
    EXPECT_EQ(f->caret, 5); // stops at the blank
    input_key(VK_LCONTROL, false);
    key(VK_HOME);
    key(VK_LEFT);
    EXPECT_EQ(f->caret, 0);
    input_key(VK_LSHIFT, true);
    key(VK_END);
    input_key(VK_LSHIFT, false);
    EXPECT_EQ(f->selection_anchor, 0);
    EXPECT_EQ(f->selection_end, 10);
    key(VK_DELETE);
    EXPECT_STREQ(f->text.c_str(), "");
    type("ab");
    key(VK_LEFT);
    key(VK_DELETE);
    type("\b");
    EXPECT_STREQ(f->text.c_str(), "");
    delete f;
}

TEST_F(Fields, password_field_ignores_caret_keys_and_draws_stars) {
    WM_STYLE_SET style;
    style.extended_flags |= SSEF_TE_PASSWORD;
    style.fg_colour = 0xFF000000;
    style.bg_colour = 0xFFFFFFFF;
    auto* f = new WM_TEXT_EDIT(10, 10, 200, 20, "secret", &style, nullptr, 0, nullptr);
    content().add_object(f, false);
    f->take_focus();
    frame();
    EXPECT_FALSE(f->has_selection()); // a password's selection is dropped
    int16_t caret = f->caret;
    for (int32_t k : {VK_HOME, VK_LEFT, VK_END, VK_RIGHT}) {
        key(k);
        EXPECT_EQ(f->caret, caret) << k;
    }
    // The drawn text is as wide as six stars, not as "secret".
    screen_image.clear(0xFF000000, true);
    f->draw();
    int32_t stars = screen_image.measure_text(f->font_id, f->font_x_size, f->font_y_size, "******");
    int32_t rightmost = -1;
    for (int32_t x = f->x + 3; x < f->x + f->width - 4; ++x)
        for (int32_t y = f->y + 3; y < f->y + f->height - 3; ++y)
            if (screen_image.row(y)[x] == 0xFF000000u && rightmost < x) rightmost = x;
    EXPECT_NEAR(rightmost - (f->x + f->left_gap), stars, 2);
    delete f;
}

TEST_F(Fields, first_click_selects_all_second_places_caret_and_undo_restores) {
    auto* other = new WM_TEXT_EDIT(10, 60, 200, 20, "", nullptr, nullptr, 0, nullptr);
    content().add_object(other, false);
    other->take_focus();
    auto* f = new WM_TEXT_EDIT(10, 10, 200, 20, "hello world", nullptr, nullptr, 0, nullptr);
    content().add_object(f, false);
    click(12 + f->left_gap, 15);
    EXPECT_EQ(focus_object, f);
    EXPECT_EQ(f->selection_anchor, 0);
    EXPECT_EQ(f->selection_end, 11);
    click(f->x + f->left_gap + 1, 15);
    EXPECT_FALSE(f->has_selection());
    EXPECT_EQ(f->caret, 0);
    type("XY");
    key(VK_END);
    type("\b\b");
    EXPECT_STREQ(f->text.c_str(), "XYhello wor");
    ctrl_key('Z');
    EXPECT_STREQ(f->text.c_str(), "hello world");
    EXPECT_EQ(f->selection_anchor, 0);
    EXPECT_EQ(f->selection_end, 11);
    delete f;
    delete other;
}

int32_t count_calls(WM_SCREEN_OBJECT*, int32_t value, void* data) {
    *static_cast<int32_t*>(data) += value;
    return 0;
}

TEST_F(Fields, enter_calls_back_once_released_and_a_new_field_ignores_the_pending_enter) {
    int32_t calls = 0;
    input_key(VK_RETURN, true); // the Enter that opened a dialog
    auto* f = new WM_TEXT_EDIT(10, 10, 200, 20, "x", nullptr, count_calls, 1, &calls);
    EXPECT_EQ(last_key_code, -1);
    content().add_object(f, false);
    f->take_focus();
    frame();
    input_key(VK_RETURN, false);
    frame();
    EXPECT_EQ(calls, 0);
    key(VK_RETURN);
    EXPECT_EQ(calls, 1);
    f->notify_on_change = true;
    type("ab");
    EXPECT_EQ(calls, 3);
    delete f;
}

TEST_F(Fields, set_text_cuts_to_the_limit_and_the_filter_table_holds) {
    WM_TEXT_EDIT f(0, 0, 100, 4, "abcdefg", nullptr, nullptr, 0, nullptr);
    EXPECT_STREQ(f.text.c_str(), "abcd");
    EXPECT_EQ(f.caret, 4);
    f.set_text(nullptr);
    EXPECT_STREQ(f.text.c_str(), "");
    std::string accepted;
    for (int32_t c = 1; c < 256; ++c)
        if (wm_file_name_char_filter(c) && !isalnum(c)) accepted.push_back(char(c));
    EXPECT_EQ(accepted, " !#$%()+-.;=@[]_{}~");
}

// ---- Check box ----

TEST_F(Fields, check_box_sizes_its_box_from_font_and_border) {
    WM_STYLE_SET flat;
    flat.shading_type = 0;
    flat.font_x_sz = 6;
    flat.font_y_sz = 6;
    WM_CHECK_BOX small(0, 0, &flat, "Small", nullptr, 0, nullptr);
    EXPECT_EQ(small.box->width, 7);
    EXPECT_EQ(small.box->height, 7);
    WM_STYLE_SET raised;
    raised.shading_type = 3; // border 2
    raised.font_x_sz = 14;
    raised.font_y_sz = 16;
    WM_CHECK_BOX big(0, 0, &raised, "Big", nullptr, 0, nullptr);
    EXPECT_EQ(big.box->width, 14 + 4 - 3);
    EXPECT_EQ(big.box->height, 16 + 4 - 3);
    EXPECT_EQ(big.label_gap, 7);
    EXPECT_EQ(big.label->x, big.box->width + 7);
    EXPECT_EQ(big.width, big.label->width + 18 + 7);
}

TEST_F(Fields, clicking_box_or_label_toggles_and_calls_back) {
    int32_t calls = 0;
    auto* c = new WM_CHECK_BOX(20, 20, nullptr, "Remember me", count_calls, 1, &calls);
    content().add_object(c, false);
    EXPECT_STREQ(c->box->caption.c_str(), " ");
    click(c->box->x + 2, c->box->y + 2);
    EXPECT_TRUE(c->checked);
    EXPECT_STREQ(c->box->caption.c_str(), "X");
    click(c->label->x + c->label->width / 2, c->label->y + 3);
    EXPECT_FALSE(c->checked);
    EXPECT_EQ(calls, 2);
    c->set_enabled(false);
    click(c->box->x + 2, c->box->y + 2);
    EXPECT_FALSE(c->checked);
    c->hide();
    EXPECT_FALSE(c->box->visible);
    EXPECT_FALSE(c->label->visible);
    delete c;
}

// ---- Animation ----

TEST_F(Fields, animation_steps_after_its_interval_and_wraps) {
    IMAGE strip(120, 10);
    for (int32_t f = 0; f < 6; ++f)
        strip.fill_rect(f * 20, 0, f * 20 + 19, 9, 0xFF000000u | uint32_t(f * 40 + 10));
    WM_ANIMATION a(0, 0, &strip);
    EXPECT_EQ(a.frame_width, 20);
    EXPECT_EQ(a.width, 20);
    struct STEP {
        uint32_t tick;
        int32_t result;
        int16_t frame;
    };
    const STEP steps[] = {
        {1000, 1, 2}, {1050, 0, 2}, {1051, 1, 3}, {1200, 1, 4},
        {1300, 1, 5}, {1400, 1, 6}, {1500, 1, 1}, // after frame 6 comes frame 1
        {900, 1, 2},                              // the clock went back: step at once
        {950, 0, 2},  {951, 1, 3},
    };
    for (const STEP& s : steps) {
        frame_tick_count = s.tick;
        EXPECT_EQ(a.process(), s.result) << s.tick;
        EXPECT_EQ(a.current_frame, s.frame) << s.tick;
    }
    // Frame 3 comes from x = 40 of the strip.
    screen_image.clear(0xFF000000, true);
    a.draw();
    EXPECT_EQ(screen_image.row(5)[10], strip.row(5)[45]);
    a.hide();
    frame_tick_count = 5000;
    EXPECT_EQ(a.process(), 0);
}

TEST_F(Fields, invisible_animation_ignores_the_mouse) {
    IMAGE strip(60, 10);
    int32_t calls = 0;
    auto* a = new WM_ANIMATION(0, 0, &strip);
    a->set_callback(count_calls, 1, &calls);
    content().add_object(a, false);
    click(3, 3);
    EXPECT_EQ(calls, 2); // press and release alike
    a->hide();
    click(3, 3);
    EXPECT_EQ(calls, 2);
    delete a;
}

// ---- Progress bar ----

TEST_F(Fields, progress_bar_fill_and_texts) {
    WM_PROGRESS_BAR bar(0, 0, 200, 20, 0, 20, 0xFF202020, 0xFFFFFFFF, 0xFF00A000);
    char text[32];
    char rest[32];
    bar.set_position(10);
    bar.texts(text, rest, 32);
    EXPECT_STREQ(text, "50%");
    EXPECT_STREQ(rest, "50%");
    EXPECT_EQ(bar.fill_length(100, 0), 51);
    bar.set_position(21); // ignored
    bar.set_position(-1);
    EXPECT_EQ(bar.position, 10);
    bar.set_maximum(5);
    EXPECT_EQ(bar.position, 5);
    bar.set_maximum(0);
    bar.texts(text, rest, 32);
    EXPECT_STREQ(text, "100%");
    EXPECT_EQ(bar.fill_length(100, 2), 100);
    bar.set_maximum(20);
    bar.set_position(0);
    EXPECT_EQ(bar.fill_length(100, 2), 5); // at least 2 b + 1
    bar.set_text("Working...");
    EXPECT_STREQ(bar.custom_text, "Working...");
    bar.set_text(nullptr);
    EXPECT_EQ(bar.custom_text, nullptr);
}

TEST_F(Fields, progress_bar_draws_the_fill_up_to_its_position) {
    WM_PROGRESS_BAR bar(0, 0, 200, 20, 0, 4, 0xFF202020, 0xFFFFFFFF, 0xFF00A000);
    bar.format_flags |= PB_NO_PART_BEVEL;
    bar.set_text(" ");
    bar.set_position(1);
    screen_image.clear(0xFF000000, true);
    bar.draw();
    int32_t last_green = -1;
    for (int32_t x = 0; x < 200; ++x)
        if (screen_image.row(10)[x] == 0xFF00A000u) last_green = x;
    int32_t bar_left = bar.left_margin;
    int32_t bar_length = 200 - bar.left_margin - bar.right_margin;
    EXPECT_EQ(last_green, bar_left + bar_length / 4);
}

// A scripted session: a field takes typed and pasted text up to its limit and a check box
// toggles. With ZB_SNAP_DIR set, each step's screen is written there as a PNG to look at.
TEST_F(Fields, scripted_form_takes_text_up_to_the_limit_and_toggles) {
    const char* snap_dir = std::getenv("ZB_SNAP_DIR");
    auto snap = [&](const char* name) {
        manager->flush_dirty_rectangles();
        wm_redraw_all_areas();
        if (snap_dir) {
            EXPECT_TRUE(screen_image.save_file((std::string(snap_dir) + "/" + name + ".png").c_str()));
        }
    };
    screen_image.clear(0xFF203040, true);
    auto* name = new WM_TEXT_EDIT(20, 30, 200, 12, "", nullptr, nullptr, 0, nullptr);
    name->label.assign("Team name");
    auto* other = new WM_TEXT_EDIT(20, 70, 200, 12, "", nullptr, nullptr, 0, nullptr);
    other->label.assign("City");
    auto* check = new WM_CHECK_BOX(20, 110, nullptr, "Use designated hitter", nullptr, 0, nullptr);
    content().add_object(name, false);
    content().add_object(other, false);
    content().add_object(check, false);
    snap("form_1_empty");
    click(30, 35);
    type("Harbor ");
    set_clipboard_text("Lighthouses of the bay");
    ctrl_key('V');
    EXPECT_STREQ(name->text.c_str(), "Harbor Light"); // cut to the 12-character limit
    type("s");
    EXPECT_STREQ(name->text.c_str(), "Harbor Light");
    input_key(VK_LSHIFT, true);
    key(VK_HOME);
    input_key(VK_LSHIFT, false);
    snap("form_2_typed_selected");
    click(check->box->x + 3, check->box->y + 3);
    EXPECT_TRUE(check->checked);
    snap("form_3_checked");
}

} // namespace
