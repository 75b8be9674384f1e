// Questions about the world's games that pages, news and the series logic ask: a league's first
// game day, a team's opponent on a day, and its last opponent.
#include <cmath>

#include "scheduled_game.h"
#include "world.h"

namespace {

// The most days back a previous opponent is looked for: an all-star break is shorter.
constexpr int32_t previous_opponent_days = 10;
constexpr int32_t default_weights[4] = {50, 15, 5, 30};

} // namespace

void WORLD::normalize_evaluation_weights() {
    int32_t sum = 0;
    for (int32_t weight : stats_weights)
        sum += weight;
    if (sum == 100) return;
    for (int32_t i = 0; i < 4; ++i)
        stats_weights[i] =
            sum == 0 ? default_weights[i] : int32_t(std::lround(stats_weights[i] * 100.0 / sum));
}

CALENDAR_DATE WORLD::get_first_game_date(int32_t league_id) const {
    CALENDAR_DATE first;
    for (int32_t i = 0; i < schedule.length; ++i) {
        const auto* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || game->league_id != league_id) continue;
        const CALENDAR_DATE day = game->get_date();
        if (!first.is_valid() || day.is_before(first)) first = day;
    }
    return first;
}

int32_t WORLD::get_opponent_on_date(int32_t team_id, const CALENDAR_DATE& date, uint8_t& at_home) const {
    at_home = 0;
    for (int32_t i = 0; i < schedule.length; ++i) {
        const auto* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || !game->get_date().is_same_day(date)) continue;
        if (game->home_team == team_id) {
            at_home = 1;
            return game->away_team;
        }
        if (game->away_team == team_id) return game->home_team;
    }
    return 0;
}

int32_t WORLD::find_previous_opponent(int32_t team_id, uint8_t& at_home) const {
    at_home = 0;
    CALENDAR_DATE day = current_date;
    for (int32_t back = 0; back < previous_opponent_days; ++back) {
        day.add_days(-1);
        if (int32_t opponent = get_opponent_on_date(team_id, day, at_home)) return opponent;
    }
    return 0;
}
