// zbtool resave: opens a game and saves it into a new folder, to check that a game survives a
// load and a save unchanged and to bring a game's files to this program's layout.
#include <cstdio>

#include "game_place.h"
#include "game_resave.h"
#include "qelm_string.h"
#include "zbtool.h"

ZBTOOL_COMMAND(resave, "GAME.lg OUT.lg [--finish]: open a saved game and save it into a new game folder; "
                       "--finish runs a new world's finishing steps (parks, schedules, inaugural drafts, "
                       "owners) before the save") {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--finish", false}}, 2, 2, arguments)) return 2;
    install_game_tool_hooks();
    QELM_STRING error;
    bool ok;
    {
        // The save refreshes the game's entry of the saved-games list.
        ZBTOOL_GAME_SESSION session("resave");
        ok = resave_game(arguments.words[0], arguments.words[1], error, arguments.has("--finish"));
    }
    if (!ok) {
        std::fprintf(stderr, "zbtool resave: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
