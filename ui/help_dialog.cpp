#include "help_dialog.h"

#include <algorithm>

#include "input_state.h"
#include "key_codes.h"
#include "message_boxes.h"
#include "platform_window.h"
#include "standin_app_settings.h"
#include "standin_help.h"
#include "ui_looks.h"

uint8_t help_dialog_open = 0;

namespace {

const DIALOG_BUTTON ok_button[] = {{"OK", HELP_DIALOG_OK_ID, 0, ROLE_POSITIVE}};

int32_t size_part(bool height) {
    int32_t w = 0;
    int32_t h = 0;
    HELP_DIALOG::dialog_size(screen_image.width, screen_image.height, w, h);
    return height ? h : w;
}

} // namespace

void HELP_DIALOG::dialog_size(int32_t screen_width, int32_t screen_height, int32_t& w, int32_t& h) {
    w = HELP_DIALOG_WIDTH;
    h = screen_height <= HELP_DIALOG_LOW_HEIGHT ? HELP_DIALOG_LOW_HEIGHT
                                                : screen_height - HELP_DIALOG_SCREEN_GAP;
    // A dialog larger than the screen would put its OK button out of reach.
    if (screen_width > 0) w = std::min(w, screen_width);
    if (screen_height > 0) h = std::min(h, screen_height);
}

HELP_DIALOG::HELP_DIALOG(const char* page_name)
    : GAME_DIALOG(0, 0, size_part(false), size_part(true), "IN-GAME HELP", ok_button, 1, handle_callback) {
    help_page.assign(page_name);
    open();
}

HELP_DIALOG::HELP_DIALOG(int32_t first, int32_t second, int32_t third)
    : GAME_DIALOG(0, 0, size_part(false), size_part(true), "Zanthe Baseball In-game Help", ok_button, 1,
                  handle_callback) {
    first_index = first;
    second_index = std::max(0, second);
    third_index = std::max(0, third);
    open();
}

void HELP_DIALOG::open() {
    resize_centred(width, height);
    if (setup())
        help_dialog_open = 1;
    else
        error_msgbox("HELP_DIALOG::HELP_DIALOG - unable to setup");
}

HELP_DIALOG::~HELP_DIALOG() {
    help_dialog_open = 0;
}

bool HELP_DIALOG::setup() {
    dialog_id = HELP_DIALOG_ID;
    if (!help_manager) return true;
    frame = new WM_SCRIPT(0, 0, get_client_width() - 2, get_client_height() - 2,
                          skin_style("DIALOG_PANEL_FRAME_BACKGROUND"), nullptr);
    frame->set_callback(handle_callback, 0, this);
    add_client(frame);
    help_page = help_page.is_empty() ? help_manager->get_help_page(first_index, second_index, third_index)
                                     : help_manager->get_help_page_by_name(help_page.c_str());
    browser = new BROWSER_PANEL(frame->x + 4, frame->y + 4, frame->width - 8, frame->height - 8, frame,
                                help_page.c_str());
    return frame->add_object(browser, false);
}

int32_t HELP_DIALOG::monitor() {
    if (visible && last_key_code == VK_F1) {
        last_key_code = -1;
        return 0;
    }
    return GAME_DIALOG::monitor();
}

int32_t HELP_DIALOG::handle_callback(WM_SCREEN_OBJECT*, int32_t value, void* data) {
    if (value == HELP_DIALOG_OK_ID) return WM_RESULT_DELETE;
    if (value == 2 && data) open_address_in_browser(static_cast<const char*>(data));
    return 0;
}
