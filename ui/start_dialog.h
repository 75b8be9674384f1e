#pragma once
// START_DIALOG ("GETTING STARTED") greets the user at program start with a short welcome and
// links to the online manual, the video tutorials and the community forum.
#include <cstdint>

#include "game_dialog.h"

class WM_CHECK_BOX;

constexpr int32_t START_DIALOG_ID = 1049;
enum START_DIALOG_VALUE : int32_t {
    START_CONTINUE = 20,
    START_SHOW_AT_START = 21,
    START_OPEN_MANUAL = 22,
    START_OPEN_VIDEOS = 23,
    START_OPEN_FORUM = 24,
};

class START_DIALOG : public GAME_DIALOG {
public:
    WM_CHECK_BOX* show_at_start = nullptr; // a child of the client area

    START_DIALOG();
    ~START_DIALOG() override = default;
    void setup();
    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* dialog);
};

// The welcome text of the dialog's first block.
const char* start_dialog_welcome_text();
