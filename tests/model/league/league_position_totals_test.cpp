// The league's batting by listed position is rebuilt from the players' regular-season lines of
// its season: other seasons, leagues and splits and deleted players stay out, stale totals go,
// and a batter on a tear against those totals is found hot (with no totals nobody ever is).
#include <gtest/gtest.h>

#include <vector>

#include "current_game_fixture.h"
#include "league.h"
#include "player.h"
#include "scheduled_game.h"

namespace {

constexpr int32_t season = 2024;

struct SEASON_LINE {
    int32_t year, league, split, ab, h;
};

struct POSITION_TOTALS : testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(7, 9, season)};
    LEAGUE& league = game.add_league(1);
    PLAYER first, second, shortstop, gone;

    static void give(PLAYER& player, int32_t id, int32_t position, const std::vector<SEASON_LINE>& lines) {
        player.id = id;
        player.position = uint8_t(position);
        for (const SEASON_LINE& l : lines) {
            auto* line = new BASIC_BATTING_STATS();
            line->year = int16_t(l.year);
            line->league_id = l.league;
            line->split_id = uint8_t(l.split);
            line->level_id = 1;
            line->team_id = 7;
            line->ab = line->pa = uint16_t(l.ab);
            line->h = uint16_t(l.h);
            line->g = 1;
            player.career_batting.add(line);
        }
    }

    void SetUp() override {
        league.season_year = season;
        // The first baseman's season: his regular season counts; last season, another league's
        // season and his postseason do not.
        give(first, 1, 3,
             {{season, 1, 1, 300, 80},
              {season - 1, 1, 1, 500, 200},
              {season, 2, 1, 90, 90},
              {season, 1, 21, 40, 40}});
        // An older save wrote the regular season as split 0.
        give(second, 2, 3, {{season, 1, 0, 100, 20}});
        give(shortstop, 3, 6, {{season, 1, 1, 200, 50}});
        give(gone, 4, 3, {{season, 1, 1, 400, 400}});
        gone.deleted = 1;
        for (PLAYER* player : {&first, &second, &shortstop, &gone})
            game.lend_player(*player);
    }
};

TEST_F(POSITION_TOTALS, totals_count_the_seasons_regular_lines_by_listed_position) {
    league.engine_batting_totals[5].ab = 999; // last rebuild's stale totals
    league.compute_position_batting_totals();
    struct ROW {
        int32_t slot, ab, h;
    };
    for (const ROW& row : {ROW{0, 600, 150}, ROW{3, 400, 100}, ROW{6, 200, 50}, ROW{5, 0, 0}, ROW{1, 0, 0}}) {
        const BATTING_STATS& totals = league.position_batting_totals(row.slot);
        EXPECT_EQ(totals.ab, row.ab) << "slot " << row.slot;
        EXPECT_EQ(totals.h, row.h) << "slot " << row.slot;
        EXPECT_EQ(totals.league_id, 1);
        EXPECT_EQ(totals.team_id, 0);
    }
    // Singles only and no walks: .250 on base and slugging.
    EXPECT_NEAR(league.position_batting_totals(3).ops, 0.500, 1e-9);
}

TEST_F(POSITION_TOTALS, a_batter_on_a_tear_is_hot_once_the_totals_are_built) {
    // Newest first: five 3-for-4 games, then 0-for-4s; game ids count up from the oldest.
    const std::vector<int32_t> hits_newest_first = {3, 3, 3, 3, 3, 0, 0, 0, 0};
    const int32_t count = int32_t(hits_newest_first.size());
    for (int32_t i = count - 1; i >= 0; --i) {
        const int32_t game_id = count - i;
        auto* scheduled = new SCHEDULED_GAME();
        scheduled->game_id = game_id;
        scheduled->day = 1;
        scheduled->month = 8;
        scheduled->year = int16_t(season);
        scheduled->game_type = 0;
        game.world().schedule.add(scheduled);
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game_id;
        line->league_id = 1;
        line->g = 1;
        line->ab = line->pa = 4;
        line->h = uint16_t(hits_newest_first[size_t(i)]);
        first.game_batting.add(line);
    }
    first.find_hot_cold_stretch(1);
    EXPECT_EQ(first.hot_streak, 0) << "no totals: nobody is hot";
    league.compute_position_batting_totals();
    first.find_hot_cold_stretch(1);
    EXPECT_EQ(first.hot_streak, 1);
    EXPECT_EQ(first.cold_streak, 0);
}

} // namespace
