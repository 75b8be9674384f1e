#pragma once
// The table-cell style of a rating, chosen by the value's band on one of the user's three
// rating display scales (actual, potential, other): very low to very high, or the plain entry.
#include <cstdint>

class WM_STYLE_SET;

// The skin's style-set name of a band (1 very low ... 5 very high; anything else the plain one).
const char* grid_entry_style_name(int32_t band);
WM_STYLE_SET& grid_entry_style_for_scale_value(int16_t value);
WM_STYLE_SET& grid_entry_style_for_second_scale_value(int16_t value);
WM_STYLE_SET& grid_entry_style_for_third_scale_value(int16_t value);
