#include "wm_skin_look.h"

#include <algorithm>

#include "../mytools/colour.h"
#include "image_cache.h"
#include "image_cache_frame.h"
#include "platform_window.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "wm_dialog.h"
#include "wm_menu.h"
#include "wm_text_edit.h"

int32_t wm_state_slot(bool enabled, bool pressed, bool hover, bool active) {
    if (!enabled) return active ? SS_IMAGE_ACTIVE_DISABLED : SS_IMAGE_DISABLED;
    if (pressed) return active ? SS_IMAGE_ACTIVE_DOWN : SS_IMAGE_DOWN;
    if (hover) return active ? SS_IMAGE_ACTIVE_OVER : SS_IMAGE_OVER;
    return active ? SS_IMAGE_ACTIVE_UP : SS_IMAGE_UP;
}

int32_t wm_state_slot_fallback(int32_t slot) {
    switch (slot) {
    case SS_IMAGE_NONE:
        return -1;
    case SS_IMAGE_UP:
        return SS_IMAGE_NONE;
    case SS_IMAGE_DOWN:
    case SS_IMAGE_DISABLED:
        return SS_IMAGE_UP;
    case SS_IMAGE_OVER:
        return SS_IMAGE_UP;
    // A checked button without images of its own looks highlighted, then plain.
    case SS_IMAGE_ACTIVE_UP:
        return SS_IMAGE_HIGHLIGHTED;
    case SS_IMAGE_HIGHLIGHTED:
        return SS_IMAGE_UP;
    case SS_IMAGE_ACTIVE_DOWN:
        return SS_IMAGE_DOWN;
    case SS_IMAGE_ACTIVE_DISABLED:
        return SS_IMAGE_DISABLED;
    case SS_IMAGE_ACTIVE_OVER:
        return SS_IMAGE_OVER_HIGHLIGHTED;
    case SS_IMAGE_OVER_HIGHLIGHTED:
        return SS_IMAGE_ACTIVE_UP;
    case SS_IMAGE_SLIDER_DOWN:
    case SS_IMAGE_SLIDER_DISABLED:
    case SS_IMAGE_SLIDER_OVER:
        return SS_IMAGE_SLIDER_UP;
    case SS_IMAGE_BAR_DISABLED:
    case SS_IMAGE_BAR_OVER:
        return SS_IMAGE_BAR;
    default:
        return SS_IMAGE_UP;
    }
}

// ---- WM_STATE_IMAGES ----

WM_STATE_IMAGES::~WM_STATE_IMAGES() {
    release();
}

void WM_STATE_IMAGES::release() {
    for (WM_FRAME_IMAGE*& image : images) {
        delete image;
        image = nullptr;
    }
    count = 0;
}

void WM_STATE_IMAGES::take_from(const WM_STYLE_SET* style) {
    release();
    if (!style) return;
    for (int32_t slot = 0; slot < SS_IMAGE_COUNT; ++slot) {
        WM_FRAME_IMAGE* source = style->state_image(slot);
        if (!source || !source->has_centre()) continue;
        auto* copy = new WM_FRAME_IMAGE(&skin_image_cache());
        copy->copy_from(*source);
        images[slot] = copy;
        ++count;
    }
}

WM_FRAME_IMAGE* WM_STATE_IMAGES::get(int32_t slot) const {
    return slot >= 0 && slot < SS_IMAGE_COUNT ? images[slot] : nullptr;
}

WM_FRAME_IMAGE* WM_STATE_IMAGES::pick(int32_t slot) const {
    if (count == 0) return nullptr;
    // The chain is short and ends at the plain slot; the guard keeps a bad slot from looping.
    for (int32_t steps = 0; slot >= 0 && steps < 8; ++steps) {
        if (WM_FRAME_IMAGE* image = get(slot)) return image;
        slot = wm_state_slot_fallback(slot);
    }
    return nullptr;
}

bool WM_STATE_IMAGES::draw(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height) const {
    WM_FRAME_IMAGE* image = pick(slot);
    if (!image || width <= 0 || height <= 0) return false;
    image->draw(screen_image, x, y, width, height);
    return true;
}

bool wm_draw_style_image(const WM_STYLE_SET* style, int32_t slot, int32_t x, int32_t y, int32_t width,
                         int32_t height) {
    if (!style || width <= 0 || height <= 0) return false;
    for (int32_t steps = 0; slot >= 0 && steps < 8; ++steps) {
        WM_FRAME_IMAGE* image = style->state_image(slot);
        if (image && image->has_centre()) {
            image->draw(screen_image, x, y, width, height);
            return true;
        }
        slot = wm_state_slot_fallback(slot);
    }
    return false;
}

namespace {

bool has_alpha(uint32_t colour) {
    return (colour >> 24) != 0;
}

bool is_named(const WM_STYLE_SET* style) {
    return style && style->get_name() && *style->get_name();
}

uint32_t format_of(const WM_STYLE_SET* style) {
    uint32_t format = 0;
    if (!style) return format;
    if (style->flags & SSF_LEFT_JUSTIFY_TEXT) format |= SCRIPT_LEFT;
    if (style->flags & SSF_RIGHT_JUSTIFY_TEXT) format |= SCRIPT_RIGHT;
    if (style->flags & SSF_TOP_ALIGN_TEXT) format |= SCRIPT_TOP;
    if (style->flags & SSF_BOTTOM_ALIGN_TEXT) format |= SCRIPT_BOTTOM;
    if (style->flags & SSF_WRAP_TEXT) format |= SCRIPT_WRAP;
    return format;
}

uint32_t darker(uint32_t colour, uint32_t percent) {
    uint32_t r = ((colour >> 16) & 255) * percent / 100;
    uint32_t g = ((colour >> 8) & 255) * percent / 100;
    uint32_t b = (colour & 255) * percent / 100;
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// Drawn with images: an image file is named and the background colour is see-through.
bool image_drawn(const WM_STYLE_SET* style) {
    return style && style->get_image_filename() && style->get_image_filename()[0] &&
           !has_alpha(style->bg_colour) && (style->bg_colour & 0xFFFFFFu) != 0;
}

} // namespace

// ---- Skin look-ups ----

WM_STYLE_SET* skin_style(const char* name, int32_t* hint) {
    WM_PAGE_TOOL_MANAGER& skin = page_tool_manager();
    if (!skin.skin_loaded || !skin.app_info) return nullptr;
    WM_STYLE_SET& style = skin.get_style_set(name, nullptr, hint);
    return style.name ? &style : nullptr; // the unnamed default: the skin lacks it
}

int32_t skin_constant(const char* name, int16_t* hint, int32_t fallback) {
    WM_PAGE_TOOL_MANAGER& skin = page_tool_manager();
    if (!skin.skin_loaded || !skin.app_info) return fallback;
    int32_t value = skin.get_constant(name, hint);
    return value != 0 ? value : fallback;
}

WM_STYLE_SET* bound_style(WM_STYLE_SET& style) {
    return is_named(&style) ? &style : nullptr;
}

// ---- Looks and colours from a style set ----

void apply_style_look(WM_LOOK& look, const WM_STYLE_SET* style) {
    if (!style) return;
    wm_look_from_style(look, style);
    if (style->font_id != 255) look.font_id = style->font_id;
}

WM_LOOK solid_look(const WM_STYLE_SET* style, const WM_LOOK& fallback) {
    WM_LOOK look = wm_look_from_style(style, fallback);
    if (!image_drawn(style)) return look;
    look.background = style->bg_colour | 0xFF000000u;
    look.frame_colour = has_alpha(style->underline_colour) ? style->underline_colour : fallback.frame_colour;
    if (!has_alpha(style->highlight_colour) && has_alpha(style->mouse_over_colour))
        look.highlight_colour = style->mouse_over_colour;
    look.shading_type = 3;
    // Text meant for the images' lighter face must still read on the solid ground.
    auto brightness = [](uint32_t c) {
        return ((c >> 16) & 255) * 299 + ((c >> 8) & 255) * 587 + (c & 255) * 114;
    };
    int32_t contrast = int32_t(brightness(look.text_colour)) - int32_t(brightness(look.background));
    if (contrast < 0) contrast = -contrast;
    if (contrast < 100000) look.text_colour = get_contrast_text_colour(look.background);
    return look;
}

void give_field_a_frame(WM_TEXT_EDIT* field) {
    if (!field || has_alpha(field->second_colour)) return;
    uint32_t ground = field->style.bg_colour & 0xFFFFFFu ? field->style.bg_colour | 0xFF000000u : 0xFF202020u;
    field->second_colour = darker(ground, 60);
    field->edit_options |= TE_INDENTED_BORDER;
    if (has_alpha(field->style.underline_colour)) field->look.frame_colour = field->style.underline_colour;
    field->look.shading_type = 1;
    field->invalidate();
}

// ---- Skinned dialogs ----

void skin_dialog_looks(WM_DIALOG& dialog, WM_STYLE_SET* frame, WM_STYLE_SET* title) {
    dialog.background_style = frame;
    dialog.title_style = title;
    if (frame) {
        WM_LOOK look = dialog.look;
        apply_style_look(look, frame);
        // The bevel is the skin image's; only the colours are taken.
        look.shading_type = dialog.look.shading_type;
        dialog.look = look;
    }
    if (title) {
        WM_LOOK look = dialog.title_look;
        apply_style_look(look, title);
        look.shading_type = dialog.title_look.shading_type;
        look.pad_left = int16_t(std::max<int32_t>(look.pad_left, 12));
        dialog.title_look = look;
        dialog.title->look = look;
        dialog.title->format_flags = SCRIPT_LEFT;
        // A strip with room above and below the skin's title text.
        dialog.title_height = int16_t(look.font_size + look.font_size / 2 + look.pad_top + look.pad_bottom);
        dialog.resize(dialog.width, dialog.height);
    }
}

void apply_skin_dialog_look(WM_DIALOG* dialog) {
    WM_STYLE_SET* back = bound_style(zant_style::DIALOG_BACKGROUND);
    if (!dialog || !back) return;
    dialog->look = solid_look(back, dialog->look);
    WM_PAGE_TOOL_MANAGER& skin = page_tool_manager();
    uint32_t title_back = *skin.get_colour("DEFAULT_TITLE_BACKGROUND_COLOUR");
    uint32_t title_text = *skin.get_colour("DEFAULT_TITLE_TEXT_COLOUR");
    WM_LOOK title = solid_look(bound_style(zant_style::DIALOG_TITLE), dialog->title_look);
    if (has_alpha(title_back)) title.background = title_back;
    if (has_alpha(title_text)) title.text_colour = title_text;
    // The title bar keeps its height and insets.
    title.font_size = dialog->title_look.font_size;
    title.pad_left = dialog->title_look.pad_left;
    title.pad_right = dialog->title_look.pad_right;
    title.pad_top = dialog->title_look.pad_top;
    title.pad_bottom = dialog->title_look.pad_bottom;
    dialog->title_look = title;
    dialog->title->look = title;
    dialog->invalidate();
}

void draw_skinned_dialog(WM_DIALOG& dialog) {
    int32_t x = dialog.x, y = dialog.y, w = dialog.width, h = dialog.height;
    if (!wm_draw_style_image(dialog.background_style, SS_IMAGE_UP, x, y, w, h)) {
        dialog.WM_DIALOG::draw();
        return;
    }
    // An untitled dialog shows its frame image where the title would be.
    const WM_SCRIPT* title = dialog.title;
    if (dialog.title_height > 0 && title && title->visible && !title->text.empty()) {
        int32_t border = wm_shading_border_width(dialog.look.shading_type);
        wm_draw_style_image(dialog.title_style, SS_IMAGE_UP, x + border, y + border, w - 2 * border,
                            dialog.title_height);
    }
}

// ---- Labels and buttons built from a style set ----

namespace {

// The size a style gives a text.
void styled_natural_size(const WM_STYLE_SET* style, const char* text, int32_t& width, int32_t& height) {
    if (!is_named(style)) style = nullptr; // the look-ups' empty default: the built-in look
    WM_LOOK look = default_label_look();
    apply_style_look(look, style);
    const char* shown = text ? text : "";
    width =
        screen_image.measure_text(look.font_id, 0, look.font_size, shown) + look.pad_left + look.pad_right;
    int32_t text_height =
        *shown ? screen_image.measure_text_height(look.font_id, 0, look.font_size, shown) : 0;
    if (text_height <= 0) text_height = look.font_size + look.font_size / 4;
    height = text_height + look.pad_top + look.pad_bottom;
    if (!style) return;
    WM_FRAME_IMAGE* picture = style->state_image(SS_IMAGE_UP);
    if (!picture) picture = style->state_image(SS_IMAGE_NONE);
    if (picture) {
        width = std::max(width, picture->natural_width());
        height = std::max(height, picture->natural_height());
    }
}

} // namespace

WM_SCRIPT* new_styled_label(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style,
                            const char* text, uint32_t format) {
    if (!is_named(style)) style = nullptr; // the look-ups' empty default: the built-in look
    auto* label = new WM_SCRIPT(x1, y1, x1 + 1, y1 + 1, style, text, format | format_of(style));
    apply_style_look(label->look, style);
    int32_t w = 0;
    int32_t h = 0;
    styled_natural_size(style, text, w, h);
    label->width = int16_t(x2 >= 0 ? x2 - x1 + 1 : w);
    label->height = int16_t(y2 >= 0 ? y2 - y1 + 1 : h);
    return label;
}

WM_BUTTON* new_styled_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style,
                             const char* caption, WM_CALLBACK on_click, int32_t value, void* data,
                             uint32_t triggers) {
    auto* button =
        new WM_BUTTON(x1, y1, x1 + 1, y1 + 1, style, caption, nullptr, on_click, value, data, triggers);
    style_button(button, style, x1, y1, x2, y2);
    return button;
}

void style_button(WM_BUTTON* button, WM_STYLE_SET* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!is_named(style)) style = nullptr; // the look-ups' empty default: the built-in look
    button->style = style;
    button->x = int16_t(x1);
    button->y = int16_t(y1);
    apply_style_look(button->look, style);
    if (is_named(style)) {
        button->format_flags = format_of(style);
        if (style->mouse_over_text_colour >> 24) button->caption_colours[1] = style->mouse_over_text_colour;
        if (style->active_text_colour >> 24) button->caption_colours[2] = style->active_text_colour;
    }
    int32_t w = 0;
    int32_t h = 0;
    styled_natural_size(style, button->caption.c_str(), w, h);
    button->width = int16_t(x2 >= 0 ? x2 - x1 + 1 : w);
    button->height = int16_t(y2 >= 0 ? y2 - y1 + 1 : h);
}

// ---- The window manager's bound style sets ----

WM_STYLE_SET wm_tooltip_style_set;
bool wm_tooltip_style_bound = false;
WM_STYLE_SET wm_default_dialog_style_sets[3];

void wm_prepare_tooltip_style() {
    if (wm_tooltip_style_bound) return;
    WM_STYLE_SET& tip = wm_tooltip_style_set;
    tip.shading_type = 3;
    tip.fg_colour = 0xFF000000;
    tip.bg_colour = 0xFFFFD000;
    tip.fading_colour = 0xFFFF0000;
    tip.flags = 0x10B;
    tip.shading_flags = 15;
    wm_tooltip_style_bound = true;
}

void wm_prepare_default_dialog_styles() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    WM_STYLE_SET& background = wm_default_dialog_style_sets[0];
    background.shading_type = 4;
    background.fg_colour = 0xFF0000FF;
    background.bg_colour = 0xFFC0C0C0;
    background.shading_flags = int16_t(background.shading_flags & 0xFF0F);
    WM_STYLE_SET& title = wm_default_dialog_style_sets[1];
    title.shading_type = 4;
    title.fg_colour = 0xFF000000;
    title.bg_colour = 0xFFFF0000;
    WM_STYLE_SET& third = wm_default_dialog_style_sets[2];
    third.shading_type = 4;
    third.fg_colour = 0xFF000000;
    third.bg_colour = 0xFFC0C0C0;
    third.highlight_colour = 0xFFFF0000;
    third.highlight_text_colour = 0xFF000000;
    third.flags = 1;
    third.shading_flags = int16_t(third.shading_flags | 0x00F0);
    third.border_left_gap = int16_t(third.border_left_gap + 5);
    third.border_right_gap = int16_t(third.border_right_gap + 5);
    third.border_top_gap = int16_t(third.border_top_gap + 5);
    third.border_bottom_gap = int16_t(third.border_bottom_gap + 5);
}

void wm_register_bound_style_sets() {
    WM_BOUND_STYLE_SETS sets;
    sets.tooltip = &wm_tooltip_style_set;
    sets.tooltip_bound = &wm_tooltip_style_bound;
    sets.dialog_background = &wm_default_dialog_style_sets[0];
    sets.dialog_title = &wm_default_dialog_style_sets[1];
    sets.prepare_default_dialog_styles = wm_prepare_default_dialog_styles;
    register_wm_bound_style_sets(sets);
}

void wm_apply_style_look(WM_LOOK& look, const WM_STYLE_SET* style) {
    if (!style) return;
    auto set = [](uint32_t colour) { return (colour >> 24) != 0; };
    if (set(style->fg_colour)) look.text_colour = style->fg_colour;
    look.background = set(style->bg_colour) ? style->bg_colour : NO_COLOUR;
    if (set(style->mouse_over_colour))
        look.highlight_colour = style->mouse_over_colour;
    else if (set(style->highlight_colour))
        look.highlight_colour = style->highlight_colour;
    if (set(style->active_colour)) look.pressed_colour = style->active_colour;
    if (set(style->disabled_text_colour)) look.disabled_text_colour = style->disabled_text_colour;
    if (set(style->shading_base_colour))
        look.frame_colour = style->shading_base_colour;
    else if (set(style->underline_colour))
        look.frame_colour = style->underline_colour;
    if (set(style->mouse_over_text_colour)) look.hover_text_colour = style->mouse_over_text_colour;
    if (set(style->active_text_colour)) look.active_text_colour = style->active_text_colour;
    look.shading_type = (style->flags & SSF_DRAW_BORDER) ? style->shading_type : 0;
    if (style->font_id != 255) look.font_id = style->font_id;
    if (style->font_y_sz > 0) look.font_size = style->font_y_sz;
    if (style->cell_left_gap >= 0) look.pad_left = style->cell_left_gap;
    if (style->cell_right_gap >= 0) look.pad_right = style->cell_right_gap;
    if (style->cell_top_gap >= 0) look.pad_top = style->cell_top_gap;
    if (style->cell_bottom_gap >= 0) look.pad_bottom = style->cell_bottom_gap;
    look.text_options = style->text_draw_flags();
}

void wm_look_from_style(WM_LOOK& look, const WM_STYLE_SET* style) {
    if (!style) return;
    look.text_colour = style->fg_colour;
    look.background = (style->bg_colour >> 24) ? style->bg_colour : NO_COLOUR;
    if (style->mouse_over_colour != NO_COLOUR)
        look.highlight_colour = style->mouse_over_colour;
    else if (style->highlight_colour != NO_COLOUR)
        look.highlight_colour = style->highlight_colour;
    if (style->active_colour != NO_COLOUR) look.pressed_colour = style->active_colour;
    if (style->disabled_text_colour != NO_COLOUR) look.disabled_text_colour = style->disabled_text_colour;
    if (style->underline_colour != NO_COLOUR) look.frame_colour = style->underline_colour;
    look.shading_type = (style->flags & SSF_DRAW_BORDER) ? style->shading_type : 0;
    if (style->font_y_sz > 0) look.font_size = style->font_y_sz;
    if (style->cell_left_gap >= 0) look.pad_left = style->cell_left_gap;
    if (style->cell_right_gap >= 0) look.pad_right = style->cell_right_gap;
    if (style->cell_top_gap >= 0) look.pad_top = style->cell_top_gap;
    if (style->cell_bottom_gap >= 0) look.pad_bottom = style->cell_bottom_gap;
}

WM_LOOK wm_look_from_style(const WM_STYLE_SET* style, const WM_LOOK& fallback) {
    WM_LOOK look = fallback;
    if (!style) return look;
    auto has_alpha = [](uint32_t c) { return (c >> 24) != 0; };
    if (has_alpha(style->fg_colour)) look.text_colour = style->fg_colour;
    look.background = style->bg_colour;
    if (has_alpha(style->shading_base_colour))
        look.frame_colour = style->shading_base_colour;
    else if (has_alpha(style->bg_colour))
        look.frame_colour = style->bg_colour;
    if (has_alpha(style->highlight_colour)) look.highlight_colour = style->highlight_colour;
    if (has_alpha(style->active_colour)) look.pressed_colour = style->active_colour;
    if (has_alpha(style->disabled_text_colour)) look.disabled_text_colour = style->disabled_text_colour;
    look.shading_type = style->shading_type;
    if (style->font_id != 255) look.font_id = style->font_id;
    if (style->font_y_sz > 0) look.font_size = style->font_y_sz;
    int32_t border = wm_style_border_width(style->shading_type);
    look.pad_left = int16_t(style->border_left_gap >= 0 ? style->border_left_gap : border);
    look.pad_right = int16_t(style->border_right_gap >= 0 ? style->border_right_gap : border);
    look.pad_top = int16_t(style->border_top_gap >= 0 ? style->border_top_gap : border);
    look.pad_bottom = int16_t(style->border_bottom_gap >= 0 ? style->border_bottom_gap : border);
    return look;
}
