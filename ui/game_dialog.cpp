#include "game_dialog.h"

#include <algorithm>

#include "platform_window.h"
#include "ui_looks.h"

GAME_DIALOG::GAME_DIALOG(int32_t px, int32_t py, int32_t w, int32_t h, const char* title_text,
                         const DIALOG_BUTTON* buttons, int32_t button_count, WM_CALLBACK on_button)
    : DIALOG_BASE(true, px, py, w, h, title_text, buttons, button_count, on_button) {
    apply_dialog_looks(*this);
    fit_buttons();
    place_buttons();
}

void GAME_DIALOG::fit_buttons() {
    int32_t total = 0;
    for (int32_t i = 0; i < slot_count; ++i)
        total += slots[i].button->width + 8;
    if (total <= width - 16) return;
    for (int32_t i = 0; i < slot_count; ++i) {
        WM_BUTTON* button = slots[i].button;
        button->look.pad_left = button->look.pad_right = 8;
        int32_t text = screen_image.measure_text(button->look.font_id, 0, button->look.font_size,
                                                 button->caption.c_str());
        button->resize(text + 16, button->height);
    }
}

void GAME_DIALOG::draw() {
    draw_skinned_dialog(*this);
}

void GAME_DIALOG::resize_centred(int32_t new_width, int32_t new_height) {
    resize(new_width, new_height);
    fit_buttons();
    move_to(std::max(0, (screen_image.width - width) / 2), std::max(0, (screen_image.height - height) / 2));
    home_y = y;
    place_buttons();
}
