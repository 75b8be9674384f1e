#include "park_adjust.h"

#include "number_text.h"

namespace {

// A projection keeps part of a park's effect: a factor x counts as (3x + 4) / 7.
double partial(double factor) {
    return (factor + (8 - factor) / 7) * 0.5;
}

// A statistics line carries half of a park's effect.
double half(double factor) {
    return (factor + 1) * 0.5;
}

void innings_and_era(PITCHING_RATES& rates) {
    rates.innings =
        round_to_int((rates.batters_faced - rates.hit_by_pitch - rates.walks - rates.hits + 10) / 3);
    rates.era = rates.batters_faced > 0 && rates.innings > 0 ? component_era(rates) : 0.0;
}

uint16_t divided(uint16_t count, double factor) {
    return uint16_t(round_to_int(count / factor));
}

uint8_t divided(uint8_t count, double factor) {
    return uint8_t(round_to_int(count / factor));
}

} // namespace

double component_era(const PITCHING_RATES& rates) {
    const double bases = 0.89 * (1.255 * (rates.hits - rates.home_runs) + 4 * rates.home_runs) +
                         0.475 * (rates.walks + rates.hit_by_pitch);
    return bases * (rates.hits + rates.walks + rates.hit_by_pitch) / rates.batters_faced * 9 / rates.innings -
           0.56;
}

void apply_park_to_batting_rates(BATTING_RATES& rates, const PARK_FACTORS& park, bool batter_left) {
    rates.hits *= batter_left ? park.avg_l : park.avg_r;
    rates.home_runs *= batter_left ? park.hr_l : park.hr_r;
    rates.doubles *= park.d;
    rates.triples *= park.t;
    rates.avg = ratio_or_zero(rates.hits, rates.at_bats);
    rates.slg =
        ratio_or_zero(rates.hits + rates.doubles + 2 * rates.triples + 3 * rates.home_runs, rates.at_bats);
    rates.obp = ratio_or_zero(rates.hits + rates.walks + rates.hit_by_pitch, rates.plate_appearances);
}

void apply_park_to_pitching_rates(PITCHING_RATES& rates, const PARK_FACTORS& park, bool batter_left,
                                  double babip) {
    rates.home_runs *= ((batter_left ? park.hr_l : park.hr_r) + 1) * 0.5;
    rates.hits = rates.home_runs + (rates.at_bats - rates.strikeouts - rates.home_runs) * babip;
    rates.avg = ratio_or_zero(rates.hits, rates.at_bats);
    // With the engine's 550 at-bats the innings are always positive; a zero estimate gives ERA 0.
    innings_and_era(rates);
}

void neutralize_batting_rates(BATTING_RATES& rates, const PARK_FACTORS& park, uint8_t bats) {
    if (bats == 2) {
        rates.hits /= partial(park.avg_l);
        rates.home_runs /= partial(park.hr_l);
    } else if (bats == 1) {
        rates.hits /= partial(park.avg_r);
        rates.home_runs /= partial(park.hr_r);
    } else {
        rates.hits /= half((2 * park.avg_r + park.avg_l) / 3);
        rates.home_runs /= half((2 * park.hr_r + park.hr_l) / 3);
    }
    rates.doubles /= partial(park.d);
    rates.triples /= partial(park.t);
    if (rates.at_bats > 0) {
        rates.avg = rates.hits / rates.at_bats;
        rates.slg = (rates.hits + rates.doubles + 2 * rates.triples + 3 * rates.home_runs) / rates.at_bats;
    }
    if (rates.plate_appearances > 0)
        rates.obp = (rates.hits + rates.walks + rates.hit_by_pitch) / rates.plate_appearances;
}

void neutralize_pitching_rates(PITCHING_RATES& rates, const PARK_FACTORS& park, uint8_t throws) {
    // A left-hander faces four right-handed batters for each left-handed one.
    if (throws == 2) {
        rates.home_runs /= half((park.hr_l + 4 * park.hr_r) / 5);
        rates.hits /= half((4 * park.avg_r + park.avg_l) / 5);
    } else {
        rates.home_runs /= half((park.hr_l + park.hr_r) * 0.5);
        rates.hits /= half((park.avg_r + park.avg_l) * 0.5);
    }
    if (rates.at_bats != 0) rates.avg = rates.hits / rates.at_bats;
    innings_and_era(rates);
}

void neutralize_batting_line(BASIC_BATTING_STATS& line, const PARK_FACTORS& park, uint8_t bats) {
    double avg_factor, hr_factor;
    if (bats == 2) {
        avg_factor = park.avg_l;
        hr_factor = park.hr_l;
    } else if (bats == 1) {
        avg_factor = park.avg_r;
        hr_factor = park.hr_r;
    } else {
        avg_factor = (2 * park.avg_r + park.avg_l) / 3;
        hr_factor = (2 * park.hr_r + park.hr_l) / 3;
    }
    line.h = divided(line.h, half(avg_factor));
    line.hr = divided(line.hr, half(hr_factor));
    line.d = divided(line.d, half(park.d));
    line.t = divided(line.t, half(park.t));
}

void neutralize_pitching_line(BASIC_PITCHING_STATS& line, const PARK_FACTORS& park, uint8_t throws) {
    double avg_factor, hr_factor;
    if (throws == 2) {
        hr_factor = (park.hr_l + 4 * park.hr_r) / 5;
        avg_factor = (4 * park.avg_r + park.avg_l) / 5;
    } else {
        hr_factor = (park.hr_l + park.hr_r) / 2;
        avg_factor = (park.avg_r + park.avg_l) / 2;
    }
    line.hra = divided(line.hra, half(hr_factor));
    line.ha = divided(line.ha, half(avg_factor));
    line.k = divided(line.k, half(avg_factor));
}
