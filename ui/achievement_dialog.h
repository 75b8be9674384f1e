#pragma once
// ACHIEVEMENT_DIALOG announces an achievement the human manager has just unlocked: the level's
// medal, the level, the achievement's name and what it was given for.
#include <cstdint>

#include "game_dialog.h"
#include "qelm_string.h"

constexpr int32_t ACHIEVEMENT_DIALOG_ID = 1055;
constexpr int32_t ACHIEVEMENT_CLOSE_VALUE = 1;
constexpr int32_t ACHIEVEMENT_DIALOG_WIDTH = 600;
constexpr int32_t ACHIEVEMENT_DIALOG_HEIGHT = 540;
constexpr int32_t ACHIEVEMENT_PICTURE_WIDTH = 552;
constexpr int32_t ACHIEVEMENT_PICTURE_HEIGHT = 408;
// The headline's top in the content; the lines below it keep this gap between them.
constexpr int32_t ACHIEVEMENT_LINES_TOP = 320;
constexpr int32_t ACHIEVEMENT_LINE_GAP = 3;
constexpr int32_t ACHIEVEMENT_CLOSE_WIDTH = 140;
constexpr int32_t ACHIEVEMENT_CLOSE_BOTTOM_GAP = 10;

class ACHIEVEMENT_DIALOG : public GAME_DIALOG {
public:
    uint8_t rebuild = 0;
    int32_t achievement_id = 0;
    QELM_STRING description;
    WM_SCRIPT* content = nullptr; // a child of the client area

    ACHIEVEMENT_DIALOG(int32_t achievement, const char* description_text);
    ~ACHIEVEMENT_DIALOG() override = default;
    bool setup();
    int32_t monitor() override;
    // The CLOSE button's callback: 2 (close) for its value.
    static int32_t handle_callback(WM_SCREEN_OBJECT* button, int32_t value, void* dialog);
    // The headline, as "GOLD ACHIEVEMENT UNLOCKED".
    static const char* level_word(int32_t level);
};
