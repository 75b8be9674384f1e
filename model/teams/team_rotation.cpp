// Who starts today and in the days ahead: how urgent the games are, which rotation place is
// chosen under the club's rotation mode, and the starter projected a number of days out.
#include "team.h"

#include "association.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "scheduled_game.h"
#include "world.h"

namespace {

// The league's or, when its association runs the playoffs, the association's series.
PLAYOFF_SERIES* find_series(LEAGUE& league, int32_t team_a, int32_t team_b) {
    const DATABASE* database = game_database();
    ASSOCIATION* association = database ? database->get_association(league.association_id) : nullptr;
    if (association && !association->playoffs_disabled)
        return association->find_series_between(team_a, team_b);
    return league.find_series_between(team_a, team_b);
}

// Days from the pitcher's last pitching game to today; 1000 without one.
int32_t days_since_last_appearance(const PLAYER& player) {
    const DATABASE* database = game_database();
    if (!database || !database->world) return 1000;
    for (int32_t i = player.game_pitching.get_length() - 1; i >= 0; --i) {
        const auto* line = player.game_pitching.get_as<BASIC_PITCHING_STATS>(i);
        const SCHEDULED_GAME* game = line ? database->get_scheduled_game(line->game_id) : nullptr;
        if (game)
            return database->world->current_date.days_since(
                CALENDAR_DATE(game->day, game->month, game->year));
    }
    return 1000;
}

bool healthy_or_day_to_day(const PLAYER& player) {
    return !player.injury_is_injured || player.injury_dtd_injury;
}

double readiness(const PLAYER& player) {
    FATIGUE_STATE state;
    return player.get_fatigue(state, false).readiness;
}

} // namespace

int32_t TEAM::get_rotation_urgency(const SCHEDULED_GAME* game) const {
    LEAGUE* league = database_find_league(league_id);
    if (!league) return 0;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS) {
        if (!game) return 2;
        const PLAYOFF_SERIES* series = find_series(*league, game->home_team, game->away_team);
        if (!series) return 2;
        const int32_t other_wins = series->team_id0 == team_id ? series->result1 : series->result0;
        return other_wins >= series->best_of / 2 ? 3 : 2;
    }
    if (league->league_state != LEAGUE_STATE_REGULAR_SEASON) return 0;
    const int32_t left = league->rules_schedule_games_per_team - record.g;
    if (left == 0) return 2;
    if (left > league->rules_schedule_games_per_team / 5) return 0;
    const int32_t a = left < 10 ? 2 : 1;
    const int32_t b = left <= 3 ? 2 : (left < 10 ? 1 : 0);
    if (record.pos == 1) {
        const double ratio = double(record.magic_number) / left;
        return ratio > 0.9 ? a : (ratio > 0.6 ? b : 0);
    }
    const double behind = record.gb;
    if (left < behind) return 0;
    if (left == behind) return left <= 3 ? 2 : 0;
    if (behind <= 2) return a;
    return behind <= 5 ? b : 0;
}

void TEAM::choose_starting_pitcher(int32_t urgency) {
    if (urgency == -1) urgency = get_rotation_urgency(nullptr);
    if (rotation_mode == 1) return;
    const int32_t places = rotation_size > 6 ? 6 : rotation_size;
    int32_t s = places > 5 ? 5 : places;
    PLAYER* pitchers[6] = {};
    for (int32_t place = 0; place < places; ++place)
        pitchers[place] = database_find_player(rotation[place]);
    const LEAGUE* league = database_find_league(league_id);
    const bool playoffs = league && league->league_state == LEAGUE_STATE_PLAYOFFS;
    const DATABASE* database = game_database();
    const int32_t day_of_month = database && database->world ? database->world->current_date.day : 0;

    int32_t chosen = 0;
    if (rotation_mode == 2 && urgency <= 1) {
        for (int32_t pass = 0; pass < 3 && chosen == 0; ++pass)
            for (int32_t place = 0; place < places && chosen == 0; ++place) {
                const PLAYER* p = pitchers[place];
                if (!p || p->injury_is_injured || readiness(*p) < 100) continue;
                const int32_t r = p->get_days_of_rest();
                const bool fits =
                    pass == 0 ? r - 1 >= s
                    : pass == 1
                        ? r - 1 >= s - 1 && ((day_of_month + p->random_seed_1) % 2 == 0 || urgency > 0)
                        : r - 1 >= 3 && playoffs;
                if (fits) chosen = place + 1;
            }
        if (chosen == 0) {
            int32_t best = -1;
            for (int32_t place = 0; place < places; ++place) {
                const PLAYER* p = pitchers[place];
                if (!p || p->injury_is_injured || readiness(*p) < 100) continue;
                const int32_t days = days_since_last_appearance(*p);
                if (days > best) {
                    best = days;
                    chosen = place + 1;
                }
            }
        }
    } else if (rotation_mode == 0 || urgency >= 2) {
        if (urgency == 2 && s > 4) --s;
        for (int32_t place = 0; place < places && chosen == 0; ++place) {
            const PLAYER* p = pitchers[place];
            if (!p || !healthy_or_day_to_day(*p) || readiness(*p) < 85 - 0.025 * urgency) continue;
            const int32_t r = p->get_days_of_rest();
            if (r - 1 >= s - 1 || (r - 1 >= s - 2 && s > 4 && playoffs)) chosen = place + 1;
        }
    }
    if (chosen == 0) {
        double best = -1;
        for (int32_t place = 0; place < places; ++place) {
            const PLAYER* p = pitchers[place];
            if (!p || !healthy_or_day_to_day(*p)) continue;
            const double ready = readiness(*p);
            if (ready > best) {
                best = ready;
                chosen = place + 1;
            }
        }
    }
    next_starter = uint8_t(chosen == 0 ? 1 : chosen);
}

int32_t TEAM::get_starter_in_days(int32_t days) const {
    const int32_t size = rotation_size < 1 ? 1 : (rotation_size > 6 ? 6 : rotation_size);
    const int32_t current = next_starter < 1 ? 1 : (next_starter > 6 ? 6 : next_starter);
    if (days <= 0) return rotation[current - 1];
    const DATABASE* database = game_database();
    if (!database || !database->world) return rotation[current - 1];
    CALENDAR_DATE day = database->world->current_date;
    if (rotation_mode != 0) {
        int32_t place = current;
        for (int32_t i = 0; i < days; ++i) {
            if (database->world->team_has_game_on_date(team_id, day)) place = place >= size ? 1 : place + 1;
            day.add_days(1);
        }
        return rotation[place - 1];
    }

    // Mode 0: play the rotation's pitch histories forward, each game's starter throwing 100.
    int16_t history[6][6] = {};
    bool available[6] = {};
    int32_t unavailable = 0;
    for (int32_t place = 0; place < 6; ++place) {
        const PLAYER* p = place < size ? database_find_player(rotation[place]) : nullptr;
        available[place] = p && !(p->injury_is_injured && !p->injury_dtd_injury && p->injury_left > days);
        if (!available[place]) {
            ++unavailable; // an empty place counts too, so a five-man rotation needs four days' rest
            continue;
        }
        for (int32_t d = 0; d < 6; ++d)
            history[place][d] = p->fatigue_pitches[d];
    }
    if (unavailable > 5) return rotation[current - 1];
    const int32_t window = unavailable + (size >= 5 ? 1 : 6 - size);
    int32_t projected = current, previous = current;
    for (int32_t i = 0; i < days; ++i) {
        if (database->world->team_has_game_on_date(team_id, day)) history[projected - 1][5] = 100;
        for (int32_t place = 0; place < 6; ++place) {
            if (!available[place]) continue;
            for (int32_t d = 0; d < 5; ++d)
                history[place][d] = history[place][d + 1];
            history[place][5] = 0;
        }
        previous = projected;
        for (int32_t place = 0; place < 6; ++place) {
            if (!available[place]) continue;
            bool rested = true;
            for (int32_t d = window; d < 6; ++d)
                rested = rested && history[place][d] == 0;
            if (rested) {
                projected = place + 1;
                break;
            }
        }
        day.add_days(1);
    }
    if (projected == previous || (days == 1 && projected == current)) {
        int32_t most = -1;
        for (int32_t place = 0; place < 6; ++place) {
            if (!available[place]) continue;
            int32_t zeros = 0;
            for (int16_t pitches : history[place])
                zeros += pitches == 0 ? 1 : 0;
            if (zeros > most) {
                most = zeros;
                projected = place + 1;
            }
        }
    }
    projected = projected < 1 ? 1 : (projected > 6 ? 6 : projected);
    return rotation[projected - 1];
}
