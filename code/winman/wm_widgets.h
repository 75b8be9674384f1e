#pragma once
// The basic widgets: WM_MANAGER (the plain container), WM_SCRIPT (a text label), WM_BUTTON
// and WM_IMAGE (a picture object that owns its IMAGE).
#include <cstdint>
#include <string>

#include "image.h"
#include "wm_look.h"
#include "wm_screen_object.h"
#include "wm_skin_look.h"

// The plain container; also the client area of dialogs and the screen areas.
// A width or height of 0 stands for the screen's.
class WM_MANAGER : public WM_SCREEN_OBJECT {
public:
    WM_MANAGER();
    // Keeps the children where they are.
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    int16_t get_width() override;
    int16_t get_height() override;
    // Renders the tree clipped to the manager's rectangle.
    void render() override;
};

// Text placement bits of a label.
enum WM_SCRIPT_FLAG : uint32_t {
    SCRIPT_LEFT = 0x4,
    SCRIPT_RIGHT = 0x8,
    SCRIPT_TOP = 0x10,
    SCRIPT_BOTTOM = 0x20,
    SCRIPT_WRAP = 0x40000,
};

// A text label. Corners are inclusive; a second corner at or below 0 takes the text's natural
// size with the look's paddings.
class WM_SCRIPT : public WM_SCREEN_OBJECT {
public:
    std::string text; // Latin-1
    WM_LOOK look;
    WM_STYLE_SET* style = nullptr;
    uint32_t format_flags = 0;
    WM_STATE_IMAGES images; // the style's; the plain image is drawn behind the text

    WM_SCRIPT(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style_set, const char* caption,
              uint32_t format = 0);
    // Widen: grow to the new text's natural width.
    void set_text(const char* caption, bool widen = false);
    void set_text_colour(uint32_t colour);
    void draw() override;
    int32_t natural_width() const;
    int32_t natural_height() const;
};

// Trigger bits of a button.
enum WM_BUTTON_TRIGGER : uint32_t {
    TRIGGER_PRESS = 1,
    TRIGGER_RELEASE = 2,
    TRIGGER_REPEAT = 4,
};
// Drawing flags of a button with a picture: the picture is a small icon left of the caption
// (an item's flag, the shown item's flag in a list box) instead of the whole face.
constexpr uint32_t BUTTON_DRAW_ICON = 0x40000;
constexpr uint32_t LIST_BOX_DRAW_ICON = 0x20000;
constexpr int16_t BUTTON_ICON_GAP = 6;
constexpr uint32_t BUTTON_REPEAT_FIRST_MS = 300;
constexpr uint32_t BUTTON_REPEAT_NEXT_MS = 30;

class WM_BUTTON;
using WM_BUTTON_STATE_TEST = bool (*)(WM_BUTTON* button, void* data);
// (button, object under the mouse, x, y, event kind, drag value, drag owner).
using WM_DRAG_HANDLER = int32_t (*)(WM_BUTTON* button, WM_SCREEN_OBJECT* target, int32_t x, int32_t y,
                                    int32_t kind, int32_t value, void* owner);

class WM_BUTTON : public WM_SCREEN_OBJECT {
public:
    std::string caption;
    std::string tooltip;
    WM_LOOK look;
    WM_STYLE_SET* style = nullptr;
    uint32_t triggers = TRIGGER_RELEASE;
    uint8_t activation_mode = 0; // 0 click, 2 hover
    bool pressed = false;
    bool hover = false;
    uint32_t format_flags = 0;
    int32_t user_integer = 0;
    // Caption colours for normal, highlighted, pressed and focused (used when alpha is set).
    uint32_t caption_colours[4] = {};
    IMAGE* picture = nullptr; // drawn instead of the frame when set (not owned)
    WM_BUTTON_STATE_TEST state_test = nullptr;
    void* state_test_data = nullptr;
    WM_DRAG_HANDLER drag_handler = nullptr;
    int32_t drag_value = 0;
    void* drag_owner = nullptr;
    uint8_t drag_mask = 0;
    uint32_t press_tick = 0;
    uint32_t next_repeat_tick = 0;
    int32_t answer = 0; // the last callback result
    // The style's state images, drawn behind the caption; a caption-only button (a check box's
    // label) leaves them off.
    WM_STATE_IMAGES state_images;
    bool draw_state_images = true;
    WM_SCRIPT* tooltip_label = nullptr; // owned; shown while the mouse rests on the button
    uint32_t hover_tick = 0;

    // x2/y2 of -1 take the caption's natural size.
    WM_BUTTON(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style_set, const char* text,
              const char* tip, WM_CALLBACK on_click, int32_t value, void* data, uint32_t trigger_bits = 0);
    ~WM_BUTTON() override;
    void set_text(const char* text, bool widen = false);
    // An empty or null text removes the tooltip.
    void set_tooltip(const char* tip);
    // Takes the look and the state images of another style set.
    void set_style(WM_STYLE_SET* style_set);
    void set_image(IMAGE* image);
    void set_enabled_state(bool on);
    int32_t monitor() override;
    int32_t process(bool with_floating = false) override;
    void draw() override;
    // Acts as a click would: calls the callback and keeps its answer.
    int32_t activate();
    // Makes the button a source of player drag-and-drop (every drag event reported).
    void enable_player_drag(int32_t value, void* owner);
};

// The handler of player drag-and-drop that the tables install; buttons made drag sources take
// it (none until it is installed).
extern WM_DRAG_HANDLER player_drag_handler;

// A picture object of a given size; draw into `image` and invalidate. Clicks call the callback
// on press (mode 1) or release (mode 2).
class WM_IMAGE : public WM_SCREEN_OBJECT {
public:
    IMAGE image;
    uint8_t click_mode = 2;
    bool pressed = false;

    WM_IMAGE(int32_t x, int32_t y, int32_t w, int32_t h, WM_CALLBACK on_click = nullptr, int32_t value = 0,
             void* data = nullptr);
    int32_t monitor() override;
    void draw() override;
};

// The height of one line of text in the look's font, as the text is drawn and measured.
int32_t wm_line_height(const WM_LOOK& look);
// The height a control needs to show one line in its look whole: the line and the paddings, and
// at least `minimum` (a skin's control height).
int32_t wm_one_line_height(const WM_LOOK& look, int32_t minimum = 0);

// The one tooltip on the screen: its button (null when none shows). Drawn above everything.
extern WM_BUTTON* wm_tooltip_owner;
void wm_show_tooltip(WM_BUTTON* button);
void wm_hide_tooltip(WM_BUTTON* button = nullptr);
void wm_draw_tooltip();

// The mouse-button state the previous frame ended with (press and release edges).
extern uint32_t wm_previous_mouse_buttons;
bool wm_left_pressed_now();
bool wm_left_released_now();
