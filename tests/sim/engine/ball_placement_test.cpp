// Ball placement: a quick simulation places nothing; a point lands inside its box around the
// anchor; a home run lands beyond the wall, farther the longer the drive; the 3D labels of
// long fouls and of the shared spots.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "park.h"

namespace {

using zb_test::ENGINE_FIXTURE;

// A layout whose every anchor lies on a grid, home plate at (300, 400).
void fill_layout(PARK_LAYOUT& layout) {
    for (int32_t i = 0; i < 100; ++i) {
        layout.ball_locations_x[i] = int16_t(100 + 5 * i);
        layout.ball_locations_y[i] = int16_t(350 - 3 * i);
    }
    layout.ball_locations_x[78] = 300;
    layout.ball_locations_y[78] = 400;
}

TEST(BallPlacement, quick_simulation_places_nothing) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PARK park;
    fill_layout(park.day_layout);
    game.park = &park;
    game.auto_play = 1;
    game.record_details = 0;
    game.ball_x = game.ball_y = 7;
    game.hit_location = 30;
    game.place_ball_on_diagram(false, 0);
    EXPECT_EQ(game.ball_x, 7);
    EXPECT_TRUE(game.view_target_label.empty());
}

TEST(BallPlacement, a_ball_lands_in_its_box_and_is_labelled) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PARK park;
    fill_layout(park.day_layout);
    game.park = &park;
    game.auto_play = 0;
    game.night_game = 0;
    game.pa_outcome = PA_FLY_OUT;
    game.batted_ball_type = 2;
    for (int32_t i = 0; i < 200; ++i) {
        game.hit_location = 0; // x from halfway to 2, to halfway to 20; y halfway to 15 .. to 1
        game.place_ball_on_diagram(false, 0);
        ASSERT_GE(game.ball_x, 100 + 5);
        ASSERT_LE(game.ball_x, 100 + 50);
        ASSERT_LE(game.ball_y, 350);
        ASSERT_GE(game.ball_y, 350 - 22);
    }
    EXPECT_EQ(game.ball_start[0], 294);
    EXPECT_EQ(game.ball_start[1], 394);
    EXPECT_EQ(game.home_plate_point[0], 300);
    game.hit_location = 2;
    game.place_ball_on_diagram(false, 0);
    EXPECT_EQ(game.view_target_label, "13");
    game.long_foul_ball = 1;
    game.field_zone = 1;
    game.place_ball_on_diagram(true, 50);
    EXPECT_EQ(game.view_target_label, "7LXDF");
    game.field_zone = 4;
    game.place_ball_on_diagram(true, 71);
    EXPECT_EQ(game.view_target_label, "9LXDF");
}

// A drive 4 feet beyond the fence lands 3 pixels up the picture (4 on the third picture set).
TEST(BallPlacement, home_runs_land_beyond_the_wall) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PARK park;
    for (PARK_LAYOUT* layout : {&park.day_layout, &park.diagram_layout}) {
        fill_layout(*layout);
        for (int32_t i = 81; i <= 83; ++i) {
            layout->ball_locations_x[i] = 300;
            layout->ball_locations_y[i] = 100;
        }
    }
    park.distances[3] = 400;
    game.park = &park;
    game.auto_play = 0;
    game.pa_outcome = PA_HOME_RUN;
    game.field_zone = 3;
    game.hit_location = 61;
    game.home_run_distance = 404;
    game.night_game = 0;
    game.place_ball_on_diagram(false, 0);
    EXPECT_EQ(game.ball_x, 300);
    EXPECT_EQ(game.ball_y, 97);
    EXPECT_EQ(game.view_target_label, "BS4");
    game.night_game = 2;
    game.place_ball_on_diagram(false, 0);
    EXPECT_EQ(game.ball_y, 96);
}

} // namespace
