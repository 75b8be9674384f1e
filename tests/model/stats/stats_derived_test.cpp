// League-relative batting and pitching values, checked on the real 2019 season totals: team
// lines give their published averages and ERA, and a league's own line rates at 100.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "batting_stats.h"
#include "current_game_fixture.h"
#include "league_context.h"
#include "number_text.h"
#include "park.h"
#include "pitching_stats.h"
#include "stats_test_support.h"
#include "team.h"

using namespace stats_test;

namespace {

constexpr int32_t AL = 103, NL = 104;

// A loaded world with the two 2019 leagues, their totals and one team record per club.
class SEASON_2019 : public testing::Test {
protected:
    zb_test::CURRENT_GAME game;
    LEAGUE* leagues[2] = {&game.add_league(AL), &game.add_league(NL)};
    std::vector<std::unique_ptr<TEAM>> clubs; // lent to the game
    std::map<std::string, TEAM_SEASON> teams;

    void SetUp() override {
        int32_t team_id = 1;
        for (TEAM_SEASON& season : load_2019_teams()) {
            LEAGUE& league = *leagues[season.league == "AL" ? 0 : 1];
            season.batting.league_id = season.pitching.league_id = league.league_id;
            season.batting.team_id = season.pitching.team_id = team_id;
            clubs.push_back(std::make_unique<TEAM>());
            clubs.back()->team_id = team_id++;
            game.lend_team(*clubs.back());
            league.season_batting_totals.add(season.batting);
            league.season_pitching_totals.add(season.pitching);
            teams[season.team] = std::move(season);
        }
        for (LEAGUE* league : leagues) {
            league->season_year = 2019;
            league->season_batting_totals.team_id = league->season_pitching_totals.team_id = 0;
        }
    }

    LEAGUE& al() { return *leagues[0]; }
};

} // namespace

TEST_F(SEASON_2019, team_lines_give_their_published_averages_and_era) {
    ASSERT_EQ(teams.size(), 30u);
    struct PUBLISHED {
        const char* team;
        double avg, obp, slg, ops;
    } published[] = {
        {"HOU", .274, .352, .495, .848}, {"MIN", .270, .338, .494, .832}, {"DET", .240, .294, .388, .682},
        {"ARI", .252, .323, .434, .757}, {"LAN", .257, .338, .472, .810}, {"MIA", .241, .298, .375, .673},
    };
    for (const PUBLISHED& p : published) {
        SCOPED_TRACE(p.team);
        BATTING_STATS& b = teams.at(p.team).batting;
        b.calculate_derived();
        EXPECT_NEAR(b.avg, p.avg, 0.0005);
        EXPECT_NEAR(b.obp, p.obp, 0.0005);
        EXPECT_NEAR(b.slg, p.slg, 0.0005);
        EXPECT_NEAR(b.ops, p.ops, 0.001);
        EXPECT_EQ(b.format_stat_value(528), QELM_STRING(format_decimal_string(p.avg, 3)));
    }
    for (auto& [name, season] : teams) {
        SCOPED_TRACE(name);
        season.pitching.calculate_derived();
        EXPECT_NEAR(season.pitching.era, season.published_era, 0.005);
    }
}

TEST_F(SEASON_2019, the_leagues_own_lines_rate_at_100) {
    for (LEAGUE* each : leagues) {
        LEAGUE& league = *each;
        SCOPED_TRACE(league.league_id);
        BATTING_STATS batting;
        batting.add(league.season_batting_totals);
        batting.calculate_derived();
        EXPECT_NEAR(batting.ops_plus, 100, 1e-9);
        EXPECT_NEAR(batting.wrc_plus, 100, 1e-9);
        EXPECT_NEAR(batting.wraa, 0, 1e-6);
        EXPECT_NEAR(batting.batting_runs, 0, 1e-6);
        EXPECT_NEAR(batting.stolen_base_runs, 0, 1e-6);
        EXPECT_NEAR(batting.wrc, batting.r, 1e-6); // the league's runs, through its run values

        PITCHING_STATS pitching;
        pitching.add(league.season_pitching_totals);
        pitching.calculate_derived();
        EXPECT_NEAR(pitching.era_plus, 100, 1e-9);
        EXPECT_NEAR(pitching.fip_minus, 100, 1e-9);
        EXPECT_NEAR(pitching.fip, pitching.era, 1e-9);
    }
    // The best and the worst lineups of the season sit on either side.
    teams.at("HOU").batting.calculate_derived();
    teams.at("DET").batting.calculate_derived();
    EXPECT_GT(teams.at("HOU").batting.wrc_plus, 115);
    EXPECT_LT(teams.at("DET").batting.wrc_plus, 85);
    teams.at("HOU").pitching.calculate_derived();
    EXPECT_GT(teams.at("HOU").pitching.era_plus, 120);
    EXPECT_GT(teams.at("HOU").pitching.war, 0);
}

TEST_F(SEASON_2019, league_run_values_come_from_totals_above_200_at_bats) {
    const LINEAR_WEIGHTS& weights = al().get_woba_constants();
    EXPECT_EQ(weights.computed, 1);
    EXPECT_GT(weights.woba_scale, 1.0);
    EXPECT_LT(weights.woba_scale, 1.5);
    EXPECT_LT(weights.w_bb, weights.w_hbp);
    EXPECT_LT(weights.w_hbp, weights.w_1b);
    EXPECT_LT(weights.w_1b, weights.w_2b);
    EXPECT_LT(weights.w_2b, weights.w_3b);
    EXPECT_LT(weights.w_3b, weights.w_hr);
    EXPECT_NEAR(weights.run_cs, weights.woba_scale * (2 * al().runs_per_out() + 0.075), 1e-12);

    BATTING_STATS small;
    small.ab = 200;
    small.h = 60;
    small.bb = 20;
    small.compute_derived_stats();
    const LINEAR_WEIGHTS defaults = small.compute_linear_weights(0.16);
    EXPECT_EQ(defaults.woba_scale, 1.3);
    EXPECT_EQ(defaults.w_hr, 2.1);
    EXPECT_EQ(defaults.run_cs, 0.38);
    small.ab = 201;
    EXPECT_NE(small.compute_linear_weights(0.16).woba_scale, 1.3);
}

TEST_F(SEASON_2019, a_record_without_plate_appearances_keeps_the_defaults) {
    BATTING_STATS idle;
    idle.year = 2019;
    idle.league_id = AL;
    idle.calculate_derived();
    EXPECT_EQ(idle.woba, 0);
    EXPECT_EQ(idle.wrc, 0);
    EXPECT_EQ(idle.wraa, 0);
    EXPECT_EQ(idle.batting_runs, 0);
    EXPECT_EQ(idle.wrc_plus, 100);
    EXPECT_EQ(idle.stolen_base_runs, 0);
    EXPECT_DOUBLE_EQ(idle.ops_plus, -100); // its own OBP and SLG are 0

    idle.league_id = 999; // no such league
    idle.calculate_derived();
    EXPECT_EQ(idle.ops_plus, 100);
}

TEST_F(SEASON_2019, league_totals_of_200_plate_appearances_leave_the_rough_values) {
    BATTING_STATS tiny;
    tiny.ab = 180;
    tiny.h = 45;
    tiny.bb = 20;
    tiny.pa = 200;
    tiny.r = 25;
    tiny.compute_derived_stats();
    al().season_batting_totals.clear();
    al().season_batting_totals.add(tiny);
    al().get_woba_constants(true);

    BATTING_STATS hitter = teams.at("HOU").batting;
    hitter.calculate_derived();
    const double rough = (hitter.woba - 0.33) / 1.15;
    EXPECT_DOUBLE_EQ(hitter.wraa, hitter.pa * rough);
    EXPECT_DOUBLE_EQ(hitter.wrc, hitter.pa * (rough + 0.13));
    EXPECT_EQ(hitter.wrc_plus, 100);
    EXPECT_NE(hitter.ops_plus, 100); // the league's OBP and SLG are there

    al().season_batting_totals.pa = 201;
    hitter.calculate_derived();
    EXPECT_NE(hitter.wrc_plus, 100);
}

TEST_F(SEASON_2019, a_hopeless_hitter_gets_wrc_plus_zero) {
    BATTING_STATS hopeless;
    hopeless.year = 2019;
    hopeless.league_id = AL;
    hopeless.pa = 300;
    hopeless.ab = 300;
    hopeless.k = 200;
    hopeless.calculate_derived();
    EXPECT_EQ(hopeless.wrc_plus, 0);
    EXPECT_LT(hopeless.wraa, 0);
    EXPECT_LT(hopeless.ops_plus, 0); // not clamped
}

TEST_F(SEASON_2019, park_factor_moves_with_the_park_and_needs_101_at_bats) {
    const BATTING_STATS& totals = al().season_batting_totals;
    PARK_FACTORS neutral;
    EXPECT_DOUBLE_EQ(park_factor_for_totals(&neutral, totals), 1.0);
    EXPECT_DOUBLE_EQ(park_factor_for_totals(nullptr, totals), 1.0);
    PARK_FACTORS hitters;
    hitters.avg = 1.1;
    hitters.hr = 1.3;
    hitters.d = 1.1;
    const double factor = park_factor_for_totals(&hitters, totals);
    EXPECT_GT(factor, 1.05);
    EXPECT_LT(factor, 1.2);
    BATTING_STATS small;
    small.ab = 100;
    small.h = 30;
    small.hr = 5;
    small.pa = 110;
    EXPECT_EQ(park_factor_for_totals(&hitters, small), 1.0);

    // A hitter in that park is credited less for the same line.
    BATTING_STATS line = teams.at("HOU").batting;
    line.calculate_derived();
    const double neutral_runs = line.batting_runs, neutral_plus = line.wrc_plus;
    auto* park = new PARK;
    park->avg = park->avg_l = park->avg_r = hitters.avg;
    park->d = hitters.d;
    park->t = hitters.t;
    park->hr = park->hr_l = park->hr_r = hitters.hr;
    game.database.parks.add(park);
    game.database.get_team(line.team_id)->park_id = game.database.parks.get_length();
    line.calculate_derived();
    EXPECT_LT(line.batting_runs, neutral_runs);
    EXPECT_LT(line.wrc_plus, neutral_plus);
}

TEST_F(SEASON_2019, a_past_season_is_rated_against_its_history_entry) {
    auto entry = std::make_unique<LEAGUE_HISTORY>();
    entry->year = 2019;
    entry->batting_totals[0].add(al().season_batting_totals);
    entry->pitching_totals[0].add(al().season_pitching_totals);
    al().season_year = 2020;
    al().season_batting_totals.clear(); // the new season has not started
    al().season_pitching_totals.clear();
    entry->league_id = AL;
    al().history.push_back(std::move(entry));

    BATTING_STATS batting;
    batting.add(al().history[0]->batting_totals[0]);
    batting.calculate_derived();
    EXPECT_NEAR(batting.wrc_plus, 100, 1e-9);
    PITCHING_STATS pitching;
    pitching.add(al().history[0]->pitching_totals[0]);
    pitching.calculate_derived();
    EXPECT_NEAR(pitching.era_plus, 100, 1e-9);

    // A season with neither current totals nor history keeps the default league figures.
    PITCHING_STATS older = pitching;
    older.year = 2015;
    older.calculate_derived();
    EXPECT_DOUBLE_EQ(older.era_plus, 4.0 / older.era * 100);
}

TEST_F(SEASON_2019, a_designated_hitter_sub_league_raises_the_league_era) {
    LEAGUE& league = al();
    league.sub_leagues.resize(2);
    league.sub_leagues[0].designated_hitter = 1;
    PITCHING_STATS average;
    average.add(league.season_pitching_totals);
    average.calculate_derived();
    EXPECT_NEAR(average.era_plus, 110, 1e-9);
    EXPECT_NEAR(average.fip_minus, 100 / 1.1, 1e-9);
    league.sub_leagues[1].designated_hitter = 1; // both use it: no change
    average.calculate_derived();
    EXPECT_NEAR(average.era_plus, 100, 1e-9);
}

TEST(PitchingDerived, fip_edges) {
    PITCHING_STATS none;
    none.compute_fip(3.2, 4.0, 1.1);
    EXPECT_EQ(none.fip, 0);
    EXPECT_EQ(none.fip_minus, 0);

    PITCHING_STATS dominant;
    dominant.ip = 10;
    dominant.k = 30;
    dominant.compute_fip(1.0, 4.0, 1.0);
    EXPECT_EQ(dominant.fip, 0); // -6 + 1 is stored as 0

    PITCHING_STATS p;
    p.ip = 9;
    p.hra = 1;
    p.bb = 3;
    p.hp = 1;
    p.iw = 1;
    p.k = 9;
    p.compute_fip(3.1, 4.5, 0.9);
    EXPECT_DOUBLE_EQ(p.fip, (13 + 9 - 18) / 9.0 + 3.1);
    EXPECT_DOUBLE_EQ(p.fip_minus, 1.1 * p.fip / 4.5 * 100);
    p.compute_fip(3.1, 0, 1);
    EXPECT_EQ(p.fip_minus, 0);
}

TEST(PitchingDerived, without_a_game_only_the_league_free_values_are_set) {
    PITCHING_STATS p;
    p.g = 10;
    p.ip = 60;
    p.er = 20;
    p.k = 50;
    p.calculate_derived();
    EXPECT_EQ(p.era_plus, 100);
    EXPECT_EQ(p.war, 0);
    EXPECT_DOUBLE_EQ(p.fip, -100 / 60.0 + 3.2);
}

TEST(PitchingDerived, wins_above_replacement_split_starter_and_relief_innings) {
    zb_test::CURRENT_GAME game; // a game without the pitcher's league: default run level
    struct CASE {
        int32_t g, gs, ip;
        double starter, relief;
    } cases[] = {
        {10, 4, 30, 24, 6}, {10, 9, 5, 4, 1}, {10, 2, 5, 0, 5}, {10, 10, 60, 60, 0}, {10, 0, 12, 0, 12},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.g << "/" << c.gs << "/" << c.ip);
        PITCHING_STATS p;
        p.league_id = 5;
        p.g = c.g;
        p.gs = c.gs;
        p.ip = c.ip;
        p.hra = 2;
        p.bb = 8;
        p.k = 20;
        p.er = 10;
        p.calculate_derived();
        EXPECT_EQ(p.era_plus, 100); // no league: stays
        const double fip_runs = p.fip / 0.92;
        const double per_game = double(c.ip) / c.g;
        const double runs_per_win = ((4.4 * (18 - per_game) + fip_runs * per_game) / 18 + 2) * 1.5;
        const double share = (4.4 - fip_runs) / runs_per_win + 0.5;
        EXPECT_NEAR(p.war, c.starter * (share - 0.38) / 9 + c.relief * (share - 0.47) / 9, 1e-12);
    }
    PITCHING_STATS idle;
    idle.league_id = 5;
    idle.calculate_derived();
    EXPECT_EQ(idle.war, 0);
}

TEST_F(SEASON_2019, a_pitcher_without_earned_runs_has_era_plus_999) {
    PITCHING_STATS perfect;
    perfect.year = 2019;
    perfect.league_id = AL;
    perfect.g = 3;
    perfect.ip = 9;
    perfect.k = 12;
    perfect.calculate_derived();
    EXPECT_EQ(perfect.era_plus, 999);
}
