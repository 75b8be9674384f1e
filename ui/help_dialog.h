#pragma once
// HELP_DIALOG shows a page of the manual inside the program: a large dialog whose frame holds
// the in-game browser opened at the help page. At most one is open at a time.
#include <cstdint>

#include "game_dialog.h"
#include "qelm_string.h"

class BROWSER_PANEL;

constexpr int32_t HELP_DIALOG_ID = 1046;
constexpr int32_t HELP_DIALOG_OK_ID = -104;
constexpr int32_t HELP_DIALOG_WIDTH = 1010;
// The height on a screen of this height or less; a taller screen keeps a gap above and below.
constexpr int32_t HELP_DIALOG_LOW_HEIGHT = 700;
constexpr int32_t HELP_DIALOG_SCREEN_GAP = 20;

// Set while a help dialog exists (the help system opens no second one).
extern uint8_t help_dialog_open;

class HELP_DIALOG : public GAME_DIALOG {
public:
    int32_t first_index = 0;
    int32_t second_index = 0;
    int32_t third_index = 0;
    // Holds the browser; the tabbed panel frame takes its place once that exists.
    WM_SCRIPT* frame = nullptr;
    BROWSER_PANEL* browser = nullptr;
    // The page name given, then the page's address.
    QELM_STRING help_page;

    explicit HELP_DIALOG(const char* page_name);
    HELP_DIALOG(int32_t first, int32_t second, int32_t third);
    ~HELP_DIALOG() override;
    bool setup();
    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* data);
    // 1010 wide; the screen's height less 20, or 700 on a screen of 700 or less; never larger
    // than the screen.
    static void dialog_size(int32_t screen_width, int32_t screen_height, int32_t& width, int32_t& height);

private:
    void open();
};
