// zbtool make-game: makes a new game folder with the default geography, to have a fresh game to
// open, dump and resave.
#include <cstdio>

#include "game_create.h"
#include "qelm_string.h"
#include "saved_games.h"
#include "standin_message_boxes.h"
#include "zbtool.h"

namespace {

int32_t answer_on_stderr(const char* title, const char* text, int32_t kind, const char* second_text,
                         const char*) {
    std::fprintf(stderr, "zbtool make-game: %s: %s%s%s\n", title ? title : "", text ? text : "",
                 second_text ? " " : "", second_text ? second_text : "");
    return msgbox_default_answer(kind);
}

int run_make_game(int argc, char** argv);

// Registered by hand: the command's name has a hyphen, which an identifier cannot carry.
const bool registered = zbtool_register(
    {"make-game", "GAME.lg: make a new game folder with the default geography", run_make_game});

int run_make_game(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zbtool make-game GAME.lg\n");
        return 2;
    }
    set_msgbox_handler(answer_on_stderr);
    create_saved_games_list();
    QELM_STRING error;
    bool ok = make_new_game(argv[1], error);
    set_msgbox_handler(nullptr);
    delete_saved_games_list();
    if (!ok) {
        std::fprintf(stderr, "zbtool make-game: %s\n", error.c_str());
        return 1;
    }
    std::printf("made %s\n", argv[1]);
    return 0;
}

} // namespace
