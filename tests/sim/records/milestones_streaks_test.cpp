// Career milestones come when a game carries a total to or past a multiple of its step, from
// the league's setting on; hitting streaks are news from 20 games, the bonus and the news line
// at every fifth; a game without an at bat leaves the hitting streak alone; pitchers' streaks
// follow the decisions; playoff games change no streak.
#include <gtest/gtest.h>

#include "game_books.h"
#include "game_books_fixture.h"
#include "league.h"

namespace {

using zb_test::BOOKS_FIXTURE;

TEST(Milestones, a_milestone_is_the_multiple_this_games_count_reached_from_the_setting_on) {
    struct CASE {
        int32_t total, count, setting, step, reached;
    } cases[] = {
        {1506, 8, 0, 500, 1500}, // strikeouts from 1,498 to 1,506
        {1498, 0, 0, 500, 0},    // a game without a strikeout tests nothing
        {1506, 8, 2000, 500, 0}, // below the league's setting
        {200, 1, 200, 50, 200},  // the 200th win
        {201, 1, 200, 50, 0},    // the 201st
        {150, 1, 100, 50, 150},  // home runs every 50 with a setting of 100
        {600, 2, 500, 100, 600}, // every 100 with 500
        {550, 1, 500, 100, 0},   {450, 1, 500, 100, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(game_books::milestone_reached(c.total, c.count, c.setting, c.step), c.reached) << c.total;
    EXPECT_EQ(game_books::home_run_milestone_step(100), 50);
    EXPECT_EQ(game_books::home_run_milestone_step(149), 50);
    EXPECT_EQ(game_books::home_run_milestone_step(150), 100);
    EXPECT_EQ(game_books::home_run_milestone_step(500), 100);
}

int32_t open_streak(const PLAYER& player, int32_t kind, int32_t league) {
    for (int32_t i = 0; i < player.streaks.get_length(); ++i) {
        const auto* streak = player.streaks.get_as<PLAYER_STREAK>(i);
        if (streak->streak_id == kind && streak->league_id == league && !streak->has_ended)
            return streak->value;
    }
    return 0;
}

int32_t ended_streak(const PLAYER& player, int32_t kind, int32_t league) {
    for (int32_t i = 0; i < player.streaks.get_length(); ++i) {
        const auto* streak = player.streaks.get_as<PLAYER_STREAK>(i);
        if (streak->streak_id == kind && streak->league_id == league && streak->has_ended)
            return streak->value;
    }
    return 0;
}

TEST(Streaks, hitting_streaks_are_news_from_twenty_with_the_bonus_at_every_fifth_game) {
    struct CASE {
        int32_t before;
        int32_t ab, h, bb;
        int32_t after_open, after_ended, morale;
    } cases[] = {
        {18, 4, 1, 0, 19, 0, 0},
        {19, 4, 1, 0, 20, 0, 50},
        {20, 4, 2, 0, 21, 0, 0},
        {23, 4, 1, 0, 24, 0, 0},
        {24, 4, 1, 0, 25, 0, 50},
        {29, 4, 1, 0, 30, 0, 50},
        {30, 4, 1, 0, 31, 0, 0},
        {34, 4, 1, 0, 35, 0, 50},
        // Three walks and no at bat leave the streak as it is; an hitless game ends it: the end
        // costs 50, and its accomplishment (kind 17) gives the league's 150 for a feat.
        {25, 0, 0, 3, 25, 0, 0},
        {25, 4, 0, 0, 0, 25, 100},
        {19, 4, 0, 0, 0, 19, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.ab << "-" << c.h);
        BOOKS_FIXTURE f;
        const int32_t league = f.harness->league().league_id;
        PLAYER& batter = *f.lineup_player(0, 0);
        for (int32_t game = 0; game < c.before; ++game)
            batter.update_streak(0, league, true);
        batter.morale_player_performance = 0;
        BASIC_BATTING_STATS& line = f.batting(batter);
        line.pa = uint16_t(c.ab + c.bb), line.ab = uint16_t(c.ab), line.h = uint16_t(c.h),
        line.bb = uint16_t(c.bb);
        f.game.report_player_feats(batter, 0);
        EXPECT_EQ(open_streak(batter, 0, league), c.after_open);
        EXPECT_EQ(ended_streak(batter, 0, league), c.after_ended);
        EXPECT_EQ(int16_t(batter.morale_player_performance), c.morale);
        EXPECT_EQ(batter.get_current_hitting_streak(league), c.after_open);
    }
}

TEST(Streaks, pitchers_streaks_follow_the_decisions_and_playoff_games_change_none) {
    for (const int16_t type : {GT_REGULAR, GT_PLAYOFF}) {
        SCOPED_TRACE(type);
        BOOKS_FIXTURE f;
        f.scheduled.game_type = type;
        const int32_t league = f.harness->league().league_id;
        PLAYER& starter = f.starter(0);
        PLAYER& reliever = f.relief(1);
        for (const int32_t kind : {5, 7})
            starter.update_streak(kind, league, true);
        reliever.update_streak(4, league, true);
        f.pitched(starter, 7);
        f.pitching(starter).gs = 1;
        f.pitched(reliever, 2);
        f.pitching(reliever).bs = 1;
        // The reliever blew the save and then won.
        f.game.potential_loser = &starter;
        f.game.potential_winner = &reliever;
        f.game.report_player_feats(starter, 0);
        f.game.report_player_feats(reliever, 1);
        const bool regular = type == GT_REGULAR;
        // The losing starter: winning and undefeated streaks end, a losing streak starts.
        EXPECT_EQ(open_streak(starter, 5, league), regular ? 0 : 1);
        EXPECT_EQ(open_streak(starter, 7, league), regular ? 0 : 1);
        EXPECT_EQ(open_streak(starter, 6, league), regular ? 1 : 0);
        EXPECT_EQ(open_streak(reliever, 5, league), regular ? 1 : 0);
        EXPECT_EQ(open_streak(reliever, 4, league), regular ? 0 : 1);
        EXPECT_EQ(ended_streak(reliever, 4, league), regular ? 1 : 0);
    }
}

TEST(Streaks, of_the_ended_streaks_of_a_kind_only_the_longest_stays) {
    BOOKS_FIXTURE f;
    PLAYER& player = *f.lineup_player(0, 1);
    const auto run = [&](int32_t games) {
        for (int32_t game = 0; game < games; ++game)
            player.update_streak(0, 7, true);
        return player.update_streak(0, 7, false);
    };
    EXPECT_EQ(run(15), 15);
    EXPECT_EQ(run(12), 12);
    ASSERT_EQ(player.streaks.get_length(), 1);
    EXPECT_EQ(player.streaks.get_as<PLAYER_STREAK>(0)->value, 15);
    // An equal streak replaces the older one; another league's streaks stay apart.
    run(15);
    player.update_streak(0, 8, true);
    ASSERT_EQ(player.streaks.get_length(), 2);
    EXPECT_EQ(ended_streak(player, 0, 7), 15);
    EXPECT_EQ(open_streak(player, 0, 8), 1);
    EXPECT_EQ(player.update_streak(0, 9, false), 0);
}

} // namespace
