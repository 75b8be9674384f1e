#include <gtest/gtest.h>

#include "standings_fixture.h"

using zb_test::STANDINGS_GAME;

// A finished league's entry: the sub-leagues' totals are the sums of their clubs' season
// totals, the playoff block and series are copied, and the Hall of Fame votes move over.
TEST(SeasonArchive, the_entry_holds_the_season_as_it_ended) {
    STANDINGS_GAME fixture;
    fixture.add_division(0, {{91, 71}, {90, 72}});
    fixture.add_division(1, {{85, 77}, {80, 82}});
    int32_t runs[2] = {}, hits[2] = {}, outs[2] = {};
    for (const auto& club : fixture.clubs) {
        club->stats.batting.r = 600 + club->team_id;
        club->stats.batting.h = 1400 + club->team_id;
        club->stats.pitching.ip = 1440;
        runs[club->sub_league_id] += club->stats.batting.r;
        hits[club->sub_league_id] += club->stats.batting.h;
        outs[club->sub_league_id] += 1440;
    }
    fixture.league.season_fielding_totals[3].e = 9;
    ASSERT_TRUE(fixture.league.setup_playoff_field());
    fixture.league.winner = 3;
    fixture.league.hof_votes.emplace_back();
    fixture.league.archive_season();

    ASSERT_EQ(fixture.league.history.size(), 1u);
    const LEAGUE_HISTORY& entry = *fixture.league.history.back();
    EXPECT_EQ(entry.year, 2015);
    EXPECT_EQ(entry.winner, 3);
    EXPECT_EQ(entry.max_round, 1);
    ASSERT_EQ(entry.playoff_series.size(), 1u);
    EXPECT_TRUE(entry.playoff_series[0].is_between(1, 3));
    for (int32_t s = 0; s < 2; ++s) {
        EXPECT_EQ(entry.batting_totals[s].r, runs[s]) << s;
        EXPECT_EQ(entry.batting_totals[s].h, hits[s]) << s;
        EXPECT_EQ(entry.pitching_totals[s].ip, outs[s]) << s;
    }
    EXPECT_EQ(entry.fielding_by_position[3].e, 9);
    EXPECT_EQ(entry.hof_votes.size(), 1u);
    EXPECT_TRUE(fixture.league.hof_votes.empty());
    ASSERT_EQ(entry.sub_leagues.size(), 2u) << "the season's structure";
}

TEST(SeasonArchive, history_notes_are_dated_and_cleared_with_the_lists) {
    STANDINGS_GAME fixture;
    fixture.league.add_history_note("The league grew by two clubs.", 1, 0);
    ASSERT_EQ(fixture.league.history_notes.size(), 1u);
    EXPECT_EQ(fixture.league.history_notes[0].date.compare_day(fixture.game.world().current_date), 0);
    fixture.league.archive_season();
    fixture.league.add_transaction(0, 1, 7, 0, "released");
    fixture.league.clear_history_lists();
    EXPECT_TRUE(fixture.league.history.empty());
    EXPECT_TRUE(fixture.league.history_notes.empty());
    EXPECT_TRUE(fixture.league.transactions.empty());
}
