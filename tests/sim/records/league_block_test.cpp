// The league block: figures from the league's own regular-season lines only (other leagues,
// seasons and splits are left out), starts read from the game lines, results from the played
// regular-season games, and the five labelled lines in the order the tools print them.
#include <gtest/gtest.h>

#include "database.h"
#include "league.h"
#include "league_block.h"
#include "player.h"
#include "scheduled_game.h"
#include "world.h"

namespace {

constexpr int32_t LEAGUE_ID = 1, YEAR = 2015;

BASIC_BATTING_STATS* batting_line(PLAYER& player, int32_t league, int32_t year, int32_t split) {
    auto* line = new BASIC_BATTING_STATS;
    line->league_id = league, line->year = int16_t(year), line->split_id = uint8_t(split);
    player.career_batting.add(line);
    return line;
}

BASIC_PITCHING_STATS* pitching_line(PLAYER& player, int32_t league, int32_t year, int32_t split) {
    auto* line = new BASIC_PITCHING_STATS;
    line->league_id = league, line->year = int16_t(year), line->split_id = uint8_t(split);
    player.career_pitching.add(line);
    return line;
}

void add_game(DATABASE& database, int32_t away_runs, int32_t home_runs, int32_t innings, int16_t type,
              bool played, int32_t minutes) {
    auto* game = new SCHEDULED_GAME;
    game->league_id = LEAGUE_ID;
    game->game_type = type;
    game->played = played;
    game->runs[0] = uint8_t(away_runs), game->runs[1] = uint8_t(home_runs);
    game->innings = uint8_t(innings);
    game->length_minutes = uint16_t(minutes);
    database.world->add_scheduled_game(game);
}

class LeagueBlock : public ::testing::Test {
protected:
    DATABASE database{"block.lg"};
    LEAGUE* league = new LEAGUE;
    DATABASE* previous = current_database;

    void SetUp() override {
        current_database = &database;
        database.world = new WORLD(&database);
        league->league_id = LEAGUE_ID;
        league->season_year = YEAR;
        database.world->leagues.add(league);
        auto* batter = new PLAYER;
        batter->id = 1;
        database.add_player(batter);
        BASIC_BATTING_STATS* b = batting_line(*batter, LEAGUE_ID, YEAR, 1);
        b->pa = 100, b->ab = 86, b->h = 24, b->d = 5, b->t = 1, b->hr = 3, b->bb = 10, b->hp = 2, b->sf = 1,
        b->sh = 1, b->k = 20, b->pitches_seen = 380, b->gdp = 2, b->sb = 3, b->cs = 1;
        // Lines of another league, season or split must not count.
        batting_line(*batter, 2, YEAR, 1)->pa = 500;
        batting_line(*batter, LEAGUE_ID, YEAR - 1, 1)->pa = 500;
        batting_line(*batter, LEAGUE_ID, YEAR, 2)->pa = 500;
        auto* pitcher = new PLAYER;
        pitcher->id = 2;
        pitcher->position = 1;
        database.add_player(pitcher);
        BASIC_PITCHING_STATS* p = pitching_line(*pitcher, LEAGUE_ID, YEAR, 1);
        p->ip = 36, p->er = 16, p->g = 8, p->cg = 1, p->s = 2, p->wp = 3, p->bk = 1, p->dp = 4;
        pitching_line(*pitcher, LEAGUE_ID, YEAR, 21)->er = 99;
        for (int32_t start = 0; start < 2; ++start) {
            auto* game = new BASIC_PITCHING_STATS;
            game->league_id = LEAGUE_ID, game->year = YEAR, game->gs = 1, game->ip = uint16_t(5 + start),
            game->ipf = 1, game->pi = uint16_t(90 + 10 * start);
            pitcher->game_pitching.add(game);
        }
        league->season_fielding_totals[2].po = 60, league->season_fielding_totals[2].pb = 2;
        league->season_fielding_totals[6].a = 30, league->season_fielding_totals[6].e = 4;
        league->season_fielding_totals[6].dp = 9;
        add_game(database, 3, 5, 9, GT_REGULAR, true, 170);
        add_game(database, 4, 2, 11, GT_REGULAR, true, 200);
        add_game(database, 2, 1, 9, GT_REGULAR, false, 0);  // not yet played
        add_game(database, 9, 9, 9, GT_PLAYOFF, true, 180); // not the regular season
    }
    void TearDown() override { current_database = previous; }
};

TEST_F(LeagueBlock, figures_come_from_the_leagues_regular_season_alone) {
    const LEAGUE_BLOCK b = compute_league_block(database, *league);
    EXPECT_EQ(b.games, 2);
    EXPECT_EQ(b.team_games, 4);
    EXPECT_EQ(b.plate_appearances, 100);
    EXPECT_NEAR(b.avg, 24.0 / 86, 1e-12);
    EXPECT_NEAR(b.obp, 36.0 / 99, 1e-12);
    EXPECT_NEAR(b.slg, (24 + 5 + 2 + 9) / 86.0, 1e-12);
    EXPECT_NEAR(b.runs_per_team_game, 14 / 4.0, 1e-12);
    EXPECT_NEAR(b.k_pct, 20, 1e-12);
    EXPECT_NEAR(b.hr_pct, 3, 1e-12);
    EXPECT_NEAR(b.babip, 21.0 / (86 - 20 - 3 + 1), 1e-12);
    EXPECT_NEAR(b.pitches_per_pa, 3.8, 1e-12);
    EXPECT_NEAR(b.era, 4.0, 1e-12);
    EXPECT_NEAR(b.innings_per_start, (16 / 3.0 + 19 / 3.0) / 2, 1e-12);
    EXPECT_NEAR(b.pitches_per_start, 95, 1e-12);
    EXPECT_NEAR(b.pitchers_per_team_game, 2, 1e-12);
    EXPECT_NEAR(b.saves_per_game, 1, 1e-12);
    EXPECT_NEAR(b.passed_balls_per_game, 1, 1e-12);
    EXPECT_NEAR(b.errors_per_team_game, 1, 1e-12);
    EXPECT_NEAR(b.fielding_pct, 90.0 / 94, 1e-12);
    EXPECT_NEAR(b.gidp_per_team_game, 0.5, 1e-12);
    EXPECT_NEAR(b.double_plays_per_team_game, 1, 1e-12); // the pitchers' lines, not the fielders'
    EXPECT_NEAR(b.steal_attempts_per_team_game, 1, 1e-12);
    EXPECT_NEAR(b.steal_pct, 75, 1e-12);
    EXPECT_NEAR(b.home_win_pct, 50, 1e-12);
    EXPECT_NEAR(b.extra_innings_pct, 50, 1e-12);
    EXPECT_NEAR(b.minutes_per_game, 185, 1e-12);
    // A tool playing more than a season asks for the seasons since its first.
    EXPECT_EQ(compute_league_block(database, *league, YEAR - 1).plate_appearances, 600);
}

TEST_F(LeagueBlock, prints_five_labelled_lines_in_order_and_nothing_divides_by_zero) {
    const std::string text = league_block_text(*league);
    size_t at = 0;
    for (const char* label :
         {"batting PA 100 AVG 0.279 OBP 0.364 SLG 0.465 R/G 3.50 K% 20.00", " BABIP ", " P/PA 3.80\n",
          "pitching ERA 4.00 IP/GS ", " P/GS ", " PIT/TG ", " CG/TG ", " SV/G ", " WP/G ", " PB/G ", " BK/G ",
          "\nfielding E/TG ", " FPCT ", " GIDP/TG ", " DP/TG ", "\nrunning SBA/TG ", " SB% ", " CS/TG ",
          "\ngames G 2 HOME% 50.0 XTRA% 50.0 TIME 185\n"}) {
        const size_t found = text.find(label, at);
        ASSERT_NE(found, std::string::npos) << label << "\n" << text;
        at = found;
    }
    LEAGUE empty;
    empty.league_id = 7;
    const LEAGUE_BLOCK none = compute_league_block(database, empty);
    EXPECT_EQ(none.games, 0);
    EXPECT_EQ(none.avg, 0);
    EXPECT_EQ(none.era, 0);
    EXPECT_EQ(none.fielding_pct, 0);
}

} // namespace
