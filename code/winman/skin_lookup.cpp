// Look-ups of the loaded skin by name. A call site keeps the position found last, so a repeated
// look-up costs one name comparison; a missing name gives a default, never a failure.
#include <cstdio>
#include <cstring>

#include "skin_records.h"

namespace {

WM_STYLE_SET& default_style_set() {
    static WM_STYLE_SET style;
    return style;
}

IMAGE& default_image() {
    static IMAGE image;
    return image;
}

uint32_t default_colour = 0;

} // namespace

WM_STYLE_SET& WM_PAGE_TOOL_MANAGER::get_style_set(const char* name, const char* prefix, int32_t* hint) {
    WM_STYLE_SET& fallback = default_style_set();
    if (!name) return fallback;
    char key[264];
    int written = prefix && *prefix ? snprintf(key, sizeof key, "%s_%s", prefix, name)
                                    : snprintf(key, sizeof key, "%s", name);
    if (written < 0 || written >= int(sizeof key)) return fallback;
    WM_PTM_APP_INFO& app = *app_info;
    if (hint) {
        WM_STYLE_SET* at = app.style_set_at(*hint);
        if (at && compare_record_names(at->name, key) == 0) return *at;
    }
    WM_STYLE_SET* found = app.find_style_set(key, hint);
    return found ? *found : fallback;
}

int32_t WM_PAGE_TOOL_MANAGER::get_constant(const char* name, int16_t* hint) {
    if (!name || strlen(name) > 255) return 0;
    WM_PTM_APP_INFO& app = *app_info;
    if (hint && *hint >= 0 && *hint < app.constant_count) {
        WM_PTM_CONSTANT_INFO* at = app.constants[*hint];
        if (at && compare_record_names(at->name, name) == 0) return at->int_value();
    }
    int32_t index = -1;
    WM_PTM_CONSTANT_INFO* found = app.find_constant(name, &index);
    if (!found) return 0;
    if (hint) *hint = int16_t(index);
    return found->int_value();
}

IMAGE& WM_PAGE_TOOL_MANAGER::get_image(const char* name, int32_t* hint) {
    IMAGE& fallback = default_image();
    if (!name || strlen(name) > 263) return fallback;
    WM_PTM_APP_INFO& app = *app_info;
    if (hint) {
        WM_PTM_IMAGE_INFO* at = app.image_at(*hint);
        if (at && at->image && compare_record_names(at->name, name) == 0) return *at->image;
    }
    WM_PTM_IMAGE_INFO* found = app.find_image(name, hint);
    return found && found->image ? *found->image : fallback;
}

uint32_t* WM_PAGE_TOOL_MANAGER::get_colour(const char* name) {
    default_colour = 0; // callers may have written through the pointer
    if (!name || strlen(name) > 255) return &default_colour;
    WM_PTM_COLOUR_INFO* found = app_info->find_colour(name);
    return found ? &found->colour : &default_colour;
}

uint8_t WM_PAGE_TOOL_MANAGER::get_font_id(const char* name) {
    if (!name || strlen(name) > 255) return 255;
    WM_PTM_FONT_INFO* found = app_info->find_font(name);
    return found ? found->font_id : 255;
}
