// The situation of a game read off its state: the end-of-game rule, the score predicates and
// the small conversions every Part uses.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using zb_test::ENGINE_FIXTURE;

struct GAME_OVER_CASE {
    const char* name;
    int32_t inning, half, outs, visitors, home, pending_runs;
    bool over;
};

TEST(GameSituation, end_of_game_rule_follows_innings_halves_outs_and_runs_on_the_play) {
    const GAME_OVER_CASE cases[] = {
        {"tie after the bottom of the ninth goes on", 9, 1, 3, 2, 2, 0, false},
        {"home team leading after the top of the ninth wins", 9, 0, 3, 1, 2, 0, true},
        {"visitors leading after the bottom of the ninth win", 9, 1, 3, 3, 2, 0, true},
        {"home run in the bottom of the tenth ends it while still on the play", 10, 1, 1, 4, 4, 1, true},
        {"visitors scoring on the play in the top of the ninth do not end it", 9, 0, 1, 2, 2, 1, false},
        {"never over before the ninth", 8, 1, 3, 0, 9, 0, false},
        {"home team ahead in the middle of the bottom of the ninth", 9, 1, 0, 1, 2, 0, true},
    };
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PLAYER* runner = fixture.lineup_player(1, 0);
    for (const GAME_OVER_CASE& c : cases) {
        fixture.scheduled.innings = uint8_t(c.inning);
        game.half = int16_t(c.half);
        game.fielding_side = int16_t(1 - c.half);
        game.outs = int16_t(c.outs);
        fixture.scheduled.runs[0] = uint8_t(c.visitors);
        fixture.scheduled.runs[1] = uint8_t(c.home);
        game.runs_on_play.assign(size_t(c.pending_runs), runner);
        EXPECT_EQ(game.is_game_over(), c.over) << c.name;
    }
}

TEST(GameSituation, margins_and_closeness_of_the_score) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    fixture.scheduled.runs[0] = 3;
    fixture.scheduled.runs[1] = 3;
    EXPECT_TRUE(game.margin_at_least(0));
    EXPECT_TRUE(game.is_close(0));
    EXPECT_FALSE(game.margin_at_least(1));
    fixture.scheduled.runs[1] = 5;
    EXPECT_TRUE(game.margin_at_least(0));
    EXPECT_FALSE(game.is_close(0));
    EXPECT_TRUE(game.is_close(2));
    EXPECT_TRUE(game.is_trailing_by(0, 2));
    EXPECT_FALSE(game.is_trailing_by(0, 1));
    EXPECT_FALSE(game.is_trailing_by(1, 5));
}

TEST(GameSituation, fielders_are_found_for_positions_one_to_nine_only) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    EXPECT_EQ(game.fielder_at(1), game.pitcher);
    EXPECT_NE(game.fielder_at(2), nullptr);
    EXPECT_EQ(game.fielder_at(10), nullptr);
    EXPECT_EQ(game.fielder_at(0), nullptr);
    game.fielder = 10;
    EXPECT_EQ(game.fielder_of_play(), nullptr);
}

TEST(GameSituation, time_from_rating_and_the_pitch_limit_of_the_day) {
    EXPECT_EQ(time_from_rating(100), 1000);
    EXPECT_EQ(time_from_rating(0), 2000);
    EXPECT_EQ(time_from_rating(300), 1);
    // Heat and cold shorten a pitcher's day.
    const struct {
        int32_t temperature, limit;
    } days[] = {{101, 85}, {96, 90}, {95, 95}, {39, 95}, {40, 100}, {90, 100}};
    for (const auto& day : days)
        EXPECT_EQ(game_pitch_limit(1.0, 100, day.temperature), day.limit) << day.temperature;
    EXPECT_EQ(game_pitch_limit(6.0, 30, 75), 120); // the league factor counts up to 4
}

} // namespace
