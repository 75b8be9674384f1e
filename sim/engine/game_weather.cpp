// Weather and delays: a game's temperature, wind and sky from its park and date, the rain-out
// before the first pitch, and the rain or snow that begins, stops, delays, calls or suspends a
// game while it is played.
#include <algorithm>
#include <cmath>

#include "database.h"
#include "engine_tallies.h"
#include "game.h"
#include "league.h"
#include "number_text.h"
#include "park.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

// 1 + trunc(rand() / 32767 x n): n + 1 when the generator gives its top value.
int32_t uncapped_draw(int32_t n) {
    return 1 + int32_t(double(qelm_rand()) / 32767.0 * n);
}

bool one_in(int32_t n) {
    return uncapped_draw(n) == 1;
}

} // namespace

void GAME::generate_weather() {
    if (!park || !scheduled_game) return;
    if (park->type == PARK_DOME) {
        temperature = 75;
        return;
    }
    int32_t month = scheduled_game->month, year = std::max<int32_t>(scheduled_game->year, 0);
    if (month < 1 || month > 12) month = 0;
    // A game outside the calendar's months, or in a park without a climate (a park no club calls
    // home has no monthly averages), is played on a mild, dry day: 75 degrees, clouds, no wind.
    const bool has_climate = std::any_of(std::begin(park->temperature), std::end(park->temperature),
                                         [](int16_t t) { return t != 0; });
    if (month == 0 || !has_climate) {
        temperature = 75;
        weather = 2;
        roof_closed = 0;
        return;
    }
    int32_t day = scheduled_game->day;
    if (day < 1 || month == 0 || day > days_in_month(month, year)) day = 0;
    // A game without a month of the year has no monthly averages: it is played at 0 degrees plus
    // the day's spread, and no rain falls.
    const auto average = [this](int32_t m) {
        return m >= 1 && m <= 12 ? int32_t(park->temperature[m - 1]) : 0;
    };
    const int32_t previous = month == 1 ? 12 : month - 1, next = month == 12 ? 1 : month + 1;
    const int32_t n = random_1_to_n(11);
    int32_t t = 0;
    if (day <= 5)
        t = (average(previous) + average(month)) / 2 - 6 + n;
    else if (day >= 25)
        t = (average(next) + average(month)) / 2 + n - 6;
    else
        t = average(month) + n - 6;
    if ((month >= 1 && month <= 5) || month == 12)
        if (one_in(3)) t -= random_1_to_n(5);
    if (scheduled_game->time >= 1900) t -= 5 + random_1_to_n(3);
    temperature = t;

    const int32_t w = park->wind;
    if (w > 0) {
        wind_speed = w - 2 + random_1_to_n(3);
        if (one_in(4)) wind_speed += random_1_to_n(10);
        const int32_t p = park->wind_direction;
        if (one_in(3))
            wind_direction = p;
        else if (random_coin_flip())
            wind_direction = p - 2 + random_1_to_n(3);
        else
            wind_direction = random_1_to_n(8) - 1;
        if (wind_direction < 0) wind_direction = 7;
        if (wind_direction >= 8) wind_direction = 0;
    }

    const int32_t h = random_1_to_n(100);
    const int32_t g = month >= 1 ? park->rain[month - 1] : 0;
    if (h <= int32_t(std::lround(2.0 * g)))
        weather = 4;
    else if (h <= 5 * g)
        weather = 3;
    else
        weather = random_coin_flip() ? 2 : 1;
    if (weather == 1) temperature += temperature / 10;

    roof_closed = 0;
    if ((weather == 4 || temperature < 55) && park->type == PARK_RETRACTABLE_ROOF) {
        roof_closed = 1;
        wind_speed = wind_direction = 0;
        weather = 0;
        temperature = (temperature + 150) / 3;
    }
}

bool GAME::check_rainout() {
    if (weather != 4 || roof_closed) return false;
    if (!one_in(3)) return false;
    if (!scheduled_game || scheduled_game->game_type != GT_REGULAR || rules.no_rain_outs) return false;
    engine_tallies.rained_out_games++;
    return true;
}

bool GAME::rained_out() {
    if (!check_rainout()) return false;
    // The game moves to the next meeting of the two clubs as its afternoon game.
    if (current_database && current_database->world)
        current_database->world->reschedule_postponed_game(*scheduled_game);
    return true;
}

void GAME::announce_weather_text(const char* rain_text, const char* snow_text) {
    add_pbp_text(temperature > 33 ? rain_text : snow_text);
}

void GAME::suspend_for_weather() {
    suspend_requested = 1;
    add_pbp_text("The umpires have decided to suspend the game due to bad weather!");
    add_pbp_text("It will be resumed at a later date.");
    game_notes += std::string("The game on the original date was suspended in the ") +
                  ordinal_to_text(get_inning()) + " inning due to bad weather and rescheduled. ";
    weather = 1;
    precipitating = 0;
    engine_tallies.suspended_games++;
}

bool GAME::check_weather() {
    if (force_suspension_inning > 0 && get_inning() >= force_suspension_inning && pa_completed &&
        !suspend_requested) {
        suspend_for_weather();
        return true;
    }
    const bool retractable = park && park->type == PARK_RETRACTABLE_ROOF;
    if (weather == 3 && !retractable && one_in(100)) weather = 4;
    const int32_t inning = get_inning();
    if (weather != 4 || inning < 2 || roof_closed) return false;
    if (outs == 2 && !bases_empty() && balls + strikes != 0) return false;

    if (!precipitating) {
        if (!one_in(100)) return false;
        if (delay_minutes != 0 && !one_in(20)) return false;
        precipitating = 1;
        double_error_chance = 1;
        announce_weather_text("Rain is beginning to fall...", "Snow is beginning to fall...");
        return true;
    }
    if (one_in(25)) {
        precipitating = 0;
        announce_weather_text("The rain has stopped...", "The snow has stopped...");
        return true;
    }
    if (!one_in(10)) return false;
    announce_weather_text("The rain has become pretty heavy...", "It's snowing heavily now...");
    announce_weather_text("and the umpires are calling a rain delay...",
                          "and the umpires are calling a snow delay...");

    int32_t n = 15 + uncapped_draw(55);
    if (one_in(10)) n += uncapped_draw(20);
    if (one_in(10)) n += uncapped_draw(50);
    for (int32_t i = 0; i < n; ++i) {
        delay_minutes += 1;
        game_seconds += 60;
        if (i % 5 == 0) announce_weather_text("still raining...", "still snowing...");
    }

    const std::string ordinal = ordinal_to_text(inning);
    const bool regular = scheduled_game && scheduled_game->game_type == GT_REGULAR;
    if (inning >= 6 && one_in(5) && !rules.no_rain_outs && regular) {
        int32_t home_minus_visitors = 0;
        for (int32_t i = 1; i <= inning && i < SCHEDULED_GAME_INNING_SLOTS; ++i)
            home_minus_visitors += scheduled_game->inning_runs[1][i] - scheduled_game->inning_runs[0][i];
        const bool decided = runs(0) != runs(1) && (runs(0) <= runs(1) || home_minus_visitors < 0);
        const bool top_league = league && league->parent_league_id == 0 && league->league_level <= 1;
        if (top_league && !decided) {
            suspend_for_weather();
            return true;
        }
        if (decided) {
            called_game = 1;
            add_pbp_text("The umpires have decided to call the game due to bad weather!");
            std::string note = "The game was called in the " + ordinal + " inning due to bad weather.";
            game_notes += note;
            engine_tallies.called_games++;
            if (keep_game_log) add_log_line(note, 1);
            return true;
        }
    }

    const std::string minutes = std::to_string(n);
    add_pbp_text((temperature > 33 ? "The rain has stopped. The delay lasted "
                                   : "The snow has stopped. The delay lasted ") +
                 minutes + " minutes...");
    std::string note = "Rain delay of " + minutes + " minutes in the " + ordinal + " inning. ";
    game_notes += note;
    if (keep_game_log) add_log_line(note, 1);
    if (n > 30 && (inning > 4 || n > 75)) {
        // A long delay stiffens the pitchers in the game: their limits shrink.
        const int32_t cut = std::min(n - 20, 100);
        for (int32_t side = 0; side < 2; ++side) {
            PLAYER* mound = teams[side] ? teams[side]->game.game_fielders[1] : nullptr;
            if (!mound) continue;
            PLAYER_GAME_STATE& state = mound->game_state();
            state.pitch_limit =
                int16_t(uint16_t(state.pitch_limit - std::lround(state.pitch_limit * cut / 100.0)));
        }
    }
    precipitating = 0;
    pa_event_flag = 1;
    return true;
}
