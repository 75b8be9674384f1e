#pragma once
// How widgets draw themselves from a style set's state images: a widget keeps its own copies
// of the images it needs (sharing the cached pieces), picks the image of its state with
// fallbacks, and falls back to the shape drawing of wm_look when a style has no images.
// Also the window manager's own style sets that the skin binds: the tooltip style and the
// three default dialog styles.
#include <cstdint>

#include "style_set.h"

class WM_FRAME_IMAGE;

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

// The text colour of a state: the state's own colour when the style sets it, else the
// foreground (for a disabled state the disabled text colour, unless the style keeps normal
// text when disabled).
uint32_t wm_style_state_text_colour(const WM_STYLE_SET* style, bool enabled, bool pressed, bool hover,
                                    bool active, uint32_t fallback);
// Draws a style's state image straight from the style (no copy); false when it has none.
bool wm_draw_style_image(const WM_STYLE_SET* style, int32_t slot, int32_t x, int32_t y, int32_t width,
                         int32_t height);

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
