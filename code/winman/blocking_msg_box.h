#pragma once
// BLOCKING_MSG_BOX is the program-wide blocking message box behind msgbox: a floating dialog
// with the message in a rich text box and the buttons of its kind, run by a frame loop of its
// own until it has an answer. install_window_message_boxes puts it (and the progress dialog)
// behind the global calls of message_boxes.h and progress_dialog.h.
#include <cstdint>
#include <string>

#include "message_boxes.h"
#include "rich_text_box.h"
#include "wm_dialog.h"

class BLOCKING_MSG_BOX : public WM_DIALOG {
public:
    static constexpr int16_t BASE_WIDTH = 460;
    static constexpr int16_t BASE_HEIGHT = 120;

    std::string help_topic;
    WM_BUTTON* help_button = nullptr;
    WM_BUTTON* first_button = nullptr;  // OK or Yes
    WM_BUTTON* second_button = nullptr; // CANCEL or No
    WM_BUTTON* third_button = nullptr;  // the CANCEL of kind 3
    int32_t answer = MSGBOX_NO_ANSWER;
    int32_t first_answer = MSGBOX_NO_ANSWER;
    int32_t second_answer = MSGBOX_NO_ANSWER;
    int32_t third_answer = MSGBOX_NO_ANSWER;
    int32_t kind = 0;
    TEXT_BOX_BASE* message_box = nullptr; // a child of the client area
    int16_t slot_count = 2;
    int16_t next_button_x = 0;
    int16_t button_row_y = 0;
    int16_t button_width = 90;
    uint32_t start_tick = 0;
    int32_t seconds = 0; // 0 or less: never closes by itself

    BLOCKING_MSG_BOX(int32_t box_kind, const char* title_text, const char* text, const char* second_text,
                     int32_t close_seconds);
    // Runs the box until it has an answer. A quit request of the window (a closed window, the end
    // of a headless script) ends it unanswered, with the text on standard error.
    int32_t run_modal();
    // Per turn: the time-out, then Esc, Enter and F1, else the mouse.
    int32_t monitor() override;
    void draw() override;
    static int32_t on_button(WM_SCREEN_OBJECT* button, int32_t value, void* box);

private:
    void repaint();
    bool parts_need_drawing() const;
    void press(WM_BUTTON* button);
};

// What HELP opens: the application's help shows the topic. Without one HELP does nothing.
using MSGBOX_HELP_HANDLER = void (*)(WM_SCREEN_OBJECT* caller, const char* topic);
void set_msgbox_help_handler(MSGBOX_HELP_HANDLER handler);

// The window's msgbox: checks the skin, builds and runs the box (the front end of msgbox).
int32_t window_msgbox(const char* title, const char* text, int32_t kind, const char* second_text,
                      const char* help_topic, int32_t seconds);

// Puts the window's boxes and progress dialog behind the global calls; the other removes them
// (tools and tests go back to the system boxes).
void install_window_message_boxes();
void remove_window_message_boxes();
