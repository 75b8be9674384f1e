#include <gtest/gtest.h>

#include "composite_fixture.h"
#include "grid_entry_styles.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "rating_scale.h"
#include "skin_records.h"
#include "wm_scroll_bar.h"

namespace {

class WidgetHelpers : public CompositeTest {};

int32_t drag_events(WM_BUTTON*, WM_SCREEN_OBJECT*, int32_t, int32_t, int32_t kind, int32_t value, void*) {
    return kind + value;
}

} // namespace

TEST_F(WidgetHelpers, ratings_take_the_style_of_their_band_on_each_scale) {
    ASSERT_TRUE(load_composite_skin());
    const struct {
        int32_t scale;
        int16_t value;
        const char* want;
    } cases[] = {
        {RATING_SCALE_20_TO_80, 0, "GRID_ENTRY"},
        {RATING_SCALE_20_TO_80, 45, "GRID_ENTRY_LOW_VALUE"},
        {RATING_SCALE_20_TO_80, 46, "GRID_ENTRY_MEDIUM_VALUE"},
        {RATING_SCALE_20_TO_80, 76, "GRID_ENTRY_VERY_HIGH_VALUE"},
        {RATING_SCALE_20_TO_80, -4, "GRID_ENTRY_VERY_LOW_VALUE"},
        {RATING_SCALE_1_TO_5, 1, "GRID_ENTRY_VERY_LOW_VALUE"},
        {RATING_SCALE_1_TO_5, 4, "GRID_ENTRY_HIGH_VALUE"},
        {RATING_SCALE_1_TO_10, 0, "GRID_ENTRY"},
        {RATING_SCALE_2_TO_8, 5, "GRID_ENTRY_MEDIUM_VALUE"},
        {RATING_SCALE_1_TO_20, 13, "GRID_ENTRY_HIGH_VALUE"},
        {RATING_SCALE_1_TO_100, 81, "GRID_ENTRY_VERY_HIGH_VALUE"},
        {9, 1, "GRID_ENTRY_MEDIUM_VALUE"}, // an unknown scale grades every value medium
        {9, 0, "GRID_ENTRY"},
    };
    RATING_DISPLAY_SCALES saved = rating_display_scales;
    for (const auto& c : cases) {
        // Each function reads its own setting; the others are set to a scale that would grade
        // the value otherwise.
        rating_display_scales = {c.scale, RATING_SCALE_1_TO_5, RATING_SCALE_1_TO_5};
        EXPECT_STREQ(grid_entry_style_for_scale_value(c.value).get_name(), c.want)
            << c.scale << " " << c.value;
        rating_display_scales = {RATING_SCALE_1_TO_5, c.scale, RATING_SCALE_1_TO_5};
        EXPECT_STREQ(grid_entry_style_for_second_scale_value(c.value).get_name(), c.want);
        rating_display_scales = {RATING_SCALE_1_TO_5, RATING_SCALE_1_TO_5, c.scale};
        EXPECT_STREQ(grid_entry_style_for_third_scale_value(c.value).get_name(), c.want);
    }
    rating_display_scales = saved;
}

TEST_F(WidgetHelpers, a_background_picture_goes_onto_black_or_onto_the_old_background) {
    IMAGE& back = manager->background_images[0];
    back.setup(0, 0);
    IMAGE half(20, 10);
    half.clear(0x80FFFFFF, true); // half-transparent white
    manager->set_background_image(half, 5, 5);
    ASSERT_EQ(back.width, screen_image.width);
    ASSERT_EQ(back.height, screen_image.height);
    EXPECT_EQ(back.row(0)[0], 0xFF000000u); // the empty background was made black
    uint32_t mixed = back.row(6)[6];
    EXPECT_EQ(mixed >> 24, 0xFFu);
    EXPECT_NEAR(int32_t(mixed & 0xFF), 0x80, 2);

    back.clear(0xFF0000FF, true); // an existing blue background keeps its pixels
    manager->set_background_image(half, 0, 0);
    uint32_t blended = back.row(1)[1];
    EXPECT_NEAR(int32_t((blended >> 16) & 0xFF), 0x80, 2);
    EXPECT_NEAR(int32_t(blended & 0xFF), 0xFF, 2);
    EXPECT_EQ(back.row(50)[50], 0xFF0000FFu);

    // The background itself only takes the screen's size.
    back.setup(10, 10);
    back.clear(0xFF00FF00, true);
    manager->set_background_image(back, 0, 0);
    EXPECT_EQ(back.width, screen_image.width);
}

TEST_F(WidgetHelpers, a_player_drag_source_reports_every_drag_event) {
    WM_DRAG_HANDLER saved = player_drag_handler;
    player_drag_handler = drag_events;
    WM_BUTTON button(0, 0, 10, 10, nullptr, "P", nullptr, nullptr, 0, nullptr);
    button.enable_player_drag(42, nullptr);
    EXPECT_EQ(button.drag_handler, drag_events);
    EXPECT_EQ(button.drag_value, 42);
    EXPECT_EQ(button.drag_mask, 255);
    player_drag_handler = saved;
}

TEST_F(WidgetHelpers, a_disabled_scroll_bar_ignores_keys_and_clicks) {
    PARAMETER slew;
    slew.set_int(PARAMETER_MAXIMUM, 100);
    slew.set_int(50);
    auto* bar = new WM_SCROLLBAR(10, 10, 29, 189, &slew, nullptr, nullptr, 0, nullptr);
    content().add_object(bar, false);
    bar->take_focus();
    bar->set_enabled(false);
    input_key(VK_END, true);
    frame();
    input_key(VK_END, false);
    click(20, 185);
    EXPECT_EQ(slew.get_int(), 50);
    bar->set_enabled(true);
    click(20, 185);
    EXPECT_NE(slew.get_int(), 50);
}
