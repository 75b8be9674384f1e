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

constexpr int32_t START_DIALOG_WIDTH = 640;
constexpr int32_t START_DIALOG_HEIGHT = 640;
constexpr int32_t START_HEIGHT_PER_FONT_STEP = 60;
// Texts and links stand this far in from the client's left edge, texts also from its top and
// right edge; the links end at x 304.
constexpr int32_t START_EDGE_GAP = 4;
constexpr int32_t START_LINK_RIGHT = 304;
// The gaps from a text to the link below it and from a link to the next text.
constexpr int32_t START_TEXT_TO_LINK = 8;
constexpr int32_t START_LINK_TO_TEXT = 8;
// CONTINUE spans the client's right third, a standard line and this much more high; its top
// lies a line and START_CONTINUE_RAISE above the client's bottom, the check box's this far
// above CONTINUE's.
constexpr int32_t START_CONTINUE_EXTRA_HEIGHT = 8;
constexpr int32_t START_CONTINUE_RAISE = 13;
constexpr int32_t START_CHECK_BOX_RAISE = 30;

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
    : GAME_DIALOG(-1, -1, START_DIALOG_WIDTH,
                  START_DIALOG_HEIGHT + START_HEIGHT_PER_FONT_STEP * wm_font_size_modifier, "GETTING STARTED",
                  nullptr, 0, nullptr) {
    int32_t w = get_client_width();
    int32_t h = get_client_height();
    int32_t button_y = h - standard_line_height - START_CONTINUE_RAISE;
    WM_BUTTON* next = make_styled_button(
        w - (w - 1) / 3 - 1, button_y, w - 1, button_y + standard_line_height + START_CONTINUE_EXTRA_HEIGHT,
        &zant_style::DIALOG_BUTTON, "CONTINUE", handle_callback, START_CONTINUE, this);
    add_client(next);
    show_at_start =
        make_styled_check_box(0, button_y - START_CHECK_BOX_RAISE, &zant_style::DIALOG_CHECK_BOX,
                              "Show this dialog upon start", handle_callback, START_SHOW_AT_START, this);
    show_at_start->set_checked(show_start_dialog != 0);
    add_client(show_at_start);
    setup();
}

void START_DIALOG::setup() {
    dialog_id = START_DIALOG_ID;
    struct BLOCK {
        const char* text;
        const char* link; // null: no link below the text
        int32_t value;
    };
    const BLOCK blocks[] = {
        {start_dialog_welcome_text(), "Take me to the online manual...", START_OPEN_MANUAL},
        {"We have put together some video tutorials which will give you a brief introduction to the game and "
         "its interface.",
         "Take me to the videos...", START_OPEN_VIDEOS},
        {"The fans of ZANT are a great community. Please visit our forums for discussions about the game, "
         "mods, tools and more!",
         "Take me to the forums...", START_OPEN_FORUM},
        {"And now we wish you a lot of fun with Zanthe Baseball, the ultimate baseball management game!",
         nullptr, 0},
    };
    // Each piece starts below the one before, whatever height the skin's fonts give it.
    int32_t right = get_client_width() - 1 - START_EDGE_GAP;
    int32_t y = START_EDGE_GAP;
    for (const BLOCK& block : blocks) {
        TEXT_BOX_BASE* text = make_text_block(START_EDGE_GAP, y, right, block.text, start_text_style);
        add_client(text);
        y += text->height + START_TEXT_TO_LINK;
        if (!block.link) break;
        WM_BUTTON* link =
            make_styled_button(START_EDGE_GAP, y, START_LINK_RIGHT, -1, &zant_style::PANEL_BUTTON_SMALL,
                               block.link, handle_callback, block.value, this);
        add_client(link);
        y += link->height + START_LINK_TO_TEXT;
    }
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
