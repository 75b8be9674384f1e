#pragma once
// The built-in look widgets draw with until a skin's style set is given to them: colours,
// font and paddings. A widget keeps its own copy, so a page may recolour one widget.
#include <cstdint>

#include "font.h"

class WM_STYLE_SET;

struct WM_LOOK {
    uint32_t text_colour = 0xFFE8E8E8;
    uint32_t background = 0; // NO_COLOUR: nothing drawn behind
    uint32_t frame_colour = 0xFF405060;
    uint32_t highlight_colour = 0xFF5A7590;
    uint32_t pressed_colour = 0xFFF0A030;
    uint32_t disabled_text_colour = 0xFF808080;
    uint32_t focus_colour = 0xFFFFD000;
    int32_t shading_type = 3;
    uint8_t font_id = FONT_SANS;
    int16_t font_size = 16;
    int16_t pad_left = 4;
    int16_t pad_right = 4;
    int16_t pad_top = 2;
    int16_t pad_bottom = 2;
    // From a style set: text colours of the hover and the pressed or checked states (0: the
    // text colour) and the text placement bits (-1: the widget's own placement).
    uint32_t hover_text_colour = 0;
    uint32_t active_text_colour = 0;
    int32_t text_options = -1;
};

// Looks from a style set (all three in wm_skin_look.cpp). The widgets' own: what a style set
// sets goes into the look (colours, font, size, shading, the cell gaps as paddings); unset
// values keep the look's.
void wm_apply_style_look(WM_LOOK& look, const WM_STYLE_SET* style);
// The menus' and skinned dialogs' form: the text colour always the style's, the frame its
// underline colour, the font left as it is; a null style leaves the look as is.
void wm_look_from_style(WM_LOOK& look, const WM_STYLE_SET* style);
// The fields' form: the border gaps (else the shading's border) as paddings; the fallback fills
// what the style leaves unset.
WM_LOOK wm_look_from_style(const WM_STYLE_SET* style, const WM_LOOK& fallback);

// The program's default looks: buttons, labels and dialogs.
WM_LOOK& default_button_look();
WM_LOOK& default_label_look();
WM_LOOK& default_dialog_look();
WM_LOOK& default_dialog_title_look();
