#include <gtest/gtest.h>

#include <cmath>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player.h"
#include "standin_player_services.h"

using namespace people_test;

namespace {

// A 162-game league (id 1) with a 0.650 OPS at first base and a 3.70 FIP.
struct SEASON_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    PLAYER player;
    LEAGUE& league = game.add_league(1);

    SEASON_WORLD() {
        league.season_year = 2024;
        league.position_ops[3] = 0.65;
        league.position_pa[3] = 10000;
        league.fip = 3.7;
        league.pitching_bf = 5000;
        player.id = 5;
        player.position = 3;
        player.league_id = 1;
        game.lend_player(player);
    }

    // 600 plate appearances with a .400 on-base and .350 slugging: an OPS of .750.
    void add_batting(int32_t year, int32_t scale_percent = 100) {
        auto* line = new BASIC_BATTING_STATS();
        line->year = int16_t(year);
        line->league_id = 1;
        line->split_id = 1;
        line->pa = uint16_t(600 * scale_percent / 100);
        line->ab = uint16_t(500 * scale_percent / 100);
        line->h = uint16_t(150 * scale_percent / 100);
        line->d = uint8_t(25 * scale_percent / 100);
        line->bb = uint16_t(90 * scale_percent / 100);
        player.career_batting.add(line);
    }

    // Innings without walks, home runs or strikeouts: a FIP of 3.2.
    void add_pitching(int32_t year, int32_t innings, int32_t games = 0, int32_t starts = 0) {
        auto* line = new BASIC_PITCHING_STATS();
        line->g = uint8_t(games);
        line->gs = uint8_t(starts);
        line->year = int16_t(year);
        line->league_id = 1;
        line->split_id = 1;
        line->ip = uint16_t(innings);
        line->bf = uint16_t(innings * 4);
        line->ab = uint16_t(innings * 4);
        line->ha = uint16_t(innings);
        player.career_pitching.add(line);
    }
};

} // namespace

TEST(SeasonPerformance, a_batter_scores_his_ops_over_the_position_by_playing_time) {
    SEASON_WORLD world;
    world.add_batting(2024);
    EXPECT_NEAR(world.player.compute_season_performance(2024, 0), 600.0 / 648 * 7.5, 1e-9);
    EXPECT_NEAR(world.player.playing_time_share(2024, 0), 100.0 * 600 / 648, 1e-9);
    EXPECT_EQ(world.player.compute_season_performance(2023, 0), 0.0);

    // A line below an eighth of a season counts towards playing time only.
    world.add_batting(2025, 13);
    EXPECT_EQ(world.player.compute_season_performance(2025, 0), 0.0);
    EXPECT_GT(world.player.playing_time_share(2025, 0), 0.0);

    // Without enough league plate appearances at the position the reference is .740.
    world.league.position_pa[3] = 499;
    EXPECT_NEAR(world.player.compute_season_performance(2024, 0), 600.0 / 648 * 0.01 * 75, 1e-9);
}

TEST(SeasonPerformance, a_reliever_is_not_credited_beyond_his_expected_innings) {
    // His role in the league comes from his career line there: a starter starts in more than a
    // third of his games.
    SEASON_WORLD starter;
    starter.player.position = 1;
    starter.add_pitching(2024, 160, 30, 30);
    // A starter is expected 211 innings against a 4.00 reference.
    EXPECT_NEAR(starter.player.compute_season_performance(2024, 0), 160.0 / 211 * 8, 1e-6);
    starter.add_pitching(2025, 422, 30, 30);
    EXPECT_NEAR(starter.player.compute_season_performance(2025, 0), 16.0, 1e-6);

    // A reliever is expected 80 against 3.60; twice that still counts once.
    SEASON_WORLD reliever;
    reliever.player.position = 1;
    reliever.player.role = 11;
    reliever.add_pitching(2024, 160, 60, 10);
    EXPECT_NEAR(reliever.player.compute_season_performance(2024, 0), 4.0, 1e-6);
}

TEST(SeasonPerformance, the_stored_figure_smooths_two_seasons) {
    SEASON_WORLD world;
    world.add_batting(2023); // career lists run oldest first
    world.add_batting(2024);
    world.player.update_season_performance();
    const double season = 600.0 / 648 * 7.5;
    EXPECT_NEAR(world.player.values.season_performance, season - 3, 1e-9);
    EXPECT_NEAR(world.player.get_current_season_performance(), season, 1e-9);

    QELM_STRING text = world.player.get_value_debug_text();
    EXPECT_STREQ(text.c_str(), " SeaPer 0.00; AcO 0 AcP 0 AcOf 0 AcT 0 TeO 0 TeP 0 TeOf 0 TeT 0");
}

TEST(SeasonProjection, projects_a_finite_rounded_line_in_an_empty_league) {
    SEASON_WORLD world;
    BATTING_RATINGS r;
    r.contact = 120;
    r.gap = 100;
    r.eye = 100;
    r.strikeouts = 100;
    r.power = 350;
    world.player.batting_ratings_overall = r;
    world.player.pitching_ratings_overall.stuff = 100;
    world.player.pitching_ratings_overall.control = 100;
    world.player.pitching_ratings_overall.movement = 100;
    world.player.running_ratings.speed = 40;
    world.player.running_ratings.stealing = 150;
    world.player.project_season_stats(1, false);
    const BATTING_STATS& b = world.player.work_batting();
    EXPECT_EQ(b.ab, 550);
    EXPECT_GT(b.h, 0);
    EXPECT_LE(b.hr, 60);
    EXPECT_EQ(b.hr % 5, 0);
    EXPECT_EQ(b.h % 10, 0);
    EXPECT_TRUE(std::isfinite(b.avg) && std::isfinite(b.ops));
    EXPECT_DOUBLE_EQ(b.ops, b.obp + b.slg);
    EXPECT_EQ(b.sb, 5); // five or fewer is not rounded
    const PITCHING_STATS& p = world.player.work_pitching();
    EXPECT_GT(p.ip, 0);
    EXPECT_TRUE(std::isfinite(p.era));
    EXPECT_EQ(p.r, p.er);

    struct CASE {
        int32_t speed, stealing, sb;
    } cases[] = {{60, 150, 5}, {80, 150, 10}, {160, 150, 45}, {160, 60, 25}};
    for (const CASE& each : cases) {
        world.player.running_ratings.speed = uint8_t(each.speed);
        world.player.running_ratings.stealing = uint8_t(each.stealing);
        world.player.project_season_stats(1, false);
        EXPECT_EQ(world.player.work_batting().sb, each.sb) << each.speed << " " << each.stealing;
    }
}
