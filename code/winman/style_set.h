#pragma once
// A style set: everything a widget draws itself with (state images, colours, shading, font,
// gaps and option flags), stored as a record in "skin.bin" and as a ".ss" text file.
#include <cstdint>

#include "../data_device.h"
#include "../image.h"

class config_file;
class FOLDER;
class WM_FRAME_IMAGE;
class WM_PTM_APP_INFO;

// Drawing flags (WM_STYLE_SET::flags).
enum : uint32_t {
    SSF_DRAW_BORDER = 1u << 0,
    SSF_INDENT_BORDER = 1u << 1,
    SSF_OUTSTANDING_BORDER = 1u << 2,
    SSF_HFADING = 1u << 3,
    SSF_VFADING = 1u << 4,
    SSF_DARKENED_BACKGROUND = 1u << 5,
    SSF_LEFT_JUSTIFY_TEXT = 1u << 6,
    SSF_RIGHT_JUSTIFY_TEXT = 1u << 7,
    SSF_USE_TEXT_COLOUR_FOR_OUTLINE = 1u << 8,
    SSF_SHADOW_TEXT = 1u << 9,
    SSF_INSET_TEXT = 1u << 10,
    SSF_CHISELED_TEXT = 1u << 11,
    SSF_DISABLED = 1u << 12,
    SSF_ICON_LEFT = 1u << 13,
    SSF_ICON_RIGHT = 1u << 14,
    SSF_ICON_TOP = 1u << 15,
    SSF_ICON_BOTTOM = 1u << 16,
    SSF_ICON_ATTACH_TO_TEXT = 1u << 17,
    SSF_WRAP_TEXT = 1u << 18,
    SSF_DONT_RESIZE_IMAGE = 1u << 19,
    SSF_TOP_ALIGN_TEXT = 1u << 20,
    SSF_BOTTOM_ALIGN_TEXT = 1u << 21,
    SSF_REFLECT_TEXT = 1u << 22,
    SSF_BLURED_BACKGROUND = 1u << 23,
};

// Extended flags (WM_STYLE_SET::extended_flags).
enum : uint32_t {
    SSEF_INVERT_VFADING_ON_PRESS = 1u << 0,
    SSEF_INDENT_WHEN_ACTIVE = 1u << 1,
    SSEF_LEFT_ARROW = 1u << 2,
    SSEF_RIGHT_ARROW = 1u << 3,
    SSEF_UP_ARROW = 1u << 4,
    SSEF_DOWN_ARROW = 1u << 5,
    SSEF_AUTO_DEPRESS = 1u << 6,
    SSEF_AUTO_ACTIAVTE = 1u << 7,
    SSEF_DONT_MASK_CLICK = 1u << 8,
    SSEF_SB_HORIZONTAL = 1u << 9,
    SSEF_SB_WITH_BUTTONS = 1u << 10,
    SSEF_TE_PASSWORD = 1u << 11,
    SSEF_GRID_FIX_TOP_ROW = 1u << 12,
    SSEF_GRID_TWO_TONE = 1u << 13,
    SSEF_GRID_TYPE_LINES = 1u << 14,
    SSEF_GRID_TYPE_CELLS = 1u << 15,
    SSEF_GRID_SCROLL_BY_LINE = 1u << 16,
    SSEF_GRID_NO_SCROLLBAR = 1u << 17,
    SSEF_GRID_ONLY_DRAW_USED_LINES = 1u << 18,
    SSEF_PB_ONLY_DRAW_BAR = 1u << 19,
    SSEF_PB_VERTICAL = 1u << 20,
    SSEF_PB_NO_SHADING = 1u << 21,
    SSEF_PB_POSITION_TEXT_ON_BAR = 1u << 22,
    SSEF_PB_DRAW_ALT_PERCENTAGE = 1u << 23,
    SSEF_FM_HIDE_SCROLLING_ARROWS = 1u << 24,
    SSEF_GRID_DONT_SHORTEN_SCROLLBAR = 1u << 25,
    SSEF_GRID_DONT_PAD_ODD_SPACE = 1u << 26,
    SSEF_GRID_UNDERLINE_Y_SPACING = 1u << 27,
    SSEF_NORMAL_DISABLED_TEXT = 1u << 28,
};

// Retain flags (WM_STYLE_SET::retain_flags).
enum : uint8_t {
    SSSF_RETAIN_WIDTH = 1u << 0,
    SSSF_RETAIN_LEFT_BORDER = 1u << 1,
    SSSF_RETAIN_RIGHT_BORDER = 1u << 2,
    SSSF_RETAIN_X_FONT_SIZE = 1u << 3,
    SSSF_RETAIN_HEIGHT = 1u << 4,
    SSSF_RETAIN_TOP_BORDER = 1u << 5,
    SSSF_RETAIN_BOTTOM_BORDER = 1u << 6,
    SSSF_RETAIN_Y_FONT_SIZE = 1u << 7,
};

// State image slots.
enum WM_STYLE_STATE : int32_t {
    SS_IMAGE_NONE,
    SS_IMAGE_UP,
    SS_IMAGE_DOWN,
    SS_IMAGE_DISABLED,
    SS_IMAGE_OVER,
    SS_IMAGE_ACTIVE_UP,
    SS_IMAGE_ACTIVE_DOWN,
    SS_IMAGE_ACTIVE_DISABLED,
    SS_IMAGE_ACTIVE_OVER,
    SS_IMAGE_HIGHLIGHTED,
    SS_IMAGE_OVER_HIGHLIGHTED,
    SS_IMAGE_ALTERNATE,
    SS_IMAGE_Y_SPACING,
    SS_IMAGE_FLASHING,
    SS_IMAGE_DRAGGING,
    SS_IMAGE_BG,
    SS_IMAGE_EMPTY,
    SS_IMAGE_FULL,
    SS_IMAGE_BAR,
    SS_IMAGE_BAR_DISABLED,
    SS_IMAGE_BAR_OVER,
    SS_IMAGE_SLIDER_UP,
    SS_IMAGE_SLIDER_DOWN,
    SS_IMAGE_SLIDER_DISABLED,
    SS_IMAGE_SLIDER_OVER,
    SS_IMAGE_LESS_UP,
    SS_IMAGE_LESS_DOWN,
    SS_IMAGE_LESS_DISABLED,
    SS_IMAGE_LESS_OVER,
    SS_IMAGE_MORE_UP,
    SS_IMAGE_MORE_DOWN,
    SS_IMAGE_MORE_DISABLED,
    SS_IMAGE_MORE_OVER,
    SS_IMAGE_COUNT
};

// The file-name suffix of each state image slot.
extern const char* const style_state_suffixes[SS_IMAGE_COUNT];

// Passed as the flags of every state-image load: 1 (failed loads not kept) at start, 8 (cache
// only) after a "skin.bin" with embedded images was read.
extern uint8_t style_set_image_load_flags;

class WM_STYLE_SET : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t RECORD_VERSION = 9;

    WM_STYLE_SET();
    ~WM_STYLE_SET() override;
    WM_STYLE_SET(const WM_STYLE_SET&) = delete;
    WM_STYLE_SET& operator=(const WM_STYLE_SET&) = delete;

    void reset();
    void set_image_filename(const char* text);
    void set_name(const char* text);
    void copy_from(const WM_STYLE_SET& other);
    void release_state_images();
    void load_state_images();
    uint8_t text_draw_flags() const;
    bool read_text(config_file& config, const FOLDER& folder, WM_PTM_APP_INFO* app_info);
    bool write_text(config_file& config, const FOLDER& folder, WM_PTM_APP_INFO* app_info);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    const char* get_name() const { return name; }
    const char* get_image_filename() const { return image_filename; }
    WM_FRAME_IMAGE* state_image(int32_t slot) const {
        return slot >= 0 && slot < SS_IMAGE_COUNT ? state_images[slot] : nullptr;
    }

    char image_path[2048] = {};
    int32_t shading_type = 1;
    uint32_t fg_colour = 0xFFFFFFFF;
    uint32_t bg_colour = 0xFF000000;
    uint32_t fading_colour = NO_COLOUR;
    uint32_t highlight_colour = NO_COLOUR;
    uint32_t highlight_text_colour = NO_COLOUR;
    uint32_t active_colour = NO_COLOUR;
    uint32_t active_text_colour = NO_COLOUR;
    uint32_t shading_base_colour = NO_COLOUR;
    uint32_t mouse_over_colour = NO_COLOUR;
    uint32_t mouse_over_text_colour = NO_COLOUR;
    uint32_t flashing_colour = NO_COLOUR;
    uint32_t flashing_text_colour = NO_COLOUR;
    uint32_t disabled_colour = NO_COLOUR;
    uint32_t disabled_text_colour = NO_COLOUR;
    uint32_t underline_colour = NO_COLOUR;
    uint8_t visible = 1;
    uint32_t flags = 5;
    uint32_t extended_flags = 0;
    uint8_t retain_flags = 238;
    int16_t shading_flags = 255;
    uint8_t font_id = 255;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    int16_t border_left_gap = -1;
    int16_t border_right_gap = -1;
    int16_t border_top_gap = -1;
    int16_t border_bottom_gap = -1;
    int16_t cell_left_gap = -1;
    int16_t cell_right_gap = -1;
    int16_t cell_top_gap = -1;
    int16_t cell_bottom_gap = -1;
    int16_t x_spacing = 1;
    int16_t y_spacing = 1;
    int16_t scrollbar_button_width = 15;
    int16_t scrollbar_slider_width = 10;
    int16_t grid_scrollbar_width = 15;
    int16_t grid_two_tone_value = 20;
    WM_FRAME_IMAGE* state_images[SS_IMAGE_COUNT] = {};
    char* image_filename = nullptr;
    char* name = nullptr;
    int16_t working[6] = {-1, -1, -1, -1, -1, -1}; // the widgets' own
    bool images_loaded = false;

    // The fifteen colours in stored order.
    uint32_t* colour_at(int32_t index);
    // The sixteen 16-bit values in stored order.
    int16_t* short_at(int32_t index);
};
