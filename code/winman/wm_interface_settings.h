#pragma once
// Interface settings that the toolkit's dialogs size themselves by. The application copies them
// from its settings at start-up and when the user changes them.
#include <cstdint>

// The interface's font-size step m ("FONT_SIZE_MODIFIER", 0 or more): dialogs grow by 40 pixels
// in width and height per step.
extern int32_t wm_font_size_modifier;
