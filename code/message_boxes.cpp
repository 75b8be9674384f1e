#include "message_boxes.h"

#include <string>

#include "trace_log.h"

namespace {

MSGBOX_HANDLER answer_hook = nullptr;
MSGBOX_FRONT_END installed_front_end = nullptr;

bool empty(const char* text) {
    return !text || !*text;
}

} // namespace

void set_msgbox_handler(MSGBOX_HANDLER handler) {
    answer_hook = handler;
}

void set_msgbox_front_end(MSGBOX_FRONT_END front_end) {
    installed_front_end = front_end;
}

MSGBOX_FRONT_END msgbox_front_end() {
    return installed_front_end;
}

int32_t msgbox_default_answer(int32_t kind) {
    switch (kind) {
    case MSGBOX_KIND_YES_NO:
        return MSGBOX_NO;
    case MSGBOX_KIND_YES_NO_CANCEL:
        return MSGBOX_CANCEL;
    default:
        return MSGBOX_OK;
    }
}

namespace {

int32_t show_box(const char* title, const char* text, int32_t kind, const char* second_text,
                 const char* help_topic, int32_t seconds, SYSTEM_BOX_KIND system_kind) {
    if (answer_hook) return answer_hook(title, text, kind, second_text, help_topic);
    if (installed_front_end) return installed_front_end(title, text, kind, second_text, help_topic, seconds);
    std::string whole = text;
    if (!empty(second_text)) {
        whole += "\n";
        whole += second_text;
    }
    show_system_box(system_kind, title, whole.c_str());
    return msgbox_default_answer(kind);
}

} // namespace

int32_t msgbox(const char* title, const char* text, int32_t kind, const char* second_text,
               const char* help_topic, int32_t seconds) {
    if (empty(title) || empty(text)) {
        error_msgbox_printf("msgbox() called with invalid parameters!");
        return MSGBOX_NO_ANSWER;
    }
    return show_box(title, text, kind, second_text, help_topic, seconds, SYSTEM_BOX_INFO);
}

void error_msgbox(const char* text, const char* second_text) {
    if (empty(text)) {
        show_system_box(SYSTEM_BOX_ERROR, "Error", "error_msgbox() called with invalid parameters!");
        return;
    }
    show_box("Error", text, MSGBOX_KIND_OK, second_text, nullptr, -1, SYSTEM_BOX_ERROR);
    trace_log(text, "error_msgbox");
    if (!empty(second_text)) trace_log(second_text, "error_msgbox");
}
