#pragma once
// SELECT_COLOUR edits one ARGB colour: sixteen basic colours, a hue/saturation field with a
// level bar, red, green, blue, hue, saturation and level fields, and a picture to pick pixels
// from. Every change is shown at once and reported to the owner through the dialog's own
// callback, so the owner can preview the colour live.
#include <cstdint>

#include "wm_dialog.h"
#include "wm_text_edit.h"

// Callback values of the picker's controls (a basic colour button carries its colour instead).
enum SELECT_COLOUR_CONTROL : int32_t {
    SELECT_COLOUR_FIELD = 3,
    SELECT_COLOUR_LEVEL_BAR = 4,
    SELECT_COLOUR_RED = 5,
    SELECT_COLOUR_HUE = 6,
    SELECT_COLOUR_GREEN = 7,
    SELECT_COLOUR_SATURATION = 8,
    SELECT_COLOUR_BLUE = 9,
    SELECT_COLOUR_LEVEL = 10,
    SELECT_COLOUR_PICK = 14,
};

constexpr int32_t SELECT_COLOUR_DIALOG_ID = 1012;
constexpr int32_t SELECT_COLOUR_BASIC_COUNT = 16;
// The sixteen basic colour keywords of HTML 4.01, four to a row.
extern const uint32_t select_colour_basic_colours[SELECT_COLOUR_BASIC_COUNT];

class SELECT_COLOUR : public DIALOG_BASE {
public:
    uint8_t alpha = 255;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    double hue = 0;
    double saturation = 0;
    double level = 0;
    WM_IMAGE* field = nullptr;     // hue left to right, saturation top to bottom
    WM_IMAGE* level_bar = nullptr; // level top to bottom
    WM_IMAGE* preview = nullptr;
    WM_IMAGE* pick_picture = nullptr;
    WM_TEXT_EDIT* red_field = nullptr;
    WM_TEXT_EDIT* green_field = nullptr;
    WM_TEXT_EDIT* blue_field = nullptr;
    WM_TEXT_EDIT* hue_field = nullptr;
    WM_TEXT_EDIT* saturation_field = nullptr;
    WM_TEXT_EDIT* level_field = nullptr;
    WM_BUTTON* basic_buttons[SELECT_COLOUR_BASIC_COUNT] = {};
    // The mouse position (inside the control) last acted on, per control; -1 none.
    int32_t last_x = -1;
    int32_t last_y = -1;
    WM_SCREEN_OBJECT* last_control = nullptr;

    // The buttons HELP (role 6), OK (role 3) and CANCEL (role 4) report to `on_button` with their
    // ids.
    SELECT_COLOUR(int32_t help_id, int32_t help_extra, int32_t ok_id, int32_t ok_extra, int32_t cancel_id,
                  int32_t cancel_extra, WM_CALLBACK on_button);
    bool setup();
    void set_colour(uint32_t argb);
    uint32_t get_colour() const;
    // The picture to pick colours from takes the size and pixels of `picture` (null: unchanged).
    void set_pick_image(const IMAGE* picture);
    void update_from_rgb();
    // New RGB from the current hue, saturation and level; a keep flag takes that part afresh
    // from the current RGB instead.
    void update_from_hsl(bool keep_hue_saturation, bool keep_level);
    // Redraws every control from the current colour.
    void refresh();
    int32_t monitor() override;
    uint8_t read_red() const { return read_byte(red_field); }
    uint8_t read_green() const { return read_byte(green_field); }
    uint8_t read_blue() const { return read_byte(blue_field); }
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* dialog);

private:
    static uint8_t read_byte(const WM_TEXT_EDIT* edit);
    // A value field's callback value, or 0 for another object.
    int32_t field_value(const WM_SCREEN_OBJECT* object) const;
    int32_t frame_width() const;
    void draw_bevel(IMAGE& image) const;
    WM_TEXT_EDIT* typed_field = nullptr; // the value field that had the focus last frame
};
