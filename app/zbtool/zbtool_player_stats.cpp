// zbtool player-stats: opens a game and prints one player's working statistics lines for the
// current season, a year, his career or the projection to a full season, to check the
// statistics selection against a game by eye and in tests.
#include <climits>
#include <cstdio>
#include <string>

#include "database.h"
#include "game_place.h"
#include "player.h"
#include "player_stats_request.h"
#include "text_file.h"
#include "zbtool.h"

namespace {

int run_player_stats(int argc, char** argv);

// Registered by hand: the command's name has a hyphen, which an identifier cannot carry.
const bool registered = zbtool_register(
    {"player-stats",
     "GAME.lg --player ID [--scope N] [--second-scope M] [--year Y] [--career] [--projected]: print the "
     "player's batting, pitching and fielding lines of the current season (or year Y, his career, or the "
     "season projected to a full schedule) in split N (1 regular season, 2 versus left, 3 versus right, 21 "
     "postseason); any other display scope N (4 this week .. 74 batting 9th) or a second scope M reads his "
     "game lines and plate appearances",
     run_player_stats});

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool player-stats: %s\n", reason);
    return 2;
}

int run_player_stats(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv,
                      {{"--player", true},
                       {"--scope", true},
                       {"--second-scope", true},
                       {"--year", true},
                       {"--career", false},
                       {"--projected", false}},
                      1, 1, arguments))
        return 2;
    long long player_id = 0, scope = 1, second_scope = 0, year = 0;
    if (!arguments.has("--player") || !zbtool_number(arguments.value("--player"), 1, INT32_MAX, player_id))
        return refuse("--player needs a player id");
    if (arguments.has("--scope") &&
        (!zbtool_number(arguments.value("--scope"), 0, 255, scope) || !is_display_scope(int32_t(scope))))
        return refuse("unknown scope (1 to 74)");
    if (arguments.has("--second-scope") &&
        (!zbtool_number(arguments.value("--second-scope"), 0, 255, second_scope) ||
         (second_scope != 0 && !is_display_scope(int32_t(second_scope)))))
        return refuse("unknown second scope (1 to 74)");
    if (arguments.has("--year") && !zbtool_number(arguments.value("--year"), 1, 9999, year))
        return refuse("--year needs a year");
    PLAYER_STATS_REQUEST request;
    const bool stored = is_stored_split(int32_t(scope));
    request.split = stored ? int32_t(scope) : 1;
    request.display_scope = stored ? 0 : int32_t(scope);
    request.second_scope = int32_t(second_scope);
    request.year = int32_t(year);
    request.career = arguments.has("--career");
    request.projected = arguments.has("--projected");
    if (int(request.career) + int(request.projected) + int(year != 0) > 1)
        return refuse("--year, --career and --projected exclude each other");
    if ((request.display_scope != 0 || request.second_scope > 1) &&
        (request.career || request.projected || year != 0))
        return refuse("a display scope other than 1, 2, 3 and 21 reads the current season only");

    std::string parent, name;
    if (!split_game_path(arguments.words[0], parent, name))
        return refuse("the game folder's name must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return refuse("no game there");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("player-stats");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return refuse("the game's folder does not exist");
    DATABASE game(name.c_str());
    if (!game.open_game(1)) return refuse("the game did not open");
    int result = 0;
    if (PLAYER* player = game.get_player(int32_t(player_id)); player && !player->is_deleted()) {
        select_player_stats(*player, request);
        std::printf("player %d %s\n%s", int(player->id), text_to_utf8(player->get_name()).c_str(),
                    working_lines_text(*player, request.career).c_str());
    } else {
        result = refuse("no player with that id");
    }
    // The command only reads: the game is not saved on the way out.
    game.loaded = 0;
    return result;
}

} // namespace
