#include "grid_entry_styles.h"

#include "rating_scale.h"
#include "skin_records.h"

namespace {

WM_STYLE_SET& style_for(int16_t value, int32_t scale) {
    return page_tool_manager().get_style_set(grid_entry_style_name(get_rating_band(value, scale)), nullptr,
                                             nullptr);
}

} // namespace

const char* grid_entry_style_name(int32_t band) {
    static const char* const names[6] = {"GRID_ENTRY",
                                         "GRID_ENTRY_VERY_LOW_VALUE",
                                         "GRID_ENTRY_LOW_VALUE",
                                         "GRID_ENTRY_MEDIUM_VALUE",
                                         "GRID_ENTRY_HIGH_VALUE",
                                         "GRID_ENTRY_VERY_HIGH_VALUE"};
    return band >= 1 && band <= 5 ? names[band] : names[0];
}

WM_STYLE_SET& grid_entry_style_for_scale_value(int16_t value) {
    return style_for(value, rating_display_scales.actual);
}

WM_STYLE_SET& grid_entry_style_for_second_scale_value(int16_t value) {
    return style_for(value, rating_display_scales.potential);
}

WM_STYLE_SET& grid_entry_style_for_third_scale_value(int16_t value) {
    return style_for(value, rating_display_scales.other);
}
