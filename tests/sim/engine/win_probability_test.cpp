// A side's chance of winning read from the table of situations: three outs look ahead to the
// next half inning, the fielding side gets the complement, a finished game is certain.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "engine_tuning.h"

namespace {

using zb_test::ENGINE_FIXTURE;

TEST(WinProbability, three_outs_look_up_the_next_half_inning_and_the_other_side_gets_the_rest) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    const std::vector<WPA_ROW> saved = engine_tuning.wpa_rows();
    WPA_ROW bottom_ninth;
    bottom_ninth.home_batting = 1;
    bottom_ninth.inning = 9;
    for (int32_t column = 0; column < WPA_LEAD_COLUMNS; ++column)
        bottom_ninth.win_probability[column] = 0.05 * (column + 1);
    engine_tuning.set_wpa_rows({bottom_ninth});

    fixture.scheduled.innings = 9;
    game.half = 0;
    game.fielding_side = 1;
    game.outs = 3;
    game.runner_on_first = fixture.lineup_player(0, 3);
    fixture.scheduled.runs[0] = 3;
    fixture.scheduled.runs[1] = 2;
    // The home team bats next, one run behind, bases empty, nobody out: column -1.
    EXPECT_DOUBLE_EQ(game.win_probability(1), 0.05 * 5);
    EXPECT_DOUBLE_EQ(game.win_probability(0), 1 - 0.05 * 5);
    // Nine runs behind reads the -5 column.
    fixture.scheduled.runs[0] = 11;
    EXPECT_DOUBLE_EQ(game.win_probability(1), 0.05);
    // No row for the top of the third: the batting side gets 0.01.
    fixture.scheduled.innings = 3;
    game.outs = 1;
    EXPECT_DOUBLE_EQ(game.win_probability(0), 0.01);
    EXPECT_DOUBLE_EQ(game.win_probability(1), 0.99);
    // A finished game: the home team ahead after the top of the ninth has won.
    fixture.scheduled.innings = 9;
    game.outs = 3;
    fixture.scheduled.runs[1] = 12;
    EXPECT_DOUBLE_EQ(game.win_probability(1), 1.0);
    EXPECT_DOUBLE_EQ(game.win_probability(0), 0.0);
    engine_tuning.set_wpa_rows(saved);
}

} // namespace
