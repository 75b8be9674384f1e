// Widgets drawn from their style sets' state images: which image a state shows, the progress
// bar's images, the grid's scroll value, the dialog's bound default style and the tooltip
// style's built-in values.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "image_cache.h"
#include "input_state.h"
#include "platform_window.h"
#include "skin_fixture.h"
#include "test_support.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_page_manager.h"
#include "wm_progress_bar.h"
#include "wm_scroll_bar.h"
#include "wm_skin_look.h"

namespace {

constexpr uint32_t UP = 0xFF204060u;
constexpr uint32_t OVER = 0xFF3070A0u;
constexpr uint32_t DOWN = 0xFF102030u;
constexpr uint32_t DISABLED = 0xFF505050u;
constexpr uint32_t ACTIVE_UP = 0xFFF2A541u;
constexpr uint32_t EMPTY = 0xFF0B1424u;
constexpr uint32_t FULL = 0xFFFFC16Bu;

class SkinLook : public ::testing::Test {
protected:
    void SetUp() override {
        reset_input_state();
        use_virtual_clock(1000);
        screen_image.setup(200, 100);
        screen_image.clear(0xFF000000, true);
        // Files, not only the cache: an earlier skin read from "skin.bin" may have narrowed it.
        saved_load_flags = style_set_image_load_flags;
        style_set_image_load_flags = 1;
        folder = zb_test::make_temp_folder("look");
        skin_fixture::write_png(folder, "btn_up.png", 8, 8, UP);
        skin_fixture::write_png(folder, "btn_over.png", 8, 8, OVER);
        skin_fixture::write_png(folder, "btn_down.png", 8, 8, DOWN);
        skin_fixture::write_png(folder, "btn_disabled.png", 8, 8, DISABLED);
        skin_fixture::write_png(folder, "btn_active_up.png", 8, 8, ACTIVE_UP);
        skin_fixture::write_png(folder, "bar_empty.png", 8, 8, EMPTY);
        skin_fixture::write_png(folder, "bar_full.png", 8, 8, FULL);
        button_style.set_image_filename("btn");
        std::snprintf(button_style.image_path, sizeof button_style.image_path, "%s", folder.c_str());
        button_style.load_state_images();
    }
    void TearDown() override {
        style_set_image_load_flags = saved_load_flags;
        screen_image.setup(0, 0);
        use_real_clock();
    }
    uint32_t pixel(int32_t px, int32_t py) {
        uint32_t colour = 0;
        screen_image.get_pixel(px, py, colour);
        return colour | 0xFF000000u;
    }
    std::string folder;
    WM_STYLE_SET button_style;
    uint8_t saved_load_flags = 1;
};

TEST_F(SkinLook, a_button_shows_the_image_of_its_state_or_the_nearest_one_it_has) {
    struct CASE {
        bool enabled, pressed, hover, active;
        uint32_t colour;
    } cases[] = {
        {true, false, false, false, UP},
        {true, false, true, false, OVER},
        {true, true, true, false, DOWN},
        {false, false, false, false, DISABLED},
        {true, false, false, true, ACTIVE_UP},
        {true, false, true, true, ACTIVE_UP}, // no active-over image: the active one, not plain hover
        {true, true, false, true, DOWN},      // no active-down image
        {false, false, false, true, DISABLED},
    };
    ASSERT_TRUE(button_style.state_image(SS_IMAGE_UP));
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.pressed << c.hover << c.active);
        WM_BUTTON button(10, 10, 59, 39, &button_style, "", nullptr, nullptr, 0, nullptr);
        button.set_enabled_state(c.enabled);
        button.pressed = c.pressed;
        button.hover = c.hover;
        button.highlighted = c.active;
        screen_image.clear(0xFF000000, true);
        button.draw();
        EXPECT_EQ(pixel(30, 25), c.colour);
    }
    // The button keeps its own copies: the style may lose its images afterwards.
    WM_BUTTON kept(10, 10, 59, 39, &button_style, "", nullptr, nullptr, 0, nullptr);
    button_style.release_state_images();
    screen_image.clear(0xFF000000, true);
    kept.draw();
    EXPECT_EQ(pixel(30, 25), UP);
    // Without images a styled button fills with its style's colours only.
    WM_STYLE_SET plain;
    plain.bg_colour = 0xFF112233;
    WM_BUTTON shaped(10, 10, 59, 39, &plain, "", nullptr, nullptr, 0, nullptr);
    shaped.hover = true;
    screen_image.clear(0xFF000000, true);
    shaped.draw();
    EXPECT_EQ(pixel(30, 25), 0xFF000000u); // hover without a hover colour fills nothing
}

TEST_F(SkinLook, a_progress_bar_takes_its_images_from_the_style_or_from_the_prefix_files) {
    for (bool resolved : {false, true}) {
        SCOPED_TRACE(resolved);
        WM_STYLE_SET style;
        style.set_image_filename("bar");
        std::snprintf(style.image_path, sizeof style.image_path, "%s", folder.c_str());
        if (resolved) style.load_state_images();
        WM_PROGRESS_BAR bar(0, 0, 100, 20, 0, 20, &style);
        ASSERT_TRUE(bar.image_mode());
        bar.set_position(10);
        screen_image.clear(0xFF000000, true);
        bar.draw();
        EXPECT_EQ(pixel(10, 10), FULL);
        EXPECT_EQ(pixel(90, 10), EMPTY);
        // At 0 the full image is not drawn, however long it is.
        bar.set_position(0);
        screen_image.clear(0xFF000000, true);
        bar.draw();
        EXPECT_EQ(pixel(12, 10), EMPTY);
        EXPECT_FALSE(bar.load_images(nullptr, nullptr));
        EXPECT_FALSE(bar.image_mode());
    }
}

TEST_F(SkinLook, a_grid_scroll_value_counts_from_the_bottom) {
    auto manager = std::make_unique<WM_PAGE_MANAGER>();
    auto* grid = new WM_GRID(0, 0, 159, 99, 2, nullptr);
    manager->area(AREA_CONTENT).manager.add_object(grid, false);
    grid->set_row_height(20);
    for (int32_t r = 0; r < 50; ++r)
        grid->add_text_cell(0, r, "x");
    grid->enable_scroll_bar(nullptr);
    ASSERT_NE(grid->scroll_bar, nullptr);
    EXPECT_TRUE(grid->scroll_bar->visible);
    EXPECT_EQ(grid->scroll_position.get_int(PARAMETER_MAXIMUM), 50 * 20 - 100);
    EXPECT_EQ(grid->get_scroll_position(), 900);
    EXPECT_LT(grid->view_width(), grid->width); // the bar takes its room from the columns
    grid->set_scroll_value(900 - 45);
    EXPECT_EQ(grid->scroll_offset(), 45);
    EXPECT_EQ(grid->first_visible_row, 2);
    EXPECT_FALSE(grid->get_cell(0, 1)->visible);
    EXPECT_TRUE(grid->get_cell(0, 2)->visible); // partly in view
    grid->scroll_to_row(49);
    EXPECT_EQ(grid->get_scroll_position(), 0); // clamped: the last rows fill the view
    grid->set_scroll_value(5000);
    EXPECT_EQ(grid->scroll_offset(), 0);
    // Rows added keep the view where it was; fewer rows than fit hide the bar.
    grid->add_text_cell(0, 50, "y");
    EXPECT_EQ(grid->scroll_offset(), 0);
    grid->clear_rows();
    EXPECT_EQ(grid->scroll_position.get_int(PARAMETER_MAXIMUM), 0);
    grid->add_text_cell(0, 0, "z");
    EXPECT_FALSE(grid->scroll_bar->visible);
    EXPECT_EQ(grid->view_width(), grid->width);
    manager.reset();
}

TEST_F(SkinLook, dialogs_without_styles_take_the_bound_default_styles) {
    wm_prepare_default_dialog_styles();
    WM_STYLE_SET saved;
    saved.copy_from(wm_default_dialog_style_sets[0]);
    WM_STYLE_SET grey;
    grey.bg_colour = 0xFFC0C0C0;
    wm_default_dialog_style_sets[0].copy_from(grey);
    WM_DIALOG plain(-1, -1, 120, 80, "Plain");
    EXPECT_EQ(plain.background_style, &wm_default_dialog_style_sets[0]);
    EXPECT_EQ(plain.look.background, 0xFFC0C0C0u);
    EXPECT_EQ(plain.margin_x, DIALOG_MARGIN_X);
    EXPECT_FALSE(plain.background_images.any());
    button_style.border_left_gap = 14;
    button_style.border_bottom_gap = 10;
    wm_default_dialog_style_sets[0].copy_from(button_style);
    WM_DIALOG skinned(-1, -1, 120, 80, "Skinned");
    EXPECT_TRUE(skinned.background_images.any());
    EXPECT_EQ(skinned.margin_x, 14);
    EXPECT_EQ(skinned.margin_y, 10);
    EXPECT_EQ(skinned.get_client_width(), 120 - 2 * 14);
    skinned.draw();
    EXPECT_EQ(pixel(100, 60), UP);
    wm_default_dialog_style_sets[0].copy_from(saved);
}

TEST_F(SkinLook, buttons_write_the_built_in_tooltip_style_until_a_skin_binds_it) {
    bool was_bound = wm_tooltip_style_bound;
    wm_tooltip_style_bound = false;
    wm_tooltip_style_set.reset();
    WM_BUTTON first(0, 0, 20, 20, nullptr, "a", "A tip", nullptr, 0, nullptr);
    EXPECT_TRUE(wm_tooltip_style_bound);
    EXPECT_EQ(wm_tooltip_style_set.bg_colour, 0xFFFFD000u);
    EXPECT_EQ(wm_tooltip_style_set.fg_colour, 0xFF000000u);
    EXPECT_EQ(wm_tooltip_style_set.flags, 0x10Bu);
    ASSERT_NE(first.tooltip_label, nullptr);
    EXPECT_EQ(first.tooltip_label->text, "A tip");
    // Bound: later buttons leave the skin's values alone.
    wm_tooltip_style_set.bg_colour = 0xFF123456;
    WM_BUTTON second(0, 0, 20, 20, nullptr, "b", nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(wm_tooltip_style_set.bg_colour, 0xFF123456u);
    EXPECT_EQ(second.tooltip_label, nullptr);
    first.set_tooltip("");
    EXPECT_EQ(first.tooltip_label, nullptr);
    wm_tooltip_style_set.reset();
    wm_tooltip_style_bound = was_bound;
}

} // namespace
