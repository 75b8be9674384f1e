#include "rating_rates.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "random.h"

namespace {

int32_t clamp_rating(int32_t value, int32_t low, int32_t high) {
    return std::clamp(value, low, high);
}

// Half away from zero in doubles, for values that may lie outside the int32 range.
double round_half_away(double value) {
    if (std::isnan(value)) return 0;
    return value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
}

} // namespace

double batting_avg_from_contact(int32_t contact) {
    return contact <= 100 ? 0.065 + contact / 500.0 : 0.265 + (contact - 100) / 1000.0;
}

double batting_home_runs_from_power(int32_t power) {
    if (power <= 1) return 0.05;
    if (power <= 100) return power * 16 / 100.0;
    return 16 + (power - 100) * 34 / 100.0;
}

double batting_walks_from_eye(int32_t eye) {
    return eye <= 100 ? eye * 0.5 : eye - 50.0;
}

double batting_strikeouts_from_rating(int32_t rating) {
    double strikeouts;
    if (rating <= 20)
        strikeouts = 200 + round_to_int((20 - rating) / 0.1);
    else if (rating <= 100)
        strikeouts = 100 + round_to_int((100 - rating) / 0.8);
    else
        strikeouts = (200 - rating) * 0.8 + 20;
    return std::max(strikeouts, 10.0);
}

double batting_babip_from_rating(int32_t babip) {
    // 666 here, where the way back multiplies by 666.6: a round trip may move a rating by one.
    return babip <= 100 ? 0.15 + babip / 666.0 : 0.3 + (babip - 100) / 1000.0;
}

int32_t babip_rating_from_rate(double babip) {
    const int32_t rating =
        babip <= 0.3 ? round_to_int((babip - 0.15) * 666.6) : 100 + round_to_int((babip - 0.3) * 1000);
    return clamp_rating(rating, 1, 250);
}

void BATTING_RATES::compute_babip() {
    if (at_bats == 0) at_bats = RATE_AT_BATS;
    babip = ratio_or_zero(hits - home_runs, at_bats - strikeouts - home_runs);
}

void batting_rates_from_ratings(const RATE_CONVERSION_PLAYER& player, BATTING_RATES& out, BATTING_RATINGS& in,
                                int32_t at_bats, bool fixed_triples_share) {
    const double contact_avg = batting_avg_from_contact(in.contact);
    const double gap_hits = in.gap / 3.5;
    double triples;
    if (fixed_triples_share) {
        triples = gap_hits / 10;
    } else if (player.triples_ratio > 0) {
        triples = gap_hits * player.triples_ratio;
    } else {
        const int32_t speed = player.speed;
        if (speed < 50)
            triples = gap_hits / 25;
        else if (speed < 90)
            triples = gap_hits / 15;
        else if (speed <= 180)
            triples = gap_hits / (10 - round_to_int(speed / 50.0));
        else
            triples = gap_hits / (6.5 - (speed - 180) * 0.0625);
    }
    double doubles = gap_hits - triples;
    double home_runs = batting_home_runs_from_power(in.power);
    double walks = batting_walks_from_eye(in.eye);
    double strikeouts = batting_strikeouts_from_rating(in.strikeouts);

    if (in.babip == 0) {
        const double hits = contact_avg * RATE_AT_BATS;
        const double rate = ratio_or_zero(hits - home_runs, RATE_AT_BATS - strikeouts - home_runs);
        in.babip = uint8_t(babip_rating_from_rate(rate));
    }
    const double babip = batting_babip_from_rating(in.babip);

    const double base = std::max(1, at_bats);
    // Once a set has a BABIP rating, its contact rating no longer moves the rates.
    const double avg = (home_runs + (RATE_AT_BATS - strikeouts - home_runs) * babip) / RATE_AT_BATS;
    double hit_by_pitch = in.hp;
    if (base != RATE_AT_BATS) {
        const double scale = base / RATE_AT_BATS;
        doubles *= scale;
        triples *= scale;
        home_runs *= scale;
        walks *= scale;
        hit_by_pitch *= scale;
        strikeouts *= scale;
    }
    out.at_bats = base;
    out.doubles = doubles;
    out.triples = triples;
    out.home_runs = home_runs;
    out.walks = walks;
    out.strikeouts = strikeouts;
    out.hit_by_pitch = hit_by_pitch;
    out.babip = babip;
    out.avg = avg;
    out.plate_appearances = base + hit_by_pitch + walks;
    out.hits = base * avg;
    out.slg = (out.hits + doubles + 2 * triples + 3 * home_runs) / base;
    out.obp = (out.hits + walks + hit_by_pitch) / out.plate_appearances;
}

void ratings_from_batting_rates(BATTING_RATES& in, BATTING_RATINGS& out) {
    in.compute_babip();
    out.babip = uint8_t(babip_rating_from_rate(in.babip));
    const int32_t contact =
        in.avg <= 0.265 ? round_to_int((in.avg - 0.065) * 500) : 100 + round_to_int((in.avg - 0.265) * 1000);
    out.contact = uint8_t(clamp_rating(contact, 1, 250));
    out.gap = uint8_t(clamp_rating(round_to_int((in.doubles + in.triples) * 3.5), 1, 250));
    const int32_t power = in.home_runs <= 16 ? round_to_int(in.home_runs * 0.0625 * 100)
                                             : 100 + round_to_int((in.home_runs - 16) / 34 * 100);
    out.power = int16_t(clamp_rating(power, 1, 350));
    const int32_t eye = in.walks <= 50 ? round_to_int(2 * in.walks) : 100 + round_to_int(in.walks - 50);
    out.eye = uint8_t(clamp_rating(eye, 1, 250));
    const double k = in.strikeouts;
    int32_t strikeouts;
    if (k <= 100)
        strikeouts = 100 + round_to_int(100 - (k - 20) / 0.8);
    else if (k <= 200)
        strikeouts = 100 - round_to_int((k - 100) * 0.8);
    else
        strikeouts = 20 - round_to_int((k - 200) * 0.1);
    out.strikeouts = uint8_t(clamp_rating(strikeouts, 1, 250));
    out.hp = uint8_t(round_to_int(in.hit_by_pitch));
}

void pitching_rates_from_ratings(const RATE_CONVERSION_PLAYER& player, PITCHING_RATES& out,
                                 const PITCHING_RATINGS& in, int32_t at_bats, bool league_neutral,
                                 bool movement_includes_ground_fly, double base_babip) {
    const int32_t gf = player.ground_fly;
    double walks = in.control <= 100 ? 150.0 - in.control : 10 + (200 - in.control) / 2.5;
    walks = std::max(walks, 5.0);
    double home_runs = movement_includes_ground_fly
                           ? (200 - std::min<int32_t>(in.movement, 200)) / 5.0
                           : 0.5 * (18 + 0.6 * (54 - gf) + (200 - in.movement) / 6.0);
    double strikeouts = clamp_rating(in.stuff, 1, 250);

    double babip = base_babip;
    const int32_t mix = (in.movement + in.control) / 2;
    babip -= mix < 100 ? (mix - 100) / 2000.0 : (mix - 100) / 20000.0;
    babip -= in.stuff < 110 ? (in.stuff - 110) / 2000.0 : (in.stuff - 110) / 15000.0;
    if (!league_neutral) {
        if (player.is_knuckleballer()) babip -= 0.025;
        if (player.is_old_knuckleballer()) babip -= 0.015;
        babip += (183 - player.height) * 0.0002;
        babip -= (54 - gf) * 0.0005;
        if (player.throws == 2) babip += 0.002;
    }

    double balks = in.balk, hit_by_pitch = in.hp, wild_pitches = in.wild_pitch;
    const double ab = at_bats;
    if (at_bats != RATE_AT_BATS) {
        const double scale = ab / RATE_AT_BATS;
        balks *= scale;
        hit_by_pitch *= scale;
        wild_pitches *= scale;
        strikeouts *= scale;
        walks *= scale;
        home_runs *= scale;
    }
    out.at_bats = ab;
    out.walks = walks;
    out.home_runs = home_runs;
    out.strikeouts = strikeouts;
    out.balks = balks;
    out.hit_by_pitch = hit_by_pitch;
    out.wild_pitches = wild_pitches;
    out.babip = babip;
    out.batters_faced = ab + walks + hit_by_pitch;
    out.hits = (ab - strikeouts - home_runs) * babip + home_runs;
    out.avg = ratio_or_zero(out.hits, ab);

    // Innings and ERA come from a league-neutral hit estimate of their own.
    double c = player.is_knuckleballer() ? 0.279396 : 0.304396;
    if (player.is_old_knuckleballer()) c -= 0.015;
    if (player.throws == 2) c += 0.002;
    c -= 0.04782 * ratio_or_zero(strikeouts, ab);
    c -= 0.08095 * ratio_or_zero(home_runs, ab - strikeouts);
    const double hits = home_runs + (ab - home_runs - strikeouts) * c;
    const double innings = (1.048 * (ab - strikeouts - hits) + strikeouts) / 3;
    out.innings = round_to_int(innings);
    out.era = ratio_or_zero(9 * (0.49674 * (hits - home_runs) + 1.294375 * home_runs + 0.3325 * walks -
                                 0.084691 * strikeouts + 0.3077 * hit_by_pitch -
                                 0.082927 * (ab - strikeouts - hits)),
                            innings);
}

void pitching_ratings_from_rates(const RATE_CONVERSION_PLAYER& player, const PITCHING_RATES& in,
                                 PITCHING_RATINGS& out, uint8_t pitches[12],
                                 PITCH_REPERTOIRE_GENERATOR generator) {
    const double w = in.walks;
    const int32_t control = w >= 50 ? 100 - round_to_int(w - 50) : 100 + round_to_int(100 - (w - 10) * 2.5);
    out.control = uint8_t(clamp_rating(control, 1, 250));
    const int32_t movement =
        round_to_int((18 + 0.6 * (54 - player.ground_fly)) * 6 + 200 - 12 * in.home_runs);
    out.movement = uint8_t(clamp_rating(movement, 1, 255));
    const int32_t stuff = generator ? generator(player, pitches, in.strikeouts) : round_to_int(in.strikeouts);
    out.stuff = uint8_t(clamp_rating(stuff, 1, 250));
    out.balk = uint8_t(round_to_int(in.balks));
    out.hp = uint8_t(round_to_int(in.hit_by_pitch));
    out.wild_pitch = uint8_t(round_to_int(in.wild_pitches));
}

int32_t log5_rate(double batter, double pitcher, double league) {
    const double q = batter * pitcher / league;
    return round_to_int(q / (q + (1 - batter) * (1 - pitcher) / (1 - league)) * 100000);
}

int32_t tendency_from_ratio(const RATE_CONVERSION_PLAYER& player, double a, double b) {
    double value;
    if (b < 10) {
        const int32_t r = random_1_to_n(10);
        value = b > a ? 52 + r : 42 + r;
    } else if (a > b) {
        value = 54 + round_half_away((1 - a / b) * 10);
    } else {
        value = 54 - round_half_away((1 - b / a) * 10);
    }
    const int32_t clamped = int32_t(std::clamp(value, 35.0, 75.0));
    return clamped + player.random_seed_3 % 7 - 3;
}

int32_t grade_from_stat(const RATE_CONVERSION_PLAYER& player, double rate) {
    const int32_t seed_1 = player.random_seed_1, seed_2 = player.random_seed_2, seed_3 = player.random_seed_3;
    // Far-off rates end at the clamp anyway; bounding them keeps the steps below from overflowing.
    int32_t grade = std::clamp(round_to_int(rate / 9), -1000, 1000);
    if (grade >= 16) {
        const int32_t s = seed_3 % 1000;
        grade = s < 15 ? 20 : s < 70 ? 19 : s < 200 ? 18 : s < 400 ? 17 : 16;
    }
    if (player.throws == 2 && seed_1 % 8 != 0) grade -= 1 + seed_2 % 2;
    if (seed_2 % 51 < 38) grade -= 1;
    int32_t grade_out = grade + seed_3 % 3 - 1;
    if (grade_out > 7) grade_out -= seed_2 % 2;
    if (grade_out < 8 && seed_3 % 67 < 63 && player.position == 1) grade_out = 9 - seed_1 % 2;
    return std::clamp(grade_out, 2, 20);
}
