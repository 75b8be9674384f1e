// The engine's side of the day advance: a game of the day is played by sim_a_game, and a game
// left unplayed is looked at once more so that the refused day can say why.
#include <string>

#include "database.h"
#include "day_game_engine.h"
#include "day_game_engine_install.h"
#include "game_driver.h"
#include "league.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t fewest_players = 9;

// The first thing that keeps the club from fielding a team: too few healthy players, or no
// pitcher among them. Empty when neither holds.
std::string roster_fault(const TEAM& team) {
    PTRARRAY active;
    team.build_active_roster_list(active, true);
    int32_t healthy = 0, pitchers = 0;
    for (const PLAYER* player : records_of<PLAYER>(active)) {
        if (player->injury_is_injured) continue;
        ++healthy;
        if (player->position == 1) ++pitchers;
    }
    if (healthy < fewest_players)
        return "the " + std::string(team.name.c_str()) + " have only " + std::to_string(healthy) +
               " healthy players on the active roster";
    if (!pitchers) return "the " + std::string(team.name.c_str()) + " have no starting pitcher";
    return "";
}

const char* setup_failure(SCHEDULED_GAME& game) {
    static std::string reason;
    if (!current_database) return "no game is loaded";
    const TEAM* home = current_database->get_team(game.home_team);
    const TEAM* away = current_database->get_team(game.away_team);
    if (!home || !away) return "a team of the game no longer exists";
    const LEAGUE* league = current_database->get_league(home->league_id);
    if (!league || league->inactive) return "the home team's league is not active";
    reason = roster_fault(*away);
    if (reason.empty()) reason = roster_fault(*home);
    if (reason.empty()) reason = "the line-ups or the starting pitchers could not be set";
    return reason.c_str();
}

} // namespace

void install_day_game_engine() {
    day_game_engine.play_game = sim_a_game;
    day_game_engine.setup_failure = setup_failure;
}
