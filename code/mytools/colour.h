#pragma once
// Colour texts and conversions. Colours are 32-bit ARGB words (0xAARRGGBB).
#include <cstdint>

// Reads a colour text into `argb`; false (and `argb` untouched) when the text is not one of:
//   "#RRGGBB" (opaque) or "#AARRGGBB";
//   "%AHSL a,h,s,l", "%ACMYK a,c,m,y,k" or "%CMYK c,m,y,k": alpha 0 to 255, the other parts
//   percentages 0 to 100 (hue as a share of the colour circle); blanks, commas or brackets
//   separate the numbers, the word is read without regard to case;
//   "r,g,b" (opaque) or "a,r,g,b" decimal components 0 to 255.
bool parse_colour(uint32_t& argb, const char* text);
// The same as a value; `fallback` when the text cannot be read.
uint32_t parse_colour(const char* text, uint32_t fallback = 0xFF000000u);

struct HSL_COLOUR {
    double hue = 0;        // 0 to 1, a share of the colour circle
    double saturation = 0; // 0 to 1
    double level = 0;      // 0 to 1
    uint8_t alpha = 255;
};
// The standard HSL model; inputs clamped to 0 to 1, each component × 255 truncated.
HSL_COLOUR argb_to_hsl(uint32_t argb);
uint32_t hsl_to_argb(double hue, double saturation, double level, uint8_t alpha);
// CMYK shares 0 to 1 (clamped) to an ARGB word.
uint32_t cmyk_to_argb(double cyan, double magenta, double yellow, double black, uint8_t alpha);

// Colours written into a file name ("cap_0056C0_255128000.png"): the name is cut at "." and
// "_" (the part after the last separator is not read); a token of nine digits is red, green and
// blue as three digits each (each at most 255), a token of six hexadecimal digits a "#" colour.
// The n-th colour found fills colours[n] (at most `count`, at most nine); true when one was found.
bool parse_colors_from_file_name(const char* name, uint32_t* colours, int32_t count);

// Black (0xFF000000) on a light colour, white (0xFFFFFFFF) on a dark one: light when
// (0.299 R + 0.587 G + 0.114 B) / 255 is at least 0.6.
uint32_t get_contrast_text_colour(uint32_t argb);
