#include <cstdio>

#include "message_boxes.h"
#include "saved_games.h"
#include "zbtool.h"

namespace {

const char* session_command = "zbtool";

int32_t answer_on_stderr(const char* title, const char* text, int32_t kind, const char* second_text,
                         const char*) {
    std::fprintf(stderr, "zbtool %s: %s: %s%s%s\n", session_command, title ? title : "", text ? text : "",
                 second_text ? " " : "", second_text ? second_text : "");
    return msgbox_default_answer(kind);
}

} // namespace

ZBTOOL_GAME_SESSION::ZBTOOL_GAME_SESSION(const char* command, bool with_saved_games)
    : with_saved_games(with_saved_games) {
    session_command = command;
    set_msgbox_handler(answer_on_stderr);
    if (with_saved_games) create_saved_games_list();
}

ZBTOOL_GAME_SESSION::~ZBTOOL_GAME_SESSION() {
    if (with_saved_games) delete_saved_games_list();
    set_msgbox_handler(nullptr);
}
