// Plate appearances through the harness and whole games through the driver: the same seed plays
// the same plate appearances pitch by pitch, and every line credited adds up to the plate
// appearances behind it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// A plain fielder below the league's average everywhere: each fielding rating 60.
PLAYER* plain_fielder(const LEAGUE&, int32_t position) {
    PLAYER* player = make_plain_player(position, 100);
    FIELDING_RATINGS& f = player->true_fielding_ratings;
    for (uint8_t* value :
         {&f.infield_range, &f.infield_arm, &f.turn_doubleplay, &f.outfield_range, &f.outfield_arm,
          &f.catcher_arm, &f.catcher_ability, &f.infield_error, &f.outfield_error})
        *value = 60;
    if (position >= 2 && position <= 9) player->fielding_experience[position] = 200;
    player->height = 190; // a first baseman's reach counts his height
    return player;
}

TEST(PlateAppearanceHarness, the_range_value_asked_is_reached_at_every_position) {
    for (int32_t target : {60, 100, 140})
        for (int32_t position = 2; position <= 9; ++position) {
            LEAGUE league;
            std::unique_ptr<PLAYER> player(plain_fielder(league, position));
            const int32_t reached = scale_fielding_to_range_value(*player, position, target);
            EXPECT_EQ(reached, player->get_position_rating(position, true, true));
            EXPECT_NEAR(reached, target, 2) << "position " << position << " target " << target;
        }
}

TEST(PlateAppearanceHarness, reserves_stand_by_and_every_fielder_reads_the_range_value_asked) {
    // Without reserves a resting regular was replaced by whoever was left, often a fielder who
    // had never played the position (a range value of 0), and the fixture's defence measured
    // that; and a designated hitter generated for position 10 has no glove to take the field.
    DATABASE database("harness.lg");
    DATABASE* previous = current_database;
    database.world = new WORLD(&database);
    current_database = &database;
    {
        PA_HARNESS_OPTIONS options;
        options.bench = 4;
        options.fielder_range_value = 100;
        options.extra_relievers = 2;
        PA_HARNESS harness(database, options, plain_fielder);
        for (int32_t side = 0; side < 2; ++side) {
            std::vector<int32_t> reserve_positions;
            for (const PLAYER* player : harness.players()) {
                if (player->team_id != harness.team(side).team_id || player->position == 1) continue;
                EXPECT_NEAR(player->get_position_rating(player->position, true, true), 100, 2)
                    << int(player->position);
                EXPECT_NE(player->role, 12);
                bool regular = false;
                for (const LINEUP_SLOT& slot : harness.team(side).lineups[0])
                    regular = regular || slot.player_id == player->id;
                if (!regular) reserve_positions.push_back(player->position);
            }
            EXPECT_EQ(reserve_positions, (std::vector<int32_t>{2, 6, 8, 3}));
            // The designated hitter is a first baseman.
            const PLAYER* hitter = database.get_player(harness.team(side).lineups[0][8].player_id);
            ASSERT_NE(hitter, nullptr);
            EXPECT_EQ(harness.team(side).lineups[0][8].position, 10);
            EXPECT_EQ(hitter->position, 3);
            EXPECT_EQ(harness.team(side).count_active(), 9 + 2 + 2 + 4);
        }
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
