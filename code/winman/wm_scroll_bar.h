#pragma once
// WM_SCROLLBAR is a horizontal or vertical scroll bar bound to an integer PARAMETER it does not
// own (value, minimum, maximum): it follows the value every frame, changes it on clicks, drags,
// held buttons, keys and the wheel, and tells its callback whenever the value moved.
#include <cstdint>

#include "image_cache_frame.h"
#include "parameter.h"
#include "style_set.h"
#include "wm_screen_object.h"

class WM_SCROLLBAR;

enum WM_SCROLLBAR_KIND : int32_t {
    SB_HORIZONTAL = 0,
    SB_HORIZONTAL_BUTTONS = 1,
    SB_VERTICAL = 2,
    SB_VERTICAL_BUTTONS = 3,
};

enum WM_SCROLLBAR_ACTION : int32_t {
    SB_ACTION_NONE = 0,
    SB_ACTION_SMALL_UP = 1,
    SB_ACTION_SMALL_DOWN = 2,
    SB_ACTION_PAGE_UP = 3,
    SB_ACTION_PAGE_DOWN = 4,
};

enum WM_SCROLLBAR_IMAGE : int32_t {
    SB_IMAGE_BAR,
    SB_IMAGE_BAR_DISABLED,
    SB_IMAGE_BAR_OVER,
    SB_IMAGE_SLIDER_UP,
    SB_IMAGE_SLIDER_DOWN,
    SB_IMAGE_SLIDER_DISABLED,
    SB_IMAGE_SLIDER_OVER,
    SB_IMAGE_LESS_UP,
    SB_IMAGE_LESS_DOWN,
    SB_IMAGE_LESS_DISABLED,
    SB_IMAGE_LESS_OVER,
    SB_IMAGE_MORE_UP,
    SB_IMAGE_MORE_DOWN,
    SB_IMAGE_MORE_DISABLED,
    SB_IMAGE_MORE_OVER,
    SB_IMAGE_COUNT
};

constexpr uint32_t SB_REPEAT_FIRST_MS = 500;
constexpr uint32_t SB_REPEAT_NEXT_MS = 60;

// Gives the value change for an action in place of the page and small steps.
using WM_SCROLLBAR_STEP_FUNCTION = int32_t (*)(WM_SCROLLBAR* bar, int32_t action);

// The object the accumulated wheel notches go to (the last scroll bar the mouse was over).
extern WM_SCREEN_OBJECT* wm_wheel_target;

class WM_SCROLLBAR : public WM_SCREEN_OBJECT {
public:
    int32_t kind = SB_VERTICAL;
    PARAMETER* slew = nullptr; // not owned
    int32_t last_value = 0;
    int32_t travel = 0;
    int32_t grab_offset = 0;
    int32_t origin = 0;
    int16_t slider_length = 10;
    int16_t button_length = 15;
    uint32_t bar_colour = 0xFF303840;
    uint32_t slider_colour = 0xFF8090A0;
    uint32_t slider_colour_2 = 0xFF8090A0;
    uint32_t frame_colour = 0xFF405060;
    bool dragging = false;
    bool mouse_was_down = false;
    uint8_t drawing_options = 0;
    int32_t page_step = 1;
    int32_t small_step = 1;
    uint32_t repeat_time = 0;
    int32_t repeat_action = SB_ACTION_NONE;
    bool repeating = false;
    WM_SCROLLBAR_STEP_FUNCTION step_function = nullptr;
    bool value_changed = false;
    int16_t wheel_step = 1;
    bool over_bar = false;
    bool over_slider = false;
    bool over_more = false;
    bool over_less = false;
    bool keyboard_on = true;
    bool wheel_on = true;
    bool inverted = false;
    int32_t shading_type = 3;
    WM_FRAME_IMAGE* images[SB_IMAGE_COUNT] = {}; // owned

    WM_SCROLLBAR(int32_t x1, int32_t y1, int32_t x2, int32_t y2, PARAMETER* slew_variable,
                 const WM_STYLE_SET* style, WM_CALLBACK on_change, int32_t value, void* data = nullptr);
    ~WM_SCROLLBAR() override;

    void bind(int32_t x1, int32_t y1, int32_t x2, int32_t y2, PARAMETER* slew_variable, int32_t bar_kind,
              int32_t slider_len, int32_t button_len);
    void layout();
    int32_t track_length() const;
    // Null base name: every image cleared.
    void load_images(const char* folder, const char* base_name, const WM_STYLE_SET* style);
    bool has_images() const;
    int32_t step(int32_t action);
    bool is_vertical() const { return kind >= SB_VERTICAL; }
    bool has_buttons() const { return kind == SB_HORIZONTAL_BUTTONS || kind == SB_VERTICAL_BUTTONS; }
    // The slider's first pixel along the axis for a value (as the bar shows it).
    int32_t slider_start(int32_t shown_value) const;

    int32_t monitor() override;
    void move_to(int32_t new_x, int32_t new_y) override;
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    bool can_take_focus() override;
    void draw() override;

private:
    void clear_images();
    int32_t shown_value() const; // the value with inversion applied
    void write_shown_value(int32_t shown);
    void apply_action(int32_t action);
    void update_hover();
    void handle_keys();
    void handle_mouse();
};
