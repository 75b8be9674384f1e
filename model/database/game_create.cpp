#include "game_create.h"

#include <string>

#include "database.h"
#include "game_generate.h"
#include "game_place.h"
#include "geography.h"
#include "names_database.h"
#include "player.h"
#include "qelm_string.h"
#include "random.h"
#include "world.h"

bool make_new_game(const char* path, QELM_STRING& error) {
    return make_new_game(path, GAME_GENERATION(), error);
}

bool make_new_game(const char* path, const GAME_GENERATION& generation, QELM_STRING& error, GAME_MADE* made) {
    if (generation.players < 0) {
        error = "the number of players cannot be negative";
        return false;
    }
    std::string parent, name;
    if (!check_new_game_path(path, parent, name, error)) return false;
    install_game_tool_hooks();
    SAVED_GAMES_PLACE saved_games;
    // Only the game's own folder is made: a mistyped parent path is refused, not built.
    if (!saved_games.point_at(parent, false)) {
        error.printf("the folder %s does not exist", parent.c_str());
        return false;
    }
    // Every draw from here on (the world's key, the players) follows the seed.
    qelm_srand(generation.seed);
    DATABASE database(name.c_str());
    if (!build_new_game_base(database, error)) return false;
    NAMES_DATABASE& names = game_names_database();
    if (generation.players > 0 && names.count() == 0) {
        error = "the name files (first_names.txt, names.txt) cannot be read";
        return false;
    }
    if (!generate_players(database, names, generation.players, error) ||
        !generate_teams(database, generated_team_count(generation), error))
        return false;
    if (made) {
        made->retired_players = 0;
        for (int32_t i = 0; i < database.players.length; ++i)
            if (auto* player = static_cast<const PLAYER*>(database.players.get(i)); player && player->retired)
                ++made->retired_players;
    }
    database.world->new_game = 1;
    database.loaded = 1;
    if (!database.save_database(1)) {
        error = "the game did not save";
        database.loaded = 0;
        return false;
    }
    return settle_new_game(name.c_str(), error);
}
