#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "coach.h"
#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player.h"
#include "standin_player_services.h"

namespace {

struct VALUES_FIXTURE : ::testing::Test {
    people_test::VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
};

void set_batting(BATTING_RATINGS& set, int contact, int power, int eye) {
    set.contact = uint8_t(contact);
    set.gap = 100;
    set.power = int16_t(power);
    set.eye = uint8_t(eye);
    set.strikeouts = 100;
    set.babip = uint8_t(contact);
    set.hp = 4;
}

// A shortstop with the same batting ratings in every set.
void make_batter(PLAYER& player, int contact, int power, int eye) {
    player.position = 6;
    player.age = 25;
    player.date_of_birth = CALENDAR_DATE(1, 1, 2000);
    game_world()->current_date = CALENDAR_DATE(1, 1, 2025);
    for (BATTING_RATINGS* set : {&player.true_batting_ratings_overall, &player.true_batting_ratings_vsl,
                                 &player.true_batting_ratings_vsr, &player.true_batting_ratings_talent})
        set_batting(*set, contact, power, eye);
    player.running_ratings = {100, 100, 100};
    player.true_fielding_ratings.infield_range = 100;
    player.true_fielding_ratings.infield_arm = 100;
    player.true_fielding_ratings.turn_doubleplay = 100;
    player.true_fielding_ratings.infield_error = 100;
}

void make_pitcher(PLAYER& player, int stuff, int control, int movement) {
    player.position = 1;
    player.role = 11;
    player.age = 25;
    player.date_of_birth = CALENDAR_DATE(1, 1, 2000);
    game_world()->current_date = CALENDAR_DATE(1, 1, 2025);
    for (PITCHING_RATINGS* set : {&player.true_pitching_ratings_overall, &player.true_pitching_ratings_vsl,
                                  &player.true_pitching_ratings_vsr, &player.true_pitching_ratings_talent}) {
        set->stuff = uint8_t(stuff);
        set->control = uint8_t(control);
        set->movement = uint8_t(movement);
    }
    player.true_pitching_ratings_misc.stamina = 120;
    player.true_pitching_ratings_misc.velocity = 8;
    player.true_pitching_ratings_misc.ground_fly = 54;
    for (int i : {PITCH_FASTBALL, PITCH_SLIDER, PITCH_CHANGEUP}) {
        player.true_pitching_ratings_pitches[i] = 100;
        player.true_pitching_ratings_pitches_talent[i] = 100;
    }
}

BASIC_BATTING_STATS* batting_line(int year, int pa, int h, int d, int hr, int bb) {
    auto* line = new BASIC_BATTING_STATS();
    line->year = int16_t(year);
    line->split_id = 1;
    line->level_id = 1;
    line->pa = uint16_t(pa);
    line->ab = uint16_t(pa - bb);
    line->h = uint16_t(h);
    line->d = uint8_t(d);
    line->hr = uint8_t(hr);
    line->bb = uint16_t(bb);
    return line;
}

} // namespace

TEST(PlayerValueScales, era_and_weighted_on_base_give_the_value_scale) {
    struct {
        double era, value;
    } eras[] = {{4.5, 900}, {3.5, 1170}, {0.99, 2400}, {1.0, 1845}, {8.0, -45}};
    for (auto c : eras)
        EXPECT_NEAR(pitching_value_from_era(c.era), c.value, 1e-9) << c.era;
    struct {
        double w, value;
    } wobas[] = {{0.30, 765}, {0.35, 990}, {0.40, 1290}, {0.10, 0}, {1.0, 2500}};
    for (auto c : wobas)
        EXPECT_NEAR(offence_value_from_woba(c.w), c.value, 1e-9) << c.w;
}

TEST(PlayerValueScales, run_value_is_zero_for_a_perfect_average_and_scales_by_position) {
    BATTING_STATS hitter;
    hitter.pa = 600;
    hitter.avg = 0.300;
    hitter.obp = 0.380;
    hitter.slg = 0.500;
    BATTING_STATS no_league;
    const double base = PLAYER::batting_run_value(hitter, 0, no_league);
    EXPECT_GT(base, 0);
    EXPECT_NEAR(PLAYER::batting_run_value(hitter, 10, no_league), base * 0.75, 1e-9);
    EXPECT_NEAR(PLAYER::batting_run_value(hitter, 2, no_league), base * 1.25, 1e-9);

    // A league line under 500 plate appearances leaves the default environment.
    BATTING_STATS small_league;
    small_league.pa = 499;
    small_league.avg = 0.2;
    small_league.obp = 0.25;
    small_league.slg = 0.3;
    EXPECT_DOUBLE_EQ(PLAYER::batting_run_value(hitter, 0, small_league), base);
    small_league.pa = 500;
    EXPECT_GT(PLAYER::batting_run_value(hitter, 0, small_league), base);

    hitter.avg = 1.0;
    EXPECT_EQ(PLAYER::batting_run_value(hitter, 0, no_league), 0);
}

TEST_F(VALUES_FIXTURE, a_rookie_keeps_every_weight_on_the_ratings) {
    PLAYER player;
    make_batter(player, 100, 100, 100);
    EXPECT_EQ(player.blend_value_with_stats(1000, true, true), 1000);
    EXPECT_EQ(player.values.stats_mod, 0);
    EXPECT_EQ(player.values.stats_value, 0);
}

TEST_F(VALUES_FIXTURE, weights_that_add_up_to_nothing_become_the_defaults) {
    for (int32_t& w : game.world().stats_weights)
        w = 0;
    PLAYER player;
    make_batter(player, 100, 100, 100);
    player.blend_value_with_stats(1000, true, true);
    const int32_t expected[4] = {40, 15, 5, 40};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(game.world().stats_weights[i], expected[i]);
}

TEST_F(VALUES_FIXTURE, a_repeated_blend_keeps_the_first_value_when_the_weights_round_off_100) {
    // 1:1:1:0 rounds to 33 each, 99 in all; the seasons of a rookie leave everything to the ratings.
    int32_t* weights = game.world().stats_weights;
    weights[0] = weights[1] = weights[2] = 1;
    weights[3] = 0;
    PLAYER player;
    make_batter(player, 100, 100, 100);
    const int16_t first = player.blend_value_with_stats(1000, true, true);
    EXPECT_EQ(first, 1000);
    EXPECT_EQ(player.blend_value_with_stats(1000, false, true), first);
}

TEST_F(VALUES_FIXTURE, one_full_season_carries_its_weight_and_the_rest_moves_to_the_ratings) {
    // The figures below are worked out for these weights, not the world's defaults.
    const int32_t weights[4] = {40, 15, 5, 40};
    std::copy(weights, weights + 4, game.world().stats_weights);
    LEAGUE& league = game.add_league(1);
    league.season_year = 2025;
    league.league_state = 2;
    league.rules_schedule_games_per_team = 162;
    PLAYER player;
    make_batter(player, 100, 100, 100);
    player.league_id = 1;

    struct {
        int h, d, hr, bb, part; // the season part: weight 40 x level value / 100
    } cases[] = {
        {250, 60, 50, 100, 1120}, // r clamps at +100: 1400 x 2
        {60, 0, 0, 0, 280},       // r clamps at -50: 1400 x 0.5
    };
    for (auto c : cases) {
        player.career_batting.delete_all<BASIC_BATTING_STATS>();
        player.career_batting.add(batting_line(2025, 600, c.h, c.d, c.hr, c.bb));
        player.career_batting.get_as<BASIC_BATTING_STATS>(0)->league_id = 1;
        // Threshold 486 plate appearances: 600 is a full season; the two empty seasons
        // pass their 15 + 5 on to the ratings, which then weigh 60.
        EXPECT_EQ(player.blend_value_with_stats(1000, true, true), 600 + c.part);
        EXPECT_EQ(player.values.stats_mod, 40);
        EXPECT_EQ(player.values.stats_value, int16_t(std::lround(1.1 * c.part)));
        // A repeated call without recompute gives the computing call's result.
        EXPECT_EQ(player.blend_value_with_stats(1000, false, true), 600 + c.part);
        EXPECT_EQ(player.blend_value_with_stats(500, false, true), 300 + c.part);
    }

    // Half a season keeps half its weight; the other half moves a season back.
    player.career_batting.delete_all<BASIC_BATTING_STATS>();
    player.career_batting.add(batting_line(2025, 243, 100, 24, 20, 40));
    player.blend_value_with_stats(1000, true, true);
    EXPECT_EQ(player.values.stats_mod, 20);

    // Before the season starts the latest season is last year's.
    league.league_state = 1;
    player.career_batting.delete_all<BASIC_BATTING_STATS>();
    player.career_batting.add(batting_line(2024, 600, 250, 60, 50, 100));
    EXPECT_EQ(player.blend_value_with_stats(1000, true, true), 600 + 1120);
}

TEST_F(VALUES_FIXTURE, a_stronger_hitter_is_worth_more_and_every_value_stays_in_range) {
    PLAYER weak, strong;
    make_batter(weak, 60, 60, 60);
    make_batter(strong, 160, 160, 160);
    weak.compute_ratings_summary(nullptr, nullptr, false, false);
    strong.compute_ratings_summary(nullptr, nullptr, false, false);
    EXPECT_GT(strong.values.offensive_value, weak.values.offensive_value);
    EXPECT_GT(strong.values.overall_value, weak.values.overall_value);
    for (const PLAYER* p : {&weak, &strong}) {
        const VALUE_BLOCK& v = p->values;
        EXPECT_EQ(v.pitching_value, 0);
        for (int16_t value : {v.overall_value, v.talent_value, v.career_value, v.offensive_value})
            EXPECT_TRUE(value >= 0 && value <= 2500) << value;
        EXPECT_EQ(v.overall_value, v.ratings_value); // no statistics: all on the ratings
        EXPECT_EQ(v.running_value, 100);
        EXPECT_EQ(v.stealing_value, 9); // 12 steals, 5 caught
    }
}

TEST_F(VALUES_FIXTURE, a_weak_bat_loses_defence_unless_he_is_a_historical_player_before_2000) {
    PLAYER modern, old;
    make_batter(modern, 50, 40, 40);
    make_batter(old, 50, 40, 40);
    old.historical_season = 1990;
    modern.compute_ratings_summary(nullptr, nullptr, false, false);
    old.compute_ratings_summary(nullptr, nullptr, false, false);
    EXPECT_EQ(modern.values.offensive_value, old.values.offensive_value);
    EXPECT_LT(modern.values.overall_value, old.values.overall_value);
    // The potential pass is never penalised.
    EXPECT_EQ(modern.values.talent_value, old.values.talent_value);
    modern.historical_season = 2005;
    modern.compute_ratings_summary(nullptr, nullptr, false, false);
    EXPECT_LT(modern.values.overall_value, old.values.overall_value);
}

TEST_F(VALUES_FIXTURE, career_value_counts_whole_years_past_29) {
    PLAYER player;
    make_batter(player, 120, 120, 120);
    game_world()->current_date = CALENDAR_DATE(30, 1, 2025);
    struct {
        int age;
        int birth_day; // in January
        int lost_sevenths;
    } cases[] = {{28, 1, 0}, {29, 20, 0}, {32, 1, 3}, {36, 1, 7}, {40, 1, 7}};
    for (auto c : cases) {
        player.age = uint16_t(c.age);
        player.date_of_birth = CALENDAR_DATE(c.birth_day, 1, 2025 - c.age);
        player.compute_ratings_summary(nullptr, nullptr, false, false);
        const int p = player.values.talent_value;
        const int loss = c.age >= 36 ? p : int(std::lround(c.lost_sevenths * p / 7.0));
        EXPECT_EQ(player.values.career_value, std::lround((p - loss + player.values.overall_value) / 2.0))
            << c.age;
    }
}

TEST_F(VALUES_FIXTURE, own_block_keeps_its_statistics_parts_and_other_blocks_start_at_zero) {
    PLAYER player;
    make_batter(player, 100, 100, 100);
    player.values.stats_value = 77;
    player.values.pitching_stats_value = 12;
    player.values.stats_mod = 33;
    player.values.season_performance = 4.5;
    player.values.value_slots[3] = 9;
    player.stats_value_computed = player.pitching_stats_value_computed = true;
    player.compute_ratings_summary(nullptr, nullptr, false, false);
    EXPECT_EQ(player.values.stats_value, 77);
    EXPECT_EQ(player.values.pitching_stats_value, 12);
    EXPECT_EQ(player.values.stats_mod, 33);
    EXPECT_EQ(player.values.season_performance, 4.5);
    EXPECT_EQ(player.values.value_slots[3], 0);

    player.staff_values().stats_value = 5;
    player.staff_values().season_performance = 1;
    COACH coach;
    player.compute_ratings_summary(&coach, &player.staff_values(), false, false);
    EXPECT_EQ(player.staff_values().stats_value, 0);
    EXPECT_EQ(player.staff_values().season_performance, 0);
    EXPECT_GT(player.staff_values().overall_value, 0);
}

TEST_F(VALUES_FIXTURE, coach_preferences_tilt_the_values) {
    PLAYER player;
    make_batter(player, 100, 100, 100);
    player.age = 33;
    COACH neutral;
    player.compute_ratings_summary(&neutral, &player.staff_values(), false, false);
    const int16_t base = player.staff_values().overall_value;
    player.compute_ratings_summary(nullptr, nullptr, false, false);
    EXPECT_NEAR(base, player.values.overall_value, 2); // a neutral coach only rounds differently

    COACH pitching_first;
    pitching_first.favor_pitching_to_hitting = -20; // hitting counts 20% less
    player.compute_ratings_summary(&pitching_first, &player.staff_values(), false, false);
    EXPECT_LT(player.staff_values().overall_value, base);

    COACH veterans;
    veterans.favor_veterans_to_prospects = -5; // 33 years old: +6%
    player.compute_ratings_summary(&veterans, &player.staff_values(), false, false);
    EXPECT_EQ(player.staff_values().overall_value, std::lround(base * 1.06));
    COACH prospects;
    prospects.favor_veterans_to_prospects = 5; // -6%
    player.compute_ratings_summary(&prospects, &player.staff_values(), false, false);
    EXPECT_EQ(player.staff_values().overall_value, std::lround(base * 0.94));
}

TEST_F(VALUES_FIXTURE, pitchers_get_pitching_values_by_role_form) {
    // A main league to measure his pitches against: three pitches of 100 make him starter material.
    game.add_league(90);
    PLAYER player;
    make_pitcher(player, 120, 110, 110);
    player.compute_ratings_summary(nullptr, nullptr, false, false);
    const VALUE_BLOCK starter = player.values;
    EXPECT_EQ(starter.offensive_value, 0);
    EXPECT_GT(starter.value_extra_3, 0);
    EXPECT_EQ(starter.pitching_value, starter.value_extra_3); // no statistics
    EXPECT_EQ(starter.overall_value, starter.ratings_value);
    EXPECT_GT(starter.pitching_value, starter.value_extra_1 - 1000); // reliever form is computed too

    // Judged by his role as a reliever, his stamina above 110 caps the reliever share at 0.66.
    player.role = 12;
    player.compute_ratings_summary(nullptr, nullptr, false, true);
    EXPECT_LT(player.values.overall_value, starter.overall_value);
    EXPECT_EQ(player.values.pitching_value, starter.pitching_value);

    // A reliever without stamina above 50 is held to 1300 before his velocity counts.
    PLAYER ace;
    make_pitcher(ace, 250, 250, 250);
    ace.role = 12;
    ace.true_pitching_ratings_misc.stamina = 40;
    ace.true_pitching_ratings_misc.velocity = 8;
    ace.true_pitching_ratings_misc.hold = 0;
    ace.compute_ratings_summary(nullptr, nullptr, false, true);
    EXPECT_EQ(ace.values.overall_value, 1308);
}

TEST(SeasonPerformance, smoothing_keeps_small_figures_at_zero) {
    struct {
        double smoothed, stored;
    } cases[] = {{0, 0}, {3, 0}, {-3, 0}, {5, 2}, {-7, -4}, {3.5, 0.5}};
    for (auto c : cases)
        EXPECT_DOUBLE_EQ(smoothed_season_performance(c.smoothed), c.stored) << c.smoothed;
}
