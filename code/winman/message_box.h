#pragma once
// MESSAGE_BOX is the non-blocking message box of pages and dialogs: a DIALOG_BASE with one to
// three role buttons whose presses go to the caller's callback, and the message in a rich text
// box. It is sized from the skin and grows until its text fits; the caller hands it to the
// window manager as a floating object.
#include <cstdint>

#include "rich_text_box.h"
#include "wm_dialog.h"

class WM_PAGE_TOOL_MANAGER;

class MESSAGE_BOX : public DIALOG_BASE {
public:
    static constexpr int32_t DIALOG_ID = 2;

    MESSAGE_BOX(WM_PAGE_TOOL_MANAGER* skin, const char* title_text, const char* text, const char* caption,
                int32_t id, int32_t extra, int32_t role, WM_CALLBACK on_button);
    MESSAGE_BOX(WM_PAGE_TOOL_MANAGER* skin, const char* title_text, const char* text, const char* caption_1,
                int32_t id_1, int32_t extra_1, int32_t role_1, const char* caption_2, int32_t id_2,
                int32_t extra_2, int32_t role_2, WM_CALLBACK on_button);
    // The three-button form always takes the program's skin manager.
    MESSAGE_BOX(WM_PAGE_TOOL_MANAGER* skin, const char* title_text, const char* text, const char* caption_1,
                int32_t id_1, int32_t extra_1, int32_t role_1, const char* caption_2, int32_t id_2,
                int32_t extra_2, int32_t role_2, const char* caption_3, int32_t id_3, int32_t extra_3,
                int32_t role_3, WM_CALLBACK on_button);

    // Sizes the box from the skin, puts the text in and grows the box until the text fits.
    void create_message(WM_PAGE_TOOL_MANAGER* skin, const char* text);
    void draw() override;

    TEXT_BOX_BASE* message_box = nullptr; // a child of the client area
    WM_PAGE_TOOL_MANAGER* skin_manager = nullptr;
};
