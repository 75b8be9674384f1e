#pragma once
// Dialogs: WM_DIALOG (a framed, titled screen object with a client area), DIALOG_BASE (a
// dialog with role buttons answered by Esc, Enter and F1) and FULLSCREEN_DIALOG_BASE.
// Dialogs live among the floating objects, above the screen areas.
#include <cstdint>
#include <string>

#include "wm_widgets.h"

constexpr int16_t DIALOG_MARGIN_X = 4;
constexpr int16_t DIALOG_MARGIN_Y = 3;
constexpr uint32_t DIALOG_SLIDE_MS = 200;
// The height of a dialog's buttons and fields when the skin gives no DIALOG_DEFAULT_CONTROL_HEIGHT.
constexpr int32_t DIALOG_CONTROL_HEIGHT_FALLBACK = 28;

class WM_DIALOG : public WM_SCREEN_OBJECT {
public:
    WM_SCRIPT* title = nullptr;   // a child
    WM_MANAGER* client = nullptr; // a child; add_client puts content here
    WM_LOOK look;
    WM_LOOK title_look;
    WM_STYLE_SET* background_style = nullptr;
    WM_STYLE_SET* title_style = nullptr;
    int16_t title_height = 0;
    int16_t button_bar_height = 0;
    // The client area's inset from the frame: the built-in margins, or a skinned background
    // style's border gaps.
    int16_t margin_x = DIALOG_MARGIN_X;
    int16_t margin_y = DIALOG_MARGIN_Y;
    WM_STATE_IMAGES background_images;
    bool draggable = true;
    bool clear_key_on_hide = true;
    bool no_background_effect = false;
    bool animated = false;
    uint8_t animation_pending = 0;
    int32_t animation_direction = 0; // 0 out, 1 in
    uint32_t animation_start = 0;
    int16_t home_y = 0;

    // -1 positions centre the dialog on the screen. Without style sets of its own the dialog
    // takes the window manager's default dialog styles (the skin's once it is bound).
    WM_DIALOG(int32_t px, int32_t py, int32_t w, int32_t h, const char* title_text,
              WM_STYLE_SET* background = nullptr, WM_STYLE_SET* title_set = nullptr);
    virtual void set_title(const char* text);
    virtual const char* get_title() const;
    // Adds a child to the client area, placed relative to it.
    bool add_client(WM_SCREEN_OBJECT* child);
    int32_t get_client_height() const;
    int32_t get_client_width() const;
    // Direction 0 slides the dialog out and hides it at the end; 1 slides it in.
    void start_move_animation(int32_t direction);
    void hide(bool with_children = true) override;
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    int32_t monitor() override;
    int32_t process(bool with_floating = false) override;
    void draw() override;

protected:
    void layout_parts();
    int32_t frame_border() const;
};

// Button roles of DIALOG_BASE.
enum DIALOG_ROLE : int32_t {
    ROLE_NONE = 0,
    ROLE_NEGATIVE = 2,
    ROLE_POSITIVE = 3,
    ROLE_CANCEL = 4,
    ROLE_HELP = 6,
};

struct DIALOG_BUTTON {
    const char* caption = nullptr;
    int32_t id = 0;
    int32_t extra = 0;
    int32_t role = ROLE_NONE;
};

constexpr int32_t DIALOG_BUTTON_SLOTS = 10;
constexpr int16_t DIALOG_ROLE_BUTTON_MIN_WIDTH = 100;

class DIALOG_BASE : public WM_DIALOG {
public:
    struct SLOT {
        WM_BUTTON* button = nullptr;
        int32_t id = 0;
        int32_t extra = 0;
        int16_t role = 0;
        int32_t reserved_1 = 0;
        int32_t reserved_2 = 0;
        uint8_t in_use = 1;
    };
    SLOT slots[DIALOG_BUTTON_SLOTS];
    int32_t slot_count = 0;
    WM_CALLBACK dialog_callback = nullptr; // (button, id, extra) -> 0 stay, 2 close, 4 delete
    WM_CALLBACK help_callback = nullptr;
    int32_t dialog_id = 0;
    int32_t last_answer = 0;

    // Sizes of -1 give 400 x 200; -1 positions centre.
    DIALOG_BASE(bool use_skin, int32_t px, int32_t py, int32_t w, int32_t h, const char* title_text,
                const DIALOG_BUTTON* buttons, int32_t button_count, WM_CALLBACK on_button);
    WM_BUTTON* find_button(int32_t id) const;
    WM_BUTTON* find_role(int32_t role) const;
    void enable_button(int32_t id, bool on);
    // Presses the button as a click would; the dialog closes on 2 and 4.
    int32_t press(WM_BUTTON* button);
    int32_t monitor() override;

protected:
    void place_buttons();
};

// A dialog that covers the whole screen.
class FULLSCREEN_DIALOG_BASE : public DIALOG_BASE {
public:
    FULLSCREEN_DIALOG_BASE(const char* title_text, const DIALOG_BUTTON* buttons, int32_t button_count,
                           WM_CALLBACK on_button);
};
