#pragma once
// NEWS_DIALOG shows a news item from the maker's news service: its text, up to three link
// buttons and a "Dismiss this message" check box that the page handling "Close" reads.
#include <cstdint>

#include "game_dialog.h"
#include "standin_app_settings.h"

class TEXT_BOX_BASE;
class WM_CHECK_BOX;

constexpr int32_t NEWS_DIALOG_ID = 1051;
constexpr int32_t NEWS_DIALOG_CLOSE_ID = 80;
constexpr int32_t NEWS_LINK_BUTTON_HEIGHT = 24;

class NEWS_DIALOG : public GAME_DIALOG {
public:
    WM_CHECK_BOX* dismiss = nullptr;
    NEWS_ITEM item;
    WM_BUTTON* link_buttons[3] = {};
    TEXT_BOX_BASE* message = nullptr;

    NEWS_DIALOG();
    ~NEWS_DIALOG() override = default;
    void setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* dialog);
    bool link_is_complete(int32_t index) const;
};
