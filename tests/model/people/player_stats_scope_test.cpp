// Statistics by display scope over hand-made games: which game lines and plate appearances each
// scope keeps, the last-week run, day and night at 17:00, switch hitters from the pitcher's side
// and combined scopes.
#include <gtest/gtest.h>

#include <deque>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player_stats_scope.h"
#include "scheduled_game.h"

using namespace people_test;

namespace {

// Saturday 15 June 2024; club 1 (home) against club 2.
struct SCOPE_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(15, 6, 2024)};
    LEAGUE& league = game.add_league(1);
    std::deque<PLAYER> people;
    PLAYER& batter = person(6, 1);
    PLAYER& lefty = person(1, 2);
    PLAYER& righty = person(1, 1);

    PLAYER& person(int32_t position, int32_t hand) {
        PLAYER& p = people.emplace_back();
        p.id = int32_t(people.size());
        p.position = uint8_t(position);
        p.throws = uint8_t(hand);
        p.bats = uint8_t(hand);
        p.league_id = 1;
        game.lend_player(p);
        return p;
    }
    // A game of the league on a day, its id the next slot.
    int32_t add_game(int32_t day, int32_t month, int32_t time = 1905, int32_t type = GT_REGULAR,
                     int32_t home = 1) {
        auto* g = new SCHEDULED_GAME;
        g->league_id = 1;
        g->home_team = home;
        g->away_team = home == 1 ? 2 : 1;
        g->set_date(CALENDAR_DATE(day, month, 2024));
        g->time = uint16_t(time);
        g->game_type = int16_t(type);
        game.world().add_scheduled_game(g);
        return g->game_id;
    }
    // One game line of the batter with `hits` hits in the game, for club 1.
    void line(int32_t game_id, int32_t hits) {
        auto* l = new BASIC_BATTING_STATS();
        l->game_id = game_id;
        l->team_id = 1;
        l->league_id = 1;
        l->level_id = 1;
        l->g = 1;
        l->ab = 4;
        l->pa = 4;
        l->h = uint16_t(hits);
        batter.game_batting.add(l);
    }
    void plate_appearance(int32_t game_id, const PLAYER& pitcher, int32_t team = 1) {
        auto* pa = new SHORT_BATTING_STATS();
        pa->game_id = game_id;
        pa->opponent_player_id = pitcher.id;
        pa->team_id = uint16_t(team);
        pa->result = PA_WALK;
        batter.at_bat_batting.add(pa);
    }
};

} // namespace

TEST(StatisticsByScope, game_line_scopes_pick_their_games) {
    SCOPE_WORLD w;
    w.line(w.add_game(3, 6, 1659), 1);                // a day game
    w.line(w.add_game(4, 6, 1700), 2);                // 17:00 is night
    w.line(w.add_game(5, 6, 1905, GT_PLAYOFF), 4);    // postseason
    w.line(w.add_game(6, 5, 1905, GT_REGULAR, 2), 8); // May, on the road
    const struct {
        int32_t scope, hits;
    } rows[] = {{1, 11}, {29, 1}, {30, 10}, {21, 4}, {6 + 4, 8}, {25, 3}, {26, 8}, {19, 0}, {33, 0}};
    for (const auto& row : rows) {
        w.batter.get_batting_stats_for_scope(row.scope, 0, 0, 0, 0);
        EXPECT_EQ(w.batter.work_batting().h, row.hits) << "scope " << row.scope;
    }
    // Career with the postseason as second scope is the career postseason line.
    w.batter.get_pitching_stats_for_scope(2, 0, 0, 0, 0);
    EXPECT_EQ(w.batter.work_pitching().g, 0) << "a pitcher's handedness scope is an empty pitching line";
}

TEST(StatisticsByScope, last_week_keeps_only_the_newest_run_of_its_games) {
    SCOPE_WORLD w;
    // Oldest first: last week, two weeks ago, last week, this week.
    w.line(w.add_game(4, 6), 1);
    w.line(w.add_game(29, 5), 2);
    w.line(w.add_game(5, 6), 4);
    w.line(w.add_game(11, 6), 8);
    w.batter.get_batting_stats_for_scope(5, 0, 0, 0, 0);
    EXPECT_EQ(w.batter.work_batting().h, 4) << "the older game of last week lies behind another week's";
    w.batter.get_batting_stats_for_scope(4, 0, 0, 0, 0);
    EXPECT_EQ(w.batter.work_batting().h, 8);
}

TEST(StatisticsByScope, handedness_and_combined_scopes_read_plate_appearances) {
    SCOPE_WORLD w;
    const int32_t home = w.add_game(10, 6), road = w.add_game(11, 6, 1905, GT_REGULAR, 2);
    w.plate_appearance(home, w.lefty);
    w.plate_appearance(road, w.lefty);
    w.plate_appearance(road, w.righty);
    const struct {
        int32_t scope, second, walks;
    } rows[] = {{2, 0, 2}, {3, 0, 1}, {26, 2, 1}, {25, 2, 1}, {26, 3, 1}, {25, 3, 0}};
    for (const auto& row : rows) {
        w.batter.get_batting_stats_for_scope(row.scope, 0, 0, 0, row.second);
        EXPECT_EQ(w.batter.work_batting().bb, row.walks) << row.scope << " with " << row.second;
    }

    // From the pitcher's side a switch hitter bats against the pitcher's arm.
    PLAYER& switcher = w.person(6, 3);
    switcher.bats = 3;
    SHORT_BATTING_STATS faced;
    faced.game_id = home;
    faced.opponent_player_id = switcher.id;
    faced.team_id = 2;
    faced.result = PA_WALK;
    PTRARRAY list;
    list.add(&faced);
    for (PLAYER* pitcher : {&w.lefty, &w.righty}) {
        const bool left = pitcher == &w.lefty;
        pitcher->get_batting_against_for_scope(list, 3, 0, 0, 0, 0);
        EXPECT_EQ(pitcher->work_batting().bb, left ? 1 : 0) << "versus right";
        pitcher->get_batting_against_for_scope(list, 2, 0, 0, 0, 0);
        EXPECT_EQ(pitcher->work_batting().bb, left ? 0 : 1) << "versus left";
    }
}
