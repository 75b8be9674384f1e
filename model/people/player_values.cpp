// The player's value block: batting, pitching and headline values on a common 0..2500 scale from
// his ratings, judged neutrally or through a coach's preferences, and the blend of the headline
// values with what his last three seasons earned.
#include <algorithm>
#include <cmath>

#include "coach.h"
#include "database.h"
#include "number_text.h"
#include "player.h"
#include "player_records.h"
#include "world.h"

namespace {

constexpr double defence_weights[11] = {0, 0, 1.4, 0.3, 1.0, 0.9, 1.3, 0.65, 1.3, 0.8, 0};

double run_value_position_factor(int32_t position) {
    switch (position) {
    case 2:
        return 1.25;
    case 3:
        return 0.8;
    case 4:
    case 5:
    case 8:
        return 1.05;
    case 6:
        return 1.15;
    case 7:
    case 9:
        return 0.95;
    case 10:
        return 0.75;
    default:
        return 1.0;
    }
}

double clamp_to(double value, double low, double high) {
    return std::min(high, std::max(low, value));
}

int32_t clamp_int(int32_t value, int32_t low, int32_t high) {
    return std::min(high, std::max(low, value));
}

// Historical players from before 2000 keep their defence and running value at a weak bat.
bool weak_bat_penalised(int32_t historical_season) {
    return historical_season <= 0 || historical_season >= 2000;
}

// The age factor of a coach's preference for veterans or prospects, as 1 + percent/100.
double age_factor(const COACH& coach, int32_t age) {
    return 1 + round_to_int(-(age - 27) * double(coach.favor_veterans_to_prospects) / 5) / 100.0;
}

struct STEALS {
    int32_t steals = 0, caught = 0;
};

} // namespace

// Shared with the season projection: expected steals and caught stealing from speed and stealing.
STEALS expected_steals(int32_t speed, int32_t stealing);
STEALS expected_steals(int32_t speed, int32_t stealing) {
    STEALS out;
    out.steals = speed < 100 ? round_to_int(speed * 0.12) : round_to_int((speed - 100) / 1.7 + 12);
    out.caught = round_to_int(out.steals * (100 - ((stealing - 100) * 0.3 + 66)) / 100);
    if (stealing < 120) {
        const double f = stealing / 1.2;
        out.steals = round_to_int(f * out.steals / 100);
        out.caught = round_to_int(out.caught * f / 100);
    }
    return out;
}

double pitching_value_from_era(double era) {
    if (era < 1) return 2400;
    if (era < 4.5) return (4.5 - era) * 270 + 900;
    return 900 - (era - 4.5) * 270;
}

double offence_value_from_woba(double w) {
    double o = (w - 0.13) * 4500;
    if (w > 0.35) o += (w - 0.35) * 1500;
    return clamp_to(o, 0, 2500);
}

double smoothed_season_performance(double smoothed) {
    if (smoothed < -3) return smoothed + 3;
    if (smoothed > 3) return smoothed - 3;
    return 0;
}

double PLAYER::batting_run_value(const BATTING_STATS& player, int32_t at_position,
                                 const BATTING_STATS& league) {
    double lg_avg = 0.26, lg_obp = 0.32, lg_slg = 0.41;
    if (league.pa >= 500) {
        lg_avg = league.avg;
        lg_obp = league.obp;
        lg_slg = league.slg;
    }
    if (player.avg >= 1) return 0;
    auto t = [&](double o, double s, double a) {
        return ((o + 8 * lg_obp) / 9) / (9 - 8 * lg_obp - o) *
                   ((1 - o) * s / (1 - a) + 8 * lg_slg * (1 - lg_obp) / (1 - lg_avg)) -
               lg_obp * lg_slg / (1 - lg_avg);
    };
    const double value =
        4131 * (t(player.obp, player.slg, player.avg) - t(lg_obp - 0.035, lg_slg - 0.035, lg_avg - 0.035)) *
            player.pa / 650 +
        0.3 * (player.sb - 2 * player.cs);
    return value * run_value_position_factor(at_position);
}

void PLAYER::compute_ratings_summary(const COACH* coach, VALUE_BLOCK* out, bool displayed,
                                     bool evaluate_by_role) {
    VALUE_BLOCK* target = out ? out : &values;
    {
        const VALUE_BLOCK kept = *target;
        *target = VALUE_BLOCK();
        if (target == &values) {
            target->stats_value = kept.stats_value;
            target->pitching_stats_value = kept.pitching_stats_value;
            target->stats_mod = kept.stats_mod;
            target->season_performance = kept.season_performance;
        }
    }
    VALUE_BLOCK& v = *target;
    const RATE_CONVERSION_PLAYER view = get_rate_conversion_view();
    const WORLD* world = game_world();
    const bool scaled = displayed && world && world->ratings_relative_to_league;
    const CALENDAR_DATE today = world_current_date();
    int32_t since_birthday = today.day_of_year() - date_of_birth.day_of_year();
    if (since_birthday < 0) since_birthday += 365;
    const bool past_29 = age + since_birthday / 365.0 > 29;
    auto set_career = [&](int32_t potential_total) {
        int32_t p = potential_total;
        if (past_29) p = std::max(0, p - round_to_int((int32_t(age) - 29) * double(potential_total) / 7));
        v.career_value = int16_t(clamp_int(round_to_int((p + v.overall_value) / 2.0), 0, 2500));
    };

    if (position == 1) {
        const PITCHING_RATINGS* sets[5] = {};
        const uint8_t* pitches = true_pitching_ratings_pitches;
        const uint8_t* pitch_talent = true_pitching_ratings_pitches_talent;
        if (displayed) {
            sets[1] = scaled ? &unscaled_pitching_ratings_overall : &pitching_ratings_overall;
            sets[2] = &pitching_ratings_vsl;
            sets[3] = &pitching_ratings_vsr;
            sets[4] = scaled ? &unscaled_pitching_ratings_talent : &pitching_ratings_talent;
            pitches = scaled ? unscaled_pitching_ratings_pitches : pitching_ratings_pitches;
            pitch_talent =
                scaled ? unscaled_pitching_ratings_pitches_talent : pitching_ratings_pitches_talent;
        } else {
            sets[1] = &true_pitching_ratings_overall;
            sets[2] = &true_pitching_ratings_vsl;
            sets[3] = &true_pitching_ratings_vsr;
            sets[4] = &true_pitching_ratings_talent;
        }
        const int32_t stamina = true_pitching_ratings_misc.stamina;
        const int32_t velocity = true_pitching_ratings_misc.velocity;
        for (int32_t pass = 1; pass <= 6; ++pass) {
            PITCHING_RATINGS set = *sets[pass <= 4 ? pass : pass - 4];
            if (pass == 5) set.stuff = uint8_t(stuff_from_pitches(pitches, true));
            if (pass == 6) set.stuff = uint8_t(stuff_from_pitches(pitch_talent, true));
            if (displayed) {
                // The displayed movement already holds the ground/fly tendency: unfold it.
                const double folded = 18 + 0.6 * (54 - int32_t(pitching_ratings_misc.ground_fly));
                set.movement = uint8_t(
                    clamp_int(round_to_int(200 - (40 - set.movement / 5.0) * 12 + folded * 6), 0, 255));
            }
            PITCHING_RATES rates;
            pitching_rates_from_ratings(view, rates, set, RATE_AT_BATS, false, false, 0.298);
            const double e = rates.era;
            const double d = pitching_value_from_era(e);
            const int32_t plain = round_to_int(std::max(d, 0.0));
            switch (pass) {
            case 1:
                v.pitching_value = blend_value_with_stats(plain, false, false);
                v.value_extra_3 = int16_t(plain);
                break;
            case 2:
                v.pitching_value_vsl = int16_t(round_to_int(d));
                break;
            case 3:
                v.pitching_value_vsr = int16_t(round_to_int(d));
                break;
            case 4:
                v.pitching_value_talent = int16_t(round_to_int(d));
                break;
            case 5:
                v.value_extra_1 = blend_value_with_stats(plain, false, false);
                break;
            default:
                v.value_extra_2 = int16_t(round_to_int(d));
                break;
            }
            if (pass > 4) continue;
            double g = d;
            if (coach) {
                g = round_to_int(d * (1 - coach->favor_pitching_to_hitting / 100.0));
                if (pass == 1) g = round_to_int(g * age_factor(*coach, age));
            }
            g = std::max(g, 0.0);
            if (pass == 1 || pass == 4) {
                const int32_t c = get_pitcher_role_class(0, pass == 4);
                const bool starter = evaluate_by_role ? role == 11 : c >= 3;
                if (starter) {
                    g = 0.25 * stamina + g;
                    if (c == 3) g *= 0.95;
                    if (e < 4.5) g += (4.5 - e) * 75;
                } else {
                    const int32_t extra = clamp_int(stamina - 50, 0, 60);
                    g = (0.6 + 0.001 * extra) * g;
                    if (extra == 0) g = std::min(g, 1300.0);
                }
                g += true_pitching_ratings_misc.hold / 20.0 + velocity;
                if (velocity >= 15)
                    g += 5 * velocity - 70;
                else if (velocity >= 10)
                    g += 3 * velocity - 27;
            }
            const int32_t total = round_to_int(g);
            switch (pass) {
            case 1:
                v.overall_value = blend_value_with_stats(total, false, true);
                v.ratings_value = int16_t(total);
                break;
            case 2:
                v.overall_value_vsl = int16_t(total);
                break;
            case 3:
                v.overall_value_vsr = int16_t(total);
                break;
            default:
                v.talent_value = int16_t(total);
                set_career(total);
                break;
            }
        }
        return;
    }

    // Batters: defence at the best two positions, running, then four batting sets.
    const int32_t x = get_best_position(false), y = get_best_position(true);
    auto position_value = [&](int32_t at, int32_t flag) {
        int32_t r = displayed ? get_scouted_position_rating(at, flag != 0)
                              : get_position_rating(at, flag != 0, false);
        if (r > 150) r = (r - 100) * 3;
        const double weight = at >= 0 && at <= 10 ? defence_weights[at] : 0;
        return round_to_int(r * weight);
    };
    const int32_t d1 = position_value(x, 1), d2 = position_value(y, 0);

    const RUNNING_RATINGS& run_ratings = displayed ? displayed_running_ratings : running_ratings;
    const STEALS steals = expected_steals(run_ratings.speed, run_ratings.stealing);
    int32_t s = steals.steals;
    const int32_t c = steals.caught;
    v.running_value = int16_t((run_ratings.baserunning + 2 * run_ratings.speed) / 3);
    v.stealing_value = int16_t(std::max(0, round_to_int(s - 0.5 * c)));
    if (coach) s += round_to_int(round_to_int(-coach->favor_speed_to_power * 10.0) * s / 100.0);
    const double net = (s - c) / 220.0;
    const double run = 1.5 * s - c;

    const BATTING_RATINGS* sets[5] = {};
    if (displayed) {
        sets[1] = scaled ? &unscaled_batting_ratings_overall : &batting_ratings_overall;
        sets[2] = &batting_ratings_vsl;
        sets[3] = &batting_ratings_vsr;
        sets[4] = scaled ? &unscaled_batting_ratings_talent : &batting_ratings_talent;
    } else {
        sets[1] = &true_batting_ratings_overall;
        sets[2] = &true_batting_ratings_vsl;
        sets[3] = &true_batting_ratings_vsr;
        sets[4] = &true_batting_ratings_talent;
    }
    const bool penalise = weak_bat_penalised(historical_season);
    for (int32_t pass = 1; pass <= 4; ++pass) {
        BATTING_RATINGS set = *sets[pass];
        if (coach) {
            auto tilt = [](int32_t value, int32_t preference) {
                return clamp_int(value + round_to_int(round_to_int(1.25 * preference) * value / 100.0), 0,
                                 250);
            };
            set.power = int16_t(tilt(set.power, coach->favor_speed_to_power));
            set.contact = uint8_t(tilt(set.contact, -coach->favor_avg_to_obp));
            set.eye = uint8_t(tilt(set.eye, coach->favor_avg_to_obp));
        }
        BATTING_RATES rates;
        batting_rates_from_ratings(view, rates, set, RATE_AT_BATS, false);
        const double singles = rates.hits - rates.doubles - rates.triples - rates.home_runs;
        const double w = rates.plate_appearances > 0
                             ? (0.72 * rates.walks + 0.75 * rates.hit_by_pitch + 0.9 * singles +
                                1.24 * rates.doubles + 1.56 * rates.triples + 2.5 * rates.home_runs) /
                                   rates.plate_appearances
                             : 0;
        const double o = offence_value_from_woba(w);

        int32_t defence = pass == 4 ? d2 : d1;
        if (w < 0.32 && pass <= 3 && penalise)
            defence = std::max(0, defence - round_to_int((0.32 - w) * defence * 5));
        const int16_t leadoff = int16_t(round_to_int((rates.obp + net) * 1000));
        const int16_t offence = int16_t(round_to_int(o));
        switch (pass) {
        case 1:
            v.offensive_value = blend_value_with_stats(offence, false, true);
            break;
        case 2:
            v.offensive_value_vsl = offence;
            v.leadoff_value_vsl = leadoff;
            break;
        case 3:
            v.offensive_value_vsr = offence;
            v.leadoff_value_vsr = leadoff;
            break;
        default:
            v.offensive_value_talent = offence;
            break;
        }

        double running = run;
        if (s >= 51) running += 4 * (s - 50);
        running += run_ratings.baserunning / 10.0;
        if (w < 0.3 && pass <= 3 && penalise) running = std::max(0.0, running - running * (0.3 - w) * 5);

        int32_t total;
        if (!coach) {
            total = round_to_int(running + o + defence);
        } else {
            const int32_t b = round_to_int((running + o) * (1 + coach->favor_pitching_to_hitting / 100.0));
            const int32_t dc =
                round_to_int(defence * (1 + round_to_int(-5.0 * coach->favor_defense_to_offense) / 100.0));
            total = round_to_int((b + dc) * age_factor(*coach, age));
        }
        total = clamp_int(total, 0, 2500);
        switch (pass) {
        case 1:
            v.overall_value = blend_value_with_stats(total, false, true);
            v.ratings_value = int16_t(total);
            break;
        case 2:
            v.overall_value_vsl = int16_t(total);
            break;
        case 3:
            v.overall_value_vsr = int16_t(total);
            break;
        default:
            v.talent_value = int16_t(total);
            set_career(total);
            break;
        }
    }
}
