// A finished game's result in the standings: every club's wins and losses add up to its games,
// streaks run on or turn, an ended winning streak of five or more earns the manager of the club
// an achievement, and position players carry the game's fatigue.
#include <gtest/gtest.h>

#include "game_books_fixture.h"
#include "game_driver.h"
#include "league.h"
#include "world.h"

namespace {

using zb_test::BOOKS_FIXTURE;
using zb_test::ENGINE_FIXTURE;

TEST(GameResults, streaks_run_on_or_turn_and_an_ended_winning_streak_earns_its_achievement) {
    struct CASE {
        int16_t streak;
        bool wins;
        int16_t after;
        int32_t achievement;
    } cases[] = {
        {12, false, -1, 49}, {4, false, -1, 0}, {5, false, -1, 48}, {9, false, -1, 48}, {10, false, -1, 49},
        {15, false, -1, 50}, {-3, true, 1, 0},  {-2, false, -3, 0}, {3, true, 4, 0},    {0, true, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.streak);
        BOOKS_FIXTURE f;
        HUMAN_MANAGER& manager = f.human_manager(1);
        TEAM& home = f.harness->team(1);
        home.record.streak = c.streak;
        f.final_score(c.wins ? 1 : 2, c.wins ? 2 : 1);
        f.game.record_game_results();
        EXPECT_EQ(home.record.streak, c.after);
        const std::vector<int32_t> ids = BOOKS_FIXTURE::achievement_ids(manager);
        if (c.achievement) {
            ASSERT_EQ(ids, std::vector<int32_t>{c.achievement});
            EXPECT_STREQ(manager.achievements[0]->first_text.c_str(),
                         ("Winning streak of " + std::to_string(c.streak)).c_str());
        } else {
            EXPECT_TRUE(ids.empty());
        }
    }
}

TEST(GameResults, equal_runs_are_a_home_win_and_recent_results_skip_playoffs_and_exhibitions) {
    struct CASE {
        int16_t game_type;
        size_t results;
        int16_t home_wins;
    } cases[] = {
        {GT_REGULAR, 1, 1}, {GT_SPRING, 1, 0}, {GT_ALLSTAR, 1, 0}, {GT_EXHIBITION, 0, 0}, {GT_PLAYOFF, 0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.game_type);
        BOOKS_FIXTURE f;
        f.scheduled.game_type = c.game_type;
        f.final_score(4, 4);
        f.game.record_game_results();
        const TEAM& home = f.harness->team(1);
        const TEAM& visitors = f.harness->team(0);
        EXPECT_EQ(home.results.size(), c.results);
        EXPECT_EQ(visitors.results.size(), c.results);
        if (c.results) {
            EXPECT_EQ(home.results[0]->home, 1);
            EXPECT_EQ(home.results[0]->opponent_id, visitors.team_id);
            EXPECT_EQ(visitors.results[0]->runs, 4);
        }
        EXPECT_EQ(home.record.w, c.home_wins);
        EXPECT_EQ(visitors.record.l, c.home_wins);
        EXPECT_EQ(home.exhibition_record.w, c.game_type == GT_EXHIBITION ? 1 : 0);
    }
}

TEST(GameResults, position_players_carry_their_innings_in_the_field_as_fatigue) {
    BOOKS_FIXTURE f;
    f.database.world->settings.fatigue = 2;
    f.final_score(0, 1);
    PLAYER* catcher = f.harness->team(0).game.game_fielders[2];
    PLAYER* hitter = f.harness->team(0).game.game_fielders[10];
    ASSERT_TRUE(catcher && hitter);
    catcher->game_state().game_fielding_line = std::make_unique<BASIC_FIELDING_STATS>();
    catcher->game_state().game_fielding_line->ip = 9;
    catcher->fatigue_points = 0;
    struct CASE {
        int32_t plate_appearances, points;
    } cases[] = {{4, 8}, {1, 0}};
    for (const CASE& c : cases) {
        hitter->fatigue_points = 0;
        hitter->fatigue_played_today = 0;
        f.batting(*hitter).pa = uint16_t(c.plate_appearances);
        catcher->fatigue_points = 0;
        f.game.book_morale_and_fatigue();
        EXPECT_EQ(catcher->fatigue_points, 36);
        EXPECT_EQ(hitter->fatigue_points, c.points);
        EXPECT_EQ(hitter->fatigue_played_today, 1);
    }
}

// Whole games of the fixture clubs: each has one winner and one loser among the pitchers and at
// most one save, and the clubs' wins and losses add up to their games.
TEST(GameResults, played_games_keep_every_club_record_whole) {
    ENGINE_FIXTURE fixture;
    constexpr int32_t games = 6;
    for (int32_t i = 0; i < games; ++i) {
        // Each game starts from a fresh schedule entry: no runs, hits or innings of the last one.
        const SCHEDULED_GAME last = fixture.scheduled;
        fixture.scheduled = SCHEDULED_GAME();
        fixture.scheduled.game_id = 1 + i;
        fixture.scheduled.league_id = last.league_id;
        fixture.scheduled.away_team = last.home_team;
        fixture.scheduled.home_team = last.away_team;
        fixture.scheduled.game_type = last.game_type;
        fixture.scheduled.set_date(fixture.database.world->current_date);
        fixture.scheduled.time = last.time;
        sim_a_game(fixture.scheduled);
        ASSERT_EQ(fixture.scheduled.played, 1);
        const PLAYER* winner = fixture.database.get_player(fixture.scheduled.winning_pitcher);
        const PLAYER* loser = fixture.database.get_player(fixture.scheduled.losing_pitcher);
        ASSERT_TRUE(winner && loser);
        EXPECT_NE(winner->team_id, loser->team_id);
        const int32_t winning_team = fixture.scheduled.runs[0] > fixture.scheduled.runs[1]
                                         ? fixture.scheduled.away_team
                                         : fixture.scheduled.home_team;
        EXPECT_EQ(winner->team_id, winning_team);
    }
    int32_t wins = 0, losses = 0, saves = 0;
    for (PLAYER* player : fixture.harness->players())
        for (int32_t i = 0; i < player->career_pitching.get_length(); ++i) {
            const auto* line = player->career_pitching.get_as<BASIC_PITCHING_STATS>(i);
            if (line->split_id != 1) continue;
            wins += line->w, losses += line->l, saves += line->s;
        }
    EXPECT_EQ(wins, games);
    EXPECT_EQ(losses, games);
    EXPECT_LE(saves, games);
    int32_t club_wins = 0, club_losses = 0;
    for (int32_t side = 0; side < 2; ++side) {
        const TEAM& team = fixture.harness->team(side);
        EXPECT_EQ(team.record.g, games);
        EXPECT_EQ(team.record.w + team.record.l, team.record.g);
        EXPECT_EQ(team.stats.batting.g, games);
        club_wins += team.record.w, club_losses += team.record.l;
    }
    EXPECT_EQ(club_wins, club_losses);
    EXPECT_EQ(fixture.harness->league().regular_games_finished, games);
}

} // namespace

namespace {

// A playoff game that decides its series, with the series record before the game.
struct SERIES_CASE {
    int32_t round, rounds;
    int32_t loser_wins;
    std::vector<int32_t> achievements;
};

TEST(GameResults, a_decided_series_gives_its_mvp_and_the_winners_manager_his_achievements) {
    const SERIES_CASE cases[] = {
        {1, 2, 0, {55, 56}}, // a final swept; with two clubs either is in the lowest third
        {1, 2, 1, {54, 56}}, // a final won 4-1
        {0, 2, 0, {52, 53}}, // the round before the final, swept
        {0, 3, 2, {}},       // an early round won 4-2
    };
    for (const SERIES_CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.round << " of " << c.rounds << ", " << c.loser_wins);
        BOOKS_FIXTURE f;
        f.scheduled.game_type = GT_PLAYOFF;
        auto* listed = new SCHEDULED_GAME();
        listed->game_type = GT_PLAYOFF;
        listed->home_team = f.scheduled.home_team;
        listed->away_team = f.scheduled.away_team;
        f.database.world->add_scheduled_game(listed);
        f.scheduled.game_id = listed->game_id;
        LEAGUE& league = f.harness->league();
        // One division of the two clubs: the winners stand in the lowest third of any payroll order.
        league.sub_leagues.resize(1);
        league.sub_leagues[0].divisions.resize(1);
        league.sub_leagues[0].divisions[0].team_ids = {f.scheduled.away_team, f.scheduled.home_team};
        league.round = int16_t(c.round);
        league.max_round = int16_t(c.rounds);
        league.best_of[c.round] = 7;
        PLAYOFF_SERIES series;
        series.team_id0 = f.scheduled.away_team;
        series.team_id1 = f.scheduled.home_team;
        series.best_of = 7;
        series.result0 = uint8_t(c.loser_wins);
        series.result1 = 3;
        series.played = uint8_t(3 + c.loser_wins);
        league.playoff_series.push_back(series);
        HUMAN_MANAGER& manager = f.human_manager(1);
        PLAYER& batter = *f.lineup_player(1, 0);
        BASIC_BATTING_STATS& line = f.batting(batter);
        line.game_id = listed->game_id;
        line.pa = 4, line.ab = 4, line.h = 3, line.hr = 2, line.rbi = 4;
        f.final_score(1, 5);
        f.game.record_game_results();
        const PLAYOFF_SERIES& decided = league.playoff_series.back();
        EXPECT_EQ(decided.winner, f.scheduled.home_team);
        EXPECT_EQ(decided.played, 4 + c.loser_wins);
        EXPECT_EQ(f.game.series_sweep, c.loser_wins == 0 ? 1 : 0);
        EXPECT_EQ(BOOKS_FIXTURE::achievement_ids(manager), c.achievements);
        ASSERT_EQ(batter.awards.get_length(), 1);
        EXPECT_EQ(batter.awards.get_as<PLAYER_AWARD>(0)->award_id, 15);
    }
}

} // namespace
