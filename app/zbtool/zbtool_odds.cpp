// zbtool odds: each club's chance of a playoff place in a saved game, from the standings
// screen's 2,000 simulated finishes of the remaining regular season, and their sum (the
// playoff places of the league when every place is decided by the standings).
#include <cstdio>
#include <string>

#include "database.h"
#include "game_place.h"
#include "league.h"
#include "random.h"
#include "team.h"
#include "world.h"
#include "zbtool.h"

namespace {

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool odds: %s\n", reason);
    return 2;
}

void print_odds(LEAGUE& league) {
    league.compute_playoff_odds();
    PTRARRAY teams;
    league.get_teams(teams, true);
    std::printf("league %s\n", league.abbr.c_str());
    double sum = 0;
    for (const TEAM* team : records_of<TEAM>(teams)) {
        std::printf("%-4s %3d-%-3d %6.1f%%  %s\n", team->abbr.c_str(), team->record.w, team->record.l,
                    team->view_pct * 100, team->name.c_str());
        sum += team->view_pct;
    }
    std::printf("sum %.3f\n", sum);
}

} // namespace

ZBTOOL_COMMAND(
    odds, "GAME.lg [--league ID] [--seed S]: each club's playoff odds from 2,000 simulated finishes of "
          "the remaining regular season (every active top-level league, or the one given), and their sum") {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv, {{"--league", true}, {"--seed", true}}, 1, 1, a)) return 2;
    long long league_id = 0, seed = 1;
    if (!zbtool_number_option(a, "odds", "--league", 1, INT32_MAX, league_id) ||
        !zbtool_number_option(a, "odds", "--seed", 0, UINT32_MAX, seed))
        return 2;
    std::string parent, name;
    if (!split_game_path(a.words[0], parent, name))
        return refuse("the game folder's name must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return refuse("no game there");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("odds");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return refuse("the game's folder does not exist");
    DATABASE game(name.c_str());
    if (!game.open_game(1)) return refuse("the game did not open");
    qelm_srand(uint32_t(seed));
    if (league_id != 0) {
        LEAGUE* league = game.world->get_league_by_id(int32_t(league_id));
        if (!league) return refuse("no active league of that id");
        print_odds(*league);
        return 0;
    }
    for (LEAGUE* league : records_of<LEAGUE>(game.world->leagues))
        if (league && !league->inactive && league->parent_league_id == 0) print_odds(*league);
    return 0;
}
