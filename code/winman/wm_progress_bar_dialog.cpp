#include "wm_progress_bar_dialog.h"

#include <algorithm>

#include "platform_window.h"
#include "wm_page_manager.h"

WM_PROGRESS_BAR_DIALOG::WM_PROGRESS_BAR_DIALOG(int32_t px, int32_t py, int32_t w, int32_t h,
                                               const char* title_text, WM_STYLE_SET* background,
                                               WM_STYLE_SET* title_set, bool immediate_redraw,
                                               const WM_STYLE_SET* bar_style, bool wrap_message)
    : WM_DIALOG(px, py, w, h, title_text), immediate(immediate_redraw) {
    skin_dialog_looks(*this, background, title_set);
    if (immediate) no_background_effect = true;

    const int32_t text_size = look.font_size;
    const int32_t line_height = text_size + text_size / 4;
    const int32_t room = std::max(0, get_client_height() - 2 * text_size);
    const int32_t message_height = line_height + room * 2 / 3;
    uint32_t format = SCRIPT_LEFT | (wrap_message ? uint32_t(SCRIPT_WRAP) : 0u);
    message_line = new WM_SCRIPT(text_size / 2, 0, get_client_width() - 1, message_height - 1, nullptr,
                                 "Loading Skin...", format);
    message_line->look = look;
    message_line->look.background = NO_COLOUR;
    add_client(message_line);

    const int32_t border = wm_shading_border_width(look.shading_type);
    const int32_t bar_width = std::max(1, get_client_width() - 2 * border);
    if (bar_style) {
        int32_t bar_height =
            std::max<int32_t>(bar_style->font_y_sz, 8) + 2 * std::max<int16_t>(bar_style->y_spacing, 0);
        bar = new WM_SKIN_PROGRESS_BAR(border, message_height, bar_width, std::max(bar_height, 18), 20,
                                       bar_style);
    } else {
        bar = new WM_PROGRESS_BAR(border, message_height, bar_width, line_height + 6, 0, 20,
                                  look.frame_colour, look.text_colour, look.highlight_colour);
    }
    add_client(bar);
    flags |= 0x40000;
    if (immediate) {
        visible = true;
        show(true);
        repaint_now(*this);
    }
}

WM_PROGRESS_BAR_DIALOG::~WM_PROGRESS_BAR_DIALOG() {
    if (immediate) present_frame(screen_index_of(x, y));
}

void WM_PROGRESS_BAR_DIALOG::set_title(const char* text) {
    WM_DIALOG::set_title(text);
    if (immediate)
        repaint_now(*this);
    else if (visible)
        show(true);
}

void WM_PROGRESS_BAR_DIALOG::set_message(const char* text) {
    if (!message_line) return;
    message_line->set_text(text);
    if (text) repaint_now(*this);
}

void WM_PROGRESS_BAR_DIALOG::set_position(int32_t position) {
    if (immediate && !visible) show(true);
    bar->set_position(position, immediate);
    if (immediate && animation) animation->process(false);
}

void WM_PROGRESS_BAR_DIALOG::draw() {
    draw_skinned_dialog(*this);
}

// ---- PROGRESS_BAR_DIALOG ----

namespace {

int16_t width_hint = -1;
int16_t height_hint = -1;

} // namespace

PROGRESS_BAR_DIALOG::PROGRESS_BAR_DIALOG()
    : WM_PROGRESS_BAR_DIALOG(-1, -1, skin_constant("PROGRESS_BAR_DIALOG_WIDTH", &width_hint, 420),
                             skin_constant("PROGRESS_BAR_DIALOG_HEIGHT", &height_hint, 120), "Please wait",
                             skin_style("DIALOG_BACKGROUND", nullptr), skin_style("DIALOG_TITLE", nullptr),
                             true, skin_style("DIALOG_PROGRESS_BAR", nullptr), false) {}
