#include "wm_look.h"

WM_LOOK& default_button_look() {
    static WM_LOOK look{0xFFF0F0F0, 0xFF2C4058, 0xFF5A7590,     0xFF3E5F80, 0xFFF0A030, 0xFF808080,
                        0xFFFFD000, 3,          FONT_SANS_BOLD, 16,         10,         10,
                        4,          4};
    return look;
}

WM_LOOK& default_label_look() {
    static WM_LOOK look{};
    return look;
}

// Background 0xFFC0C0C0 and title 0xFFFF0000 as the window manager's built-in dialog styles.
WM_LOOK& default_dialog_look() {
    static WM_LOOK look{0xFF000000, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFFF0A030, 0xFF808080, 0xFFFF0000,
                        4,          FONT_SANS,  15,         4,          4,          3,          3};
    return look;
}

WM_LOOK& default_dialog_title_look() {
    static WM_LOOK look{0xFF000000, 0xFFFF0000, 0xFF800000,     0xFFFF0000, 0xFFF0A030, 0xFF808080,
                        0xFFFFD000, 4,          FONT_SANS_BOLD, 16,         6,          6,
                        3,          3};
    return look;
}
