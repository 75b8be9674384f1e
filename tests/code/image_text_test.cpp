#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "folder.h"
#include "font.h"
#include "image.h"
#include "test_support.h"

namespace {

struct INK_BOX {
    int32_t left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1, count = 0;
};

// Where pixels differ from the background.
INK_BOX ink_of(const IMAGE& image, uint32_t background) {
    INK_BOX box;
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x) {
            if (image.row(y)[x] == background) continue;
            ++box.count;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

IMAGE canvas(int32_t w, int32_t h) {
    IMAGE image(w, h);
    image.clear(0xFF000000u, true);
    return image;
}

std::string platform_font(const char* file) {
    return std::string(platform_font_folder) + "/" + file;
}

TEST(ImageText, measures_grow_with_text_and_size) {
    IMAGE image = canvas(10, 10);
    int32_t hello = image.measure_text(FONT_SANS, 14, 14, "Hello");
    EXPECT_GT(hello, 20);
    EXPECT_GT(image.measure_text(FONT_SANS, 14, 14, "Hello world"), hello);
    EXPECT_GT(image.measure_text(FONT_SANS, 28, 28, "Hello"), hello * 3 / 2);
    EXPECT_EQ(image.measure_text(FONT_SANS, 14, 14, ""), 0);
    EXPECT_EQ(image.measure_text(FONT_SANS, 14, 14, nullptr), 0);
    // The widest line counts; each line adds one line height.
    EXPECT_EQ(image.measure_text(FONT_SANS, 14, 14, "Hi\nHello\nHo"), hello);
    int32_t one = image.measure_text_height(FONT_SANS, 14, 14, "Hello");
    EXPECT_GE(one, 14);
    EXPECT_EQ(image.measure_text_height(FONT_SANS, 14, 14, "a\nb\nc"), 3 * one);
    // The length limit counts bytes.
    EXPECT_EQ(image.measure_text(FONT_SANS, 14, 14, "Hello world", 5), hello);
}

TEST(ImageText, latin1_bytes_and_escaped_code_points_are_glyphs) {
    IMAGE image = canvas(10, 10);
    EXPECT_EQ(image.measure_text(FONT_SANS, 14, 14, "\x01,0041\x01"),
              image.measure_text(FONT_SANS, 14, 14, "A"));
    EXPECT_EQ(image.measure_text(FONT_SANS, 14, 14, "x\x01,0041,0042\x01y"),
              image.measure_text(FONT_SANS, 14, 14, "xABy"));
    EXPECT_GT(image.measure_text(FONT_SANS, 14, 14, "\xe9"), 0); // e acute
    EXPECT_GT(image.measure_text(FONT_SANS, 14, 14, "\x01,0416\x01"), 0);
    // A broken escape draws nothing for itself and loses nothing after it.
    EXPECT_EQ(image.measure_text(FONT_SANS, 14, 14, "\x01,zz"), image.measure_text(FONT_SANS, 14, 14, ",zz"));
}

TEST(ImageText, defaults_come_from_the_surface) {
    IMAGE image = canvas(10, 10);
    EXPECT_EQ(image.font_or_default(0), 0);
    EXPECT_EQ(image.font_or_default(2), 2);
    image.default_font_id = FONT_MONO;
    EXPECT_EQ(image.font_or_default(65535), FONT_MONO);
    EXPECT_EQ(image.font_or_default(FONT_NONE), FONT_MONO);
    image.default_font_y_size = 20;
    image.default_font_x_size = 20;
    EXPECT_EQ(image.measure_text(FONT_NONE, -1, -1, "iiii"), image.measure_text(FONT_MONO, 20, 20, "iiii"));
    EXPECT_EQ(image.measure_text(FONT_MONO, 0, 20, "iiii"), image.measure_text(FONT_MONO, 20, 20, "iiii"));
}

// For every placement the ink lies inside the box, against the named sides.
TEST(ImageText, box_placement_keeps_the_text_inside_the_box) {
    struct CASE {
        int32_t options;
        bool near_left, near_right, near_top, near_bottom;
    };
    const CASE cases[] = {
        {TEXT_LEFT | TEXT_TOP, true, false, true, false},
        {TEXT_RIGHT | TEXT_TOP, false, true, true, false},
        {TEXT_LEFT | TEXT_BOTTOM, true, false, false, true},
        {TEXT_RIGHT | TEXT_BOTTOM, false, true, false, true},
        {0, false, false, false, false},
        {TEXT_TOP, false, false, true, false},
        {TEXT_TOP | TEXT_BOTTOM | TEXT_LEFT | TEXT_RIGHT, false, false, false, false},
    };
    const int32_t x1 = 20, y1 = 10, x2 = 179, y2 = 89;
    for (const CASE& c : cases) {
        IMAGE image = canvas(200, 100);
        image.draw_text(x1, y1, x2, y2, 0xFFFFFFFFu, NO_COLOUR, NO_COLOUR, FONT_SANS, 16, 16, "Box text",
                        c.options);
        INK_BOX ink = ink_of(image, 0xFF000000u);
        ASSERT_GT(ink.count, 20) << c.options;
        EXPECT_GE(ink.left, x1);
        EXPECT_LE(ink.right, x2);
        EXPECT_GE(ink.top, y1);
        EXPECT_LE(ink.bottom, y2);
        EXPECT_EQ(ink.left - x1 < 4, c.near_left) << c.options;
        EXPECT_EQ(x2 - ink.right < 4, c.near_right) << c.options;
        EXPECT_EQ(ink.top - y1 < 8, c.near_top) << c.options;
        EXPECT_EQ(y2 - ink.bottom < 8, c.near_bottom) << c.options;
        if (!c.near_left && !c.near_right) {
            EXPECT_NEAR(ink.left - x1, x2 - ink.right, 3) << c.options;
        }
    }
}

TEST(ImageText, box_clips_long_text_and_restores_the_clip) {
    IMAGE image = canvas(120, 60);
    image.set_clip_rect(5, 5, 110, 50);
    image.draw_text(30, 20, 60, 35, 0xFFFFFFFFu, NO_COLOUR, NO_COLOUR, FONT_SANS, 20, 20,
                    "A much longer line than the box", TEXT_LEFT | TEXT_TOP);
    INK_BOX ink = ink_of(image, 0xFF000000u);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.left, 30);
    EXPECT_LE(ink.right, 60);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.bottom, 35);
    EXPECT_EQ(image.clip_x1, 5);
    EXPECT_EQ(image.clip_y2, 50);

    // A box outside the clip rectangle draws nothing.
    IMAGE other = canvas(50, 50);
    other.set_clip_rect(0, 0, 10, 10);
    other.draw_text(20, 20, 45, 45, 0xFFFFFFFFu, 0xFF00FF00u, NO_COLOUR, FONT_SANS, 12, 12, "x");
    EXPECT_EQ(ink_of(other, 0xFF000000u).count, 0);
}

TEST(ImageText, background_fills_the_box_only_when_set) {
    IMAGE image = canvas(60, 30);
    image.draw_text(10, 5, 49, 24, 0xFFFFFFFFu, 0xFF0000FFu, NO_COLOUR, FONT_SANS, 12, 12, "ab");
    EXPECT_EQ(image.row(5)[10], 0xFF0000FFu);
    EXPECT_EQ(image.row(24)[49], 0xFF0000FFu);
    EXPECT_EQ(image.row(4)[10], 0xFF000000u);
    IMAGE plain = canvas(60, 30);
    plain.draw_text(10, 5, 49, 24, 0xFFFFFFFFu, NO_COLOUR, NO_COLOUR, FONT_SANS, 12, 12, "ab");
    EXPECT_EQ(plain.row(5)[10], 0xFF000000u);
}

TEST(ImageText, position_form_draws_from_the_top_left) {
    IMAGE image = canvas(200, 60);
    int32_t width = image.draw_text(30, 15, 0xFFFFFFFFu, NO_COLOUR, NO_COLOUR, FONT_SANS, 18, 18, "Top left");
    EXPECT_EQ(width, image.measure_text(FONT_SANS, 18, 18, "Top left"));
    INK_BOX ink = ink_of(image, 0xFF000000u);
    // A glyph's anti-aliased edge may start one pixel before its pen.
    EXPECT_GE(ink.left, 29);
    EXPECT_LE(ink.left, 33);
    EXPECT_LE(ink.right, 30 + width);
    EXPECT_GE(ink.top, 15);
    EXPECT_LE(ink.bottom, 15 + image.measure_text_height(FONT_SANS, 18, 18, "Top left"));
}

TEST(ImageText, shadow_bevel_and_reflection_add_their_own_pixels) {
    auto draw = [](int32_t options) {
        IMAGE image = canvas(160, 80);
        image.draw_text(10, 10, 0xFFFFFFFFu, NO_COLOUR, 0xFFFF0000u, FONT_SANS_BOLD, 24, 24, "Shade",
                        options);
        return image;
    };
    IMAGE plain = draw(0);
    INK_BOX plain_ink = ink_of(plain, 0xFF000000u);
    for (int32_t options : {int32_t(TEXT_SHADOW), int32_t(TEXT_INSET), int32_t(TEXT_CHISELED)}) {
        IMAGE shaded = draw(options);
        int32_t red = 0;
        for (int32_t i = 0; i < shaded.width * shaded.height; ++i)
            red += shaded.pixels[i] == 0xFFFF0000u;
        EXPECT_GT(red, 10) << options;
    }
    IMAGE reflected = draw(TEXT_REFLECT);
    INK_BOX reflection = ink_of(reflected, 0xFF000000u);
    EXPECT_GT(reflection.bottom, plain_ink.bottom + 5);
    // The reflection is fainter than the text.
    uint32_t brightest_below = 0;
    for (int32_t y = plain_ink.bottom + 3; y < reflected.height; ++y)
        for (int32_t x = 0; x < reflected.width; ++x)
            brightest_below = std::max(brightest_below, reflected.row(y)[x] & 0xFF);
    EXPECT_GT(brightest_below, 0u);
    EXPECT_LT(brightest_below, 0x80u);
}

TEST(ImageText, fonts_register_by_wanted_or_free_id_and_unload) {
    uint8_t serif = load_font_file(platform_font("DejaVuSerif-Bold.ttf").c_str(), "Headline", FONT_NONE);
    ASSERT_NE(serif, FONT_NONE);
    EXPECT_GE(serif, PLATFORM_FONT_COUNT);
    EXPECT_TRUE(font_is_loaded(serif));
    EXPECT_STREQ(get_font_name(serif), "Headline");
    EXPECT_EQ(find_loaded_font("headline"), serif);

    uint8_t wanted = load_font_file(platform_font("DejaVuSansMono.ttf").c_str(), "Scores", 100);
    EXPECT_EQ(wanted, 100);
    // A reserved id is not handed out; the next free one is.
    uint8_t reserved = load_font_file(platform_font("DejaVuSans.ttf").c_str(), "Other", FONT_SERIF);
    EXPECT_GE(reserved, PLATFORM_FONT_COUNT);
    EXPECT_NE(reserved, serif);

    IMAGE image = canvas(10, 10);
    EXPECT_NE(image.measure_text(100, 14, 14, "iii"), image.measure_text(FONT_SANS, 14, 14, "iii"));
    unload_font(100);
    EXPECT_FALSE(font_is_loaded(100));
    // An unloaded id still draws, with the platform font.
    EXPECT_EQ(image.measure_text(100, 14, 14, "iii"), image.measure_text(FONT_SANS, 14, 14, "iii"));

    std::string not_a_font = zb_test::make_temp_folder("font") + "/broken.ttf";
    ASSERT_TRUE(zb_test::write_file_bytes(not_a_font, "definitely not a font"));
    EXPECT_EQ(load_font_file(not_a_font.c_str(), "Broken", FONT_NONE), FONT_NONE);
    EXPECT_EQ(load_font_file("/no/such/font.ttf", "Missing", FONT_NONE), FONT_NONE);

    unload_font(FONT_NONE);
    EXPECT_FALSE(font_is_loaded(serif));
    EXPECT_FALSE(font_is_loaded(reserved));
    EXPECT_GT(image.measure_text(FONT_SANS, 14, 14, "again"), 0);
}

TEST(ImageText, load_font_reads_through_a_folder) {
    FOLDER folder("$MYUSERDATA");
    ASSERT_TRUE(folder.enter("font_folder_test", true));
    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path("Skin_Font.ttf"),
                                          zb_test::read_file_bytes(platform_font("DejaVuSerif.ttf"))));
    uint8_t id = load_font("skin_font.ttf", "skin", FONT_NONE, folder);
    ASSERT_NE(id, FONT_NONE);
    IMAGE image = canvas(10, 10);
    EXPECT_GT(image.measure_text(id, 14, 14, "Folder"), 0);
    EXPECT_EQ(load_font("absent.ttf", "none", FONT_NONE, folder), FONT_NONE);
    unload_font(id);
}

} // namespace
