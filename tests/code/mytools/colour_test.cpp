#include <gtest/gtest.h>

#include "colour.h"

TEST(Colour, parses_every_colour_form) {
    const struct {
        const char* text;
        bool ok;
        uint32_t expected;
    } cases[] = {
        {"#0056C0", true, 0xFF0056C0},
        {"#800056c0", true, 0x800056C0},
        {"  #FFFFFF", true, 0xFFFFFFFF},
        {"%CMYK 0,100,100,0", true, 0xFFFF0000},
        {"%cmyk(0, 0, 0, 100)", true, 0xFF000000},
        {"%ACMYK 128,0,0,0,100", true, 0x80000000},
        {"%ACMYK 128 100% 0% 100% 0%", true, 0x8000FF00},
        {"%AHSL 255,0,100,50", true, 0xFFFF0000},
        {"%ahsl 64,50,100,50", true, 0x4000FFFF},
        {"%AHSL 255,0,0,100", true, 0xFFFFFFFF},
        {"10,20,30", true, 0xFF0A141E},
        {"1,2,3,4", true, 0x01020304},
        {"#12345", false, 0},
        {"#GG0000", false, 0},
        {"%CMYK 0,0,0", false, 0},
        {"%CMYK 0,0,0,101", false, 0},
        {"%AHSL 300,0,0,0", false, 0},
        {"%RGB 1,2,3", false, 0},
        {"256,0,0", false, 0},
        {"1.5,2,3", false, 0},
        {"red", false, 0},
        {"", false, 0},
        {nullptr, false, 0},
    };
    for (const auto& c : cases) {
        uint32_t argb = 0x12345678;
        EXPECT_EQ(parse_colour(argb, c.text), c.ok) << (c.text ? c.text : "null");
        EXPECT_EQ(argb, c.ok ? c.expected : 0x12345678u) << (c.text ? c.text : "null");
    }
    EXPECT_EQ(parse_colour("#222222"), 0xFF222222u);
    EXPECT_EQ(parse_colour("nonsense", 0xFF00FF00u), 0xFF00FF00u);
}

TEST(Colour, hsl_values_of_known_colours) {
    const struct {
        uint32_t argb;
        double hue, saturation, level;
    } cases[] = {
        {0xFFFF0000, 0.0, 1.0, 0.5},
        {0xFF00FF00, 1.0 / 3.0, 1.0, 0.5},
        {0x800000FF, 2.0 / 3.0, 1.0, 0.5},
        {0xFFFFFFFF, 0.0, 0.0, 1.0},
        {0xFF000000, 0.0, 0.0, 0.0},
        {0xFFFF00FF, 5.0 / 6.0, 1.0, 0.5},
        {0xFF804020, 20.0 / 360.0, 0.6, 0.3137254902},
    };
    for (const auto& c : cases) {
        HSL_COLOUR hsl = argb_to_hsl(c.argb);
        EXPECT_NEAR(hsl.hue, c.hue, 1e-9) << std::hex << c.argb;
        EXPECT_NEAR(hsl.saturation, c.saturation, 1e-9) << std::hex << c.argb;
        EXPECT_NEAR(hsl.level, c.level, 1e-9) << std::hex << c.argb;
        EXPECT_EQ(hsl.alpha, c.argb >> 24);
        EXPECT_EQ(hsl_to_argb(c.hue, c.saturation, c.level, uint8_t(c.argb >> 24)), c.argb)
            << std::hex << c.argb;
    }
    // Inputs outside 0 to 1 are clamped.
    EXPECT_EQ(hsl_to_argb(-1.0, 2.0, 0.5, 255), 0xFFFF0000u);
    EXPECT_EQ(hsl_to_argb(0.0, 0.0, 7.0, 0), 0x00FFFFFFu);
}

TEST(Colour, every_colour_survives_hsl_and_back) {
    for (uint32_t r = 0; r < 256; r += 15)
        for (uint32_t g = 0; g < 256; g += 15)
            for (uint32_t b = 0; b < 256; b += 15) {
                uint32_t argb = 0xA0000000u | r << 16 | g << 8 | b;
                HSL_COLOUR hsl = argb_to_hsl(argb);
                ASSERT_EQ(hsl_to_argb(hsl.hue, hsl.saturation, hsl.level, hsl.alpha), argb)
                    << std::hex << argb;
            }
}

TEST(Colour, contrast_text_is_black_on_light_and_white_on_dark) {
    EXPECT_EQ(get_contrast_text_colour(0xFFFFFFFF), 0xFF000000u);
    EXPECT_EQ(get_contrast_text_colour(0xFFFFFF00), 0xFF000000u);
    EXPECT_EQ(get_contrast_text_colour(0xFFA0A0A0), 0xFF000000u);
    EXPECT_EQ(get_contrast_text_colour(0xFF8C8C8C), 0xFFFFFFFFu);
    EXPECT_EQ(get_contrast_text_colour(0xFF0000FF), 0xFFFFFFFFu);
    EXPECT_EQ(get_contrast_text_colour(0x00000000), 0xFFFFFFFFu);
}

TEST(Colour, file_names_carry_colours_in_their_tokens) {
    uint32_t colours[4] = {1, 1, 1, 1};
    EXPECT_TRUE(parse_colors_from_file_name("cap_0056C0_255128000_999000000_xyz_00FF00.png", colours, 4));
    EXPECT_EQ(colours[0], 0xFF0056C0u);
    EXPECT_EQ(colours[1], 0xFFFF8000u);
    EXPECT_EQ(colours[2], 0xFF00FF00u); // 999 is no channel, "xyz" no colour
    EXPECT_EQ(colours[3], 1u);
    // The part after the last separator is not read.
    EXPECT_FALSE(parse_colors_from_file_name("cap.0056C0", colours, 4));
    EXPECT_FALSE(parse_colors_from_file_name(nullptr, colours, 4));
}
