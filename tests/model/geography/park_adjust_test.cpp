// Putting parks into rates and taking them out of rates and statistics lines.
#include <gtest/gtest.h>

#include "number_text.h"
#include "park_adjust.h"

namespace {

BATTING_RATES batter_rates() {
    BATTING_RATES r;
    r.at_bats = 550;
    r.plate_appearances = 610;
    r.hits = 150;
    r.doubles = 30;
    r.triples = 4;
    r.home_runs = 20;
    r.walks = 55;
    r.hit_by_pitch = 5;
    r.strikeouts = 110;
    return r;
}

PITCHING_RATES pitcher_rates() {
    PITCHING_RATES r;
    r.at_bats = 550;
    r.batters_faced = 610;
    r.hits = 140;
    r.home_runs = 18;
    r.walks = 50;
    r.hit_by_pitch = 6;
    r.strikeouts = 130;
    return r;
}

} // namespace

TEST(ParkAdjust, a_neutral_park_changes_nothing_but_the_recomputed_rates) {
    PARK_FACTORS neutral;
    for (uint8_t side : {uint8_t(1), uint8_t(2), uint8_t(3)}) {
        BATTING_RATES r = batter_rates();
        neutralize_batting_rates(r, neutral, side);
        EXPECT_DOUBLE_EQ(r.hits, 150);
        EXPECT_DOUBLE_EQ(r.home_runs, 20);
        EXPECT_DOUBLE_EQ(r.avg, 150.0 / 550);
        EXPECT_DOUBLE_EQ(r.obp, 210.0 / 610);
        BATTING_RATES applied = batter_rates();
        apply_park_to_batting_rates(applied, neutral, side == 2);
        EXPECT_DOUBLE_EQ(applied.slg, (150 + 30 + 8 + 60) / 550.0);

        PITCHING_RATES p = pitcher_rates();
        neutralize_pitching_rates(p, neutral, side);
        EXPECT_DOUBLE_EQ(p.hits, 140);
        EXPECT_DOUBLE_EQ(p.innings, 141); // round((610 - 6 - 50 - 140 + 10) / 3)

        BASIC_BATTING_STATS line;
        line.h = 150;
        line.hr = 255;
        line.d = 31;
        neutralize_batting_line(line, neutral, side);
        EXPECT_EQ(line.h, 150);
        EXPECT_EQ(line.hr, 255);
        EXPECT_EQ(line.d, 31);
        BASIC_PITCHING_STATS pline;
        pline.ha = 140;
        pline.k = 130;
        pline.hra = 18;
        neutralize_pitching_line(pline, neutral, side);
        EXPECT_EQ(pline.ha, 140);
        EXPECT_EQ(pline.k, 130);
        EXPECT_EQ(pline.hra, 18);
    }
}

TEST(ParkAdjust, applied_parks_use_the_batters_side) {
    PARK_FACTORS park;
    park.avg_l = 1.1;
    park.avg_r = 0.9;
    park.hr_l = 1.4;
    park.hr_r = 0.8;
    park.d = 1.2;
    park.t = 2.0;
    BATTING_RATES left = batter_rates(), right = batter_rates();
    apply_park_to_batting_rates(left, park, true);
    apply_park_to_batting_rates(right, park, false);
    EXPECT_DOUBLE_EQ(left.hits, 165);
    EXPECT_DOUBLE_EQ(left.home_runs, 28);
    EXPECT_DOUBLE_EQ(right.hits, 135);
    EXPECT_DOUBLE_EQ(right.home_runs, 16);
    EXPECT_DOUBLE_EQ(left.doubles, 36);
    EXPECT_DOUBLE_EQ(left.triples, 8);
    EXPECT_DOUBLE_EQ(left.avg, 165.0 / 550);
    EXPECT_EQ(left.at_bats, 550);

    PITCHING_RATES p = pitcher_rates();
    apply_park_to_pitching_rates(p, park, true, 0.3);
    EXPECT_DOUBLE_EQ(p.home_runs, 18 * 1.2);
    EXPECT_DOUBLE_EQ(p.hits, 21.6 + (550 - 130 - 21.6) * 0.3);
    EXPECT_DOUBLE_EQ(p.innings, double(round_to_int((610 - 6 - 50 - p.hits + 10) / 3)));
    const double bases = 0.89 * (1.255 * (p.hits - 21.6) + 4 * 21.6) + 0.475 * 56;
    EXPECT_DOUBLE_EQ(p.era, bases * (p.hits + 56) / 610 * 9 / p.innings - 0.56);
}

TEST(ParkAdjust, switch_hitters_lose_half_the_effect_others_three_sevenths) {
    PARK_FACTORS park;
    park.avg_l = park.avg_r = 1.5;
    BATTING_RATES left = batter_rates(), both = batter_rates();
    neutralize_batting_rates(left, park, 2);
    neutralize_batting_rates(both, park, 3);
    EXPECT_DOUBLE_EQ(150 / left.hits, (4.5 + 4) / 7);
    EXPECT_DOUBLE_EQ(150 / both.hits, 1.25);

    // Pitchers: a left-hander weighs the right-handed factors four to one.
    PARK_FACTORS sided;
    sided.hr_l = 2.0;
    sided.hr_r = 1.0;
    PITCHING_RATES lefty = pitcher_rates(), righty = pitcher_rates();
    neutralize_pitching_rates(lefty, sided, 2);
    neutralize_pitching_rates(righty, sided, 1);
    EXPECT_DOUBLE_EQ(lefty.home_runs, 18 / 1.1);
    EXPECT_DOUBLE_EQ(righty.home_runs, 18 / 1.25);
}

TEST(ParkAdjust, statistics_lines_round_their_counters) {
    PARK_FACTORS park;
    park.hr_l = 1.6;
    BASIC_BATTING_STATS line;
    line.hr = 1;
    neutralize_batting_line(line, park, 2);
    EXPECT_EQ(line.hr, 1); // 1 / 1.3 rounds to 1
    line.hr = 40;
    neutralize_batting_line(line, park, 2);
    EXPECT_EQ(line.hr, 31); // 40 / 1.3 = 30.77

    PARK_FACTORS hitters;
    hitters.avg_l = hitters.avg_r = 1.2;
    BASIC_PITCHING_STATS pline;
    pline.ha = 200;
    pline.k = 150;
    neutralize_pitching_line(pline, hitters, 1);
    EXPECT_EQ(pline.ha, 182); // 200 / 1.1
    EXPECT_EQ(pline.k, 136);
}

TEST(ParkAdjust, a_projection_without_batters_faced_gets_era_zero) {
    PITCHING_RATES empty;
    neutralize_pitching_rates(empty, PARK_FACTORS(), 1);
    EXPECT_EQ(empty.era, 0);
    EXPECT_EQ(empty.avg, 0);
    PITCHING_RATES no_innings = pitcher_rates();
    no_innings.batters_faced = 100;
    no_innings.walks = 200;
    neutralize_pitching_rates(no_innings, PARK_FACTORS(), 1);
    EXPECT_LE(no_innings.innings, 0);
    EXPECT_EQ(no_innings.era, 0);
}
