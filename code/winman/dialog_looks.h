#pragma once
// Looks of the toolkit's own dialogs taken from the loaded skin: the catalogue style sets once
// bound, and solid colours for widgets whose style sets are drawn with state images (the colour
// the images stand on, made opaque), so the dialogs read the same with or without the images.
#include <cstdint>

#include "style_set.h"
#include "wm_look.h"

class WM_DIALOG;
class WM_TEXT_EDIT;

// A catalogue style set once the skin has bound it; null (the built-in looks) before.
WM_STYLE_SET* bound_style(WM_STYLE_SET& style);
// wm_look_from_style, and for a style drawn with images its background made opaque and its
// underline colour as the frame.
WM_LOOK solid_look(const WM_STYLE_SET* style, const WM_LOOK& fallback);
// The dialog's frame and title in the skin's dialog colours (nothing without a skin).
void apply_skin_dialog_look(WM_DIALOG* dialog);
// A text field on a dialog: a sunken frame on a darker ground when its style gives none.
void give_field_a_frame(WM_TEXT_EDIT* field);
