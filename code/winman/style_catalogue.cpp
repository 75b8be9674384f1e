#include "style_catalogue.h"

#include <cstring>

#include "../trace_log.h"
#include "skin_records.h"
#include "skin_text.h"

// Images before style sets, as the catalogue is built in that order.
namespace zant_image {
#define ZANT_DEFINE_IMAGE(name) IMAGE name;
ZANT_IMAGE_LIST(ZANT_DEFINE_IMAGE)
#undef ZANT_DEFINE_IMAGE
} // namespace zant_image

namespace zant_style {
#define ZANT_DEFINE_STYLE(name) WM_STYLE_SET name;
ZANT_STYLE_LIST(ZANT_DEFINE_STYLE)
#undef ZANT_DEFINE_STYLE
WM_STYLE_SET UNBOUND;
} // namespace zant_style

namespace zant_constant {
#define ZANT_DEFINE_CONSTANT(name) int16_t name = 0;
ZANT_CONSTANT_LIST(ZANT_DEFINE_CONSTANT)
#undef ZANT_DEFINE_CONSTANT
} // namespace zant_constant

namespace {

const ZANT_STYLE_ENTRY style_table[] = {
#define ZANT_STYLE_ROW(name) {#name, &zant_style::name},
    ZANT_STYLE_LIST(ZANT_STYLE_ROW)
#undef ZANT_STYLE_ROW
};

const ZANT_IMAGE_ENTRY image_table[] = {
#define ZANT_IMAGE_ROW(name) {#name, &zant_image::name},
    ZANT_IMAGE_LIST(ZANT_IMAGE_ROW)
#undef ZANT_IMAGE_ROW
};

const ZANT_CONSTANT_ENTRY constant_table[] = {
#define ZANT_CONSTANT_ROW(name) {#name, &zant_constant::name},
    ZANT_CONSTANT_LIST(ZANT_CONSTANT_ROW)
#undef ZANT_CONSTANT_ROW
};

WM_BOUND_STYLE_SETS wm_sets;

} // namespace

const ZANT_STYLE_ENTRY* zant_style_table(int32_t* count) {
    if (count) *count = int32_t(sizeof style_table / sizeof style_table[0]);
    return style_table;
}

const ZANT_IMAGE_ENTRY* zant_image_table(int32_t* count) {
    if (count) *count = int32_t(sizeof image_table / sizeof image_table[0]);
    return image_table;
}

const ZANT_CONSTANT_ENTRY* zant_constant_table(int32_t* count) {
    if (count) *count = int32_t(sizeof constant_table / sizeof constant_table[0]);
    return constant_table;
}

void register_wm_bound_style_sets(const WM_BOUND_STYLE_SETS& sets) {
    wm_sets = sets;
}

void load_zant_style_sets() {
    trace_log("Starting to load the style sets...", "load_zant_style_sets");
    WM_PAGE_TOOL_MANAGER& manager = page_tool_manager();
    for (const ZANT_IMAGE_ENTRY& entry : image_table) {
        IMAGE& skin_image = manager.get_image(entry.name, nullptr);
        entry.image->setup(skin_image.width, skin_image.height);
        if (!skin_image.is_empty() && !entry.image->is_empty())
            entry.image->blit(skin_image, 0, 0, 0, 0, skin_image.width, skin_image.height, BLIT_COPY);
    }
    for (const ZANT_STYLE_ENTRY& entry : style_table)
        entry.style->copy_from(manager.get_style_set(entry.name, nullptr, nullptr));
    for (const ZANT_CONSTANT_ENTRY& entry : constant_table) {
        char name[260] = {};
        skin_text::copy_bounded(name, sizeof name, entry.name);
        WM_PTM_CONSTANT_INFO* constant = manager.app_info->find_constant(name, nullptr);
        *entry.value = constant ? int16_t(uint16_t(uint32_t(constant->int_value()) & 0xFFFFu)) : int16_t(0);
    }
    if (wm_sets.tooltip) {
        wm_sets.tooltip->copy_from(manager.get_style_set("HINT", nullptr, nullptr));
        if (wm_sets.tooltip_bound) *wm_sets.tooltip_bound = true;
    }
    WM_STYLE_SET& background = manager.get_style_set("DIALOG_BACKGROUND", nullptr, nullptr);
    if (wm_sets.prepare_default_dialog_styles) wm_sets.prepare_default_dialog_styles();
    if (wm_sets.dialog_background) wm_sets.dialog_background->copy_from(background);
    WM_STYLE_SET& title = manager.get_style_set("DIALOG_TITLE", nullptr, nullptr);
    if (wm_sets.prepare_default_dialog_styles) wm_sets.prepare_default_dialog_styles();
    if (wm_sets.dialog_title) wm_sets.dialog_title->copy_from(title);
    trace_log("Finished loading of the style sets", "load_zant_style_sets");
}
