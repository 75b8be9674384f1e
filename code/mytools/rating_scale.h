#pragma once
// Internal ratings (1 to 250) shown on the six display scales: 1 (1-5), 2 (1-10), 3 (2-8),
// 4 (1-20), 5 (20-80 in steps of 5) and 6 (1-100); their colour bands, bar steps and stars.
#include <cstdint>

enum RATING_SCALE_TYPE : int32_t {
    RATING_SCALE_1_TO_5 = 1,
    RATING_SCALE_1_TO_10 = 2,
    RATING_SCALE_2_TO_8 = 3,
    RATING_SCALE_1_TO_20 = 4,
    RATING_SCALE_20_TO_80 = 5,
    RATING_SCALE_1_TO_100 = 6,
};

// The loaded world's three scale settings (actual ratings, potential ratings, other ratings),
// copied in by the world when a game loads.
struct RATING_DISPLAY_SCALES {
    int32_t actual = RATING_SCALE_20_TO_80;
    int32_t potential = RATING_SCALE_20_TO_80;
    int32_t other = RATING_SCALE_20_TO_80;
};
extern RATING_DISPLAY_SCALES rating_display_scales;
// True while a game is loaded whose "Show Ratings > Max" setting is "No, cut off": only then
// are scale values above the scale's maximum cut to it.
extern bool rating_scale_cut_off;

// The rating (its low 16 bits, signed) on the scale: 0 for rating 0 or an unknown scale;
// otherwise at least 1.
int32_t convert_rating_to_scale(int32_t rating, int32_t scale);
// The same as "%d" text in the tools' text ring; "-" for rating 0 or an unknown scale.
const char* get_rating_scale_string(int32_t rating, int32_t scale);
// Back from a scale value to an internal rating (at least 1); 0 for value 0 or an unknown scale.
int32_t convert_scale_to_rating(int32_t value, int32_t scale);

// Colour band 1 (very low) to 5 (very high) of a scale value; 0 for 0; 3 for an unknown scale.
int32_t get_rating_band(int16_t value, int32_t scale);
// Steps 0 to 20 of a rating bar for a scale value (0 for a value of 0 or less).
int32_t scale_value_to_bar_steps(int32_t value, int32_t scale);
// The same, turning the value into its bar index in place.
void get_rating_bar_index(int16_t* value, int32_t scale);
// A 20-80 value as 0.5 to 5 stars in half steps.
double scale_to_stars(int32_t value);
