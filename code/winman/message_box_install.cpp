// Start-up puts the window's boxes behind the program-wide calls.
#include "blocking_msg_box.h"
#include "progress_dialog.h"
#include "zant_progress_dialog.h"

void install_window_message_boxes() {
    set_msgbox_front_end(window_msgbox);
    set_progress_front_end(&window_progress_front_end());
}

void remove_window_message_boxes() {
    set_msgbox_front_end(nullptr);
    set_progress_front_end(nullptr);
}
