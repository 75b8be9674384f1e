#include "wm_interface_settings.h"

int32_t wm_font_size_modifier = 0;
