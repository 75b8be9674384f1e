#pragma once
// The program's own style sets, images and constants, each bound by name to the loaded skin's
// item of that name. They live for the whole run at fixed addresses, so widgets may keep them.
#include <cstdint>

#include "../image.h"
#include "style_catalogue_names.h"
#include "style_set.h"

namespace zant_style {
#define ZANT_DECLARE_STYLE(name) extern WM_STYLE_SET name;
ZANT_STYLE_LIST(ZANT_DECLARE_STYLE)
#undef ZANT_DECLARE_STYLE
// Never bound: the attribute check boxes of the coach filter dialog keep the reset values.
extern WM_STYLE_SET UNBOUND;
} // namespace zant_style

namespace zant_image {
#define ZANT_DECLARE_IMAGE(name) extern IMAGE name;
ZANT_IMAGE_LIST(ZANT_DECLARE_IMAGE)
#undef ZANT_DECLARE_IMAGE
} // namespace zant_image

namespace zant_constant {
#define ZANT_DECLARE_CONSTANT(name) extern int16_t name;
ZANT_CONSTANT_LIST(ZANT_DECLARE_CONSTANT)
#undef ZANT_DECLARE_CONSTANT
} // namespace zant_constant

// The window manager's style sets that the loader binds as well. The window manager registers
// them at start-up; until then the loader skips them.
struct WM_BOUND_STYLE_SETS {
    WM_STYLE_SET* tooltip = nullptr;           // takes "HINT"
    bool* tooltip_bound = nullptr;             // set once the tooltip holds the skin's values
    WM_STYLE_SET* dialog_background = nullptr; // takes "DIALOG_BACKGROUND"
    WM_STYLE_SET* dialog_title = nullptr;      // takes "DIALOG_TITLE"
    void (*prepare_default_dialog_styles)() = nullptr;
};
void register_wm_bound_style_sets(const WM_BOUND_STYLE_SETS& sets);

// Binds every entry to the current skin; may run any number of times.
void load_zant_style_sets();

// The catalogue as a table, for checks and tools.
struct ZANT_STYLE_ENTRY {
    const char* name;
    WM_STYLE_SET* style;
};
struct ZANT_IMAGE_ENTRY {
    const char* name;
    IMAGE* image;
};
struct ZANT_CONSTANT_ENTRY {
    const char* name;
    int16_t* value;
};
const ZANT_STYLE_ENTRY* zant_style_table(int32_t* count);
const ZANT_IMAGE_ENTRY* zant_image_table(int32_t* count);
const ZANT_CONSTANT_ENTRY* zant_constant_table(int32_t* count);
