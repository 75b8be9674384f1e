#include "ui_looks.h"

#include <algorithm>

#include "rich_text_box.h"
#include "wm_check_box.h"
#include "wm_dialog.h"

#include "platform_window.h"
#include "skin_records.h"
#include "style_set.h"
#include "wm_menu.h"

WM_STYLE_SET* skin_style(const char* name) {
    return &page_tool_manager().get_style_set(name, nullptr, nullptr);
}

namespace {

// A button given less height than its style's paddings and caption need takes the room from
// the paddings, top and bottom alike: the caption stays centred and is not cut.
void fit_caption_height(WM_BUTTON& button) {
    WM_LOOK& look = button.look;
    int32_t line = screen_image.measure_text_height(look.font_id, 0, look.font_size, button.caption.c_str());
    if (button.height - look.pad_top - look.pad_bottom >= line) return;
    int32_t spare = std::max(0, button.height - line);
    look.pad_top = int16_t(spare / 2);
    look.pad_bottom = int16_t(spare - spare / 2);
}

} // namespace

WM_BUTTON* make_styled_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2, WM_STYLE_SET* style,
                              const char* caption, WM_CALLBACK on_click, int32_t value, void* data) {
    auto* button = new WM_BUTTON(x1, y1, x2, y2, style, caption, nullptr, on_click, value, data);
    apply_style_look(button->look, style);
    if (x2 < 0)
        button->width = int16_t(screen_image.measure_text(button->look.font_id, 0, button->look.font_size,
                                                          button->caption.c_str()) +
                                button->look.pad_left + button->look.pad_right);
    if (y2 < 0)
        button->height = int16_t(button->look.font_size + button->look.font_size / 4 + button->look.pad_top +
                                 button->look.pad_bottom);
    else
        fit_caption_height(*button);
    return button;
}

void apply_dialog_looks(DIALOG_BASE& dialog) {
    // Drawn from these by draw_skinned_dialog.
    dialog.background_style = skin_style("DIALOG_BACKGROUND");
    dialog.title_style = skin_style("DIALOG_TITLE");
    apply_style_look(dialog.look, dialog.background_style);
    apply_style_look(dialog.title_look, dialog.title_style);
    dialog.title->look = dialog.title_look;
    dialog.title_height = int16_t(dialog.title_look.font_size + dialog.title_look.font_size / 4 +
                                  dialog.title_look.pad_top + dialog.title_look.pad_bottom + 6);
    // The role buttons take the skin's dialog button look, keeping their places and callbacks.
    WM_STYLE_SET* button_style = skin_style("DIALOG_BUTTON");
    for (int32_t i = 0; i < dialog.slot_count; ++i) {
        WM_BUTTON* button = dialog.slots[i].button;
        button->set_style(button_style);
        apply_style_look(button->look, button_style);
    }
    dialog.resize(dialog.width, dialog.height);
}

TEXT_BOX_BASE* make_text_block(int32_t x1, int32_t y1, int32_t x2, const char* text,
                               const char* style_prefix) {
    // Laid out first in a tall box, then cut to the lines it took.
    auto* box = new TEXT_BOX_BASE(&page_tool_manager(), x1, y1, x2, y1 + 2000, text, 4096, nullptr,
                                  TEXT_BOX_MULTI_LINE, style_prefix, nullptr, 0, nullptr);
    box->layout();
    int32_t row = box->grid ? box->line_height() : 16;
    int32_t lines = std::max(1, box->line_count());
    box->resize(box->width, lines * row + 4);
    box->layout();
    // The box's own gaps may leave less room than the lines need: grow a line at a time.
    for (int32_t tries = 0; tries < 64 && box->grid && box->shows_scroll_bar(); ++tries) {
        box->resize(box->width, box->height + row);
        box->layout();
    }
    return box;
}

void fill_vertical_gradient(IMAGE& image, uint32_t top, uint32_t bottom) {
    int32_t h = image.height;
    for (int32_t row = 0; row < h; ++row) {
        uint32_t colour = 0;
        for (int32_t shift = 0; shift < 32; shift += 8) {
            int32_t a = int32_t((top >> shift) & 0xFF);
            int32_t b = int32_t((bottom >> shift) & 0xFF);
            int32_t c = h > 1 ? a + (b - a) * row / (h - 1) : a;
            colour |= uint32_t(c) << shift;
        }
        image.fill_rect(0, row, image.width - 1, row, colour, false);
    }
}

WM_CHECK_BOX* make_styled_check_box(int32_t x, int32_t y, WM_STYLE_SET* style, const char* label,
                                    WM_CALLBACK on_toggle, int32_t value, void* data) {
    auto* check = new WM_CHECK_BOX(x, y, style, label, on_toggle, value, data);
    if (!check->box_has_state_images()) {
        WM_LOOK& look = check->box->look;
        if (!(look.background >> 24)) look.background = 0xFF101C30;
        look.frame_colour = 0xFF4A6084;
        if (look.shading_type == 0) look.shading_type = 1;
    }
    return check;
}
