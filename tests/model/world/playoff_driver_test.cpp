#include <gtest/gtest.h>

#include <string>

#include "league_event.h"
#include "random.h"
#include "standings_fixture.h"

using zb_test::STANDINGS_GAME;

namespace {

void two_sub_leagues(STANDINGS_GAME& fixture) {
    fixture.league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    fixture.add_division(0, {{91, 71}, {90, 72}});
    fixture.add_division(1, {{85, 77}, {80, 82}});
}

} // namespace

TEST(PlayoffDriver, the_day_the_season_is_found_finished_the_playoffs_begin) {
    STANDINGS_GAME fixture;
    two_sub_leagues(fixture);
    fixture.league.playoffs_reset = 1;
    fixture.game.world().add_league_event(CALENDAR_DATE(1, 9, 2015), EVENT_PLAYOFFS_BEGIN, 1, "old");
    fixture.game.world().handle_playoffs();
    EXPECT_EQ(fixture.league.league_state, LEAGUE_STATE_PLAYOFFS);
    EXPECT_EQ(fixture.league.playoffs_reset, 0);
    ASSERT_EQ(fixture.league.playoff_series.size(), 1u);
    const LEAGUE_EVENT* begins = fixture.game.world().find_last_event(EVENT_PLAYOFFS_BEGIN, 1, true);
    ASSERT_NE(begins, nullptr);
    EXPECT_STREQ(begins->name.c_str(), "2015 PLAYOFFS BEGIN");
    EXPECT_EQ(begins->start_date.compare_day(fixture.game.world().current_date), 0);
    for (int32_t value : fixture.league.daily_random_values) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 10'000'000);
    }
}

TEST(PlayoffDriver, a_regular_season_with_games_ahead_waits) {
    STANDINGS_GAME fixture;
    two_sub_leagues(fixture);
    auto* ahead = new SCHEDULED_GAME;
    ahead->league_id = 1;
    ahead->home_team = 1;
    ahead->away_team = 2;
    ahead->set_date(CALENDAR_DATE(3, 10, 2015));
    fixture.game.world().add_scheduled_game(ahead);
    fixture.game.world().handle_playoffs();
    EXPECT_EQ(fixture.league.league_state, LEAGUE_STATE_REGULAR_SEASON);
    EXPECT_TRUE(fixture.league.playoff_series.empty());
}

// Without playoffs the best percentage is crowned once and the offseason follows tomorrow.
TEST(PlayoffDriver, a_league_without_playoffs_crowns_the_best_record) {
    STANDINGS_GAME fixture;
    two_sub_leagues(fixture);
    fixture.league.playoffs_disabled = 1;
    fixture.game.world().handle_playoffs();
    EXPECT_EQ(fixture.league.winner, 1);
    EXPECT_EQ(fixture.league.league_state, LEAGUE_STATE_REGULAR_SEASON);
    const LEAGUE_EVENT* offseason = fixture.game.world().find_last_event(EVENT_OFFSEASON_STARTS, 1, true);
    ASSERT_NE(offseason, nullptr);
    EXPECT_EQ(offseason->start_date.days_since(fixture.game.world().current_date), 1);
}

// The largest raw draw gives exactly 10,000,000; the smallest 1.
TEST(PlayoffDriver, daily_random_values_cover_one_to_ten_million) {
    STANDINGS_GAME fixture;
    fixture.league.league_state = LEAGUE_STATE_PRESEASON;
    qelm_srand(7);
    for (int32_t day = 0; day < 50; ++day) {
        fixture.game.world().handle_playoffs();
        for (int32_t value : fixture.league.daily_random_values) {
            ASSERT_GE(value, 1);
            ASSERT_LE(value, 10'000'000);
        }
    }
}
