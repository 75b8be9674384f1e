// The engine's side of the day advance: a game of the day is played by sim_a_game, and a game
// left unplayed is looked at once more so that the refused day can say why.
#include <memory>
#include <string>

#include "database.h"
#include "day_game_engine.h"
#include "day_game_engine_install.h"
#include "game.h"
#include "game_driver.h"
#include "game_options.h"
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

// A live game owns its options, which the game reads for its whole length.
struct LIVE_ENGINE_GAME {
    GAME_OPTIONS options;
    std::unique_ptr<GAME> game;
};

LIVE_ENGINE_GAME* as_live(void* handle) {
    return static_cast<LIVE_ENGINE_GAME*>(handle);
}

// Set up and started as sim_a_game does; a game that cannot be set up, or is rained out, stays
// to the day's games.
void* create_live_game(SCHEDULED_GAME& scheduled, int32_t& park_id, uint8_t& uses_dh) {
    if (!current_database || !current_database->get_team(scheduled.home_team) ||
        !current_database->get_team(scheduled.away_team))
        return nullptr;
    auto live = std::make_unique<LIVE_ENGINE_GAME>();
    fill_game_options(scheduled, live->options);
    live->game = std::make_unique<GAME>(scheduled, live->options);
    if (!live->game->setup() || live->game->rained_out()) return nullptr;
    live->game->start();
    park_id = live->options.park_id;
    uses_dh = live->options.uses_dh;
    return live.release();
}

void step_live_game(void* handle) {
    as_live(handle)->game->step(0);
}

int32_t live_game_seconds(void* handle) {
    return as_live(handle)->game->game_seconds;
}

bool live_game_over(void* handle) {
    const GAME& game = *as_live(handle)->game;
    return game.game_over || game.suspend_requested;
}

void finish_live_game(void* handle) {
    std::unique_ptr<LIVE_ENGINE_GAME> live(as_live(handle));
    if (live->game->game_over) live->game->finish();
}

void discard_live_game(void* handle) {
    delete as_live(handle);
}

bool put_live_game(void* handle, DATA_DEVICE& device) {
    return as_live(handle)->game->put_to_data_device(device);
}

void* get_live_game(SCHEDULED_GAME& scheduled, int32_t park_id, uint8_t uses_dh, DATA_DEVICE& device) {
    auto live = std::make_unique<LIVE_ENGINE_GAME>();
    fill_game_options(scheduled, live->options);
    live->options.park_id = park_id;
    live->options.uses_dh = uses_dh;
    live->game = std::make_unique<GAME>(scheduled, live->options);
    if (!live->game->get_from_data_device(device)) return nullptr;
    return live.release();
}

} // namespace

void install_day_game_engine() {
    day_game_engine.play_game = [](SCHEDULED_GAME& game) { sim_a_game(game); };
    day_game_engine.setup_failure = setup_failure;
    day_game_engine.create_live_game = create_live_game;
    day_game_engine.step_live_game = step_live_game;
    day_game_engine.live_game_seconds = live_game_seconds;
    day_game_engine.live_game_over = live_game_over;
    day_game_engine.finish_live_game = finish_live_game;
    day_game_engine.discard_live_game = discard_live_game;
    day_game_engine.put_live_game = put_live_game;
    day_game_engine.get_live_game = get_live_game;
}
