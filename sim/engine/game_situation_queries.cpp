// The situation of a game read without changing it: bases, score, inning, the end-of-game rule
// and the fielders.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

bool GAME::bases_empty() const {
    return !runner_on_first && !runner_on_second && !runner_on_third;
}

bool GAME::bases_loaded() const {
    return runner_on_first && runner_on_second && runner_on_third;
}

int32_t GAME::count_runners() const {
    return (runner_on_first ? 1 : 0) + (runner_on_second ? 1 : 0) + (runner_on_third ? 1 : 0);
}

int32_t GAME::get_inning() const {
    return scheduled_game ? scheduled_game->innings : 0;
}

int32_t GAME::runs(int32_t side) const {
    return scheduled_game ? scheduled_game->runs[side] : 0;
}

bool GAME::is_trailing_by(int32_t side, int32_t n) const {
    const int32_t behind = runs(1 - side) - runs(side);
    return behind >= 1 && behind <= n;
}

bool GAME::is_close(int32_t n) const {
    return std::abs(runs(0) - runs(1)) <= std::max(n, 0);
}

bool GAME::margin_at_least(int32_t n) const {
    return n <= 0 || std::abs(runs(0) - runs(1)) >= n;
}

bool GAME::is_walk_off_situation() const {
    return runs(0) == runs(1) && half == 1 && get_inning() >= 9;
}

bool GAME::is_game_over() const {
    // Runs already scored on the play count for the batting side before they reach the score.
    int32_t d = runs(1) - runs(0);
    const int32_t pending = int32_t(runs_on_play.size());
    d += half == 1 ? pending : -pending;
    if (get_inning() < 9) return false;
    if (half == 1 && outs >= 3 && d < 0) return true;
    return d > 0 && (half == 1 || outs >= 3);
}

PLAYER* GAME::fielder_at(int32_t position) const {
    if (position < 1 || position > 9 || !teams[fielding_side]) return nullptr;
    return teams[fielding_side]->game.game_fielders[position];
}

PLAYER* GAME::fielder_of_play() const {
    return fielder >= 1 && fielder <= 9 ? fielder_at(fielder) : nullptr;
}

int32_t GAME::pitchers_used(int32_t side) const {
    int32_t count = 0;
    for (PLAYER* player : appeared[side])
        if (player && player->has_game_state() && player->game_state().game_pitching_line) ++count;
    return count;
}

bool GAME::is_first_pitcher(const PLAYER* player) const {
    if (!player) return false;
    for (PLAYER* candidate : appeared[fielding_side])
        if (candidate && candidate->has_game_state() && candidate->game_state().game_pitching_line)
            return candidate == player;
    // Before anyone has pitched, the pitcher on the mound is the first.
    return player == pitcher;
}

void GAME::mark_participants_introduced() {
    introduced = 1;
    if (pitcher) pitcher->game_state().introduced_pitcher = 1;
    if (batter) batter->game_state().introduced_batter = 1;
    for (PLAYER* runner : {runner_on_first, runner_on_second, runner_on_third})
        if (runner) runner->game_state().introduced_runner = 1;
}

int32_t running_score(const PLAYER& player) {
    const int32_t sum = 2 * player.running_ratings.speed + player.running_ratings.baserunning;
    return int32_t(std::lround(sum / 3.0));
}

int32_t time_from_rating(int32_t rating) {
    const int32_t value = int32_t(std::lround(1000 + 1000.0 * (100 - rating) / 100));
    return value <= 0 ? 1 : value;
}

int32_t game_pitch_limit(double pitch_count_factor, double readiness, int32_t temperature) {
    int32_t limit = int32_t(std::lround(std::min(pitch_count_factor, 4.0) * readiness));
    double heat = 1.0;
    if (temperature >= 101)
        heat = 0.85;
    else if (temperature >= 96)
        heat = 0.90;
    else if (temperature >= 91 || temperature < 40)
        heat = 0.95;
    if (heat != 1.0) limit = int32_t(std::lround(limit * heat));
    return limit;
}
