// Ratings to season rates and back, and the small rating helpers.
#include <gtest/gtest.h>

#include "random.h"
#include "rating_rates.h"

namespace {

BATTING_RATINGS batting_set(int contact, int gap, int power, int eye, int strikeouts, int babip, int hp) {
    BATTING_RATINGS r;
    r.contact = uint8_t(contact);
    r.gap = uint8_t(gap);
    r.power = int16_t(power);
    r.eye = uint8_t(eye);
    r.strikeouts = uint8_t(strikeouts);
    r.babip = uint8_t(babip);
    r.hp = uint8_t(hp);
    return r;
}

} // namespace

TEST(RatingRates, single_steps_match_their_tables_both_ways) {
    struct STEP {
        int32_t rating;
        double rate;
    };
    // eye <-> walks
    for (STEP s : {STEP{40, 20}, STEP{100, 50}, STEP{150, 100}, STEP{250, 200}}) {
        EXPECT_DOUBLE_EQ(batting_walks_from_eye(s.rating), s.rate);
        BATTING_RATES rates;
        rates.walks = s.rate;
        BATTING_RATINGS back;
        ratings_from_batting_rates(rates, back);
        EXPECT_EQ(back.eye, s.rating);
    }
    // power <-> home runs; power 1 or below gives 0.05
    for (STEP s :
         {STEP{1, 0.05}, STEP{50, 8}, STEP{100, 16}, STEP{101, 16.34}, STEP{200, 50}, STEP{350, 101}}) {
        EXPECT_DOUBLE_EQ(batting_home_runs_from_power(s.rating), s.rate);
        BATTING_RATES rates;
        rates.home_runs = s.rate;
        BATTING_RATINGS back;
        ratings_from_batting_rates(rates, back);
        EXPECT_EQ(back.power, s.rating);
    }
    EXPECT_DOUBLE_EQ(batting_home_runs_from_power(0), 0.05);
    // strikeouts rating <-> strikeouts; never below 10
    for (STEP s :
         {STEP{10, 300}, STEP{20, 200}, STEP{60, 150}, STEP{100, 100}, STEP{150, 60}, STEP{200, 20}}) {
        EXPECT_DOUBLE_EQ(batting_strikeouts_from_rating(s.rating), s.rate);
        BATTING_RATES rates;
        rates.strikeouts = s.rate;
        BATTING_RATINGS back;
        ratings_from_batting_rates(rates, back);
        EXPECT_EQ(back.strikeouts, s.rating);
    }
    EXPECT_LT(batting_strikeouts_from_rating(101), 100);
    EXPECT_EQ(batting_strikeouts_from_rating(250), 10);
    // contact: .265 is 100, .266 is 101
    for (STEP s : {STEP{100, 0.265}, STEP{101, 0.266}, STEP{50, 0.165}, STEP{1, 0.0}, STEP{250, 0.6}}) {
        BATTING_RATES rates;
        rates.avg = s.rate;
        BATTING_RATINGS back;
        ratings_from_batting_rates(rates, back);
        EXPECT_EQ(back.contact, s.rating) << s.rate;
    }
    // BABIP: the way there divides by 666, the way back multiplies by 666.6
    EXPECT_DOUBLE_EQ(batting_babip_from_rating(100), 0.15 + 100 / 666.0);
    EXPECT_DOUBLE_EQ(batting_babip_from_rating(150), 0.35);
    for (int32_t rating = 1; rating <= 250; ++rating)
        EXPECT_NEAR(babip_rating_from_rate(batting_babip_from_rating(rating)), rating, 1) << rating;
    EXPECT_EQ(babip_rating_from_rate(0.1), 1);
    EXPECT_EQ(babip_rating_from_rate(0.9), 250);
}

TEST(RatingRates, batting_ratings_give_rates_and_come_back) {
    RATE_CONVERSION_PLAYER player;
    struct CASE {
        BATTING_RATINGS ratings;
    } cases[] = {
        {batting_set(100, 100, 100, 100, 100, 100, 5)},
        {batting_set(80, 60, 40, 30, 150, 70, 2)},
        {batting_set(180, 150, 250, 180, 30, 160, 10)},
        {batting_set(1, 1, 1, 1, 1, 1, 0)},
    };
    for (CASE c : cases) {
        BATTING_RATINGS in = c.ratings;
        BATTING_RATES rates;
        batting_rates_from_ratings(player, rates, in, RATE_AT_BATS, false);
        EXPECT_NEAR(rates.plate_appearances, 550 + rates.walks + rates.hit_by_pitch, 1e-9);
        EXPECT_NEAR(rates.hits, rates.avg * 550, 1e-9);
        BATTING_RATINGS back;
        ratings_from_batting_rates(rates, back);
        EXPECT_EQ(back.gap, in.gap);
        EXPECT_EQ(back.power, in.power);
        EXPECT_EQ(back.eye, in.eye);
        EXPECT_EQ(back.strikeouts, in.strikeouts);
        EXPECT_EQ(back.hp, in.hp);
        EXPECT_NEAR(back.babip, in.babip, 1);
    }
}

TEST(RatingRates, a_missing_babip_rating_is_derived_from_contact_once) {
    RATE_CONVERSION_PLAYER player;
    BATTING_RATINGS unset = batting_set(100, 100, 100, 100, 100, 0, 5);
    BATTING_RATES rates;
    batting_rates_from_ratings(player, rates, unset, RATE_AT_BATS, false);
    // From the intermediate .265: (145.75 - 16) / (550 - 100 - 16) = .29896 -> 99.
    EXPECT_EQ(unset.babip, 99);
    EXPECT_NEAR(rates.avg, 0.264752, 1e-6);
    EXPECT_NEAR(rates.obp, 0.331593, 1e-6);
    EXPECT_NEAR(rates.slg, 0.410466, 1e-6);

    // Once set, contact no longer moves the rates.
    BATTING_RATES weak, strong;
    BATTING_RATINGS low = batting_set(30, 100, 100, 100, 100, 99, 5),
                    high = batting_set(220, 100, 100, 100, 100, 99, 5);
    batting_rates_from_ratings(player, weak, low, RATE_AT_BATS, false);
    batting_rates_from_ratings(player, strong, high, RATE_AT_BATS, false);
    EXPECT_EQ(weak.avg, strong.avg);
    EXPECT_EQ(weak.slg, strong.slg);
    EXPECT_EQ(weak.avg, rates.avg);
}

TEST(RatingRates, at_bat_base_and_triples_share) {
    RATE_CONVERSION_PLAYER player;
    BATTING_RATINGS r = batting_set(100, 70, 100, 100, 100, 100, 4);
    BATTING_RATES full, half;
    batting_rates_from_ratings(player, full, r, 550, false);
    batting_rates_from_ratings(player, half, r, 275, false);
    EXPECT_DOUBLE_EQ(half.home_runs, full.home_runs / 2);
    EXPECT_DOUBLE_EQ(half.walks, full.walks / 2);
    EXPECT_DOUBLE_EQ(half.avg, full.avg);
    EXPECT_DOUBLE_EQ(half.hits, full.hits / 2);

    BATTING_RATES none;
    batting_rates_from_ratings(player, none, r, 0, false);
    EXPECT_EQ(none.at_bats, 1);

    const double gap_hits = 70 / 3.5;
    struct SPEED {
        int32_t speed;
        double share;
    } speeds[] = {
        {40, 1 / 25.0}, {60, 1 / 15.0}, {100, 1 / 8.0}, {180, 1 / 6.0}, {250, 1 / (6.5 - 70 * 0.0625)}};
    for (SPEED s : speeds) {
        player.speed = s.speed;
        BATTING_RATES out;
        batting_rates_from_ratings(player, out, r, 550, false);
        EXPECT_DOUBLE_EQ(out.triples, gap_hits * s.share) << s.speed;
        EXPECT_DOUBLE_EQ(out.doubles + out.triples, gap_hits);
    }
    player.triples_ratio = 0.2;
    BATTING_RATES ratio, fixed;
    batting_rates_from_ratings(player, ratio, r, 550, false);
    batting_rates_from_ratings(player, fixed, r, 550, true);
    EXPECT_DOUBLE_EQ(ratio.triples, gap_hits * 0.2);
    EXPECT_DOUBLE_EQ(fixed.triples, gap_hits / 10);
}

TEST(RatingRates, rates_with_no_at_bats_count_as_550) {
    BATTING_RATES rates;
    rates.hits = 150;
    rates.home_runs = 20;
    rates.strikeouts = 100;
    BATTING_RATINGS out;
    ratings_from_batting_rates(rates, out);
    EXPECT_EQ(rates.at_bats, 550);
    EXPECT_DOUBLE_EQ(rates.babip, 130.0 / 430);
    BATTING_RATES nothing;
    nothing.at_bats = 100;
    nothing.strikeouts = 100;
    ratings_from_batting_rates(nothing, out);
    EXPECT_EQ(nothing.babip, 0);
    EXPECT_EQ(out.gap, 1); // a product of 0 gives the lowest rating
}

TEST(RatingRates, pitching_ratings_give_rates_and_come_back) {
    RATE_CONVERSION_PLAYER player;
    PITCHING_RATINGS in;
    in.stuff = 100;
    in.control = 100;
    in.movement = 100;
    in.balk = 1;
    in.hp = 6;
    in.wild_pitch = 4;
    PITCHING_RATES rates;
    pitching_rates_from_ratings(player, rates, in, 550, false, false, 0.298);
    EXPECT_DOUBLE_EQ(rates.walks, 50);
    EXPECT_DOUBLE_EQ(rates.home_runs, 0.5 * (18 + 100 / 6.0));
    EXPECT_DOUBLE_EQ(rates.babip, 0.303);
    EXPECT_DOUBLE_EQ(rates.batters_faced, 606);
    EXPECT_EQ(rates.innings, 140);
    EXPECT_NEAR(rates.era, 4.487871, 1e-6);

    PITCHING_RATINGS back;
    uint8_t pitches[12] = {};
    pitching_ratings_from_rates(player, rates, back, pitches);
    EXPECT_EQ(back.control, in.control);
    EXPECT_EQ(back.movement, in.movement);
    EXPECT_EQ(back.stuff, in.stuff);
    EXPECT_EQ(back.balk, 1);
    EXPECT_EQ(back.hp, 6);
    EXPECT_EQ(back.wild_pitch, 4);

    // Control 200 walks 10; 250 would walk -10 and is raised to 5.
    in.control = 200;
    pitching_rates_from_ratings(player, rates, in, 550, true, true, 0.298);
    EXPECT_DOUBLE_EQ(rates.walks, 10);
    pitching_ratings_from_rates(player, rates, back, pitches);
    EXPECT_EQ(back.control, 200);
    in.control = 250;
    pitching_rates_from_ratings(player, rates, in, 550, true, true, 0.298);
    EXPECT_DOUBLE_EQ(rates.walks, 5);
    // Movement counted with the ground/fly tendency, and reaching 255 on the way back.
    EXPECT_DOUBLE_EQ(rates.home_runs, 20);
    rates.home_runs = 0;
    pitching_ratings_from_rates(player, rates, back, pitches);
    EXPECT_EQ(back.movement, 255);
}

TEST(RatingRates, a_pitchers_own_traits_move_his_babip_unless_league_neutral) {
    PITCHING_RATINGS in;
    in.stuff = 120;
    in.control = 120;
    in.movement = 120;
    RATE_CONVERSION_PLAYER plain, knuckler, old_knuckler, lefty;
    knuckler.knuckleball = 80;
    old_knuckler.knuckleball = 80;
    old_knuckler.historical_season = 1995;
    lefty.throws = 2;
    PITCHING_RATES base, k, old_k, left, neutral;
    pitching_rates_from_ratings(plain, base, in, 550, false, false, 0.3);
    pitching_rates_from_ratings(knuckler, k, in, 550, false, false, 0.3);
    pitching_rates_from_ratings(old_knuckler, old_k, in, 550, false, false, 0.3);
    pitching_rates_from_ratings(lefty, left, in, 550, false, false, 0.3);
    pitching_rates_from_ratings(old_knuckler, neutral, in, 550, true, false, 0.3);
    EXPECT_NEAR(k.babip, base.babip - 0.025, 1e-12);
    EXPECT_NEAR(old_k.babip, base.babip - 0.04, 1e-12);
    EXPECT_NEAR(left.babip, base.babip + 0.002, 1e-12);
    EXPECT_NEAR(neutral.babip, base.babip, 1e-12);
    EXPECT_LT(k.era, base.era); // the innings and ERA estimate knows knuckleballers too

    PITCHING_RATES half;
    pitching_rates_from_ratings(plain, half, in, 275, false, false, 0.3);
    EXPECT_DOUBLE_EQ(half.walks, base.walks / 2);
    EXPECT_DOUBLE_EQ(half.strikeouts, base.strikeouts / 2);
    EXPECT_DOUBLE_EQ(half.avg, base.avg);
}

TEST(RatingRates, log5_tendency_and_grade) {
    EXPECT_EQ(log5_rate(0.3, 0.3, 0.3), 30000);
    EXPECT_EQ(log5_rate(0.25, 0.3, 0.265), 28378);

    RATE_CONVERSION_PLAYER player;
    player.random_seed_3 = 3; // offset 0
    struct TENDENCY {
        double a, b;
        int32_t expected;
    } tendencies[] = {{20, 20, 54}, {30, 20, 49}, {20, 30, 59}, {1000, 10, 35}, {0, 10, 75}, {10, 1000, 75}};
    for (TENDENCY t : tendencies)
        EXPECT_EQ(tendency_from_ratio(player, t.a, t.b), t.expected) << t.a << "/" << t.b;
    player.random_seed_3 = 0;
    EXPECT_EQ(tendency_from_ratio(player, 20, 20), 51);
    player.random_seed_3 = -1; // the remainder keeps the dividend's sign
    EXPECT_EQ(tendency_from_ratio(player, 20, 20), 50);
    qelm_srand(7);
    for (int i = 0; i < 50; ++i) {
        const int32_t value = tendency_from_ratio(player, 5, 8);
        EXPECT_GE(value, 52 + 1 - 4);
        EXPECT_LE(value, 52 + 10 - 4);
    }

    RATE_CONVERSION_PLAYER pitcher;
    pitcher.position = 1;
    EXPECT_EQ(grade_from_stat(pitcher, 0), 9); // seeds 0: the pitcher's floor of 9
    RATE_CONVERSION_PLAYER hitter;
    EXPECT_EQ(grade_from_stat(hitter, 0), 2);
    hitter.random_seed_2 = 50; // no step down
    hitter.random_seed_3 = 10; // top grade 20, no offset
    EXPECT_EQ(grade_from_stat(hitter, 150), 20);
    hitter.random_seed_3 = 1;
    EXPECT_EQ(grade_from_stat(hitter, 90), 10);
    hitter.throws = 2;
    hitter.random_seed_1 = 3;
    EXPECT_EQ(grade_from_stat(hitter, 90), 9);
    EXPECT_EQ(grade_from_stat(hitter, -1e12), 2);
    EXPECT_EQ(grade_from_stat(hitter, 1e12), 19); // top grade, one lost as a left-hander
}
