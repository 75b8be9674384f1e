#pragma once
// The check world a benchmark runs on: the game named by an environment variable, opened once
// for the whole run, with its first league. A missing or unopenable game leaves the league null,
// and the benchmarks skip with a hint.
#include <cstdlib>
#include <memory>
#include <string>

#include "database.h"
#include "game_place.h"
#include "league.h"
#include "world.h"

struct OPENED_GAME {
    std::unique_ptr<SAVED_GAMES_PLACE> place;
    std::unique_ptr<DATABASE> database;
    LEAGUE* league = nullptr;
};

inline OPENED_GAME open_bench_game(const char* variable) {
    OPENED_GAME game;
    const char* path = std::getenv(variable);
    std::string parent, name;
    if (!path || !split_game_path(path, parent, name) || !game_folder_holds_game(parent, name)) return game;
    install_game_tool_hooks();
    game.place = std::make_unique<SAVED_GAMES_PLACE>();
    if (!game.place->point_at(parent, false)) return game;
    game.database = std::make_unique<DATABASE>(name.c_str());
    if (!game.database->open_game(1)) return game;
    for (LEAGUE* league : records_of<LEAGUE>(game.database->world->leagues))
        if (!game.league) game.league = league;
    return game;
}
