// Opening a saved game for the tools that play measured games in it.
#include "zbtool_world_games.h"

#include <cstdio>
#include <string>

#include "database.h"
#include "game_place.h"
#include "game_series.h"
#include "zbtool.h"

int zbtool_with_world_clubs(const char* command, const char* path, const ZBTOOL_WORLD_BODY& body) {
    const auto refuse = [command](const char* reason) {
        std::fprintf(stderr, "zbtool %s: %s\n", command, reason);
        return 2;
    };
    std::string parent, name;
    if (!split_game_path(path, parent, name)) return refuse("the game folder's name must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return refuse("no game there");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session(command);
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return refuse("the game's folder does not exist");
    DATABASE game(name.c_str());
    if (!game.open_game(1)) return refuse("the game did not open");
    // The games are measured, never kept: the game is not saved.
    game.loaded = 0;
    LEAGUE* league = nullptr;
    std::vector<TEAM*> clubs = largest_league_clubs(game, league);
    if (!league || clubs.size() < 2) return refuse("the game has no league of two clubs or more");
    return body(game, *league, std::move(clubs));
}
