// Weather and delays: the day's weather from the park, the rain-out that makes a doubleheader,
// and what a delay does to the game by league and inning.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "park.h"
#include "random.h"

namespace {

using zb_test::ENGINE_FIXTURE;

void make_park(PARK& park, int16_t type, int16_t june_temperature, int16_t june_rain, int16_t wind) {
    park.type = type;
    for (int32_t m = 0; m < 12; ++m)
        park.temperature[m] = june_temperature, park.rain[m] = june_rain;
    park.wind = wind;
    park.wind_direction = 3;
}

// A game in mid June in the afternoon, so the temperature is the month's average - 5 .. + 5.
struct WEATHER_GAME : ENGINE_FIXTURE {
    WEATHER_GAME() {
        scheduled.set_date(CALENDAR_DATE(15, 6, 2015));
        scheduled.time = 1305;
        start_game();
    }
    // Sets the game up again in the park on the seed's draws.
    void weather_in(PARK& park, uint32_t seed) {
        game->park = &park;
        game->weather = 0, game->wind_speed = 0, game->wind_direction = 0, game->roof_closed = 0;
        qelm_srand(seed);
        game->generate_weather();
    }
    // The middle of an inning with rain falling.
    void raining_in_inning(int32_t inning) {
        scheduled.innings = uint8_t(inning);
        game->weather = 4;
        game->precipitating = 1;
        game->roof_closed = 0;
        game->delay_minutes = 0;
        game->suspend_requested = 0;
        game->called_game = 0;
        game->game_notes.clear();
        game->outs = 0;
    }
};

} // namespace

TEST(GameWeather, a_dome_is_always_75_degrees_still_and_never_rained_out) {
    WEATHER_GAME f;
    PARK dome;
    make_park(dome, PARK_DOME, 95, 50, 10);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        f.weather_in(dome, seed);
        EXPECT_EQ(f.game->temperature, 75);
        EXPECT_EQ(f.game->weather, 0);
        EXPECT_EQ(f.game->wind_speed, 0);
        EXPECT_FALSE(f.game->check_rainout());
    }
    // A park no club calls home has no monthly averages: a mild, dry day rather than 0 degrees.
    PARK spring;
    make_park(spring, PARK_OPEN, 0, 0, 0);
    f.weather_in(spring, 1);
    EXPECT_EQ(f.game->temperature, 75);
    EXPECT_EQ(f.game->weather, 2);
}

TEST(GameWeather, open_parks_draw_around_the_average_and_a_retractable_roof_closes_in_rain_and_cold) {
    WEATHER_GAME f;
    for (int16_t average : {int16_t(80), int16_t(55)}) {
        PARK open, roof;
        make_park(open, PARK_OPEN, average, 10, 8);
        make_park(roof, PARK_RETRACTABLE_ROOF, average, 10, 8);
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            f.weather_in(open, seed);
            const int32_t t = f.game->temperature, sky = f.game->weather;
            // Sunny days gain a tenth (a sunny 80 becomes 88).
            bool fits = false;
            for (int32_t drawn = average - 5; drawn <= average + 5; ++drawn)
                fits |= t == (sky == 1 ? drawn + drawn / 10 : drawn);
            EXPECT_TRUE(fits) << t << " " << sky;
            EXPECT_GE(f.game->wind_direction, 0);
            EXPECT_LE(f.game->wind_direction, 7);
            EXPECT_EQ(f.game->roof_closed, 0);
            // The roof decision draws nothing: the same seed gives the same day under a roof.
            f.weather_in(roof, seed);
            if (sky == 4 || t < 55) {
                EXPECT_EQ(f.game->roof_closed, 1);
                EXPECT_EQ(f.game->weather, 0);
                EXPECT_EQ(f.game->wind_speed, 0);
                EXPECT_EQ(f.game->temperature, (t + 150) / 3); // 54 degrees become 68
            } else {
                EXPECT_EQ(f.game->roof_closed, 0);
                EXPECT_EQ(f.game->temperature, t);
            }
        }
    }
}

TEST(GameWeather, a_rain_out_becomes_the_afternoon_game_of_a_doubleheader_with_the_next_meeting) {
    WEATHER_GAME f;
    auto* later = new SCHEDULED_GAME;
    later->game_id = 2;
    later->league_id = f.scheduled.league_id;
    later->home_team = f.scheduled.home_team;
    later->away_team = f.scheduled.away_team;
    later->set_date(CALENDAR_DATE(20, 6, 2015));
    later->time = 1905;
    f.database.world->schedule.add(later);
    f.game->weather = 4;
    bool rained = false;
    for (int32_t i = 0; i < 50 && !rained; ++i)
        rained = f.game->rained_out();
    ASSERT_TRUE(rained);
    EXPECT_EQ(f.scheduled.get_date(), CALENDAR_DATE(20, 6, 2015));
    EXPECT_EQ(f.scheduled.time, 1305);
    EXPECT_EQ(later->time, 1905);
    // Spring games and closed roofs are never rained out.
    f.game->roof_closed = 1;
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_FALSE(f.game->check_rainout());
    f.game->roof_closed = 0;
    f.scheduled.game_type = GT_SPRING;
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_FALSE(f.game->check_rainout());
}

TEST(GameWeather, nothing_changes_in_the_first_inning_or_under_a_closed_roof) {
    WEATHER_GAME f;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        qelm_srand(seed);
        f.raining_in_inning(1);
        EXPECT_FALSE(f.game->check_weather());
        f.raining_in_inning(5);
        f.game->roof_closed = 1;
        EXPECT_FALSE(f.game->check_weather());
        EXPECT_EQ(f.game->delay_minutes, 0);
    }
}

TEST(GameWeather, a_tied_game_under_a_long_delay_is_suspended_in_a_top_league_and_resumes_below) {
    WEATHER_GAME f;
    struct CASE {
        int32_t parent_league;
        bool suspends;
    } cases[] = {{0, true}, {99, false}};
    for (const CASE& c : cases) {
        f.game->league->parent_league_id = c.parent_league;
        int32_t suspended = 0, delays = 0;
        for (uint32_t seed = 1; seed <= 6000; ++seed) {
            qelm_srand(seed);
            f.raining_in_inning(7);
            f.game->check_weather();
            EXPECT_EQ(f.game->called_game, 0); // a tied game is never decided
            if (f.game->delay_minutes > 0) ++delays;
            if (f.game->suspend_requested) {
                ++suspended;
                EXPECT_NE(f.game->game_notes.find("suspended in the 7th inning"), std::string::npos);
                EXPECT_EQ(f.game->weather, 1);
            } else if (f.game->delay_minutes > 0) {
                EXPECT_NE(f.game->game_notes.find("Rain delay of"), std::string::npos);
            }
        }
        EXPECT_GT(delays, 0);
        EXPECT_EQ(suspended > 0, c.suspends) << c.parent_league;
    }
}

TEST(GameWeather, a_long_delay_shortens_both_pitchers_limits) {
    WEATHER_GAME f;
    PLAYER* mound[2] = {f.game->teams[0]->game.game_fielders[1], f.game->teams[1]->game.game_fielders[1]};
    int32_t long_delays = 0, short_delays = 0;
    for (uint32_t seed = 1; seed <= 6000; ++seed) {
        qelm_srand(seed);
        f.raining_in_inning(3);
        for (PLAYER* p : mound)
            p->game_state().pitch_limit = 100;
        f.game->check_weather();
        const int32_t n = f.game->delay_minutes;
        if (n == 0) continue;
        // In the 3rd inning only a delay above 75 minutes counts: 80 minutes take 60 %.
        const int32_t expected = n > 75 ? 100 - std::min(n - 20, 100) : 100;
        (n > 75 ? long_delays : short_delays)++;
        for (PLAYER* p : mound)
            EXPECT_EQ(p->game_state().pitch_limit, expected) << n;
    }
    EXPECT_GT(long_delays, 0);
    EXPECT_GT(short_delays, 0);
}
