#include "blocking_msg_box.h"

#include <algorithm>
#include <cstdio>

#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "qelm_string.h"
#include "skin_records.h"
#include "text_file.h"
#include "trace_log.h"
#include "wm_page_manager.h"

namespace {

// The button style sets, each look-up with its own cached table position.
enum BOX_STYLE : int32_t { ACKNOWLEDGE, POSITIVE, NEGATIVE, HELP, CANCEL, FRAME, TITLE, BOX_STYLES };
const char* const box_style_names[BOX_STYLES] = {"DIALOG_BUTTON_ACKNOWLEDGE",
                                                 "DIALOG_BUTTON_POSITIVE_ACTION",
                                                 "DIALOG_BUTTON_NEGATIVE_ACTION",
                                                 "DIALOG_BUTTON_HELP",
                                                 "DIALOG_BUTTON_CANCEL",
                                                 "DIALOG_BACKGROUND",
                                                 "DIALOG_TITLE"};
int32_t box_style_hints[BOX_STYLES] = {-1, -1, -1, -1, -1, -1, -1};
int16_t control_height_hint = -1;

WM_STYLE_SET* box_style(BOX_STYLE which) {
    return skin_style(box_style_names[which], &box_style_hints[which]);
}

struct BOX_BUTTON {
    const char* caption;
    BOX_STYLE style;
    int32_t answer;
};

// The buttons of each kind, left to right after HELP, and which of them Esc presses.
struct BOX_KIND {
    bool help;
    int32_t count;
    BOX_BUTTON buttons[3];
    int32_t escape_index;
};

const BOX_KIND box_kinds[] = {
    {false, 1, {{"OK", ACKNOWLEDGE, MSGBOX_OK}}, 0},
    {false, 2, {{"OK", POSITIVE, MSGBOX_OK}, {"CANCEL", CANCEL, MSGBOX_CANCEL}}, 1},
    {false, 2, {{"Yes", POSITIVE, MSGBOX_YES}, {"No", NEGATIVE, MSGBOX_NO}}, 1},
    {true,
     3,
     {{"Yes", POSITIVE, MSGBOX_YES}, {"No", NEGATIVE, MSGBOX_NO}, {"CANCEL", CANCEL, MSGBOX_CANCEL}},
     2},
};

MSGBOX_HELP_HANDLER help_handler = nullptr;

} // namespace

void set_msgbox_help_handler(MSGBOX_HELP_HANDLER handler) {
    help_handler = handler;
}

BLOCKING_MSG_BOX::BLOCKING_MSG_BOX(int32_t box_kind, const char* title_text, const char* text,
                                   const char* second_text, int32_t close_seconds)
    : WM_DIALOG(0, 0, BASE_WIDTH, BASE_HEIGHT, title_text ? title_text : "Information") {
    skin_dialog_looks(*this, box_style(FRAME), box_style(TITLE));
    no_background_effect = true;
    const int32_t control_height =
        skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", &control_height_hint, DIALOG_CONTROL_HEIGHT_FALLBACK);

    kind = box_kind >= 0 && box_kind <= 3 ? box_kind : 0;
    seconds = close_seconds;
    if (seconds > 0) start_tick = get_tick_count();
    const BOX_KIND& spec = box_kinds[kind];
    slot_count = int16_t(spec.count + 1);

    auto make_button = [&](const BOX_BUTTON& b) {
        return new WM_BUTTON(0, 0, button_width - 2, control_height - 1, box_style(b.style), b.caption,
                             nullptr, on_button, 0, this, TRIGGER_RELEASE);
    };
    if (spec.help) help_button = make_button({"HELP", HELP, MSGBOX_NO_ANSWER});
    WM_BUTTON** right[3] = {&first_button, &second_button, &third_button};
    int32_t* answers[3] = {&first_answer, &second_answer, &third_answer};
    for (int32_t i = 0; i < spec.count; ++i) {
        *right[i] = make_button(spec.buttons[i]);
        *answers[i] = spec.buttons[i].answer;
    }
    // The buttons share one size: the skin's control height and the usual width, or what the
    // largest caption needs in its style.
    int32_t button_height = control_height;
    for (WM_BUTTON* button : {help_button, first_button, second_button, third_button}) {
        if (!button) continue;
        const WM_LOOK& face = button->look;
        int32_t caption_width =
            screen_image.measure_text(face.font_id, 0, face.font_size, button->caption.c_str());
        button_width =
            int16_t(std::max<int32_t>(button_width, caption_width + face.pad_left + face.pad_right + 1));
        button_height = wm_one_line_height(face, button_height);
    }
    for (WM_BUTTON* button : {help_button, first_button, second_button, third_button})
        if (button) button->resize(button_width - 1, button_height);

    std::string message = text ? text : "";
    if (second_text) message += std::string("\n") + second_text;
    message += "\n";
    message_box =
        new TEXT_BOX_BASE(&page_tool_manager(), 0, 0, get_client_width() - 1, get_client_height() - 1,
                          nullptr, -1, nullptr, TEXT_BOX_MULTI_LINE, "DIALOG_MESSAGE", nullptr, 0, nullptr);
    message_box->set_text(message.c_str());
    message_box->layout();

    // Grow until the text fits, by at most two thirds of the screen each way.
    const int32_t limit_x = (get_screen_width(0) / 3) * 2;
    const int32_t limit_y = (get_screen_height(0) / 3) * 2;
    int32_t dx = 0, dy = 0;
    while (dx < limit_x && dy < limit_y) {
        if (message_box->grid && !message_box->shows_scroll_bar()) break;
        message_box->resize(message_box->width + 8, message_box->height + 8);
        dx += 8;
        dy += 8;
    }
    dy -= message_box->trim_to_whole_lines();
    resize(BASE_WIDTH + dx, BASE_HEIGHT + 12 + dy + button_height);
    move_to((get_screen_width(0) - width) / 2, y);
    home_y = y;
    if (visible) show(true);
    move_to(x, (get_screen_height(0) - height) / 2);
    home_y = y;
    if (visible) show(true);
    // Growing keeps the end of the text in view; a message is read from its first line.
    message_box->set_caret(TEXT_BOX_POSITION{0, 0, 0, 0});
    add_client(message_box);

    // The button row sits at the bottom of the client area, the right-hand buttons to the right.
    const int32_t margins = 2 * wm_shading_border_width(look.shading_type) + 2 * DIALOG_MARGIN_X;
    const WM_BUTTON* any = first_button;
    button_row_y = int16_t(get_client_height() - any->height);
    next_button_x = int16_t(width + 11 - 6 * slot_count - (slot_count - 1) * button_width - margins);
    if (help_button) {
        help_button->move_to(0, button_row_y);
        add_client(help_button);
    }
    for (WM_BUTTON* button : {first_button, second_button, third_button}) {
        if (!button) continue;
        button->move_to(next_button_x, button_row_y);
        add_client(button);
        next_button_x = int16_t(next_button_x + button_width + 6);
    }
    last_key_code = -1;
}

void BLOCKING_MSG_BOX::draw() {
    draw_skinned_dialog(*this);
}

bool BLOCKING_MSG_BOX::parts_need_drawing() const {
    for (const WM_SCREEN_OBJECT* part : {static_cast<const WM_SCREEN_OBJECT*>(help_button),
                                         static_cast<const WM_SCREEN_OBJECT*>(first_button),
                                         static_cast<const WM_SCREEN_OBJECT*>(second_button),
                                         static_cast<const WM_SCREEN_OBJECT*>(third_button),
                                         static_cast<const WM_SCREEN_OBJECT*>(message_box)})
        if (part && part->needs_drawing) return true;
    return needs_drawing;
}

void BLOCKING_MSG_BOX::repaint() {
    repaint_now(*this);
}

int32_t BLOCKING_MSG_BOX::run_modal() {
    visible = true;
    show(true);
    draggable = false;
    if (!is_global_object(this)) {
        if (page_manager && page_manager->current_area)
            page_manager->current_area->manager.add_global_object(this);
        else
            add_global_object(this);
    }
    repaint();
    answer = MSGBOX_NO_ANSWER;
    do {
        pump_messages();
        if (platform_quit_requested()) {
            // Nobody is left to answer: say what was asked and let the run end.
            std::string shown = std::string(get_title()) + ": " + message_box->get_text();
            while (!shown.empty() && shown.back() == '\n')
                shown.pop_back();
            fprintf(stderr, "%s\n", text_to_utf8(shown.c_str()).c_str());
            fflush(stderr);
            trace_log("The message box was left unanswered.", "msgbox", get_title());
            break;
        }
        update_frame_tick();
        mouse_target = gs_mouse_x >= 0 && gs_mouse_y >= 0 ? object_at_point(gs_mouse_x, gs_mouse_y) : nullptr;
        bool floating_first = floating_objects_first;
        floating_objects_first = false;
        process(false);
        monitor();
        floating_objects_first = floating_first;
        wm_previous_mouse_buttons = gs_mouse_buttons;
        if (parts_need_drawing()) repaint();
    } while (answer == MSGBOX_NO_ANSWER);
    start_move_animation(0);
    mouse_target = nullptr;
    return answer;
}

void BLOCKING_MSG_BOX::press(WM_BUTTON* button) {
    if (button) button->activate();
}

int32_t BLOCKING_MSG_BOX::monitor() {
    if (seconds > 0 && get_tick_count() - start_tick >= uint32_t(seconds) * 1000u) {
        answer = MSGBOX_OK;
        return 0;
    }
    WM_BUTTON* right[3] = {first_button, second_button, third_button};
    switch (last_key_code) {
    case VK_ESCAPE:
        last_key_code = -1;
        press(right[box_kinds[kind].escape_index]);
        return 1;
    case VK_RETURN:
        last_key_code = -1;
        press(first_button);
        return 1;
    case VK_F1:
        if (!help_button) break;
        last_key_code = -1;
        press(help_button);
        return 1;
    default:
        break;
    }
    return WM_DIALOG::monitor();
}

int32_t BLOCKING_MSG_BOX::on_button(WM_SCREEN_OBJECT* button, int32_t, void* data) {
    auto* box = static_cast<BLOCKING_MSG_BOX*>(data);
    if (!box) return 0;
    if (button == box->help_button) {
        if (help_handler) help_handler(box, box->help_topic.c_str());
    } else if (button == box->first_button) {
        box->answer = box->first_answer;
    } else if (button == box->second_button) {
        box->answer = box->second_answer;
    } else if (button == box->third_button) {
        box->answer = box->third_answer;
    }
    return 0;
}

// ---- The window's msgbox ----

int32_t window_msgbox(const char* title, const char* text, int32_t kind, const char* second_text,
                      const char* help_topic, int32_t seconds) {
    wm_redraw_all_areas();
    WM_PAGE_TOOL_MANAGER& skin = page_tool_manager();
    if (!skin.skin_loaded || screen_image.is_empty()) {
        show_system_box(SYSTEM_BOX_ERROR, "Error", text);
        return MSGBOX_NO_ANSWER;
    }
    QELM_STRING shown_title(title);
    shown_title.to_upper();
    std::string full_title = shown_title.c_str();
    if (seconds > 0) full_title += " (closes after " + std::to_string(seconds) + " sec.)";
    auto* box = new (std::nothrow) BLOCKING_MSG_BOX(kind, full_title.c_str(), text, second_text, seconds);
    if (!box) {
        show_system_box(SYSTEM_BOX_ERROR, "Error", text);
        return MSGBOX_NO_ANSWER;
    }
    box->clear_key_on_hide = true;
    box->help_topic = help_topic && *help_topic ? help_topic : text;
    int32_t answer = box->run_modal();
    delete box;
    // The caller may go on working outside the frame loop: show the screen without the box now.
    wm_redraw_all_areas();
    present_frame(-1);
    return answer;
}
