#include <gtest/gtest.h>

#include "random.h"
#include "standings_fixture.h"

using zb_test::STANDINGS_GAME;

namespace {

void add_unplayed(STANDINGS_GAME& fixture, int32_t home, int32_t away, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = fixture.league.league_id;
        game->home_team = home;
        game->away_team = away;
        game->set_date(CALENDAR_DATE(2 + i % 20, 10, 2015));
        fixture.game.world().add_scheduled_game(game);
    }
}

} // namespace

TEST(PlayoffOdds, without_games_left_every_club_is_in_or_out) {
    STANDINGS_GAME fixture;
    fixture.add_division(0, {{10, 2}, {2, 10}});
    fixture.add_division(1, {{7, 5}, {5, 7}});
    fixture.league.compute_playoff_odds();
    EXPECT_DOUBLE_EQ(fixture.club(1).view_pct, 1.0);
    EXPECT_DOUBLE_EQ(fixture.club(2).view_pct, 0.0);
    EXPECT_DOUBLE_EQ(fixture.club(3).view_pct, 1.0);
    EXPECT_DOUBLE_EQ(fixture.club(4).view_pct, 0.0);
    EXPECT_EQ(fixture.club(1).record.w, 10) << "the real standings are back";
}

// The fault: a club that has not played made the strength formula divide by zero, and a game
// naming no club of the league read through a null club. The first counts at .500, the second
// is skipped; the odds still add up to the two places.
TEST(PlayoffOdds, a_club_without_games_and_a_game_of_no_club_are_handled) {
    STANDINGS_GAME fixture;
    fixture.add_division(0, {{0, 0}, {1, 1}});
    fixture.add_division(1, {{3, 3}, {3, 3}});
    add_unplayed(fixture, 1, 2, 6);
    add_unplayed(fixture, 3, 4, 6);
    add_unplayed(fixture, 1, 99, 3);
    qelm_srand(11);
    fixture.league.compute_playoff_odds();
    double sum = 0;
    for (const auto& club : fixture.clubs) {
        EXPECT_GE(club->view_pct, 0.0);
        EXPECT_LE(club->view_pct, 1.0);
        sum += club->view_pct;
    }
    EXPECT_NEAR(sum, 2.0, 1e-9);
    EXPECT_GT(fixture.club(1).view_pct, 0.0);
    EXPECT_LT(fixture.club(1).view_pct, 1.0);
    EXPECT_EQ(fixture.club(1).record.g, 0);
}
