#include "style_set.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../config_file.h"
#include "../folder.h"
#include "../mytools/colour.h"
#include "image_cache.h"
#include "image_cache_frame.h"
#include "skin_font.h"
#include "skin_text.h"

const char* const style_state_suffixes[SS_IMAGE_COUNT] = {"",
                                                          "_up",
                                                          "_down",
                                                          "_disabled",
                                                          "_over",
                                                          "_active_up",
                                                          "_active_down",
                                                          "_active_disabled",
                                                          "_active_over",
                                                          "_highlighted",
                                                          "_over_highlighted",
                                                          "_alternate",
                                                          "_y_spacing",
                                                          "_flashing",
                                                          "_dragging",
                                                          "_bg",
                                                          "_empty",
                                                          "_full",
                                                          "_bar",
                                                          "_bar_disabled",
                                                          "_bar_over",
                                                          "_slider_up",
                                                          "_slider_down",
                                                          "_slider_disabled",
                                                          "_slider_over",
                                                          "_less_up",
                                                          "_less_down",
                                                          "_less_disabled",
                                                          "_less_over",
                                                          "_more_up",
                                                          "_more_down",
                                                          "_more_disabled",
                                                          "_more_over"};

uint8_t style_set_image_load_flags = 1;

namespace {

char* copy_text(const char* text) {
    if (!text || !*text) return nullptr;
    size_t length = strlen(text);
    char* copy = static_cast<char*>(malloc(length + 1));
    if (copy) memcpy(copy, text, length + 1);
    return copy;
}

const char* const colour_keys[15] = {"fg_colour",
                                     "bg_colour",
                                     "fading_colour",
                                     "highlight_colour",
                                     "highlight_text_colour",
                                     "active_colour",
                                     "active_text_colour",
                                     "shading_base_colour",
                                     "mouse_over_colour",
                                     "mouse_over_text_colour",
                                     "flashing_colour",
                                     "flashing_text_colour",
                                     "disabled_colour",
                                     "disabled_text_colour",
                                     "underline_colour"};

const char* const short_keys[14] = {"border_left_gap",
                                    "border_right_gap",
                                    "border_top_gap",
                                    "border_bottom_gap",
                                    "cell_left_gap",
                                    "cell_right_gap",
                                    "cell_top_gap",
                                    "cell_bottom_gap",
                                    "x_spacing",
                                    "y_spacing",
                                    "scrollbar_button_width",
                                    "scrollbar_slider_width",
                                    "grid_scrollbar_width",
                                    "grid_two_tone_value"};

enum FLAG_WORD : uint8_t { DRAWING, EXTENDED, RETAIN };

struct FLAG_KEY {
    const char* key;
    FLAG_WORD word;
    uint8_t bit;
    const char* older_key; // an older name a reader also accepts
};

// In the order the text form writes them.
const FLAG_KEY flag_keys[] = {
    {"ssf_draw_border", DRAWING, 0, nullptr},
    {"ssf_indent_border", DRAWING, 1, nullptr},
    {"ssf_outstanding_border", DRAWING, 2, nullptr},
    {"ssf_hfading", DRAWING, 3, nullptr},
    {"ssf_vfading", DRAWING, 4, nullptr},
    {"ssf_darkened_background", DRAWING, 5, nullptr},
    {"ssf_blured_background", DRAWING, 23, nullptr},
    {"ssf_left_justify_text", DRAWING, 6, nullptr},
    {"ssf_right_justify_text", DRAWING, 7, nullptr},
    {"ssf_top_align_text", DRAWING, 20, nullptr},
    {"ssf_bottom_align_text", DRAWING, 21, nullptr},
    {"ssf_use_text_colour_for_outline", DRAWING, 8, nullptr},
    {"ssf_shadow_text", DRAWING, 9, nullptr},
    {"ssf_inset_text", DRAWING, 10, nullptr},
    {"ssf_chiseled_text", DRAWING, 11, nullptr},
    {"ssf_disabled", DRAWING, 12, nullptr},
    {"ssf_icon_left", DRAWING, 13, nullptr},
    {"ssf_icon_right", DRAWING, 14, nullptr},
    {"ssf_icon_top", DRAWING, 15, nullptr},
    {"ssf_icon_bottom", DRAWING, 16, nullptr},
    {"ssf_icon_attach_to_text", DRAWING, 17, nullptr},
    {"ssf_wrap_text", DRAWING, 18, nullptr},
    {"ssf_dont_resize_image", DRAWING, 19, nullptr},
    {"ssf_reflect_text", DRAWING, 22, nullptr},
    {"ssef_invert_vfading_on_press", EXTENDED, 0, "ssf_invert_vfading_on_press"},
    {"ssef_indent_when_active", EXTENDED, 1, "ssf_indent_when_active"},
    {"ssef_left_arrow", EXTENDED, 2, "ssf_left_arrow"},
    {"ssef_right_arrow", EXTENDED, 3, "ssf_right_arrow"},
    {"ssef_up_arrow", EXTENDED, 4, "ssf_up_arrow"},
    {"ssef_down_arrow", EXTENDED, 5, "ssf_down_arrow"},
    {"ssef_auto_depress", EXTENDED, 6, "ssf_auto_depress"},
    {"ssef_auto_actiavte", EXTENDED, 7, "ssf_auto_actiavte"},
    {"ssef_dont_mask_click", EXTENDED, 8, nullptr},
    {"ssef_normal_disabled_text", EXTENDED, 28, nullptr},
    {"ssef_sb_horizontal", EXTENDED, 9, "ssf_sb_horizontal"},
    {"ssef_sb_with_buttons", EXTENDED, 10, "ssf_sb_with_buttons"},
    {"ssef_te_password", EXTENDED, 11, "ssf_te_password"},
    {"ssef_grid_fix_top_row", EXTENDED, 12, "ssf_grid_fix_top_row"},
    {"ssef_grid_two_tone", EXTENDED, 13, "ssf_grid_two_tone"},
    {"ssef_grid_type_lines", EXTENDED, 14, "ssf_grid_type_lines"},
    {"ssef_grid_type_cells", EXTENDED, 15, "ssf_grid_type_cells"},
    {"ssef_grid_scroll_by_line", EXTENDED, 16, nullptr},
    {"ssef_grid_no_scrollbar", EXTENDED, 17, nullptr},
    {"ssef_grid_only_draw_used_lines", EXTENDED, 18, nullptr},
    {"ssef_grid_dont_shorten_scrollbar", EXTENDED, 25, nullptr},
    {"ssef_grid_dont_pad_odd_space", EXTENDED, 26, nullptr},
    {"ssef_grid_underline_y_spacing", EXTENDED, 27, nullptr},
    {"ssef_pb_only_draw_bar", EXTENDED, 19, nullptr},
    {"ssef_pb_vertical", EXTENDED, 20, nullptr},
    {"ssef_pb_no_shading", EXTENDED, 21, nullptr},
    {"ssef_pb_position_text_on_bar", EXTENDED, 22, nullptr},
    {"ssef_pb_draw_alt_percentage", EXTENDED, 23, nullptr},
    {"ssef_fm_hide_scrolling_arrows", EXTENDED, 24, nullptr},
    {"sssf_retain_width", RETAIN, 0, nullptr},
    {"sssf_retain_left_border", RETAIN, 1, nullptr},
    {"sssf_retain_right_border", RETAIN, 2, nullptr},
    {"sssf_retain_x_font_size", RETAIN, 3, nullptr},
    {"sssf_retain_height", RETAIN, 4, nullptr},
    {"sssf_retain_top_border", RETAIN, 5, nullptr},
    {"sssf_retain_bottom_border", RETAIN, 6, nullptr},
    {"sssf_retain_y_font_size", RETAIN, 7, nullptr},
};

bool read_value(config_file& config, const char* key, char (&value)[CONFIG_VALUE_SIZE]) {
    return config.read(key, value, CONFIG_VALUE_SIZE);
}

bool read_number(config_file& config, const char* key, int32_t& out) {
    char value[CONFIG_VALUE_SIZE];
    if (!read_value(config, key, value)) return false;
    out = int32_t(strtol(value, nullptr, 10));
    return true;
}

} // namespace

WM_STYLE_SET::WM_STYLE_SET() {
    reset();
}

WM_STYLE_SET::~WM_STYLE_SET() {
    release_state_images();
    free(image_filename);
    free(name);
}

uint32_t* WM_STYLE_SET::colour_at(int32_t index) {
    uint32_t* colours[15] = {&fg_colour,
                             &bg_colour,
                             &fading_colour,
                             &highlight_colour,
                             &highlight_text_colour,
                             &active_colour,
                             &active_text_colour,
                             &shading_base_colour,
                             &mouse_over_colour,
                             &mouse_over_text_colour,
                             &flashing_colour,
                             &flashing_text_colour,
                             &disabled_colour,
                             &disabled_text_colour,
                             &underline_colour};
    return index >= 0 && index < 15 ? colours[index] : nullptr;
}

int16_t* WM_STYLE_SET::short_at(int32_t index) {
    int16_t* values[16] = {&font_x_sz,
                           &font_y_sz,
                           &border_left_gap,
                           &border_right_gap,
                           &border_top_gap,
                           &border_bottom_gap,
                           &cell_left_gap,
                           &cell_right_gap,
                           &cell_top_gap,
                           &cell_bottom_gap,
                           &x_spacing,
                           &y_spacing,
                           &scrollbar_button_width,
                           &scrollbar_slider_width,
                           &grid_scrollbar_width,
                           &grid_two_tone_value};
    return index >= 0 && index < 16 ? values[index] : nullptr;
}

void WM_STYLE_SET::reset() {
    release_state_images();
    memset(image_path, 0, sizeof image_path);
    shading_type = 1;
    fg_colour = 0xFFFFFFFF;
    bg_colour = 0xFF000000;
    for (int32_t i = 2; i < 15; ++i)
        *colour_at(i) = NO_COLOUR;
    visible = 1;
    flags = 5;
    extended_flags = 0;
    retain_flags = 238;
    shading_flags = 255;
    font_id = 255;
    for (int32_t i = 0; i < 10; ++i)
        *short_at(i) = -1;
    x_spacing = 1;
    y_spacing = 1;
    scrollbar_button_width = 15;
    scrollbar_slider_width = 10;
    grid_scrollbar_width = 15;
    grid_two_tone_value = 20;
    for (int16_t& value : working)
        value = -1;
    images_loaded = false;
}

void WM_STYLE_SET::set_image_filename(const char* text) {
    free(image_filename);
    image_filename = copy_text(text);
}

void WM_STYLE_SET::set_name(const char* text) {
    if (text == name) return;
    free(name);
    name = copy_text(text);
}

void WM_STYLE_SET::copy_from(const WM_STYLE_SET& other) {
    if (&other == this) return;
    memcpy(image_path, other.image_path, sizeof image_path);
    shading_type = other.shading_type;
    auto& source = const_cast<WM_STYLE_SET&>(other);
    for (int32_t i = 0; i < 15; ++i)
        *colour_at(i) = *source.colour_at(i);
    visible = other.visible;
    flags = other.flags;
    extended_flags = other.extended_flags;
    retain_flags = other.retain_flags;
    shading_flags = other.shading_flags;
    font_id = other.font_id;
    for (int32_t i = 0; i < 16; ++i)
        *short_at(i) = *source.short_at(i);
    set_image_filename(other.image_filename);
    set_name(other.name);
    release_state_images();
    for (int32_t slot = 0; slot < SS_IMAGE_COUNT; ++slot) {
        if (!other.state_images[slot]) continue;
        state_images[slot] = new WM_FRAME_IMAGE(&skin_image_cache());
        state_images[slot]->copy_from(*other.state_images[slot]);
    }
    images_loaded = other.images_loaded;
}

void WM_STYLE_SET::release_state_images() {
    for (WM_FRAME_IMAGE*& image : state_images) {
        delete image; // gives its pieces back
        image = nullptr;
    }
    images_loaded = false;
}

void WM_STYLE_SET::load_state_images() {
    if (!image_filename) return;
    release_state_images();
    auto* frame = new WM_FRAME_IMAGE(&skin_image_cache());
    char base[1200];
    for (int32_t slot = 0; slot < SS_IMAGE_COUNT; ++slot) {
        snprintf(base, sizeof base, "%s%s", image_filename, style_state_suffixes[slot]);
        bool found = frame->load(image_path, base, style_set_image_load_flags);
        if (!found && slot == SS_IMAGE_ALTERNATE) {
            snprintf(base, sizeof base, "%s_alt", image_filename);
            found = frame->load(image_path, base, style_set_image_load_flags);
        }
        if (found && frame->has_centre()) {
            state_images[slot] = frame;
            frame = new WM_FRAME_IMAGE(&skin_image_cache());
        }
    }
    delete frame;
    images_loaded = true;
}

uint8_t WM_STYLE_SET::text_draw_flags() const {
    static const struct {
        uint32_t flag;
        uint8_t text_flag;
    } mapping[] = {{SSF_SHADOW_TEXT, 0x01},        {SSF_INSET_TEXT, 0x02},
                   {SSF_CHISELED_TEXT, 0x04},      {SSF_TOP_ALIGN_TEXT, 0x08},
                   {SSF_BOTTOM_ALIGN_TEXT, 0x10},  {SSF_LEFT_JUSTIFY_TEXT, 0x20},
                   {SSF_RIGHT_JUSTIFY_TEXT, 0x40}, {SSF_REFLECT_TEXT, 0x80}};
    uint8_t result = 0;
    for (const auto& entry : mapping)
        if (flags & entry.flag) result |= entry.text_flag;
    return result;
}

bool WM_STYLE_SET::read_text(config_file& config, const FOLDER& folder, WM_PTM_APP_INFO* app_info) {
    char value[CONFIG_VALUE_SIZE];
    int32_t number = 0;
    flags = 0;
    extended_flags = 0;
    retain_flags = 238;
    if (read_value(config, "name", value)) set_name(value);
    if (!read_value(config, "image_filename", value)) return false;
    set_image_filename(value);
    if (!read_value(config, "image_path", value)) return false;
    memset(image_path, 0, sizeof image_path);
    if (strncmp(value, "$HERE", 5) == 0) {
        FOLDER resolved;
        if (resolved.set(value, &folder))
            resolved.get_macro_path(image_path, sizeof image_path);
        else
            skin_text::copy_bounded(image_path, sizeof image_path, value);
    } else {
        skin_text::copy_bounded(image_path, sizeof image_path, value);
    }
    load_state_images();
    if (!read_number(config, "shading_type", shading_type)) return false;
    for (int32_t i = 0; i < 15; ++i) {
        uint32_t colour = NO_COLOUR;
        if (read_value(config, colour_keys[i], value)) {
            parse_colour(colour, value);
        } else if (i < 6) {
            return false;
        }
        *colour_at(i) = colour;
    }
    if (!read_number(config, "visible", number)) return false;
    visible = uint8_t(number);
    if (!read_number(config, "shading_flags", number)) return false;
    shading_flags = int16_t(number);
    if (read_value(config, "drawing_flags", value)) {
        uint32_t word = uint32_t(strtoul(value, nullptr, 10));
        extended_flags = word >> 16;
        flags = word & 0xFFFFu;
    }
    if (!read_number(config, "font_id", number)) return false;
    font_id = uint8_t(number);
    if (!read_number(config, "font_x_sz", number)) return false;
    font_x_sz = int16_t(number);
    if (!read_number(config, "font_y_sz", number)) return false;
    font_y_sz = int16_t(number);
    if (read_value(config, "font_name", value) && value[0]) font_id = font_id_by_name(value, app_info);
    for (int32_t i = 0; i < 14; ++i) {
        if (!read_number(config, short_keys[i], number)) return false;
        *short_at(i + 2) = int16_t(number);
    }
    auto apply = [&](const FLAG_KEY& key, const char* text) {
        if (!read_number(config, text, number)) return;
        uint32_t bit = 1u << key.bit;
        uint32_t* word = key.word == DRAWING ? &flags : &extended_flags;
        if (key.word == RETAIN) {
            retain_flags = uint8_t(number ? retain_flags | bit : retain_flags & ~bit);
            return;
        }
        *word = number ? *word | bit : *word & ~bit;
    };
    for (const FLAG_KEY& key : flag_keys)
        if (key.older_key) apply(key, key.older_key);
    for (const FLAG_KEY& key : flag_keys)
        apply(key, key.key);
    return true;
}

bool WM_STYLE_SET::write_text(config_file& config, const FOLDER& folder, WM_PTM_APP_INFO* app_info) {
    char value[CONFIG_VALUE_SIZE];
    auto write = [&](const char* key, const char* text) {
        return config.write(&folder, key, text ? text : "");
    };
    auto write_number = [&](const char* key, int32_t number) {
        snprintf(value, sizeof value, "%d", number);
        return write(key, value);
    };
    if (!write("name", name) || !write("image_filename", image_filename)) return false;
    char relative[2048] = {};
    FOLDER images;
    if (image_path[0] && images.set(image_path))
        folder.relative_path_to(images, relative, sizeof relative);
    else
        skin_text::copy_bounded(relative, sizeof relative, image_path);
    if (!write("image_path", relative) || !write_number("shading_type", shading_type)) return false;
    for (int32_t i = 0; i < 15; ++i) {
        snprintf(value, sizeof value, "#%08X", *colour_at(i));
        if (!write(colour_keys[i], value)) return false;
    }
    if (!write_number("visible", visible) || !write_number("shading_flags", shading_flags) ||
        !write_number("font_id", font_id) || !write_number("font_x_sz", font_x_sz) ||
        !write_number("font_y_sz", font_y_sz) || !write("font_name", font_name_by_id(app_info, font_id)))
        return false;
    for (int32_t i = 0; i < 14; ++i)
        if (!write_number(short_keys[i], *short_at(i + 2))) return false;
    for (const FLAG_KEY& key : flag_keys) {
        uint32_t word = key.word == DRAWING ? flags : key.word == EXTENDED ? extended_flags : retain_flags;
        if (!write_number(key.key, (word >> key.bit) & 1u)) return false;
    }
    return true;
}

bool WM_STYLE_SET::put_to_data_device(DATA_DEVICE& device) {
    auto write_counted = [&](const char* text) {
        int32_t length = text ? int32_t(strlen(text)) : 0;
        return device.write_int(length) && (length == 0 || device.write_block(text, length));
    };
    if (!device.write_int(RECORD_VERSION) || !write_counted(image_filename) || !write_counted(name) ||
        !device.write_block(image_path, sizeof image_path) || !device.write_int(shading_type))
        return false;
    for (int32_t i = 0; i < 15; ++i)
        if (!device.write_uint(*colour_at(i))) return false;
    if (!device.write_byte(visible) || !device.write_uint(flags) || !device.write_uint(extended_flags) ||
        !device.write_byte(retain_flags) || !device.write_short(shading_flags) || !device.write_byte(font_id))
        return false;
    for (int32_t i = 0; i < 16; ++i)
        if (!device.write_short(*short_at(i))) return false;
    return true;
}

bool WM_STYLE_SET::get_from_data_device(DATA_DEVICE& device) {
    set_image_filename(nullptr);
    set_name(nullptr);
    int32_t version = 0;
    if (!device.read_int(version) || !skin_text::read_counted(device, &image_filename) ||
        !skin_text::read_counted(device, &name))
        return false;
    if (version >= 6) {
        if (!device.read_block(image_path, sizeof image_path)) return false;
        image_path[sizeof image_path - 1] = 0;
    } else {
        FOLDER folder;
        if (!folder.get_from_data_device(device)) return false;
        memset(image_path, 0, sizeof image_path);
        skin_text::copy_bounded(image_path, sizeof image_path, folder.path);
    }
    if (!device.read_int(shading_type)) return false;
    // The version that first stored each colour (0: always there).
    static const int32_t colour_since[15] = {0, 0, 0, 0, 0, 0, 5, 0, 2, 2, 4, 3, 9, 9, 8};
    for (int32_t i = 0; i < 15; ++i) {
        *colour_at(i) = NO_COLOUR;
        if (version >= colour_since[i] && !device.read_uint(*colour_at(i))) return false;
    }
    if (!device.read_byte(visible) || !device.read_uint(flags) || !device.read_uint(extended_flags))
        return false;
    retain_flags = 238;
    if (version >= 7 && !device.read_byte(retain_flags)) return false;
    if (!device.read_short(shading_flags) || !device.read_byte(font_id)) return false;
    for (int32_t i = 0; i < 16; ++i)
        if (!device.read_short(*short_at(i))) return false;
    load_state_images();
    return true;
}
