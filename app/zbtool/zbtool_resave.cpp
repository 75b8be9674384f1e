// zbtool resave: opens a game and saves it into a new folder, to check that a game survives a
// load and a save unchanged and to bring a game's files to this program's layout.
#include <cstdio>

#include "game_place.h"
#include "game_resave.h"
#include "message_boxes.h"
#include "qelm_string.h"
#include "saved_games.h"
#include "zbtool.h"

namespace {

// Questions of the recovery path are answered with their defaults and shown on standard error.
int32_t answer_on_stderr(const char* title, const char* text, int32_t kind, const char* second_text,
                         const char*) {
    std::fprintf(stderr, "zbtool resave: %s: %s%s%s\n", title ? title : "", text ? text : "",
                 second_text ? " " : "", second_text ? second_text : "");
    return msgbox_default_answer(kind);
}

} // namespace

ZBTOOL_COMMAND(resave, "GAME.lg OUT.lg: open a saved game and save it into a new game folder") {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zbtool resave GAME.lg OUT.lg\n");
        return 2;
    }
    set_msgbox_handler(answer_on_stderr);
    install_game_tool_hooks();
    // The program keeps its saved-games list from start-up on; the save refreshes the game's entry.
    create_saved_games_list();
    QELM_STRING error;
    bool ok = resave_game(argv[1], argv[2], error);
    set_msgbox_handler(nullptr);
    delete_saved_games_list();
    if (!ok) {
        std::fprintf(stderr, "zbtool resave: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
