#include <gtest/gtest.h>

#include "scheduled_game.h"
#include "world.h"

namespace {

void add_game(WORLD& world, int32_t league_id, int32_t home, int32_t away, const CALENDAR_DATE& date,
              uint8_t deleted = 0) {
    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->home_team = home;
    game->away_team = away;
    game->set_date(date);
    world.add_scheduled_game(game);
    game->deleted = deleted;
}

} // namespace

// Each row: the four weights before and after.
TEST(WorldGameQueries, evaluation_weights_are_kept_summing_to_about_100) {
    struct ROW {
        int32_t before[4], after[4];
    };
    const ROW rows[] = {
        {{50, 15, 5, 30}, {50, 15, 5, 30}},   {{0, 0, 0, 0}, {50, 15, 5, 30}},
        {{1, 1, 1, 0}, {33, 33, 33, 0}}, // one rounding step short
        {{20, 20, 20, 40}, {20, 20, 20, 40}}, {{10, 10, 0, 0}, {50, 50, 0, 0}},
        {{1, 1, 0, 6}, {13, 13, 0, 75}},
    };
    for (const ROW& row : rows) {
        WORLD world(nullptr);
        std::copy(row.before, row.before + 4, world.stats_weights);
        world.normalize_evaluation_weights();
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(world.stats_weights[i], row.after[i]) << row.before[0] << " " << i;
    }
}

TEST(WorldGameQueries, opponents_and_the_first_game_day) {
    WORLD world(nullptr);
    world.current_date = CALENDAR_DATE(20, 5, 2021);
    add_game(world, 1, 3, 4, CALENDAR_DATE(18, 5, 2021));
    add_game(world, 1, 5, 3, CALENDAR_DATE(19, 5, 2021), 1); // deleted
    add_game(world, 1, 6, 7, CALENDAR_DATE(2, 4, 2021));
    add_game(world, 2, 8, 9, CALENDAR_DATE(1, 3, 2021));
    uint8_t at_home = 9;
    EXPECT_EQ(world.get_opponent_on_date(3, CALENDAR_DATE(18, 5, 2021), at_home), 4);
    EXPECT_EQ(at_home, 1);
    EXPECT_EQ(world.get_opponent_on_date(4, CALENDAR_DATE(18, 5, 2021), at_home), 3);
    EXPECT_EQ(at_home, 0);
    EXPECT_EQ(world.find_previous_opponent(3, at_home), 4) << "the deleted game of yesterday does not count";
    EXPECT_EQ(at_home, 1);
    world.current_date = CALENDAR_DATE(29, 5, 2021);
    EXPECT_EQ(world.find_previous_opponent(3, at_home), 0) << "eleven days back is too far";
    EXPECT_TRUE(world.get_first_game_date(1) == CALENDAR_DATE(2, 4, 2021));
    EXPECT_FALSE(world.get_first_game_date(7).is_valid());
}
