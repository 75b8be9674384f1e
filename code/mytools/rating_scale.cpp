#include "rating_scale.h"

#include <cstdio>

#include "number_text.h"

RATING_DISPLAY_SCALES rating_display_scales;
bool rating_scale_cut_off = false;

namespace {

// Per scale: the largest value it shows and the four upper limits of bands 1 to 4.
struct SCALE_ROW {
    int32_t maximum;
    int16_t band_limits[4];
};

const SCALE_ROW scale_rows[] = {
    {5, {1, 2, 3, 4}},       // 1: 1-5
    {10, {2, 4, 6, 8}},      // 2: 1-10
    {8, {2, 4, 5, 7}},       // 3: 2-8
    {20, {4, 7, 12, 16}},    // 4: 1-20
    {80, {30, 45, 60, 75}},  // 5: 20-80
    {100, {20, 40, 60, 80}}, // 6: 1-100
};

bool known_scale(int32_t scale) {
    return scale >= 1 && scale <= 6;
}

} // namespace

int32_t convert_rating_to_scale(int32_t rating, int32_t scale) {
    int32_t r = int16_t(uint16_t(uint32_t(rating) & 0xFFFF));
    if (r == 0 || !known_scale(scale)) return 0;
    int32_t maximum = scale_rows[scale - 1].maximum;
    int32_t value = 0;
    switch (scale) {
    case RATING_SCALE_1_TO_5:
        value = r / 40 + 1;
        break;
    case RATING_SCALE_1_TO_10:
        value = r / 20 + 1;
        break;
    case RATING_SCALE_2_TO_8:
        value = r / 31 + 2;
        break;
    case RATING_SCALE_1_TO_20:
        value = r / 10 + 1;
        break;
    case RATING_SCALE_20_TO_80:
        value = round_to_int(r / 3.33 + 20.0);
        if (rating_scale_cut_off && value > maximum) value = maximum;
        value = round_to_int(value / 5.0) * 5;
        break;
    default:
        value = r / 2 + 1;
        break;
    }
    if (rating_scale_cut_off && value > maximum) value = maximum;
    return value < 1 ? 1 : value;
}

const char* get_rating_scale_string(int32_t rating, int32_t scale) {
    int32_t value = convert_rating_to_scale(rating, scale);
    if (value == 0) return "-";
    char* slot = next_text_slot();
    std::snprintf(slot, text_slot_size, "%d", value);
    return slot;
}

int32_t convert_scale_to_rating(int32_t value, int32_t scale) {
    if (value == 0 || !known_scale(scale)) return 0;
    int32_t maximum = scale_rows[scale - 1].maximum;
    int32_t v = value < maximum ? value : maximum;
    int32_t rating = 0;
    switch (scale) {
    case RATING_SCALE_1_TO_5:
        rating = v * 40 - 40;
        break;
    case RATING_SCALE_1_TO_10:
        rating = v * 20 - 20;
        break;
    case RATING_SCALE_2_TO_8:
        rating = v * 31 - 62;
        break;
    case RATING_SCALE_1_TO_20:
        rating = v * 10 - 10;
        break;
    case RATING_SCALE_20_TO_80:
        rating = round_to_int((v - 20) * 3.33);
        break;
    default:
        rating = v * 2 - 2;
        break;
    }
    return rating < 1 ? 1 : rating;
}

int32_t get_rating_band(int16_t value, int32_t scale) {
    if (value == 0) return 0;
    if (!known_scale(scale)) return 3;
    const int16_t* limits = scale_rows[scale - 1].band_limits;
    for (int32_t band = 0; band < 4; band++)
        if (value <= limits[band]) return band + 1;
    return 5;
}

int32_t scale_value_to_bar_steps(int32_t value, int32_t scale) {
    if (value <= 0) return 0;
    int32_t steps = value;
    switch (scale) {
    case RATING_SCALE_1_TO_5:
        steps = value * 4;
        break;
    case RATING_SCALE_1_TO_10:
        steps = value * 2;
        break;
    case RATING_SCALE_2_TO_8:
        steps = round_to_int((value - 1) * 3.0);
        break;
    case RATING_SCALE_20_TO_80:
        steps = round_to_int((value - 20) / 3.0);
        break;
    case RATING_SCALE_1_TO_100:
        steps = round_to_int(value / 5.0);
        break;
    default:
        break;
    }
    if (steps < 0) steps = 0;
    return steps > 20 ? 20 : steps;
}

void get_rating_bar_index(int16_t* value, int32_t scale) {
    if (value) *value = int16_t(scale_value_to_bar_steps(*value, scale));
}

double scale_to_stars(int32_t value) {
    static const struct {
        int32_t above;
        double stars;
    } steps[] = {{77, 5.0}, {71, 4.5}, {64, 4.0}, {59, 3.5}, {54, 3.0},
                 {44, 2.5}, {34, 2.0}, {24, 1.5}, {20, 1.0}};
    for (const auto& step : steps)
        if (value > step.above) return step.stars;
    return 0.5;
}
