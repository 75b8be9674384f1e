// Plate appearances through the harness and whole games through the driver: the same seed plays
// the same plate appearances pitch by pitch, and every line credited adds up to the plate
// appearances behind it.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "engine_reports.h"
#include "game_driver.h"

namespace {

using zb_test::ENGINE_FIXTURE;

std::vector<PA_TRACE> play(uint32_t seed, int32_t rates) {
    DATABASE database("harness.lg");
    DATABASE* previous = current_database;
    database.world = new WORLD(&database);
    database.world->current_date = CALENDAR_DATE(1, 4, 2015);
    current_database = &database;
    PA_HARNESS_OPTIONS options;
    options.plate_appearances = 400;
    options.seed = seed;
    options.rates = rates;
    options.keep_trace = true;
    std::vector<PA_TRACE> trace;
    {
        PA_HARNESS harness(database, options, [](const LEAGUE&, int32_t position) {
            return make_plain_player(position, position == 1 ? 90 : 110);
        });
        harness.run();
        EXPECT_EQ(harness.counts().plate_appearances, 400);
        EXPECT_EQ(harness.counts().faults, 0);
        EXPECT_EQ(harness.check_season_lines(), "");
        trace = harness.trace();
    }
    current_database = previous;
    return trace;
}

bool same(const std::vector<PA_TRACE>& a, const std::vector<PA_TRACE>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].outcome != b[i].outcome || a[i].batter_id != b[i].batter_id || a[i].pitches != b[i].pitches)
            return false;
    return true;
}

TEST(PlateAppearanceHarness, the_same_seed_plays_the_same_pitches) {
    for (int32_t rates : {PA_RATES_OWN, PA_RATES_INJECTED, PA_RATES_INVERTED}) {
        const std::vector<PA_TRACE> first = play(5, rates), second = play(5, rates), other = play(6, rates);
        EXPECT_TRUE(same(first, second)) << rates;
        EXPECT_FALSE(same(first, other)) << rates;
    }
}

TEST(PlateAppearanceHarness, every_regular_catches_as_a_neutral_catcher) {
    // The regular catcher rests on some days and another regular takes his place; the battery's
    // misplays must not then measure a fielder who has never caught.
    DATABASE database("harness.lg");
    DATABASE* previous = current_database;
    database.world = new WORLD(&database);
    current_database = &database;
    {
        PA_HARNESS harness(database, PA_HARNESS_OPTIONS(), [](const LEAGUE&, int32_t position) {
            PLAYER* player = make_plain_player(position, 100);
            player->true_fielding_ratings.catcher_ability = 20; // as a generated outfielder's
            return player;
        });
        int32_t regulars = 0;
        for (const PLAYER* player : harness.players()) {
            if (player->position == 1) continue;
            ++regulars;
            EXPECT_EQ(player->true_fielding_ratings.catcher_ability, 110) << int(player->position);
        }
        EXPECT_EQ(regulars, 18);
    }
    current_database = previous;
}

TEST(GameDriver, a_scheduled_game_is_played_to_its_end_and_marked_played) {
    ENGINE_FIXTURE fixture;
    const int64_t before = engine_fault_count();
    sim_a_game(fixture.scheduled);
    EXPECT_EQ(fixture.scheduled.played, 1);
    EXPECT_GE(fixture.scheduled.innings, 9);
    EXPECT_NE(fixture.scheduled.runs[0], fixture.scheduled.runs[1]);
    EXPECT_EQ(engine_fault_count(), before);
    // Every batter's season line holds his plate appearances of the game. The league plays
    // without the designated hitter, so at least eight fielders and the pitcher bat for each side.
    int32_t plate_appearances = 0, batted = 0;
    for (PLAYER* player : fixture.harness->players()) {
        EXPECT_FALSE(player->has_game_state());
        EXPECT_EQ(player->in_game_lineup, 0);
        const BASIC_BATTING_STATS* line =
            player->find_batting_season_record(fixture.scheduled.league_id, 1, player->team_id, 1);
        if (!line) {
            EXPECT_EQ(player->at_bat_batting.get_length(), 0);
            continue;
        }
        ++batted;
        EXPECT_EQ(line->g, 1);
        EXPECT_EQ(line->pa, player->at_bat_batting.get_length());
        plate_appearances += line->pa;
    }
    // The managers' moves can add batters (relievers in the pitcher's slot, pinch hitters).
    EXPECT_GE(batted, 18);
    EXPECT_EQ(fixture.harness->league().season_batting_totals.pa, plate_appearances);
    EXPECT_GE(plate_appearances, 54);
    EXPECT_EQ(fixture.scheduled.starters[0], fixture.harness->team(0).rotation[0]);
}

} // namespace
