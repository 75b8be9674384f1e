#pragma once
// GAME_DIALOG is the base of the game's own dialogs: a DIALOG_BASE drawn in the skin's dialog
// background, title and button pictures, that can be resized and centred with its buttons kept
// along the bottom.
#include <cstdint>

#include "wm_dialog.h"

class GAME_DIALOG : public DIALOG_BASE {
public:
    GAME_DIALOG(int32_t px, int32_t py, int32_t w, int32_t h, const char* title_text,
                const DIALOG_BUTTON* buttons, int32_t button_count, WM_CALLBACK on_button);
    void draw() override;
    // New size, centred on the screen, buttons placed again.
    void resize_centred(int32_t new_width, int32_t new_height);

protected:
    // Narrows the buttons to their captions when the row would not fit the dialog.
    void fit_buttons();
};
