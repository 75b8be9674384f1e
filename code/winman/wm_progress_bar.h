#pragma once
// WM_PROGRESS_BAR shows how far a value has come between 0 and a maximum, as a filled part
// and a percentage text, drawn from skin images or from plain colours.
#include <cstdint>

#include "image.h"
#include "style_set.h"
#include "wm_screen_object.h"

// Format flags of a progress bar.
enum WM_PROGRESS_FORMAT : uint16_t {
    PB_NO_BEVEL = 0x001,
    PB_OPAQUE_IMAGES = 0x002,
    PB_BAR_ONLY = 0x004,
    PB_VERTICAL = 0x008,
    PB_NO_PART_BEVEL = 0x010,
    PB_TEXT_AT_FILL_EDGE = 0x020,
    PB_REMAINING_TEXT = 0x040,
    PB_TEXT_TOP = 0x080,
    PB_TEXT_BOTTOM = 0x100,
    PB_TEXT_LEFT = 0x200,
    PB_TEXT_RIGHT = 0x400,
};

enum WM_PROGRESS_SLOT : int32_t {
    PB_SLOT_BACKGROUND,
    PB_SLOT_EMPTY,
    PB_SLOT_FULL,
    PB_SLOT_ALTERNATIVE,
    PB_SLOTS
};

class WM_FRAME_IMAGE;

// A three-part image (left end, middle, right end), pieces not owned; or a skin frame image
// (owned by the bar) that stretches the same way.
struct WM_PROGRESS_IMAGE {
    IMAGE* pieces[3] = {};
    WM_FRAME_IMAGE* frame = nullptr;
    bool present = false;
    int32_t scroll_offset[2] = {};
    bool moved = false;
    // The sum of the present pieces' widths (0 when empty).
    int32_t length() const;
    // The ends at their size, the middle stretched between them.
    void draw(IMAGE& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
};

class WM_PROGRESS_BAR : public WM_SCREEN_OBJECT {
public:
    char* label_text = nullptr;  // heap; drawn left of the bar when set
    char* custom_text = nullptr; // heap; replaces the percentage when set
    int32_t maximum = 0;
    int32_t position = 0;
    uint32_t background_colour = NO_COLOUR;
    uint32_t label_colour = NO_COLOUR;
    uint32_t fill_colour = NO_COLOUR;
    uint32_t text_colour = NO_COLOUR;
    uint32_t rest_colour = NO_COLOUR;
    uint32_t remaining_text_colour = NO_COLOUR;
    int32_t shading_type = 3;
    uint8_t font = 255;
    int16_t text_size = -1;
    int16_t line_height = -1;
    int16_t left_margin = -1;
    int16_t right_margin = -1;
    int16_t top_margin = -1;
    int16_t bottom_margin = -1;
    uint16_t format_flags = PB_NO_BEVEL;
    uint32_t last_tick[2] = {};
    int16_t scroll_speed[2] = {}; // milliseconds per pixel, sign = direction
    int16_t animation_period = 300;
    int16_t text_offset_x = 0;
    int16_t text_offset_y = 0;
    WM_PROGRESS_IMAGE slots[PB_SLOTS];

    // Plain form: the text colour also serves the label and the remaining text.
    WM_PROGRESS_BAR(int32_t px, int32_t py, int32_t w, int32_t h, int32_t ignored, int32_t max_value,
                    uint32_t background, uint32_t text, uint32_t fill);
    // Skinned form.
    WM_PROGRESS_BAR(int32_t px, int32_t py, int32_t w, int32_t h, int32_t ignored, int32_t max_value,
                    const WM_STYLE_SET* style);
    ~WM_PROGRESS_BAR() override;

    // Sets a slot's three pieces (null pieces are left out); true in image mode afterwards.
    bool set_slot_images(int32_t slot, IMAGE* left, IMAGE* middle, IMAGE* right);
    // Fills the four slots from the style's resolved images, else from the files named by the
    // prefix ("%s_bg", "%s_empty", "%s_full", "%s_alt") in the style's image folder; without a
    // prefix the slots are cleared. True when both the empty and the full image exist.
    bool load_images(const char* prefix, const WM_STYLE_SET* style);
    bool image_mode() const { return slots[PB_SLOT_EMPTY].present && slots[PB_SLOT_FULL].present; }
    void set_position(int32_t new_position, bool redraw_now = false);
    void set_maximum(int32_t new_maximum);
    void set_text(const char* text, bool redraw_now = false);
    void set_label(const char* text);
    void animate();
    int32_t process(bool with_floating = false) override;
    void draw() override;

    // The texts the bar shows now: the fill text and the remaining percentage.
    void texts(char* fill_text, char* remaining_text, int32_t size) const;
    // The filled length for a bar of the given length (border width b).
    int32_t fill_length(int32_t bar_length, int32_t border) const;

private:
    void clear_slot(int32_t slot);
    void defaults_from_screen();
    void redraw_now();
    uint32_t last_pump_second = 0;
};

// A progress bar drawn from its style set's empty and bar images, with its text centred over
// it; the plain bar where the skin has no such images.
class WM_SKIN_PROGRESS_BAR : public WM_PROGRESS_BAR {
public:
    WM_SKIN_PROGRESS_BAR(int32_t px, int32_t py, int32_t w, int32_t h, int32_t max_value,
                         const WM_STYLE_SET* style);
    void draw() override;

private:
    const WM_STYLE_SET* skin;
};
