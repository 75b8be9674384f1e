#pragma once
// WM_CHECK_BOX: a small square box showing "X" when checked and a label beside it; a click on
// either toggles the value and calls the check box's callback.
#include <cstdint>

#include "style_set.h"
#include "wm_widgets.h"

class WM_CHECK_BOX : public WM_SCREEN_OBJECT {
public:
    int16_t label_gap = 0;
    bool checked = false;
    WM_BUTTON* box = nullptr;   // a child
    WM_BUTTON* label = nullptr; // a child

    WM_CHECK_BOX(int32_t px, int32_t py, const WM_STYLE_SET* style, const char* label_text,
                 WM_CALLBACK on_toggle, int32_t value, void* data);

    void hide(bool with_children = true) override;
    WM_SCREEN_OBJECT* object_at_point(int32_t px, int32_t py) override;
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    bool can_take_focus() override;
    int32_t monitor() override;

    void set_checked(bool value);
    void set_enabled(bool on);
    // True when the box has images of its own for both states (then it shows no "X").
    bool box_has_state_images() const { return box_images[0] && box_images[1]; }
    IMAGE* box_images[2] = {}; // unchecked, checked; not owned

private:
    void show_box_text();
};

// The callback of both buttons: toggles and reports to the check box's own callback.
int32_t wm_check_box_toggle_callback(WM_SCREEN_OBJECT* button, int32_t value, void* data);
