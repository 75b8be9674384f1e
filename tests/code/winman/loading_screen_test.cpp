#include <gtest/gtest.h>

#include <cstdlib>

#include "composite_fixture.h"
#include "folder.h"
#include "input_state.h"
#include "loading_screen.h"
#include "platform_window.h"
#include "skin_fixture.h"
#include "test_support.h"

namespace {

int32_t continuation_runs = 0;
int32_t completions = 0;

void continuation() {
    ++continuation_runs;
}

int32_t completion() {
    ++completions;
    return 0;
}

class LoadingScreen : public CompositeTest {
protected:
    // A private application data folder with the loading pictures, the game logo when asked.
    void use_pictures(bool with_logo) {
        std::string folder = zb_test::make_temp_folder("appdata");
        ASSERT_TRUE(skin_fixture::write_png(folder, "loading_text.png", 100, 20, 0xFFFF0000u));
        ASSERT_TRUE(skin_fixture::write_png(folder, "zantdev_qelm_logo.png", 60, 30, 0xFF00FF00u));
        if (with_logo) {
            ASSERT_TRUE(skin_fixture::write_png(folder, "logo.png", 80, 40, 0xFF0000FFu));
        }
        FOLDER data;
        ASSERT_TRUE(goto_absolute_path(folder.c_str(), data, false));
        set_folder_macro("$MYAPPDATA", data);
    }
    void TearDown() override {
        reset_folder_macros();
        CompositeTest::TearDown();
    }
};

} // namespace

TEST_F(LoadingScreen, the_picture_starts_from_the_colour_or_the_background) {
    manager->background_images[0].setup(screen_width, screen_height);
    manager->background_images[0].clear(0xFF102030, true);
    const struct {
        uint32_t colour;
        bool logo;
        uint32_t corner;
        uint32_t centre;
    } cases[] = {
        {0xFF203040, true, 0xFF203040, 0xFF0000FF},  // opaque: the colour
        {0xFA203040, false, 0xFA203040, 0xFA203040}, // alpha 250 counts as opaque; no logo file
        {0xF9203040, true, 0xFF102030, 0xFF0000FF},  // below the threshold: the background
        {0x00000000, false, 0xFF102030, 0xFF102030},
    };
    for (const auto& c : cases) {
        use_pictures(c.logo);
        IMAGE picture;
        compose_loading_picture(picture, c.colour);
        ASSERT_EQ(picture.width, screen_width);
        EXPECT_EQ(picture.row(3)[3], c.corner) << std::hex << c.colour;
        EXPECT_EQ(picture.row(screen_height / 2)[screen_width / 2], c.centre) << std::hex << c.colour;
        EXPECT_EQ(picture.row(screen_height - 260 + 5)[screen_width / 2], 0xFFFF0000u);
        EXPECT_EQ(picture.row(screen_height - 160 + 5)[screen_width / 2], 0xFF00FF00u);
    }
}

// The loading screen is shown once per run, so one test walks it from start to end.
TEST_F(LoadingScreen, shows_the_pictures_runs_the_start_up_and_opens_the_first_pages) {
    use_pictures(false);

    manager->background_images[0].setup(screen_width, screen_height);
    manager->background_images[0].clear(0xFF102030, true);
    manager->transition_duration = 700;
    set_startup_continuation(continuation);
    show_loading_screen(completion, 0xFF203040, 0, 250, 500);
    EXPECT_EQ(manager->fade_in_flag, 1);
    EXPECT_EQ(manager->transition_duration, 250);
    const IMAGE& picture = loading_screen_image();
    ASSERT_EQ(picture.width, screen_width);
    EXPECT_EQ(picture.row(5)[5], 0xFF203040u); // the opaque colour, not the background
    EXPECT_EQ(picture.row(screen_height - 260 + 5)[screen_width / 2], 0xFFFF0000u);
    EXPECT_EQ(picture.row(screen_height - 160 + 5)[screen_width / 2], 0xFF00FF00u);
    EXPECT_EQ(picture.row(screen_height / 2)[screen_width / 2], 0xFF203040u);

    // The first frame puts the picture behind everything; the continuation runs on the next
    // tick, a held button ends the screen on the tick after.
    input_mouse_move(10, 10);
    input_mouse_button(MOUSE_LEFT, true);
    frame();
    EXPECT_EQ(manager->background_images[0].row(5)[5], 0xFF203040u);
    EXPECT_EQ(continuation_runs, 0);
    frame(2);
    EXPECT_EQ(continuation_runs, 1);
    frame(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(continuation_runs, 1);
    EXPECT_TRUE(loading_screen_image().is_empty());
    EXPECT_EQ(manager->transition_duration, 500);
    input_mouse_button(MOUSE_LEFT, false);
    frame(60);
    EXPECT_EQ(completions, 1);
    set_startup_continuation(nullptr);
}
