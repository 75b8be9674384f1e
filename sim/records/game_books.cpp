// The shared pieces of the end-of-game books.
#include "game_books.h"

#include "database.h"
#include "pitching_stats.h"
#include "player.h"
#include "scheduled_game.h"
#include "world.h"

namespace game_books {

bool is_record_game(const GAME& game) {
    const int32_t type = game.scheduled_game->game_type;
    return type == GT_REGULAR || type == GT_PLAYOFF;
}

int32_t winning_side(const GAME& game) {
    return game.scheduled_game->runs[0] > game.scheduled_game->runs[1] ? 0 : 1;
}

std::vector<PLAYER*> pitchers_of(const GAME& game, int32_t side) {
    std::vector<PLAYER*> pitchers;
    for (PLAYER* player : game.appeared[side])
        if (player && player->has_game_state() && player->game_state().game_pitching_line)
            pitchers.push_back(player);
    return pitchers;
}

WORLD* world() {
    return current_database ? current_database->world : nullptr;
}

CALENDAR_DATE today() {
    const WORLD* w = world();
    return w ? w->current_date : CALENDAR_DATE();
}

bool ticker_on() {
    const WORLD* w = world();
    return w && w->recording_scores;
}

BASIC_BATTING_STATS* batting_of(PLAYER& player) {
    return player.has_game_state() ? player.game_state().game_batting_line : nullptr;
}

BASIC_PITCHING_STATS* pitching_of(PLAYER& player) {
    return player.has_game_state() ? player.game_state().game_pitching_line : nullptr;
}

bool is_perfect(const GAME& game, const BASIC_PITCHING_STATS& line) {
    const SCHEDULED_GAME& scheduled = *game.scheduled_game;
    return line.ha == 0 && line.bf == 3 * scheduled.innings && line.hp == 0 && line.bb == 0 &&
           scheduled.errors[winning_side(game)] == 0;
}

void add_morale(PLAYER& player, int32_t change) {
    player.morale_player_performance = int16_t(player.morale_player_performance + change);
}

int32_t milestone_reached(int32_t total, int32_t count, int32_t setting, int32_t step) {
    if (count <= 0 || step <= 0 || total < setting || total % step >= count) return 0;
    return total / step * step;
}

int32_t home_run_milestone_step(int32_t setting) {
    return setting < 150 ? 50 : 100;
}

void fill(std::string& text, const char* placeholder, const std::string& value) {
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, std::string(placeholder).size(), value);
}

} // namespace game_books
