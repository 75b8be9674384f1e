#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "image.h"
#include "resampler.h"

namespace {

IMAGE filled(int32_t w, int32_t h, uint32_t colour) {
    IMAGE image(w, h);
    image.clear(colour, true);
    return image;
}

uint32_t one_pixel(uint32_t colour, void (*effect)(IMAGE&)) {
    IMAGE image = filled(1, 1, colour);
    effect(image);
    return image.row(0)[0];
}

int channel_distance(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int d = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        if (d > worst) worst = d;
    }
    return worst;
}

TEST(ImageEffects, colourise_maps_template_channels_to_the_three_colours) {
    struct CASE {
        uint32_t pixel, c1, c2, c3;
        bool scale_alpha;
        uint32_t expected;
    };
    const CASE cases[] = {
        // Full red takes colour 1 whole.
        {0xFFFF0000u, 0xFF112233u, 0xFF445566u, 0xFF778899u, false, 0xFF112233u},
        // Half red: colour 1 at half alpha, its colour unchanged.
        {0xFF800000u, 0xFF112233u, NO_COLOUR, NO_COLOUR, false, 0x80112233u},
        // Red and green both full: colour 2 lies over colour 1; alpha capped at 255.
        {0xFFFFFF00u, 0xFF112233u, 0xFF445566u, NO_COLOUR, false, 0xFF445566u},
        // Unset colours add nothing: a green template with colour 2 unset stays empty.
        {0xFF00FF00u, 0xFF112233u, NO_COLOUR, NO_COLOUR, false, 0x00000000u},
        // A colour's own alpha scales its amount.
        {0xFF0000FFu, NO_COLOUR, NO_COLOUR, 0x80FFFFFFu, false, 0x80FFFFFFu},
        // Alpha scaling takes the template pixel's alpha into account.
        {0x80FF0000u, 0xFF112233u, NO_COLOUR, NO_COLOUR, true, 0x80112233u},
        {0x80FF0000u, 0xFF112233u, NO_COLOUR, NO_COLOUR, false, 0xFF112233u},
    };
    for (const CASE& c : cases) {
        IMAGE image = filled(1, 1, c.pixel);
        image.colourise(c.c1, c.c2, c.c3, c.scale_alpha);
        EXPECT_EQ(image.row(0)[0], c.expected) << std::hex << c.pixel;
    }
    // Half of colour 2 over all of colour 1: an even mix.
    IMAGE mixed = filled(1, 1, 0xFFFF8000u);
    mixed.colourise(0xFF000000u, 0xFFFFFFFFu, NO_COLOUR, false);
    EXPECT_LE(channel_distance(mixed.row(0)[0], 0xFF808080u), 1);
}

TEST(ImageEffects, colourise_keeps_to_the_clip_rectangle) {
    IMAGE image = filled(3, 1, 0xFFFF0000u);
    image.set_clip_rect(1, 0, 1, 0);
    image.colourise(0xFF0000FFu, NO_COLOUR, NO_COLOUR, false);
    EXPECT_EQ(image.row(0)[0], 0xFFFF0000u);
    EXPECT_EQ(image.row(0)[1], 0xFF0000FFu);
}

TEST(ImageEffects, grey_weights_thirty_fifty_nine_eleven_or_the_plain_mean) {
    EXPECT_EQ(grey_colour(0x80FF0000u), 0x804C4C4Cu);
    EXPECT_EQ(grey_colour(0xFF00FF00u), 0xFF969696u);
    EXPECT_EQ(grey_colour(0x010000FFu), 0x011C1C1Cu);
    EXPECT_EQ(one_pixel(0x80FF0000u, [](IMAGE& i) { i.to_grey(); }), 0x804C4C4Cu);
    simple_grey_option = true;
    EXPECT_EQ(one_pixel(0x80FF0000u, [](IMAGE& i) { i.to_grey(); }), 0x80555555u);
    simple_grey_option = false;
}

TEST(ImageEffects, darken_scales_channels_inside_the_rectangle) {
    IMAGE image = filled(3, 1, 0x7F804020u);
    image.darken(1, 0, 5, 0, 50);
    EXPECT_EQ(image.row(0)[0], 0x7F804020u);
    EXPECT_EQ(image.row(0)[1], 0x7F402010u);
    image.darken(0, 0, 0, 0, 250);
    EXPECT_EQ(image.row(0)[0], 0x7F000000u);
}

TEST(ImageEffects, blur_averages_the_neighbours_inside_the_rectangle) {
    IMAGE image = filled(3, 3, 0u);
    image.row(1)[1] = 0xFFFFFFFFu;
    image.blur(0, 0, 2, 2);
    EXPECT_EQ(image.row(1)[1], 0x1C1C1C1Cu); // 255 / 9
    EXPECT_EQ(image.row(0)[0], 0x3F3F3F3Fu); // 255 / 4: only the four pixels inside
    EXPECT_EQ(image.row(0)[1], 0x2A2A2A2Au); // 255 / 6

    IMAGE edge = filled(3, 1, 0xFF000000u);
    edge.row(0)[2] = 0xFFFFFFFFu;
    edge.blur(0, 0, 1, 0); // the white pixel lies outside and is not read
    EXPECT_EQ(edge.row(0)[1], 0xFF000000u);
}

TEST(ImageEffects, sepia_follows_the_tint_formula) {
    const uint32_t tint = 0xFF705030u; // mean brightness 80
    auto sepia = [&](uint32_t pixel) {
        IMAGE image = filled(1, 1, pixel);
        image.tint_sepia(tint);
        return image.row(0)[0];
    };
    EXPECT_EQ(sepia(0x40282828u), 0x40382818u); // f = 40: tint x 40 / 80
    EXPECT_EQ(sepia(0xFFC8C8C8u), 0xFFD2C8BDu); // f = 200: tint + (255 - tint) x 120 / 175
    EXPECT_EQ(sepia(0xFF505050u), 0xFF705030u); // f = e: the tint itself
    // A black tint counts as brightness 1: 255 x (100 - 1) / 254.
    IMAGE black_tint = filled(1, 1, 0xFF646464u);
    black_tint.tint_sepia(0xFF000000u);
    EXPECT_EQ(black_tint.row(0)[0], 0xFF636363u);
}

TEST(ImageEffects, flips_mirror_in_place) {
    IMAGE image(3, 2);
    for (uint32_t i = 0; i < 6; ++i)
        image.pixels[i] = i;
    image.flip_horizontal();
    EXPECT_EQ(image.row(0)[0], 2u);
    EXPECT_EQ(image.row(1)[2], 3u);
    image.flip_vertical();
    EXPECT_EQ(image.row(0)[0], 5u);
    EXPECT_EQ(image.row(1)[0], 2u);
}

TEST(ImageEffects, texture_rows_run_bottom_up_as_red_green_blue_alpha) {
    IMAGE image(2, 2);
    image.row(0)[0] = 0x11223344u;
    image.row(1)[1] = 0xAABBCCDDu;
    image.row(0)[1] = image.row(1)[0] = 0;
    std::vector<uint32_t> buffer(4, 0xEEEEEEEEu);
    image.copy_to_rgba_rows(buffer.data(), 2);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(buffer.data());
    const uint8_t bottom_right[4] = {0xBB, 0xCC, 0xDD, 0xAA};
    const uint8_t top_left[4] = {0x22, 0x33, 0x44, 0x11};
    EXPECT_EQ(0, std::memcmp(bytes + 4, bottom_right, 4));
    EXPECT_EQ(0, std::memcmp(bytes + 8, top_left, 4));

    std::vector<uint32_t> one_row(4, 0xEEEEEEEEu);
    image.copy_to_rgba_rows(one_row.data(), 1);
    EXPECT_EQ(one_row[2], 0xEEEEEEEEu);
}

TEST(ImageResize, flat_colours_stay_exact_at_any_size) {
    for (auto [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {7, 3}, {40, 90}, {300, 2}}) {
        IMAGE image = filled(13, 9, 0xC8123456u);
        ASSERT_TRUE(image.resize(w, h, true));
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, h);
        for (int32_t i = 0; i < w * h; ++i)
            ASSERT_EQ(image.pixels[i], 0xC8123456u) << w << "x" << h << " at " << i;
        EXPECT_EQ(image.clip_x2, w - 1);
    }
}

TEST(ImageResize, transparent_pixels_lend_no_colour) {
    IMAGE image = filled(8, 4, 0x0000FF00u); // invisible green
    image.fill_rect(0, 0, 3, 3, 0xFFFF0000u);
    ASSERT_TRUE(image.resize(5, 3, true));
    int32_t blended = 0;
    for (int32_t i = 0; i < 15; ++i) {
        uint32_t p = image.pixels[i];
        if ((p >> 24) == 0) continue;
        EXPECT_EQ(p & 0x00FFFFFFu, 0x00FF0000u) << i;
        blended += (p >> 24) < 255;
    }
    EXPECT_GT(blended, 0);
}

TEST(ImageResize, a_missing_side_follows_the_aspect_ratio) {
    IMAGE image = filled(40, 20, 0xFF000000u);
    EXPECT_TRUE(image.resize(10, -1, true));
    EXPECT_EQ(image.height, 5);
    EXPECT_TRUE(image.resize(-1, 10, false));
    EXPECT_EQ(image.width, 20);
    EXPECT_FALSE(image.resize(0, -1, true));
    EXPECT_EQ(image.width, 20);
    IMAGE empty;
    EXPECT_FALSE(empty.resize(4, 4, true));
    EXPECT_FALSE(image.resize(40000, 2, true));
    EXPECT_EQ(image.width, 20);
}

TEST(ImageResize, nearest_samples_in_fixed_point_steps) {
    IMAGE image(4, 1);
    for (uint32_t i = 0; i < 4; ++i)
        image.pixels[i] = 0xFF000000u | i;
    IMAGE half = image;
    ASSERT_TRUE(half.resize(2, 1, false));
    EXPECT_EQ(half.pixels[0] & 0xFF, 0u);
    EXPECT_EQ(half.pixels[1] & 0xFF, 2u);
    IMAGE twice = image;
    ASSERT_TRUE(twice.resize(8, 1, false));
    const uint32_t expected[] = {0, 0, 1, 1, 2, 2, 3, 3};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(twice.pixels[i] & 0xFF, expected[i]);
}

TEST(ImageResize, bilinear_blends_between_neighbours) {
    IMAGE image(2, 1);
    image.pixels[0] = 0xFF000000u;
    image.pixels[1] = 0xFFFFFFFFu;
    IMAGE wide = image;
    ASSERT_TRUE(wide.resize_default_filter(4, 1));
    // Centres at 0.25 and 0.75 of the gap: a quarter and three quarters of white, ends held.
    EXPECT_EQ(wide.pixels[0], 0xFF000000u);
    EXPECT_LE(channel_distance(wide.pixels[1], 0xFF404040u), 1);
    EXPECT_LE(channel_distance(wide.pixels[2], 0xFFBFBFBFu), 1);
    EXPECT_EQ(wide.pixels[3], 0xFFFFFFFFu);
    ASSERT_TRUE(image.resize(1, 1, true));
    EXPECT_LE(channel_distance(image.pixels[0], 0xFF808080u), 1);
}

TEST(Resampler, filter_is_a_windowed_sinc_of_support_three) {
    EXPECT_DOUBLE_EQ(resample_filter_weight(0.0), 1.0);
    for (double x : {1.0, 2.0, -1.0, 3.0, 3.5, -10.0})
        EXPECT_NEAR(resample_filter_weight(x), 0.0, 1e-9) << x;
    EXPECT_GT(resample_filter_weight(0.5), 0.5);
    EXPECT_LT(resample_filter_weight(1.5), 0.0);
}

TEST(Resampler, averages_in_linear_light_with_gamma_one_point_seven_five) {
    RGBA_IMAGE source;
    source.set_size(2, 1);
    source.pixels[0] = 0x00000000u;
    source.pixels[1] = 0xFFFFFFFFu;
    RGBA_IMAGE target;
    ASSERT_TRUE(resample_rgba(source, target, 1, 1));
    uint32_t p = target.pixels[0];
    // Half of full light is 255 x 0.5^(1/1.75) = 171.6; alpha is averaged plainly.
    EXPECT_NEAR(double(p & 0xFF), 172.0, 1.0);
    EXPECT_NEAR(double((p >> 16) & 0xFF), 172.0, 1.0);
    EXPECT_NEAR(double(p >> 24), 128.0, 1.0);
}

TEST(Resampler, crop_buffer_is_resampled_into_a_sized_target) {
    gs_crop_buffer.set_size(30, 20);
    for (uint32_t& p : gs_crop_buffer.pixels)
        p = 0xFF336699u;
    RGBA_IMAGE target;
    ASSERT_TRUE(resample_crop_buffer(target, 12, 9));
    EXPECT_EQ(target.width, 12);
    EXPECT_EQ(target.height, 9);
    ASSERT_EQ(target.pixels.size(), 108u);
    for (uint32_t p : target.pixels)
        ASSERT_LE(channel_distance(p, 0xFF336699u), 1);
    EXPECT_FALSE(resample_crop_buffer(target, 0, 5));
    gs_crop_buffer.set_size(0, 0);
}

TEST(Resampler, image_form_scales_into_the_target_and_may_reuse_the_source) {
    IMAGE source = filled(50, 40, 0xFF204080u);
    IMAGE target;
    ASSERT_TRUE(resample_image(source, target, 17, 11));
    EXPECT_EQ(target.width, 17);
    EXPECT_EQ(target.height, 11);
    EXPECT_LE(channel_distance(target.row(10)[16], 0xFF204080u), 1);
    ASSERT_TRUE(resample_image(source, source, 5, 4));
    EXPECT_EQ(source.width, 5);
    IMAGE empty;
    EXPECT_FALSE(resample_image(empty, target, 5, 5));
}

} // namespace
