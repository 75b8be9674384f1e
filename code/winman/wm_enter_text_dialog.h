#pragma once
// ENTER_TEXT_DIALOG asks for one line of text: a message, a labelled text field and OK and
// CANCEL buttons. The typed text stays readable from the dialog until it is deleted, so the
// callback reads it when the OK code arrives.
#include <cstdint>

#include "wm_dialog.h"
#include "wm_text_edit.h"

class ENTER_TEXT_DIALOG : public DIALOG_BASE {
public:
    WM_SCRIPT* message_label = nullptr; // a child; null without a message
    WM_SCRIPT* field_label = nullptr;   // a child; null without a label
    WM_TEXT_EDIT* field = nullptr;      // a child

    ENTER_TEXT_DIALOG(const char* title_text, const char* message, const char* label, const char* initial,
                      int32_t max_length, const char* ok_caption, int32_t ok_code, const char* cancel_caption,
                      int32_t cancel_code, WM_CALLBACK on_button);
    const char* get_text() const { return field->text.c_str(); }

private:
    void create_controls(const char* message, const char* label, const char* initial, int32_t max_length);
};
