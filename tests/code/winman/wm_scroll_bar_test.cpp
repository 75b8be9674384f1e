#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "wm_page_manager.h"
#include "wm_scroll_bar.h"

namespace {

class ScrollBar : public ::testing::Test {
protected:
    void SetUp() override {
        reset_input_state();
        use_virtual_clock(1000);
        screen_image.setup(320, 200);
        manager = std::make_unique<WM_PAGE_MANAGER>();
        slew.set_int(PARAMETER_MAXIMUM, 100);
        slew.set_int(PARAMETER_MINIMUM, 0);
        slew.set_int(50);
    }
    void TearDown() override {
        manager.reset();
        screen_image.setup(0, 0);
        use_real_clock();
    }
    WM_SCROLLBAR* add_bar(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t extended = 0,
                          int16_t slider = 10) {
        style.extended_flags = extended;
        style.scrollbar_slider_width = slider;
        style.scrollbar_button_width = 15;
        auto* bar = new WM_SCROLLBAR(x1, y1, x2, y2, &slew, &style, count_call, 0, &calls);
        manager->area(AREA_CONTENT).manager.add_object(bar, false);
        return bar;
    }
    void frame() {
        manager->monitor();
        advance_virtual_clock(20);
    }
    static int32_t count_call(WM_SCREEN_OBJECT*, int32_t, void* data) {
        ++*static_cast<int32_t*>(data);
        return 0;
    }
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    PARAMETER slew;
    WM_STYLE_SET style;
    int32_t calls = 0;
};

TEST_F(ScrollBar, binding_repairs_bad_geometry) {
    struct CASE {
        int32_t x2, y2;
        uint32_t extended;
        int16_t slider;
        int32_t kind, slider_length, width, height;
    } cases[] = {
        {19, 150, 0, 2, SB_VERTICAL, 4, 10, 141},                    // slider too short
        {19, 30, SSEF_SB_WITH_BUTTONS, 10, SB_VERTICAL, 10, 10, 21}, // no room for both buttons
        {150, 19, SSEF_SB_HORIZONTAL | SSEF_SB_WITH_BUTTONS, 10, SB_HORIZONTAL_BUTTONS, 10, 141, 10},
        {11, 150, 0, 10, SB_VERTICAL, 10, 4, 141}, // too narrow: widened to 3 + 1
    };
    for (const CASE& c : cases) {
        WM_SCROLLBAR* bar = add_bar(10, 10, c.x2, c.y2, c.extended, c.slider);
        EXPECT_EQ(bar->kind, c.kind) << c.x2 << "," << c.y2;
        EXPECT_EQ(bar->slider_length, c.slider_length);
        EXPECT_EQ(bar->width, c.width);
        EXPECT_EQ(bar->height, c.height);
        EXPECT_TRUE(bar->flags & WM_KIND_SCROLL_BAR);
        EXPECT_EQ(bar->travel, bar->track_length() - bar->slider_length);
        manager->area(AREA_CONTENT).manager.delete_children();
    }
}

TEST_F(ScrollBar, an_unbound_bar_does_nothing) {
    auto* bar = new WM_SCROLLBAR(10, 10, 29, 150, nullptr, nullptr, count_call, 0, &calls);
    manager->area(AREA_CONTENT).manager.add_object(bar, false);
    input_mouse_move(15, 20);
    input_mouse_button(MOUSE_LEFT, true);
    frame();
    EXPECT_EQ(calls, 0);
}

TEST_F(ScrollBar, vertical_bar_puts_the_maximum_at_the_top_and_page_up_increases) {
    WM_SCROLLBAR* bar = add_bar(10, 10, 29, 119); // height 110, slider 10: travel 100
    slew.set_int(100);
    EXPECT_EQ(bar->slider_start(100), 10);
    EXPECT_EQ(bar->slider_start(0), 110);
    slew.set_int(50);
    bar->page_step = 10;
    bar->take_focus();
    input_key(VK_PRIOR, true);
    frame();
    EXPECT_EQ(slew.get_int(), 60);
    EXPECT_EQ(calls, 1);
    input_key(VK_PRIOR, false);
    input_key(VK_DOWN, true);
    frame();
    EXPECT_EQ(slew.get_int(), 59);
}

TEST_F(ScrollBar, horizontal_keys_and_clicks_beside_the_slider) {
    WM_SCROLLBAR* bar = add_bar(10, 10, 119, 29, SSEF_SB_HORIZONTAL);
    bar->page_step = 10;
    bar->take_focus();
    input_key(VK_END, true);
    frame();
    EXPECT_EQ(slew.get_int(), 100);
    input_key(VK_END, false);
    input_key(VK_HOME, true);
    frame();
    EXPECT_EQ(slew.get_int(), 0);
    input_key(VK_HOME, false);
    // Right of the slider is a page up.
    input_mouse_move(100, 20);
    input_mouse_button(MOUSE_LEFT, true);
    frame();
    EXPECT_EQ(slew.get_int(), 10);
    input_mouse_button(MOUSE_LEFT, false);
    frame();
    EXPECT_EQ(bar->repeat_action, SB_ACTION_NONE);
}

TEST_F(ScrollBar, holding_the_more_button_repeats_after_500_then_every_60_ms) {
    add_bar(10, 10, 209, 29, SSEF_SB_HORIZONTAL | SSEF_SB_WITH_BUTTONS);
    slew.set_int(PARAMETER_MAXIMUM, 10000);
    slew.set_int(0);
    input_mouse_move(205, 20); // the more button is the last 15 pixels
    input_mouse_button(MOUSE_LEFT, true);
    std::vector<int32_t> values;
    for (int32_t i = 0; i < 40; ++i) { // 20 ms frames: 800 ms
        frame();
        values.push_back(slew.get_int());
    }
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[23], 1); // 460 ms after the press
    EXPECT_EQ(values[25], 2); // 500 ms
    EXPECT_EQ(values[27], 2);
    EXPECT_EQ(values[28], 3); // 560 ms
    EXPECT_EQ(values[31], 4); // 620 ms
    input_mouse_button(MOUSE_LEFT, false);
    frame();
    frame();
    EXPECT_EQ(slew.get_int(), values.back());
}

TEST_F(ScrollBar, dragging_the_slider_follows_the_mouse_and_a_press_alone_keeps_the_value) {
    WM_SCROLLBAR* bar = add_bar(10, 10, 29, 119); // travel 100 over 0..100
    const int32_t top = bar->slider_start(50);
    input_mouse_move(20, top + 3);
    input_mouse_button(MOUSE_LEFT, true);
    frame();
    EXPECT_TRUE(bar->dragging);
    EXPECT_EQ(slew.get_int(), 50);
    input_mouse_move(20, top + 3 - 20);
    frame();
    EXPECT_EQ(slew.get_int(), 70);
    input_mouse_move(20, 0); // beyond the end: snaps to the maximum
    frame();
    EXPECT_EQ(slew.get_int(), 100);
    input_mouse_button(MOUSE_LEFT, false);
    frame();
    EXPECT_FALSE(bar->dragging);
}

TEST_F(ScrollBar, a_value_changed_elsewhere_calls_back_in_the_next_frame) {
    add_bar(10, 10, 29, 119);
    frame();
    EXPECT_EQ(calls, 0);
    slew.set_int(20);
    frame();
    EXPECT_EQ(calls, 1);
    frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(ScrollBar, an_inverted_bar_shows_maximum_minus_value_and_steps_the_other_way) {
    WM_SCROLLBAR* bar = add_bar(10, 10, 29, 119);
    bar->inverted = true;
    slew.set_int(100);
    frame();
    // Shown as 0: the slider sits at the bottom.
    input_mouse_move(20, 15); // above the slider: page up of the shown value
    input_mouse_button(MOUSE_LEFT, true);
    frame();
    EXPECT_EQ(slew.get_int(), 99);
}

TEST_F(ScrollBar, wheel_goes_to_the_bar_under_the_mouse) {
    WM_SCROLLBAR* first = add_bar(10, 10, 29, 119);
    PARAMETER other;
    other.set_int(PARAMETER_MAXIMUM, 100);
    auto* second = new WM_SCROLLBAR(50, 10, 69, 119, &other, nullptr, nullptr, 0);
    manager->area(AREA_CONTENT).manager.add_object(second, false);
    EXPECT_EQ(wm_wheel_target, second);
    first->wheel_step = 5;
    input_mouse_move(20, 60);
    frame();
    EXPECT_EQ(wm_wheel_target, first);
    input_mouse_wheel(2);
    frame();
    EXPECT_EQ(slew.get_int(), 60);
    EXPECT_EQ(other.get_int(), 0);
}

} // namespace
