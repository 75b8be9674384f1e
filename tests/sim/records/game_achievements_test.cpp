// Achievements of a game at exactly their counts: a human manager earns the highest of each
// group his club's players reached in a game he managed himself, a player's list gets his
// biggest batting feat and his pitching feats, and the best game score is the player of the game.
#include <gtest/gtest.h>

#include "game_books_fixture.h"
#include "league.h"

namespace {

using zb_test::BOOKS_FIXTURE;

enum STAT { HITS, HOME_RUNS, RUNS, RBI, STRIKEOUTS };

TEST(GameAchievements, each_group_gives_the_highest_achievement_its_count_reaches) {
    struct CASE {
        STAT stat;
        int32_t value, id;
    } cases[] = {
        {HITS, 3, 0},         {HITS, 4, 1},         {HITS, 5, 2},         {HITS, 6, 3},
        {HOME_RUNS, 1, 0},    {HOME_RUNS, 2, 4},    {HOME_RUNS, 3, 5},    {HOME_RUNS, 4, 6},
        {HOME_RUNS, 5, 6},    {RUNS, 3, 0},         {RUNS, 4, 7},         {RUNS, 5, 8},
        {RUNS, 6, 9},         {RBI, 4, 0},          {RBI, 5, 10},         {RBI, 7, 10},
        {RBI, 8, 11},         {RBI, 9, 11},         {RBI, 10, 12},        {STRIKEOUTS, 9, 0},
        {STRIKEOUTS, 10, 13}, {STRIKEOUTS, 14, 13}, {STRIKEOUTS, 15, 14}, {STRIKEOUTS, 17, 14},
        {STRIKEOUTS, 18, 15},
    };
    BOOKS_FIXTURE f;
    HUMAN_MANAGER& manager = f.human_manager(1);
    f.final_score(0, 1);
    PLAYER& batter = *f.lineup_player(1, 0);
    PLAYER& pitcher = f.starter(1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stat << " " << c.value);
        BASIC_BATTING_STATS& line = f.batting(batter);
        line.h = line.r = line.rbi = 0, line.hr = 0;
        f.pitching(pitcher).k = 0;
        switch (c.stat) {
        case HITS:
            line.h = uint16_t(c.value), line.ab = 6;
            break;
        case HOME_RUNS:
            line.hr = uint8_t(c.value);
            break;
        case RUNS:
            line.r = uint16_t(c.value);
            break;
        case RBI:
            line.rbi = uint16_t(c.value);
            break;
        case STRIKEOUTS:
            f.pitching(pitcher).k = uint16_t(c.value);
            break;
        }
        manager.achievements.clear();
        f.game.award_manager_achievements(1);
        const std::vector<int32_t> ids = BOOKS_FIXTURE::achievement_ids(manager);
        EXPECT_EQ(ids, c.id ? std::vector<int32_t>{c.id} : std::vector<int32_t>{});
    }
}

TEST(GameAchievements, big_innings_and_big_wins_each_earn_their_own) {
    BOOKS_FIXTURE f;
    HUMAN_MANAGER& manager = f.human_manager(0);
    f.scheduled.innings = 9;
    f.scheduled.inning_runs[0][3] = 10;
    f.scheduled.inning_runs[0][7] = 6;
    f.final_score(20, 0);
    f.game.award_manager_achievements(0);
    EXPECT_EQ(BOOKS_FIXTURE::achievement_ids(manager), (std::vector<int32_t>{24, 23, 31}));
    const std::string opponent = f.harness->team(1).get_link_markup(true, false).c_str();
    EXPECT_EQ(manager.achievements[0]->first_text.c_str(),
              "10 runs scored vs. " + opponent + " in 3rd inning.");
    EXPECT_EQ(manager.achievements[2]->first_text.c_str(), "20 runs scored in shutout vs. " + opponent + ".");
    // A game left to the computer earns its manager nothing.
    manager.achievements.clear();
    f.options.auto_play = 1;
    f.game.award_manager_achievements(0);
    EXPECT_TRUE(manager.achievements.empty());
}

TEST(GameAchievements, a_batter_gets_his_biggest_feat_and_stolen_bases_apart) {
    BOOKS_FIXTURE f;
    HUMAN_MANAGER& manager = f.human_manager(1);
    f.final_score(0, 12);
    f.pitched(f.starter(0), 8);
    f.pitched(f.starter(1), 9);
    PLAYER& batter = *f.lineup_player(1, 0);
    BASIC_BATTING_STATS& line = f.batting(batter);
    line.ab = 7, line.h = 7, line.d = 1, line.t = 1, line.hr = 4, line.rbi = 10, line.r = 4, line.sb = 4;
    f.end_game();
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < batter.game_achievements.get_length(); ++i)
        kinds.push_back(batter.game_achievements.get_as<PLAYER_GAME_ACHIEVEMENT>(i)->kind);
    EXPECT_EQ(kinds, (std::vector<int32_t>{7, 11}));
    const std::vector<int32_t> ids = BOOKS_FIXTURE::achievement_ids(manager);
    for (const int32_t id : {3, 6, 7, 12, 18})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}

TEST(GameAchievements, only_a_shutout_of_three_hits_or_fewer_is_a_three_hitter) {
    struct CASE {
        int32_t hits, runs;
        bool three_hitter;
    } cases[] = {{2, 1, false}, {4, 0, false}, {3, 0, true}, {1, 0, true}};
    for (const CASE& c : cases) {
        BOOKS_FIXTURE f;
        f.final_score(c.runs, 5);
        f.pitched(f.starter(0), 8);
        f.pitched(f.starter(1), 9);
        f.pitching(f.starter(1)).ha = uint16_t(c.hits);
        f.pitching(f.starter(1)).r = uint16_t(c.runs);
        f.end_game();
        const PLAYER& pitcher = f.starter(1);
        const bool given = pitcher.game_achievements.get_length() == 1 &&
                           pitcher.game_achievements.get_as<PLAYER_GAME_ACHIEVEMENT>(0)->kind == 4;
        EXPECT_EQ(given, c.three_hitter) << c.hits << " " << c.runs;
    }
}

TEST(GameAchievements, exhibitions_give_no_achievements) {
    BOOKS_FIXTURE f;
    HUMAN_MANAGER& manager = f.human_manager(1);
    f.scheduled.game_type = GT_EXHIBITION;
    f.final_score(0, 9);
    f.pitched(f.starter(0), 8);
    f.pitched(f.starter(1), 9);
    f.pitching(f.starter(1)).k = 12;
    f.end_game();
    EXPECT_TRUE(manager.achievements.empty());
    EXPECT_EQ(f.starter(1).game_achievements.get_length(), 0);
}

TEST(GameAchievements, game_scores_cut_short_outings_and_favour_the_winners) {
    BOOKS_FIXTURE f;
    f.final_score(0, 1);
    PLAYER& short_starter = f.starter(0);
    f.pitched(short_starter, 4);
    f.pitching(short_starter).k = 2;
    f.game.rate_player_game(short_starter, 0);
    // 2 x 4 + 3 x 13 + 2 = 49, a third of it in whole points.
    EXPECT_DOUBLE_EQ(short_starter.game_state().game_score, 16);
    PLAYER& batter = *f.lineup_player(1, 0);
    BASIC_BATTING_STATS& line = f.batting(batter);
    line.ab = 4, line.h = 2, line.hr = 1, line.rbi = 1, line.r = 1;
    f.game.rate_player_game(batter, 1);
    // (7 + 16 + 5 + 7) + 4 x (2 - 4) = 27, ten per cent more for the winners.
    EXPECT_DOUBLE_EQ(batter.game_state().game_score, 27 * 1.1);
    EXPECT_EQ(f.game.player_of_the_game, &batter);
}

} // namespace
