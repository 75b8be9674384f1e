#include "dialog_looks.h"

#include "../mytools/colour.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "wm_dialog.h"
#include "wm_text_edit.h"

namespace {

bool has_alpha(uint32_t colour) {
    return (colour >> 24) != 0;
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

WM_STYLE_SET* bound_style(WM_STYLE_SET& style) {
    return style.get_name() && style.get_name()[0] ? &style : nullptr;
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

void give_field_a_frame(WM_TEXT_EDIT* field) {
    if (!field || has_alpha(field->second_colour)) return;
    uint32_t ground = field->style.bg_colour & 0xFFFFFFu ? field->style.bg_colour | 0xFF000000u : 0xFF202020u;
    field->second_colour = darker(ground, 60);
    field->edit_options |= TE_INDENTED_BORDER;
    if (has_alpha(field->style.underline_colour)) field->look.frame_colour = field->style.underline_colour;
    field->look.shading_type = 1;
    field->invalidate();
}
