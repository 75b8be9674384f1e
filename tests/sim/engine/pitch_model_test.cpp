// The pitch model: its per-count tables never give a strike that would end a plate appearance
// meant for something else, nor a ball that would walk a batter who is not to walk; and the
// ordered strategies bend each pitch as a manager means them to.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "pitch_tables.h"
#include "random.h"

namespace {

using zb_test::ENGINE_FIXTURE;

TEST(PitchTables, every_row_keeps_the_count_from_ending_the_wrong_plate_appearance) {
    for (int32_t cls = 0; cls < PITCH_CLASS_COUNT; ++cls)
        for (int32_t balls = 0; balls < 4; ++balls)
            for (int32_t strikes = 0; strikes < 3; ++strikes) {
                const PITCH_TABLE_ROW& row = PITCH_TABLES[cls][balls * 3 + strikes];
                SCOPED_TRACE(testing::Message() << "class " << cls << " count " << balls << "-" << strikes);
                if (row.n == 0) {
                    // Only the 3-0 rows of the out and hit classes have a rule of their own.
                    EXPECT_TRUE(balls == 3 && strikes == 0 &&
                                (cls == PITCH_CLASS_OUT || cls == PITCH_CLASS_HIT));
                    continue;
                }
                EXPECT_LE(row.ball, row.swinging);
                EXPECT_LE(row.swinging, row.called);
                EXPECT_LE(row.called, row.n);
                if (cls != PITCH_CLASS_STRIKEOUT && cls != PITCH_CLASS_WALK) {
                    EXPECT_LE(row.foul, row.n);
                }
                if (strikes == 2 && cls != PITCH_CLASS_STRIKEOUT) {
                    EXPECT_EQ(row.swinging, row.ball);
                    EXPECT_EQ(row.called, row.ball);
                }
                if (balls == 3 && cls != PITCH_CLASS_WALK) {
                    EXPECT_EQ(row.ball, 0);
                }
            }
}

// Draws pitches for one plate appearance of a fixed outcome until it ends or `most` pitches.
std::vector<int32_t> throw_pitches(GAME& game, int32_t outcome, int32_t most = 60) {
    std::vector<int32_t> results;
    game.pa_outcome = outcome;
    game.balls = game.strikes = 0;
    game.pa_completed = 0;
    while (!game.pa_completed && int32_t(results.size()) < most) {
        results.push_back(game.draw_pitch());
        game.process_pitch();
        game.count_pitch();
    }
    return results;
}

TEST(PitchModel, a_strikeout_never_sees_a_ball_in_play_and_ends_on_a_third_strike) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    for (int32_t i = 0; i < 300; ++i) {
        const std::vector<int32_t> results = throw_pitches(game, PA_STRIKEOUT);
        ASSERT_TRUE(game.pa_completed);
        for (int32_t result : results)
            EXPECT_NE(result, PITCH_IN_PLAY);
        EXPECT_TRUE(results.back() == PITCH_SWINGING_STRIKE || results.back() == PITCH_CALLED_STRIKE);
        game.runner_on_first = game.runner_on_second = game.runner_on_third = nullptr;
        game.outs = 0;
    }
}

TEST(PitchModel, hit_batter_ordered_hits_him_with_the_first_pitch) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.pitching_strategy = 9;
    EXPECT_EQ(game.draw_plate_appearance_outcome(), PA_HIT_BY_PITCH);
    const std::vector<int32_t> results = throw_pitches(game, PA_HIT_BY_PITCH);
    EXPECT_EQ(results, std::vector<int32_t>{PITCH_IN_PLAY});
}

TEST(PitchModel, ordered_pitches_turn_the_count_into_its_end) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    // A pitch-out at three balls walks the batter whatever was drawn.
    game.pa_outcome = PA_SINGLE;
    game.balls = 3;
    game.strikes = 1;
    game.pitching_strategy = 10;
    EXPECT_EQ(game.draw_pitch(), PITCH_BALL);
    EXPECT_EQ(game.pa_outcome, PA_WALK);
    game.process_pitch();
    game.count_pitch();
    // A taken pitch at two strikes that is not a ball ends as a strikeout.
    for (int32_t i = 0; i < 200; ++i) {
        game.pa_outcome = PA_SINGLE;
        game.balls = 0;
        game.strikes = 2;
        game.pitching_strategy = 1;
        game.batting_strategy = 2;
        const int32_t result = game.draw_pitch();
        if (result != PITCH_BALL) {
            EXPECT_EQ(result, PITCH_CALLED_STRIKE);
            EXPECT_EQ(game.pa_outcome, PA_STRIKEOUT);
        }
        game.current_pitch.reset();
    }
}

TEST(PitchModel, a_weak_hitter_never_swings_three_and_oh_at_an_out) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.batter->true_batting_ratings_overall.power = 60;
    game.batter->true_batting_ratings_overall.contact = 100;
    for (int32_t i = 0; i < 2000; ++i) {
        game.pa_outcome = PA_GROUND_OUT;
        game.balls = 3;
        game.strikes = 0;
        EXPECT_NE(game.draw_pitch(), PITCH_IN_PLAY);
        game.current_pitch.reset();
    }
}

TEST(PitchModel, an_empty_repertoire_throws_fastballs) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.pitcher->game_repertoire.clear();
    for (int32_t i = 0; i < 100; ++i) {
        game.pa_outcome = PA_FLY_OUT;
        game.balls = game.strikes = 0;
        game.draw_pitch();
        EXPECT_EQ(game.current_pitch->pitch_type, 1);
        EXPECT_GE(game.current_pitch->speed, 70);
        game.current_pitch.reset();
    }
}

TEST(PitchModel, a_foul_with_two_strikes_leaves_the_count_but_is_a_strike_thrown) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.balls = 1;
    game.strikes = 2;
    game.current_pitch = std::make_unique<PITCH>();
    game.current_pitch->result = PITCH_FOUL;
    const int32_t strikes_thrown = game.pitcher->game_state().strikes_thrown;
    game.count_pitch();
    EXPECT_EQ(game.strikes, 2);
    EXPECT_EQ(game.balls, 1);
    EXPECT_EQ(game.pitcher->game_state().strikes_thrown, strikes_thrown + 1);
    EXPECT_EQ(game.last_pitch, game.pitches.back().get());
    EXPECT_EQ(game.current_pitch, nullptr);
}

TEST(PitchModel, pitches_stay_inside_their_cells_unless_marked_borderline) {
    qelm_srand(7);
    for (int32_t column = 0; column < PITCH_COLUMNS; ++column)
        for (int32_t row = 0; row < PITCH_ROWS; ++row)
            for (int32_t i = 0; i < 200; ++i) {
                PITCH pitch;
                pitch.column = column;
                pitch.row = row;
                const bool borderline = pitch.place();
                const bool inside = pitch.x >= PITCH_COLUMN_RANGES[column].low &&
                                    pitch.x < PITCH_COLUMN_RANGES[column].high &&
                                    pitch.y >= PITCH_ROW_RANGES[row].low &&
                                    pitch.y < PITCH_ROW_RANGES[row].high;
                EXPECT_NE(inside, borderline) << column << "," << row;
            }
}

} // namespace
