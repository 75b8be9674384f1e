#include "start_dialog.h"

#include <string>

#include "input_state.h"
#include "key_codes.h"
#include "message_boxes.h"
#include "rich_text_box.h"
#include "standin_app_settings.h"
#include "style_catalogue.h"
#include "ui_looks.h"
#include "wm_check_box.h"

namespace {

const char* const start_text_style = "BLACK";

} // namespace

const char* start_dialog_welcome_text() {
    static std::string text;
    text =
        std::string("Welcome to ") + "Zanthe Baseball" + " " + program_version_text() + "!\n\n" +
        "ZANT is the most advanced baseball management game on the market. You can customize almost any "
        "part of the game, for example league rules, financial settings, schedules and much more. You may "
        "of course leave all the settings alone and play with the defaults, but in order to maximise your "
        "gaming experience we suggest that you read the manual and visit our video tutorial page.\n\n"
        "ZANT offers you an instant help function, just press F1 to access the help dialog anywhere in the "
        "game!\n\nThe game comes with a comprehensive manual, which describes every aspect of the game in "
        "detail. Please have a look!";
    return text.c_str();
}

START_DIALOG::START_DIALOG()
    : GAME_DIALOG(-1, -1, 640, 640 + 60 * wm_font_size_modifier, "GETTING STARTED", nullptr, 0, nullptr) {
    int32_t w = get_client_width();
    int32_t h = get_client_height();
    int32_t button_y = h - standard_line_height - 13;
    WM_BUTTON* next =
        make_styled_button(w - (w - 1) / 3 - 1, button_y, w - 1, button_y + standard_line_height + 8,
                           &zant_style::DIALOG_BUTTON, "CONTINUE", handle_callback, START_CONTINUE, this);
    add_client(next);
    show_at_start =
        make_styled_check_box(0, button_y - 30, &zant_style::DIALOG_CHECK_BOX, "Show this dialog upon start",
                              handle_callback, START_SHOW_AT_START, this);
    show_at_start->set_checked(show_start_dialog != 0);
    add_client(show_at_start);
    setup();
}

void START_DIALOG::setup() {
    dialog_id = START_DIALOG_ID;
    int32_t w = get_client_width();
    int32_t top = client->y;
    auto text_at = [&](int32_t y, const char* text) {
        TEXT_BOX_BASE* box = make_text_block(4, y, w - 5, text, start_text_style);
        add_client(box);
        return int32_t(box->height);
    };
    auto link_at = [&](int32_t y, const char* caption, int32_t value) {
        add_client(make_styled_button(4, y, 304, -1, &zant_style::PANEL_BUTTON_SMALL, caption,
                                      handle_callback, value, this));
    };
    int32_t b = text_at(4, start_dialog_welcome_text()) + 12;
    link_at(b, "Take me to the online manual...", START_OPEN_MANUAL);
    int32_t videos = text_at(b + 30, "We have put together some video tutorials which will give you a brief "
                                     "introduction to the game and its interface.");
    int32_t c = b + videos + 38;
    link_at(c, "Take me to the videos...", START_OPEN_VIDEOS);
    int32_t forum = text_at(c + 30, "The fans of ZANT are a great community. Please visit our forums for "
                                    "discussions about the game, mods, tools and more!");
    link_at(c + forum + 38, "Take me to the forums...", START_OPEN_FORUM);
    text_at(c + forum + 68,
            "And now we wish you a lot of fun with Zanthe Baseball, the ultimate baseball management game!");
    (void)top;
}

int32_t START_DIALOG::monitor() {
    if (visible && last_key_code == VK_ESCAPE) {
        last_key_code = -1;
        hide(true);
        wm_delete_later(this);
        return WM_RESULT_DELETE;
    }
    return DIALOG_BASE::monitor();
}

int32_t START_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* data) {
    if (!object) {
        error_msgbox("START_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* dialog = static_cast<START_DIALOG*>(data);
    switch (value) {
    case START_CONTINUE:
        if (dialog) {
            dialog->hide(true);
            wm_delete_later(dialog);
        }
        return WM_RESULT_DELETE;
    case START_SHOW_AT_START:
        if (dialog && dialog->show_at_start) show_start_dialog = dialog->show_at_start->checked ? 1 : 0;
        return 0;
    case START_OPEN_MANUAL:
        open_address_in_browser(online_manual_address);
        return 0;
    case START_OPEN_VIDEOS:
        open_address_in_browser(video_tutorials_address);
        return 0;
    case START_OPEN_FORUM:
        open_address_in_browser(community_forum_address);
        return 0;
    default:
        return 0;
    }
}
