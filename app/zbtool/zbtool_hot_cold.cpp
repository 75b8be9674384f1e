// zbtool hot-cold: opens a game and prints each league's season batting by listed position, the
// norm of the hot and cold search, and how many players that search marks hot and cold. The
// check that the totals fill as games are played and that the search finds its stretches.
#include <cstdio>
#include <string>

#include "database.h"
#include "game_place.h"
#include "league.h"
#include "player.h"
#include "world.h"
#include "zbtool.h"

namespace {

int run_hot_cold(int argc, char** argv);

const bool registered = zbtool_register(
    {"hot-cold",
     "GAME.lg: print each league's batting at-bats and OPS by listed position (0 the whole league) "
     "and the number of players the hot and cold search marks",
     run_hot_cold});

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool hot-cold: %s\n", reason);
    return 2;
}

int run_hot_cold(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {}, 1, 1, arguments)) return 2;
    std::string parent, name;
    if (!split_game_path(arguments.words[0], parent, name))
        return refuse("the game folder's name must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return refuse("no game there");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("hot-cold");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return refuse("the game's folder does not exist");
    DATABASE game(name.c_str());
    if (!game.open_game(1)) return refuse("the game did not open");
    for (LEAGUE* league : records_of<LEAGUE>(game.world->leagues)) {
        if (league->inactive) continue;
        for (int32_t slot = 0; slot < LEAGUE::engine_batting_categories; ++slot) {
            const BATTING_STATS& totals = league->position_batting_totals(slot);
            if (totals.ab > 0)
                std::printf("league %d position %d ab %d ops %.3f\n", int(league->league_id), int(slot),
                            int(totals.ab), totals.ops);
        }
        int32_t hot = 0, cold = 0;
        for (PLAYER* player : records_of<PLAYER>(game.active_players)) {
            player->find_hot_cold_stretch(league->league_id);
            hot += player->hot_streak;
            cold += player->cold_streak;
        }
        std::printf("league %d hot %d cold %d\n", int(league->league_id), int(hot), int(cold));
    }
    // The command only reads: the game is not saved on the way out.
    game.loaded = 0;
    return 0;
}

} // namespace
