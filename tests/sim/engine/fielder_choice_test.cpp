// Choosing the fielder: a shift decides first, the behind-the-plate pop is the catcher's, the
// league's outfield range modifiers move gap balls only when above 1.0, a spot nobody covers
// is reported and the play goes on; the backup outfielders follow the ball's zone.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "engine_reports.h"

namespace {

using zb_test::ENGINE_FIXTURE;

TEST(FielderChoice, shift_comes_before_table_modifiers_and_zone) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.infield_alignment = 7;
    game.batted_ball_type = 2;
    game.draw_batted_ball(46, true);
    const int32_t zone = game.field_zone;
    EXPECT_EQ(game.choose_fielder(), 6);
    EXPECT_EQ(game.field_zone, zone);
    game.infield_alignment = 1;
    game.hit_location = 49; // deep down the left line: the left fielder's alone
    game.field_zone = 0;
    EXPECT_EQ(game.choose_fielder(), 7);
}

TEST(FielderChoice, behind_the_plate_is_the_catchers_and_an_uncovered_spot_is_reported) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.batted_ball_type = 3;
    game.hit_location = 86;
    EXPECT_EQ(game.choose_fielder(), 2);
    const int64_t before = engine_fault_count();
    game.hit_location = 80;
    EXPECT_EQ(game.choose_fielder(), 0);
    EXPECT_EQ(game.fielder, 0);
    EXPECT_EQ(engine_fault_count(), before + 1);
}

TEST(FielderChoice, outfield_range_modifiers_take_gap_balls) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.batted_ball_type = 2;
    game.batter_bats_left = 0;
    const auto share_of = [&](int32_t location, int32_t position) {
        int32_t n = 0;
        for (int32_t i = 0; i < 2000; ++i) {
            game.hit_location = location;
            n += game.choose_fielder() == position;
        }
        return n / 2000.0;
    };
    // At 1.0 the table alone decides: 519 in 659 to left field at 44.
    EXPECT_NEAR(share_of(44, 7), 519.0 / 659, 0.03);
    game.league->position_range_modifier[7] = 2.0;
    EXPECT_GT(share_of(44, 7), 0.97);
    game.league->position_range_modifier[7] = 1.0;
    game.league->position_range_modifier[8] = 2.0;
    EXPECT_GT(share_of(44, 8), 0.97);
    EXPECT_GT(share_of(58, 8), 0.97);
    EXPECT_EQ(share_of(51, 8), 0.0) << "only the gaps change hands";
    game.league->position_range_modifier[8] = 1.0;
}

TEST(FielderChoice, a_single_through_the_infield_names_bypassed_and_retrieving_fielders) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.pa_outcome = PA_SINGLE;
    game.batted_ball_type = 0;
    game.hit_location = 30;
    game.fielder = 5;
    int32_t left = 0;
    for (int32_t i = 0; i < 3000; ++i) {
        game.field_zone = 2;
        game.infield_hit = 0;
        game.set_backup_fielders();
        EXPECT_EQ(game.bypassed_infielder, 5);
        EXPECT_TRUE(game.retrieving_outfielder == 7 || game.retrieving_outfielder == 8);
        left += game.retrieving_outfielder == 7;
    }
    EXPECT_NEAR(left / 3000.0, 1 / 3.0, 0.03);
    game.infield_hit = 1;
    game.set_backup_fielders();
    EXPECT_EQ(game.bypassed_infielder, 0);
    EXPECT_EQ(game.retrieving_outfielder, 0);
}

} // namespace
