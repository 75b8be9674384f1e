#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "human_manager.h"
#include "people_test_support.h"
#include "player.h"

namespace {

struct DISPLAYED_FIXTURE : ::testing::Test {
    people_test::VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;

    // League 7, the current human manager's, with the contact spread the cases use.
    LEAGUE& add_scaling_league();
};

LEAGUE& DISPLAYED_FIXTURE::add_scaling_league() {
    LEAGUE& league = game.add_league(7);
    league.avg_rating_contact = 80;
    league.dev_rating_contact = 30;
    league.avg_rating_gap = 80;
    league.dev_rating_gap = 30;
    league.avg_rating_power = 80;
    league.dev_rating_power = 30;
    league.avg_rating_eye = 80;
    league.dev_rating_eye = 30;
    league.avg_rating_strikeouts = 80;
    league.dev_rating_strikeouts = 30;
    auto* manager = new HUMAN_MANAGER;
    manager->league_id = 7;
    game.database.human_managers.add(manager);
    game.database.current_human_manager = manager;
    return league;
}

} // namespace

TEST(SplitRatings, overall_ratings_split_back_through_the_ratios) {
    PLAYER player;
    player.throws = 1;
    player.split_ratio_contact = 1.5;
    player.split_ratio_babip = 1.5;
    player.true_batting_ratings_overall.contact = 110;
    player.true_batting_ratings_overall.babip = 110;
    player.true_batting_ratings_overall.power = 100;
    player.true_batting_ratings_overall.gap = 100;
    player.true_batting_ratings_overall.eye = 100;
    player.true_batting_ratings_overall.strikeouts = 100;
    player.true_pitching_ratings_overall.control = 111;
    player.split_ratio_control = 1.2;
    player.split_overall_ratings();
    // 110 / (1.5 x 0.75 + 0.25) = 80 and 1.5 x 80 = 120 before the rate round trip of the
    // overall step normalises each split against its other ratings.
    EXPECT_LT(player.true_batting_ratings_vsl.contact, player.true_batting_ratings_vsr.contact);
    EXPECT_EQ(player.true_pitching_ratings_vsl.control, 100); // 111 / (1.2 x 0.55 + 0.45), no pitches: f = 1
    EXPECT_EQ(player.true_pitching_ratings_vsr.control, 120);
    EXPECT_EQ(player.true_pitching_ratings_overall.control, 111);
}

TEST(DisplayedPitching, movement_folds_in_the_ground_fly_tendency) {
    struct {
        int movement, ground_fly, displayed;
    } cases[] = {{200, 54, 155}, {80, 54, 105}, {1, 0, 1}, {255, 255, 250}, {100, 100, 182}};
    for (auto c : cases) {
        PLAYER player;
        player.pitching_ratings_misc.ground_fly = uint8_t(c.ground_fly);
        player.pitching_ratings_overall.movement = uint8_t(c.movement);
        player.derive_displayed_movement();
        EXPECT_EQ(player.pitching_ratings_overall.movement, c.displayed) << c.movement << "/" << c.ground_fly;
        player.true_pitching_ratings_misc.ground_fly = uint8_t(c.ground_fly);
        player.true_pitching_ratings_talent.movement = uint8_t(c.movement);
        EXPECT_EQ(player.true_movement_with_ground_fly(true), c.displayed);
    }
}

TEST(DisplayedPitching, velocity_moves_each_pitch_by_its_kind) {
    PLAYER player;
    player.pitching_ratings_misc.velocity = 15; // V = 150
    player.pitching_ratings_overall.movement = 100;
    player.pitching_ratings_talent.movement = 120;
    struct {
        int pitch, rating, talent, shown, shown_talent;
    } cases[] = {
        {PITCH_FASTBALL, 100, 150, 130, 150},  // 0.6V + 0.4r
        {PITCH_SLIDER, 100, 100, 115, 115},    // 0.3V + 0.7r
        {PITCH_SINKER, 100, 100, 115, 123},    // 0.3V + 0.3r + 0.4M
        {PITCH_CUTTER, 100, 100, 120, 124},    // 0.4V + 0.4r + 0.2M
        {PITCH_CURVEBALL, 100, 100, 110, 110}, // 0.2V + 0.8r
        {PITCH_CHANGEUP, 100, 140, 100, 140},  // unchanged
        {PITCH_KNUCKLEBALL, 0, 90, 0, 90},     // an unknown pitch stays as it is
    };
    for (auto c : cases) {
        player.pitching_ratings_pitches[c.pitch] = uint8_t(c.rating);
        player.pitching_ratings_pitches_talent[c.pitch] = uint8_t(c.talent);
    }
    player.apply_velocity_to_pitches();
    for (auto c : cases) {
        EXPECT_EQ(player.pitching_ratings_pitches[c.pitch], c.shown) << c.pitch;
        EXPECT_EQ(player.pitching_ratings_pitches_talent[c.pitch], c.shown_talent) << c.pitch;
    }
}

TEST(DisplayedPitching, without_pitches_the_stuff_is_one_and_known_stuff_can_stay) {
    PLAYER player;
    player.throws = 1;
    player.role = 11;
    player.pitching_ratings_overall.stuff = 90;
    player.derive_displayed_stuff(true);
    EXPECT_EQ(player.pitching_ratings_overall.stuff, 90);
    player.derive_displayed_stuff(false);
    EXPECT_EQ(player.pitching_ratings_overall.stuff, 1);
    EXPECT_EQ(player.pitching_ratings_vsl.stuff, 1);
    EXPECT_EQ(player.pitching_ratings_vsr.stuff, 1);
}

TEST_F(DISPLAYED_FIXTURE, league_scaling_puts_the_average_at_100_and_one_deviation_at_133) {
    LEAGUE& league = add_scaling_league();
    PLAYER player;
    struct {
        int rating, shown;
    } cases[] = {{80, 100}, {110, 133}, {50, 67}, {1, 13}, {250, 255}};
    for (auto c : cases) {
        player.batting_ratings_vsl.contact = uint8_t(c.rating);
        player.scale_ratings_to_league();
        EXPECT_EQ(player.batting_ratings_vsl.contact, c.shown) << c.rating;
    }
    // Far below the average clamps at 1.
    league.avg_rating_contact = 250;
    league.dev_rating_contact = 10;
    player.batting_ratings_vsl.contact = 100;
    player.scale_ratings_to_league();
    EXPECT_EQ(player.batting_ratings_vsl.contact, 1);

    // A league without a contact spread scales nothing.
    league.dev_rating_contact = 0;
    player.batting_ratings_vsl.contact = 100;
    player.scale_ratings_to_league();
    EXPECT_EQ(player.batting_ratings_vsl.contact, 100);
}

TEST_F(DISPLAYED_FIXTURE, displayed_potential_is_raised_after_scaling_and_values_use_the_unscaled_copies) {
    PLAYER player;
    player.position = 6;
    player.age = 24;
    for (BATTING_RATINGS* set : {&player.true_batting_ratings_overall, &player.true_batting_ratings_vsl,
                                 &player.true_batting_ratings_vsr, &player.true_batting_ratings_talent}) {
        set->contact = 110;
        set->gap = set->eye = set->strikeouts = 100;
        set->power = 100;
        set->babip = 110;
    }
    player.true_batting_ratings_talent.contact = 90; // potential below current
    player.set_displayed_ratings_from_true();
    EXPECT_EQ(player.batting_ratings_talent.contact, 110);
    EXPECT_EQ(player.unscaled_batting_ratings_talent.contact, 90);
    player.compute_ratings_summary(nullptr, nullptr, true, false);
    const VALUE_BLOCK plain = player.values;

    game.world().allow_potential_below_current = true;
    player.set_displayed_ratings_from_true();
    EXPECT_EQ(player.batting_ratings_talent.contact, 90);

    game.world().allow_potential_below_current = false;
    game.world().ratings_relative_to_league = true;
    add_scaling_league();
    player.set_displayed_ratings_from_true();
    EXPECT_EQ(player.batting_ratings_overall.contact, 133);
    EXPECT_EQ(player.batting_ratings_talent.contact, 133); // 112 raised to the scaled current value
    EXPECT_EQ(player.unscaled_batting_ratings_overall.contact, 110);
    player.compute_ratings_summary(nullptr, nullptr, true, false);
    EXPECT_EQ(player.values.overall_value, plain.overall_value);
    EXPECT_EQ(player.values.talent_value, plain.talent_value);
    EXPECT_NE(player.values.overall_value_vsl, plain.overall_value_vsl); // splits are the scaled sets
}

TEST(DisplayedRatings, fully_known_player_copies_every_true_rating) {
    PLAYER player;
    player.position = 1;
    player.role = 12;
    player.true_fielding_ratings.catcher_arm = 77;
    player.running_ratings = {120, 90, 80};
    player.true_pitching_ratings_misc = {12, 60, 54, 70, 3, 4};
    player.true_batting_ratings_misc.bunt = 55;
    player.true_pitching_ratings_pitches[PITCH_CHANGEUP] = 90;
    player.set_displayed_ratings_from_true();
    EXPECT_EQ(player.fielding_ratings.catcher_arm, 77);
    EXPECT_EQ(player.displayed_running_ratings.speed, 120);
    EXPECT_EQ(player.pitching_ratings_misc.extra_2, 4);
    EXPECT_EQ(player.batting_ratings_misc.bunt, 55);
    EXPECT_EQ(player.pitching_ratings_pitches[PITCH_CHANGEUP], 90);
    EXPECT_EQ(player.unscaled_pitching_ratings_pitches[PITCH_CHANGEUP], 90);
}
