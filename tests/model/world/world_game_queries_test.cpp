#include <gtest/gtest.h>

#include <vector>

#include "current_game_fixture.h"
#include "human_manager.h"
#include "scheduled_game.h"
#include "team.h"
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

namespace {

// A game whose clubs are teams 1 to 6 of league 1, dated from 1 June 2021 on.
struct GameQueries : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(10, 6, 2021)};
    TEAM teams[6];
    void SetUp() override {
        for (int32_t i = 0; i < 6; ++i) {
            teams[i].team_id = i + 1;
            teams[i].league_id = 1;
            game.lend_team(teams[i]);
        }
    }
    SCHEDULED_GAME* add(int32_t day, int32_t home, int32_t away, int16_t type = GT_REGULAR,
                        uint8_t played = 0, uint16_t time = 1900) {
        auto* g = new SCHEDULED_GAME;
        g->league_id = 1;
        g->home_team = home;
        g->away_team = away;
        g->game_type = type;
        g->played = played;
        g->time = time;
        g->set_date(CALENDAR_DATE(day, 6, 2021));
        game.world().add_scheduled_game(g);
        return g;
    }
};

} // namespace

TEST_F(GameQueries, played_and_unplayed_games_and_counts_by_side_and_type) {
    WORLD& world = game.world();
    add(9, 1, 2, GT_REGULAR, 1);
    add(9, 2, 1, GT_REGULAR, 1);
    add(10, 1, 3);
    add(10, 4, 1, GT_SPRING);
    add(11, 5, 6);
    add(11, 1, 5)->deleted = 1;
    EXPECT_EQ(world.count_played_games_on_date(1, CALENDAR_DATE(9, 6, 2021)), 2);
    EXPECT_EQ(world.count_played_games_on_date(1, CALENDAR_DATE(10, 6, 2021)), 0);

    PTRARRAY list;
    world.get_unplayed_team_games(list, 1);
    EXPECT_EQ(list.length, 1) << "regular-season games only, deleted ones left out";
    world.get_unplayed_team_games(list, 0);
    EXPECT_EQ(list.length, 3) << "appended to what the list held";
    list.forget_items();
    world.get_unplayed_games(list, 1);
    EXPECT_EQ(list.length, 2);
    list.forget_items();
    world.get_unplayed_games(list, 2);
    EXPECT_EQ(list.length, 0);

    struct ROW {
        int32_t team, type, side, count;
    };
    const ROW rows[] = {
        {1, -1, -1, 4},         {1, -1, 1, 2},        {1, -1, 0, 2},
        {1, GT_REGULAR, -1, 3}, {1, GT_SPRING, 0, 1}, {1, -1, 2, 0}, // an unknown side counts nothing
        {9, -1, -1, 0},                                              // no such team
        {0, -1, -1, 0},
    };
    for (const ROW& row : rows)
        EXPECT_EQ(world.count_team_games(row.team, row.type, row.side), row.count)
            << row.team << " " << row.type << " " << row.side;
}

TEST_F(GameQueries, the_managers_next_game_is_the_earliest_open_one_with_both_clubs) {
    WORLD& world = game.world();
    HUMAN_MANAGER manager;
    manager.team_id = 2;
    EXPECT_EQ(world.get_next_manager_game(), nullptr) << "no manager";
    game.database.current_human_manager = &manager;
    add(12, 2, 3);
    SCHEDULED_GAME* evening = add(11, 4, 2, GT_REGULAR, 0, 1905);
    SCHEDULED_GAME* afternoon = add(11, 2, 5, GT_REGULAR, 0, 1305);
    add(10, 2, 0); // a playoff place not filled yet
    add(9, 2, 6, GT_REGULAR, 1);
    EXPECT_EQ(world.get_next_manager_game(), afternoon);
    afternoon->played = 1;
    EXPECT_EQ(world.get_next_manager_game(), evening);
    game.database.current_human_manager = nullptr;
}

// Each row: yesterday's meeting (home, away; 0 none), today's and the days after; the series
// team 1 begins today.
TEST_F(GameQueries, a_new_series_starts_unless_todays_game_goes_on_with_yesterdays) {
    struct MEETING {
        int32_t day, home, away;
        int16_t type = GT_REGULAR;
    };
    struct ROW {
        const char* what;
        std::vector<MEETING> games;
        SERIES_START expected;
    };
    const ROW rows[] = {
        {"three at home after a road trip",
         {{9, 4, 1}, {10, 1, 2}, {11, 1, 2}, {12, 1, 2}, {13, 3, 1}},
         {1, 2, 3}},
        {"yesterday's series goes on", {{9, 1, 2}, {10, 1, 2}, {11, 1, 2}}, {0, 0, 0}},
        {"same opponent, other park", {{9, 2, 1}, {10, 1, 2}, {11, 1, 2}}, {1, 2, 2}},
        {"on the road after an off day", {{8, 1, 3}, {10, 5, 1}, {11, 5, 1}, {12, 4, 1}}, {5, 1, 2}},
        {"no game today", {{11, 1, 2}}, {0, 0, 0}},
        {"spring training does not start one", {{10, 1, 2, GT_SPRING}, {11, 1, 2}}, {0, 0, 0}},
        {"an off day within the series", {{10, 1, 6}, {12, 1, 6}}, {1, 6, 2}},
        {"the visitors' next game elsewhere ends the day", {{10, 1, 2}, {11, 3, 2}, {11, 1, 2}}, {1, 2, 1}},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.what);
        game.world().schedule.free_all();
        for (const MEETING& m : row.games)
            add(m.day, m.home, m.away, m.type);
        const SERIES_START series = game.world().find_new_series(1);
        EXPECT_EQ(series.home_team, row.expected.home_team);
        EXPECT_EQ(series.away_team, row.expected.away_team);
        EXPECT_EQ(series.games, row.expected.games);
    }
    EXPECT_EQ(game.world().find_new_series(99).games, 0) << "no such team";
}
