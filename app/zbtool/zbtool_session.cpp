#include <cstdio>
#include <string>

#include "engine_settings_load.h"
#include "message_boxes.h"
#include "saved_games.h"
#include "text_file.h"
#include "trace_log.h"
#include "zbtool.h"

namespace {

const char* session_command = "zbtool";

// A box's text on one line of the terminal: UTF-8, line breaks as spaces, other control
// characters as "?" (texts may quote a damaged file's bytes).
std::string one_line(const char* text) {
    std::string utf8 = text_to_utf8(text ? text : "");
    for (char& c : utf8)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
        else if ((unsigned char)c < 0x20 || c == 0x7F)
            c = '?';
    return utf8;
}

int32_t answer_on_stderr(const char* title, const char* text, int32_t kind, const char* second_text,
                         const char*) {
    std::fprintf(stderr, "zbtool %s: %s: %s%s%s\n", session_command, one_line(title).c_str(),
                 one_line(text).c_str(), second_text ? " " : "", one_line(second_text).c_str());
    return msgbox_default_answer(kind);
}

void system_box_on_stderr(SYSTEM_BOX_KIND, const char* title, const char* text) {
    std::fprintf(stderr, "zbtool %s: %s: %s\n", session_command, one_line(title).c_str(),
                 one_line(text).c_str());
}

} // namespace

ZBTOOL_GAME_SESSION::ZBTOOL_GAME_SESSION(const char* command, bool with_saved_games)
    : with_saved_games(with_saved_games) {
    session_command = command;
    set_msgbox_handler(answer_on_stderr);
    set_system_box_handler(system_box_on_stderr);
    if (with_saved_games) create_saved_games_list();
}

ZBTOOL_GAME_SESSION::~ZBTOOL_GAME_SESSION() {
    if (with_saved_games) delete_saved_games_list();
    set_msgbox_handler(nullptr);
    set_system_box_handler(nullptr);
}

bool zbtool_load_engine_settings(const char* command) {
    std::string failure;
    if (load_engine_settings(failure)) return true;
    std::fprintf(stderr, "zbtool %s: %s\n", command, failure.c_str());
    return false;
}
