// The calendar of a league's playoffs: the games of each series as its round's home-field format
// lays them out, the days a round takes and the day a series starts.
#include <algorithm>

#include "database.h"
#include "league.h"
#include "playoff_format.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

constexpr uint16_t playoff_start_time = 1905;

bool is_round(int32_t round) {
    return round >= 0 && round < LEAGUE_PLAYOFF_ROUNDS;
}

} // namespace

void LEAGUE::add_playoff_game(WORLD& world, int32_t away_team, int32_t home_team,
                              const CALENDAR_DATE& date) const {
    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->home_team = home_team;
    game->away_team = away_team;
    game->set_date(date);
    game->time = playoff_start_time;
    game->game_type = GT_PLAYOFF;
    game->postseason_game = 1;
    world.add_scheduled_game(game);
}

PLAYOFF_SERIES& LEAGUE::schedule_playoff_series(WORLD& world, int32_t team_a, int32_t team_b,
                                                PLAYOFF_SERIES* series) {
    if (!series) {
        PLAYOFF_SERIES added;
        added.team_id0 = team_a;
        added.team_id1 = team_b;
        added.round = uint8_t(round);
        playoff_series.push_back(added);
        series = &playoff_series.back();
    }
    const int32_t a = series->team_id0, b = series->team_id1;
    // A round outside the stored ones has no length, so it plays no games.
    const int32_t length = is_round(round) ? uint8_t(best_of[round]) : 0;
    series->best_of = uint8_t(length);
    CALENDAR_DATE date = get_series_start_date(world, b);
    if (!is_round(round)) return *series;
    if (!custom_playoffs && default_playoff_format_code(length) >= 0)
        home_away_format[round] = int16_t(default_playoff_format_code(length));
    const PLAYOFF_FORMAT* format = find_playoff_format(length, home_away_format[round]);
    if (!format) return *series;
    for (int32_t game = 0; game < length; ++game) {
        const bool at_b = format->parks[game] == 'B';
        add_playoff_game(world, at_b ? a : b, at_b ? b : a, date);
        if (game + 1 < length) date.add_days(format->gaps[game] - '0');
    }
    return *series;
}

int32_t LEAGUE::get_playoff_round_days(int32_t round_number) const {
    if (round_number < 0 || round_number >= max_round || !is_round(round_number)) return 0;
    const bool staggered = stagger_series_start && sub_leagues.size() == 2 && round_number != max_round - 1;
    return get_playoff_series_days(uint8_t(best_of[round_number]), home_away_format[round_number], staggered);
}

CALENDAR_DATE LEAGUE::get_series_start_date(const WORLD& world, int32_t team_id) const {
    const int32_t r = team_id == 0 ? round + 1 : round;
    CALENDAR_DATE date = world.current_date;
    if (r > 0) {
        const int32_t days = get_playoff_round_days(r - 1);
        if (fixed_series_start && next_round_pending) {
            const int32_t elapsed = world.current_date.days_since(next_round_date);
            date.add_days(std::max(0, days - elapsed - 1));
        } else {
            // The longest rest of an unfinished series of the round before, by the share of its
            // games still to play.
            int32_t longest = 0;
            for (const PLAYOFF_SERIES& series : playoff_series)
                if (series.round == r - 1 && !series.finished && series.best_of > 0)
                    longest = std::max(longest, days * (series.best_of - series.played) / series.best_of);
            date.add_days(longest);
        }
    }
    if (!stagger_series_start) {
        date.add_days(1);
        return date;
    }
    if (r == 0) date.add_days(1);
    if (r == max_round - 1) {
        date.add_days(1);
    } else if (sub_leagues.size() == 2) {
        // The two sub-leagues take turns, year by year, to start a day later.
        const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
        if (team && world.current_date.year % 2 == team->sub_league_id) date.add_days(1);
    }
    return date;
}
