#include "zbtool_text_game.h"

#include <cstdio>
#include <string>

#include "database.h"
#include "game_place.h"
#include "text_engine.h"
#include "zbtool.h"

namespace {

// The saved-games place stays pointed at the game's parent while the game is open.
std::unique_ptr<SAVED_GAMES_PLACE> saved_games_place;
std::unique_ptr<ZBTOOL_GAME_SESSION> game_session;

} // namespace

std::unique_ptr<DATABASE> zbtool_open_game_for_texts(const char* command, const char* path, int& exit_code) {
    exit_code = 2;
    std::string parent, name;
    if (!split_game_path(path, parent, name)) {
        std::fprintf(stderr, "zbtool %s: the game folder's name must end in \".lg\"\n", command);
        return nullptr;
    }
    if (!game_folder_holds_game(parent, name)) {
        std::fprintf(stderr, "zbtool %s: no game there\n", command);
        return nullptr;
    }
    install_game_tool_hooks();
    game_session = std::make_unique<ZBTOOL_GAME_SESSION>(command);
    saved_games_place = std::make_unique<SAVED_GAMES_PLACE>();
    if (!saved_games_place->point_at(parent, false)) {
        std::fprintf(stderr, "zbtool %s: the game's folder does not exist\n", command);
        return nullptr;
    }
    auto game = std::make_unique<DATABASE>(name.c_str());
    if (!game->open_game(1)) {
        std::fprintf(stderr, "zbtool %s: the game did not open\n", command);
        return nullptr;
    }
    if (!text_engine || !text_engine->loaded) {
        std::fprintf(stderr, "zbtool %s: load_database - Error, could not load default text file\n", command);
        game->loaded = 0;
        return nullptr;
    }
    exit_code = 0;
    return game;
}

void zbtool_close_game_for_texts(std::unique_ptr<DATABASE>& game) {
    if (game) game->loaded = 0;
    game.reset();
    delete_text_engine();
    saved_games_place.reset();
    game_session.reset();
}

void zbtool_print_text_counters() {
    std::printf("counters %s\n", describe_text_run_counters().c_str());
}
