// Zone rating and efficiency of a fielder against the league's plays at his position, with the
// running-game terms of catchers and pitchers.
#include <gtest/gtest.h>

#include <memory>

#include "current_game_fixture.h"
#include "fielding_stats.h"

namespace {

FIELDING_STATS fielder(int16_t position, int32_t plays, int32_t plays_base, int32_t roe) {
    FIELDING_STATS f;
    f.year = 2019;
    f.league_id = 100;
    f.position = position;
    f.plays = plays;
    f.plays_base = plays_base;
    f.roe = roe;
    return f;
}

FIELDING_LEAGUE_CONTEXT loaded() {
    FIELDING_LEAGUE_CONTEXT context;
    context.world_loaded = true;
    return context;
}

} // namespace

TEST(FieldingDerived, efficiency_and_zone_rating_against_the_league_rate) {
    FIELDING_LEAGUE_CONTEXT league = loaded();
    league.league_plays = 5000;
    league.league_plays_base = 6000;
    league.league_roe = 100;
    FIELDING_STATS shortstop = fielder(POSITION_SHORTSTOP, 100, 90, 2);
    shortstop.calculate_derived(league);
    const double rate = 4900.0 / 6000;
    EXPECT_DOUBLE_EQ(shortstop.eff, 98.0 / 90 / rate);
    EXPECT_DOUBLE_EQ(shortstop.zr, 0.6 * (100 / rate - 92));

    // Small league figures get 250 added: 200 plays count as 450.
    league.league_plays = 200;
    league.league_plays_base = 500;
    league.league_roe = 0;
    shortstop.calculate_derived(league);
    EXPECT_DOUBLE_EQ(shortstop.eff, 98.0 / 90 / (450.0 / 500));
}

TEST(FieldingDerived, position_factors_and_the_default_league) {
    struct CASE {
        int16_t position;
        double factor;
    } cases[] = {{POSITION_FIRST_BASE, 0.4},
                 {POSITION_SECOND_BASE, 0.6},
                 {POSITION_THIRD_BASE, 0.7},
                 {POSITION_SHORTSTOP, 0.6},
                 {POSITION_LEFT_FIELD, 0.72},
                 {POSITION_CENTRE_FIELD, 0.78},
                 {POSITION_RIGHT_FIELD, 0.75},
                 {0, 0.5},
                 {10, 0.5}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.position);
        // No zone chances: efficiency 0 and the zone rating of the default league rate (1).
        FIELDING_STATS f = fielder(c.position, 30, 0, 4);
        f.calculate_derived(loaded());
        EXPECT_EQ(f.eff, 0);
        EXPECT_DOUBLE_EQ(f.zr, c.factor * (30 - 4));
    }
}

TEST(FieldingDerived, catchers_and_pitchers_answer_for_the_running_game) {
    FIELDING_STATS catcher = fielder(POSITION_CATCHER, 0, 0, 0);
    catcher.ip = 900;
    catcher.sba = 100;
    catcher.rto = 30;
    catcher.pb = 10;
    FIELDING_LEAGUE_CONTEXT league = loaded();
    catcher.calculate_derived(league);
    const double steal_runs = ((100 - 30) - 100 * 2750.0 / 3750) * (0.485 + 0.2);
    EXPECT_DOUBLE_EQ(catcher.zr, -0.35 * steal_runs - 0.25 * (10 - 0.0075 * 900));

    // A league without caught stealing: the catcher gains for his throws, still pays for passed balls.
    league.league_cs = 0;
    catcher.calculate_derived(league);
    EXPECT_DOUBLE_EQ(catcher.zr, 0.6 * (30 - 0.3 * 100) - 0.25 * (10 - 0.0075 * 900));

    FIELDING_STATS pitcher = fielder(POSITION_PITCHER, 0, 0, 0);
    pitcher.ip = 200;
    pitcher.sba = 10;
    pitcher.rto = 4;
    pitcher.calculate_derived(league); // no caught stealing: nothing for a pitcher
    EXPECT_DOUBLE_EQ(pitcher.zr, 0);
    league.league_cs = 1000;
    pitcher.calculate_derived(league);
    const double pitcher_steal_runs = ((10 - 4) - 10 * 2750.0 / 3750) * 0.685;
    EXPECT_DOUBLE_EQ(pitcher.zr,
                     -((200 * 0.09 - 10) * (2750 * 0.2 - 1000 * 0.485) / 3750 + 0.65 * pitcher_steal_runs));
}

TEST(FieldingDerived, league_figures_come_from_the_season_or_its_history) {
    FIELDING_STATS f = fielder(POSITION_CENTRE_FIELD, 300, 310, 3);
    f.zr = 7;
    f.calculate_derived(); // no game loaded: unchanged
    EXPECT_EQ(f.zr, 7);

    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(100);
    league.season_year = 2019;
    league.season_fielding_totals[POSITION_CENTRE_FIELD].plays = 4000;
    league.season_fielding_totals[POSITION_CENTRE_FIELD].plays_base = 4200;
    league.season_fielding_totals[POSITION_CENTRE_FIELD].roe = 40;
    f.calculate_derived();
    const double rate = 3960.0 / 4200;
    EXPECT_DOUBLE_EQ(f.eff, 297.0 / 310 / rate);

    // Last season's figures from the history entry.
    auto entry = std::make_unique<LEAGUE_HISTORY>();
    entry->year = 2018;
    entry->fielding_by_position[POSITION_CENTRE_FIELD].plays = 3000;
    entry->fielding_by_position[POSITION_CENTRE_FIELD].plays_base = 3000;
    entry->league_id = 100;
    league.history.push_back(std::move(entry));
    f.year = 2018;
    f.calculate_derived();
    EXPECT_DOUBLE_EQ(f.eff, 297.0 / 310);

    // A catcher's passed-ball and attempt rates follow the league once 50 innings are pitched.
    league.season_pitching_totals.ip = 900;
    league.season_batting_totals.sb = 60;
    league.season_batting_totals.cs = 30;
    league.season_batting_totals.ab = 150; // too few at-bats for computed run values: the defaults
    league.season_fielding_totals[POSITION_CATCHER].pb = 9;
    FIELDING_STATS catcher = fielder(POSITION_CATCHER, 0, 0, 0);
    catcher.ip = 90;
    catcher.sba = 6;
    catcher.rto = 2;
    catcher.pb = 1;
    catcher.calculate_derived();
    const double steal_runs = ((6 - 2) - 6 * 60.0 / 90) * (0.38 + 0.2);
    EXPECT_NEAR(catcher.zr, -0.35 * steal_runs - 0.25 * (1 - 0.01 * 90), 1e-12);
}
