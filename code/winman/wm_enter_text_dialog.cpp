#include "wm_enter_text_dialog.h"

#include <algorithm>

namespace {

// Enter in the field answers as the OK button would.
int32_t field_entered(WM_SCREEN_OBJECT*, int32_t, void* data) {
    auto* dialog = static_cast<ENTER_TEXT_DIALOG*>(data);
    WM_BUTTON* ok = dialog->find_role(ROLE_POSITIVE);
    return ok ? dialog->press(ok) : 0;
}

} // namespace

ENTER_TEXT_DIALOG::ENTER_TEXT_DIALOG(const char* title_text, const char* message, const char* label,
                                     const char* initial, int32_t max_length, const char* ok_caption,
                                     int32_t ok_code, const char* cancel_caption, int32_t cancel_code,
                                     WM_CALLBACK on_button)
    : DIALOG_BASE(true, -1, -1, -1, -1, title_text,
                  std::initializer_list<DIALOG_BUTTON>{
                      {ok_caption ? ok_caption : "OK", ok_code, 0, ROLE_POSITIVE},
                      {cancel_caption ? cancel_caption : "Cancel", cancel_code, 0, ROLE_NEGATIVE}}
                      .begin(),
                  2, on_button) {
    create_controls(message, label, initial, max_length);
}

void ENTER_TEXT_DIALOG::create_controls(const char* message, const char* label, const char* initial,
                                        int32_t max_length) {
    const int32_t w = get_client_width();
    int32_t top = DIALOG_MARGIN_Y;
    if (message && message[0]) {
        message_label = new WM_SCRIPT(DIALOG_MARGIN_X, top, w - 1 - DIALOG_MARGIN_X, 0, nullptr, message,
                                      SCRIPT_LEFT | SCRIPT_WRAP);
        add_client(message_label);
        top += message_label->height + DIALOG_MARGIN_Y;
    }
    int32_t field_x = DIALOG_MARGIN_X;
    if (label && label[0]) {
        field_label = new WM_SCRIPT(DIALOG_MARGIN_X, top, -1, -1, nullptr, label, SCRIPT_LEFT);
        add_client(field_label);
        field_x += field_label->width + DIALOG_MARGIN_X;
    }
    const int32_t field_w = std::max(20, w - field_x - DIALOG_MARGIN_X);
    field = new WM_TEXT_EDIT(field_x, top, field_w, std::max<int32_t>(1, max_length), initial ? initial : "",
                             nullptr, field_entered, 0, this);
    add_client(field);
    if (field_label)
        field_label->move_to(field_label->x, field->y + (field->height - field_label->height) / 2);
    field->take_focus();
}
