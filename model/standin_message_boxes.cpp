#include "standin_message_boxes.h"

#include <string>

#include "trace_log.h"

namespace {

MSGBOX_HANDLER g_handler = nullptr;

std::string joined(const char* text, const char* second_text) {
    std::string out = text ? text : "";
    if (second_text && *second_text) {
        out += "\n";
        out += second_text;
    }
    return out;
}

} // namespace

void set_msgbox_handler(MSGBOX_HANDLER handler) {
    g_handler = handler;
}

int32_t msgbox_default_answer(int32_t kind) {
    return kind == MSGBOX_KIND_YES_NO_CANCEL ? MSGBOX_CANCEL : MSGBOX_OK;
}

int32_t msgbox(const char* title, const char* text, int32_t kind, const char* second_text,
               const char* help_topic) {
    if (g_handler) return g_handler(title, text, kind, second_text, help_topic);
    std::string whole = joined(text, second_text);
    show_system_box(SYSTEM_BOX_INFO, title ? title : "", whole.c_str());
    return msgbox_default_answer(kind);
}

void error_msgbox(const char* text, const char* second_text) {
    trace_log(text, "error_msgbox", second_text);
    if (g_handler) {
        g_handler("Error", text, MSGBOX_KIND_OK, second_text, nullptr);
        return;
    }
    std::string whole = joined(text, second_text);
    show_system_box(SYSTEM_BOX_ERROR, "Error", whole.c_str());
}
