#pragma once
// How widgets and dialogs draw themselves from a skin's style sets: a widget keeps its own
// copies of the images it needs (sharing the cached pieces), picks the image of its state with
// fallbacks, and falls back to the shape drawing of wm_look when a style has no images; looks
// and solid colours taken from a style set; skinned dialog frames and title strips. Also the
// window manager's own style sets that the skin binds: the tooltip style and the three default
// dialog styles.
#include <cstdint>

#include "style_set.h"
#include "wm_look.h"
#include "wm_screen_object.h"

class WM_BUTTON;
class WM_DIALOG;
class WM_FRAME_IMAGE;
class WM_SCRIPT;
class WM_TEXT_EDIT;

// The state image of a widget state, before fallbacks.
int32_t wm_state_slot(bool enabled, bool pressed, bool hover, bool active);
// The slot to try when a slot holds no image; SS_IMAGE_NONE ends the chain (-1 after it).
int32_t wm_state_slot_fallback(int32_t slot);

// A widget's own copies of a style set's state images.
class WM_STATE_IMAGES {
public:
    WM_STATE_IMAGES() = default;
    ~WM_STATE_IMAGES();
    WM_STATE_IMAGES(const WM_STATE_IMAGES&) = delete;
    WM_STATE_IMAGES& operator=(const WM_STATE_IMAGES&) = delete;

    // Shares the style's images (released first); a null style leaves none.
    void take_from(const WM_STYLE_SET* style);
    void release();
    bool any() const { return count > 0; }
    WM_FRAME_IMAGE* get(int32_t slot) const;
    // The image for the slot, following the fallback chain; null when there is none.
    WM_FRAME_IMAGE* pick(int32_t slot) const;
    // Draws the picked image stretched over the rectangle; false when nothing was drawn.
    bool draw(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height) const;

private:
    WM_FRAME_IMAGE* images[SS_IMAGE_COUNT] = {};
    int32_t count = 0;
};

// Draws a style's state image straight from the style (no copy), following the fallback chain;
// false when it has none.
bool wm_draw_style_image(const WM_STYLE_SET* style, int32_t slot, int32_t x, int32_t y, int32_t width,
                         int32_t height);

// ---- Skin look-ups ----

// A style set by name from the program's skin; null when no skin is loaded or the skin lacks
// it (the built-in look then applies).
WM_STYLE_SET* skin_style(const char* name, int32_t* hint);
// A skin constant, or the fallback when no skin is loaded or the skin lacks it (0).
int32_t skin_constant(const char* name, int16_t* hint, int32_t fallback);
// A catalogue style set once the skin has bound it; null (the built-in looks) before.
WM_STYLE_SET* bound_style(WM_STYLE_SET& style);

// ---- Looks and colours from a style set ----

// The style's colours, gaps and font into the look; nothing for a null style.
void apply_style_look(WM_LOOK& look, const WM_STYLE_SET* style);
// The look of a style, and for a style drawn with images its background made opaque and its
// underline colour as the frame: for widgets that draw the colours instead of the images.
WM_LOOK solid_look(const WM_STYLE_SET* style, const WM_LOOK& fallback);
// A text field on a dialog: a sunken frame on a darker ground when its style gives none.
void give_field_a_frame(WM_TEXT_EDIT* field);

// ---- Skinned dialogs ----

// Takes the dialog's frame and title colours and fonts from the style sets (null keeps the
// built-in look) and remembers the style sets for drawing; the title strip takes the title
// font's height.
void skin_dialog_looks(WM_DIALOG& dialog, WM_STYLE_SET* frame, WM_STYLE_SET* title);
// The dialog's frame and title in the skin's dialog colours, drawn solid (nothing without a
// skin).
void apply_skin_dialog_look(WM_DIALOG* dialog);
// The dialog's background style image over the whole dialog and its title style image over
// the title strip; the built-in fill and bevel where the background style has no image.
void draw_skinned_dialog(WM_DIALOG& dialog);

// ---- Labels and buttons built from a style set ----
// As the composite components make them: the widget takes the style's look (colours, font,
// gaps, alignment) and, when no size is given, the size the style gives its text or its
// picture, whichever is larger. An unnamed style (the look-ups' empty default) stands for the
// built-in look.

// A label or button in the style; a second corner below 0 takes the natural size in that
// direction.
WM_SCRIPT* new_styled_label(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style,
                            const char* text, uint32_t format = 0);
WM_BUTTON* new_styled_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style,
                             const char* caption, WM_CALLBACK on_click, int32_t value, void* data,
                             uint32_t triggers = 0);
// Gives a button built elsewhere (a derived kind) the style's look and size, as above.
void style_button(WM_BUTTON* button, WM_STYLE_SET* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// ---- The window manager's bound style sets ----

// Pop-up help texts of buttons; bound to "HINT".
extern WM_STYLE_SET wm_tooltip_style_set;
// Set once the tooltip style holds the skin's values; until then a button's set-up writes the
// built-in tooltip values.
extern bool wm_tooltip_style_bound;
// Background, title and third style of dialogs created without their own; the first two are
// bound to "DIALOG_BACKGROUND" and "DIALOG_TITLE".
extern WM_STYLE_SET wm_default_dialog_style_sets[3];
// Writes the built-in values into the default dialog styles; acts on its first call only.
void wm_prepare_default_dialog_styles();
// Writes the built-in tooltip values while the tooltip style is not bound.
void wm_prepare_tooltip_style();
// Hands the style sets above to the skin's style-set loader.
void wm_register_bound_style_sets();

// Milliseconds the mouse rests on a button before its tooltip shows.
constexpr uint32_t WM_TOOLTIP_DELAY_MS = 600;
