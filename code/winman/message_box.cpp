#include "message_box.h"

#include <algorithm>

#include "input_state.h"
#include "platform_window.h"
#include "skin_records.h"

namespace {

int16_t width_hint = -1;
int16_t height_hint = -1;
int16_t control_height_hint = -1;

DIALOG_BUTTON button(const char* caption, int32_t id, int32_t extra, int32_t role) {
    return DIALOG_BUTTON{caption, id, extra, role};
}

const char* role_style_name(int32_t role) {
    switch (role) {
    case ROLE_POSITIVE:
        return "DIALOG_BUTTON_POSITIVE_ACTION";
    case ROLE_NEGATIVE:
        return "DIALOG_BUTTON_NEGATIVE_ACTION";
    case ROLE_CANCEL:
        return "DIALOG_BUTTON_CANCEL";
    case ROLE_HELP:
        return "DIALOG_BUTTON_HELP";
    default:
        return "DIALOG_BUTTON";
    }
}

} // namespace

MESSAGE_BOX::MESSAGE_BOX(WM_PAGE_TOOL_MANAGER* skin, const char* title_text, const char* text,
                         const char* caption, int32_t id, int32_t extra, int32_t role, WM_CALLBACK on_button)
    : DIALOG_BASE(true, -1, -1, -1, -1, title_text,
                  std::initializer_list<DIALOG_BUTTON>{button(caption, id, extra, role)}.begin(), 1,
                  on_button) {
    create_message(skin, text);
}

MESSAGE_BOX::MESSAGE_BOX(WM_PAGE_TOOL_MANAGER* skin, const char* title_text, const char* text,
                         const char* caption_1, int32_t id_1, int32_t extra_1, int32_t role_1,
                         const char* caption_2, int32_t id_2, int32_t extra_2, int32_t role_2,
                         WM_CALLBACK on_button)
    : DIALOG_BASE(true, -1, -1, -1, -1, title_text,
                  std::initializer_list<DIALOG_BUTTON>{button(caption_1, id_1, extra_1, role_1),
                                                       button(caption_2, id_2, extra_2, role_2)}
                      .begin(),
                  2, on_button) {
    create_message(skin, text);
}

MESSAGE_BOX::MESSAGE_BOX(WM_PAGE_TOOL_MANAGER*, const char* title_text, const char* text,
                         const char* caption_1, int32_t id_1, int32_t extra_1, int32_t role_1,
                         const char* caption_2, int32_t id_2, int32_t extra_2, int32_t role_2,
                         const char* caption_3, int32_t id_3, int32_t extra_3, int32_t role_3,
                         WM_CALLBACK on_button)
    : DIALOG_BASE(true, -1, -1, -1, -1, title_text,
                  std::initializer_list<DIALOG_BUTTON>{button(caption_1, id_1, extra_1, role_1),
                                                       button(caption_2, id_2, extra_2, role_2),
                                                       button(caption_3, id_3, extra_3, role_3)}
                      .begin(),
                  3, on_button) {
    create_message(&page_tool_manager(), text);
}

void MESSAGE_BOX::create_message(WM_PAGE_TOOL_MANAGER* skin, const char* text) {
    skin_manager = skin ? skin : &page_tool_manager();
    const int32_t box_width = skin_constant("MESSAGE_BOX_WIDTH", &width_hint, 400);
    const int32_t box_height = skin_constant("MESSAGE_BOX_HEIGHT", &height_hint, 120);
    const int32_t control_height =
        skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", &control_height_hint, DIALOG_CONTROL_HEIGHT_FALLBACK);
    clear_typed_chars();
    dialog_id = DIALOG_ID;
    no_background_effect = true;
    skin_dialog_looks(*this, skin_style("DIALOG_BACKGROUND", nullptr), skin_style("DIALOG_TITLE", nullptr));

    auto centre = [this]() {
        move_to((get_screen_width(0) - width) / 2, y);
        if (visible) show(true);
        move_to(x, (get_screen_height(0) - height) / 2);
        home_y = y;
        if (visible) show(true);
        place_buttons();
    };
    // The base's buttons take the skin's look of their role, keeping what a press does, and the
    // skin's control height unless their caption needs more. The row is as tall as its tallest.
    int32_t button_height = 0;
    for (int32_t i = 0; i < slot_count; ++i) {
        WM_BUTTON* button = slots[i].button;
        if (WM_STYLE_SET* style = skin_style(role_style_name(slots[i].role), nullptr)) {
            button->set_style(style);
            button->resize(button->width, wm_one_line_height(button->look, control_height));
        }
        button_height = std::max<int32_t>(button_height, button->height);
    }
    for (int32_t i = 0; i < slot_count; ++i)
        slots[i].button->resize(slots[i].button->width, button_height);
    if (slot_count > 0) button_bar_height = int16_t(button_height + 2 * DIALOG_MARGIN_Y);
    // Buttons taller than the skin's control height make the box taller by as much, so that the
    // text keeps the room the skin's size gives it.
    resize(box_width, box_height + std::max(0, button_height - control_height), 0);
    centre();

    message_box =
        new TEXT_BOX_BASE(skin_manager, 0, 0, get_client_width() - 2, get_client_height() - 2, nullptr, -1,
                          nullptr, TEXT_BOX_MULTI_LINE, "DIALOG_MESSAGE", nullptr, 0, nullptr);
    message_box->set_text(text ? text : "");
    message_box->layout();
    // Grow until the text fits; the screen bounds the growth so that a text too long for any box
    // cannot grow it for ever (the text box scrolls what is left).
    const int32_t limit_x = std::max(0, get_screen_width(0) - width);
    const int32_t limit_y = std::max(0, get_screen_height(0) - height - control_height);
    int32_t dx = 0, dy = 0;
    while (dx + 8 <= limit_x && dy + 8 <= limit_y) {
        if (message_box->grid && !message_box->shows_scroll_bar()) break;
        message_box->resize(message_box->width + 8, message_box->height + 8);
        dx += 8;
        dy += 8;
    }
    dy -= message_box->trim_to_whole_lines();
    resize(width + dx, height + dy + control_height, 0);
    centre();
    // Growing keeps the end of the text in view; a message is read from its first line.
    message_box->set_caret(TEXT_BOX_POSITION{0, 0, 0, 0});
    add_client(message_box);
}

void MESSAGE_BOX::draw() {
    draw_skinned_dialog(*this);
}
