// Questions about the world's games that pages, news and the series logic ask: a league's first
// game day, a team's opponent on a day, its last opponent, its games by kind and side, the
// manager's next game and the series a team starts today.
#include <cmath>

#include "database.h"
#include "human_manager.h"
#include "scheduled_game.h"
#include "team.h"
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

namespace {

bool involves(const SCHEDULED_GAME& game, int32_t team_id) {
    return game.home_team == team_id || game.away_team == team_id;
}

bool unplayed_regular(const SCHEDULED_GAME* game) {
    return game && !game->deleted && !game->played && game->game_type == GT_REGULAR;
}

// The days after today over which a new series is counted: no series runs longer.
constexpr int32_t series_days_ahead = 11;

} // namespace

int32_t WORLD::count_played_games_on_date(int32_t team_id, const CALENDAR_DATE& date) const {
    int32_t count = 0;
    for (int32_t i = 0; i < schedule.length; ++i) {
        const auto* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (game && !game->deleted && game->played && involves(*game, team_id) &&
            game->get_date().is_same_day(date))
            ++count;
    }
    return count;
}

void WORLD::get_unplayed_team_games(PTRARRAY& list, int32_t team_id) const {
    for (int32_t i = 0; i < schedule.length; ++i) {
        auto* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (unplayed_regular(game) && (team_id == 0 || involves(*game, team_id))) list.add(game);
    }
}

void WORLD::get_unplayed_games(PTRARRAY& list, int32_t league_id) const {
    for (int32_t i = 0; i < schedule.length; ++i) {
        auto* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (unplayed_regular(game) && (league_id == 0 || game->league_id == league_id)) list.add(game);
    }
}

int16_t WORLD::count_team_games(int32_t team_id, int32_t game_type, int32_t side) const {
    if (!owner || !owner->get_team(team_id)) return 0;
    int16_t count = 0;
    for (int32_t i = 0; i < schedule.length; ++i) {
        const auto* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || (game_type != -1 && game->game_type != game_type)) continue;
        const bool home = game->home_team == team_id, away = game->away_team == team_id;
        if ((side == -1 && (home || away)) || (side == 1 && home) || (side == 0 && away)) ++count;
    }
    return count;
}

SCHEDULED_GAME* WORLD::get_next_manager_game() const {
    const HUMAN_MANAGER* manager = owner ? owner->current_human_manager : nullptr;
    if (!manager || manager->team_id <= 0) return nullptr;
    SCHEDULED_GAME* next = nullptr;
    for (int32_t i = 0; i < schedule.length; ++i) {
        auto* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || game->played || game->home_team <= 0 || game->away_team <= 0 ||
            !involves(*game, manager->team_id))
            continue;
        if (!next || compare_games_by_date(game, next, 0) < 0) next = game;
    }
    return next;
}

SERIES_START WORLD::find_new_series(int32_t team_id) const {
    SERIES_START series;
    const TEAM* team = owner ? owner->get_team(team_id) : nullptr;
    if (!team) return series;
    uint8_t was_home = 0;
    const int32_t previous = find_previous_opponent(team_id, was_home);
    PTRARRAY games;
    get_games_on_date(games, team->league_id, current_date);
    bool home_seen = false, away_seen = false;
    for (int32_t i = 0; i < games.length; ++i) {
        const auto& game = *games.get_as<SCHEDULED_GAME>(i);
        if (game.game_type == GT_SPRING) continue;
        if (game.home_team == team_id && !home_seen) {
            home_seen = true;
            if (!(game.away_team == previous && was_home)) series = {team_id, game.away_team, 1};
        } else if (game.away_team == team_id && !away_seen) {
            away_seen = true;
            if (!(game.home_team == previous && !was_home)) series = {game.home_team, team_id, 1};
        }
    }
    if (series.games == 0) return series;
    CALENDAR_DATE day = current_date;
    for (int32_t ahead = 1; ahead <= series_days_ahead; ++ahead) {
        day.add_days(1);
        get_games_on_date(games, team->league_id, day);
        for (int32_t i = 0; i < games.length; ++i) {
            const auto& game = *games.get_as<SCHEDULED_GAME>(i);
            if (game.home_team == series.home_team && game.away_team == series.away_team) {
                ++series.games;
                continue;
            }
            const bool home_elsewhere = involves(game, series.home_team);
            const bool away_elsewhere = involves(game, series.away_team);
            if (home_elsewhere || away_elsewhere) break;
        }
    }
    return series;
}
