// The outcome of a plate appearance, drawn before its first pitch from the batter's and the
// pitcher's rates of the moment, the league baseline and the situation. Chances are integers
// per 100000.
#include <algorithm>
#include <cmath>

#include "engine_tallies.h"
#include "game.h"
#include "league.h"
#include "park.h"
#include "park_adjust.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

// Scales a rating by f unless the product would reach 250, which keeps it as it was.
template <typename T>
void scale_below_250(T& rating, double f) {
    const long product = std::lround(rating * f);
    if (product < 250) rating = T(product);
}

template <typename T>
void scale_capped_250(T& rating, double f) {
    rating = T(std::min(250L, std::lround(rating * f)));
}

double share(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

// The odds-ratio combination of a batter rate, a pitcher rate and the league's, per 100000; a
// league rate of 0 or 1 (no baseline yet) gives no chance rather than a division by zero.
int32_t log5_chance(double a, double b, double c) {
    if (c <= 0 || c >= 1 || a >= 1 || b >= 1) return 0;
    if (a * b <= 0) return 0;
    return log5_rate(a, b, c);
}

// A draw from 1 to 100000 capped at 100000.
int32_t capped_draw_100000() {
    return random_1_to_n(100000);
}

// The morale terms shared by both condition adjustments.
double morale_term(const PLAYER& player) {
    const int32_t m = std::clamp<int32_t>(player.morale, 1, 100);
    if (m > 90) return m / 2000.0;
    if (m < 30) return -(50 - m) / 1500.0;
    return 0;
}

} // namespace

void GAME::adjust_pitcher_condition(PITCHING_RATINGS& block) {
    PLAYER_GAME_STATE& state = pitcher->game_state();
    double f = 1 - state.condition_penalty / 100.0;
    if (state.pitches_thrown > state.pitch_limit)
        f = std::max(0.3, f - (state.pitches_thrown - state.pitch_limit) / 50.0);
    if (rules.morale_effects) f += morale_term(*pitcher);
    if (pitcher->injury_dtd_injury) f -= state.injury_penalty / 100.0;
    f = std::max(f, 0.2);
    if (f != 1.0) {
        scale_below_250(block.stuff, f);
        scale_below_250(block.control, f);
    }
    const int32_t g = state.role_class;
    if (is_first_pitcher(pitcher)) {
        // A reliever starting the game tires his stuff early.
        if (g < 4) {
            static constexpr double starter_factor[4] = {0.6, 0.7, 0.8, 0.9};
            scale_below_250(block.stuff, starter_factor[g]);
            scale_below_250(block.movement, starter_factor[g]);
        }
        return;
    }
    const BASIC_PITCHING_STATS* line = state.game_pitching_line;
    const int32_t innings = line ? line->ip : 0;
    if ((g == 3 || g == 4) && get_inning() > 3 && innings < 3) {
        const int32_t velocity = pitcher->true_pitching_ratings_misc.velocity;
        double boost = f;
        if (g == 3 && velocity > 9)
            boost = 1 + 0.005 * velocity;
        else if (g == 4)
            boost = 1 + 0.01 * velocity;
        scale_capped_250(block.stuff, boost);
        scale_capped_250(block.movement, boost);
    }
}

void GAME::adjust_batter_condition(BATTING_RATINGS& block) {
    PLAYER_GAME_STATE& state = batter->game_state();
    const int32_t s = pitcher->random_seed_1 + batter->random_seed_1;
    double f = 1;
    if (s % 5 == 1)
        f = 0.9;
    else if (s % 17 == 1)
        f = 0.8;
    else if (s % 5 == 0)
        f = 1.1;
    else if (s % 17 == 0)
        f = 1.2;
    if (state.readiness < 90) f -= (90 - state.readiness) / 200;
    f -= state.condition_penalty / 100.0;
    if (rules.morale_effects) f += morale_term(*batter);
    if (batter->injury_dtd_injury) f -= state.injury_penalty / 100.0;
    f = std::max(f, 0.2);
    if (f != 1.0) {
        scale_below_250(block.strikeouts, f);
        scale_below_250(block.power, f);
    }
}

void GAME::derive_pa_rates() {
    if (rates_override.active) {
        batter_rates = rates_override.batting;
        pitcher_rates = rates_override.pitching;
        return;
    }
    BATTING_RATINGS batting = batter_rating_block;
    batting_rates_from_ratings(batter->get_rate_conversion_view(), batter_rates, batting, RATE_AT_BATS,
                               false);
    pitching_rates_from_ratings(pitcher->get_rate_conversion_view(), pitcher_rates, pitcher_rating_block,
                                RATE_AT_BATS, false, false, league_babip_base);
}

int32_t GAME::draw_plate_appearance_outcome() {
    last_chances = PA_CHANCES();
    if (pitching_strategy == 9) return PA_HIT_BY_PITCH;
    if (random_1_to_n(60000) < 10) return PA_CATCHERS_INTERFERENCE;

    PLAYER_GAME_STATE& pitcher_state = pitcher->game_state();
    PLAYER_GAME_STATE& batter_state = batter->game_state();
    const bool first_pitcher = is_first_pitcher(pitcher);
    const int32_t inning = get_inning();

    // 3. The rating blocks of this match-up.
    if (rules.linked_amateur_league_id != 0) {
        batter_rating_block = batter->true_batting_ratings_talent;
        pitcher_rating_block = pitcher->true_pitching_ratings_talent;
        if (!first_pitcher && inning > 4)
            pitcher_rating_block.stuff = uint8_t(pitcher_state.repertoire_stuff & 0xFF);
    } else {
        batter_rating_block =
            pitcher->throws == 2 ? batter->true_batting_ratings_vsl : batter->true_batting_ratings_vsr;
        pitcher_rating_block =
            batter_bats_left ? pitcher->true_pitching_ratings_vsl : pitcher->true_pitching_ratings_vsr;
        const int32_t base_stuff = pitcher->true_pitching_ratings_overall.stuff;
        if (!first_pitcher && inning > 4 && pitcher_state.repertoire_stuff != 0 &&
            batter_state.times_faced_pitcher == 0) {
            const double factor = base_stuff ? double(pitcher_state.repertoire_stuff) / base_stuff : 1.0;
            pitcher_rating_block.stuff =
                uint8_t(std::min(255L, std::lround(pitcher_rating_block.stuff * factor)));
        }
    }

    // 4. Condition, 5. rates.
    adjust_pitcher_condition(pitcher_rating_block);
    adjust_batter_condition(batter_rating_block);
    derive_pa_rates();
    BATTING_RATES& b = batter_rates;
    PITCHING_RATES& p = pitcher_rates;

    // 6. A starter's home runs are held to a season's worth of a bad one.
    if (!rules.rating_based_baseline && p.home_runs > 22 && first_pitcher) p.home_runs = 22;

    // 7. A pitcher past his limit loses command of everything.
    if (pitcher_state.pitches_thrown > pitcher_state.pitch_limit + 3) {
        if (pitcher_state.pitch_limit < 1) pitcher_state.pitch_limit = 10;
        if (pitcher_state.pitches_thrown > pitcher_state.pitch_limit + 3) {
            const double m =
                std::min(3.0, double(pitcher_state.pitches_thrown) / (pitcher_state.pitch_limit + 3));
            p.walks = std::min(200.0, p.walks * m + 10);
            p.home_runs = std::min(50.0, p.home_runs * m + 3);
            p.strikeouts = std::max(10.0, p.strikeouts / m - 10);
            b.hits = std::min(250.0, b.hits * m);
            b.compute_babip();
            b.babip = std::min(b.babip, 0.5);
        }
    }

    // 8., 9.
    if (b.strikeouts > 200) b.strikeouts = 200;
    if (p.home_runs < 2 && rules.season_year >= 1920) p.home_runs = 2;

    // 10. Home-run limits against the league's rate.
    const double r = share(league_block.league_home_runs, league_block.league_at_bats);
    if (rules.historical) {
        const bool identified = !pitcher->historical_id.is_empty();
        if (p.home_runs > r * 550 * 1.5 && first_pitcher && identified)
            p.home_runs = r * 550 * 1.5;
        else if (rules.season_year >= 1920 && p.home_runs < r * 550 * 0.2 && first_pitcher && identified)
            p.home_runs = r * 550 * 0.2;
    } else if (!rules.rating_based_baseline && rules.historical_season_year == 0) {
        double k = rules.home_run_modifier;
        bool limit = true;
        if (rules.plain_home_run_cap)
            k = 1;
        else if (pitcher_fatigue_level() >= 3)
            limit = false;
        if (limit) {
            if (p.home_runs > 2 * k * r * 550 && first_pitcher)
                p.home_runs = r * 550 * 2;
            else if (p.home_runs > 2.5 * k * r * 550)
                p.home_runs = r * 550 * 2.5;
        }
    }

    // 11. The ballpark.
    const PARK_FACTORS factors = park ? park->get_factors() : PARK_FACTORS();
    apply_park_to_batting_rates(b, factors, batter_bats_left);
    apply_park_to_pitching_rates(p, factors, batter_bats_left, p.babip);

    // 12. The level of a rating-based league.
    if (rules.rating_based_baseline) {
        const int32_t L = rules.level;
        if (L > 1) b.home_runs += 0.5 * L;
        if (L > 2) {
            b.walks += 2 * L - 2;
            p.strikeouts += 5 * L - 5;
            b.babip += 0.003 * (L - 1);
        }
        if (L == 6) {
            b.babip += 0.02;
            b.walks += 7;
        }
    }

    // 13., 14. Home field.
    b.doubles = std::min(b.doubles, 50.0);
    if (half == 0) {
        b.strikeouts *= 1.04, b.home_runs *= 0.95, p.strikeouts *= 1.04, b.walks *= 0.97;
    } else {
        b.strikeouts *= 0.95, b.home_runs *= 1.04, p.strikeouts *= 0.95, b.walks *= 1.03;
    }

    // 15. A reliever who did not warm up.
    if (options && options->pitcher_warmup_rule && !pitcher_state.warmed_up) {
        b.strikeouts *= 0.6, b.home_runs *= 1.3, b.walks *= 2;
    }

    // 16. The pitching strategy.
    if (pitching_strategy == 4) {
        b.home_runs *= 1.03, p.strikeouts *= 0.98;
    } else if (pitching_strategy == 2) {
        b.strikeouts *= 1.1, b.home_runs *= 0.8, b.hits *= 0.9;
        b.walks = std::max(b.walks * 2.5, 120.0);
    } else if (pitching_strategy == 3) {
        b.strikeouts *= 0.2, b.home_runs *= 1.3, b.hits *= 1.3, b.walks *= 0.2, b.hit_by_pitch *= 0.2;
    }

    // 17. The catcher.
    if (const PLAYER* catcher = fielder_at(2)) {
        const double c = 1 + (catcher->true_fielding_ratings.catcher_ability - 110) / 2000.0;
        p.strikeouts *= c;
        p.walks /= c;
    }

    // 18. A hot batter is pitched around.
    if (const BASIC_BATTING_STATS* line = batter_state.game_batting_line) {
        if (line->hr >= 2) b.home_runs *= 0.85, b.walks *= 2.5;
        if (line->h >= 4) b.home_runs *= 0.7, b.walks *= 2.5;
    }

    // 19. Times through the order.
    const int32_t n = batter_state.times_faced_pitcher;
    const int32_t g = pitcher_state.role_class;
    if (n == 0) {
        p.home_runs *= 0.97, p.strikeouts *= 1.05, p.walks *= 1.05;
    } else if (n == 1) {
        p.home_runs *= 1.01, p.strikeouts *= 0.98;
        if (first_pitcher && g != 4) p.strikeouts *= 0.95 - (3 - g) * 0.01;
    } else {
        p.home_runs *= 1.03, p.strikeouts *= 0.93, p.walks *= 0.95;
        if (first_pitcher && g != 4) p.strikeouts *= 0.95 - (3 - g) * 0.05;
    }

    // 20. Walk and hit by pitch.
    const LEAGUE_BASELINE& lb = league_block;
    const int32_t O =
        std::clamp(log5_chance(share(b.walks, b.plate_appearances), share(p.walks, p.batters_faced),
                               share(lb.league_walks, lb.league_plate_appearances)),
                   100, 60000);
    const int32_t Z =
        log5_chance(share(b.hit_by_pitch, b.plate_appearances), share(p.hit_by_pitch, p.batters_faced),
                    share(lb.league_hit_by_pitch, lb.league_plate_appearances));
    // The strikeout and home-run chances of step 21 draw nothing: they are known now, so that
    // every plate appearance reports all four chances.
    const int32_t Q =
        std::max(1000, log5_chance(share(b.strikeouts, b.at_bats), share(p.strikeouts, p.at_bats),
                                   share(lb.league_strikeouts, lb.league_at_bats)));
    const int32_t R = std::max(10, log5_chance(share(b.home_runs, b.at_bats), share(p.home_runs, p.at_bats),
                                               share(lb.league_home_runs, lb.league_at_bats)));
    const double rates[3][3] = {
        {share(b.home_runs, b.at_bats), share(b.strikeouts, b.at_bats), share(b.walks, b.plate_appearances)},
        {share(p.home_runs, p.at_bats), share(p.strikeouts, p.at_bats), share(p.walks, p.batters_faced)},
        {share(lb.league_home_runs, lb.league_at_bats), share(lb.league_strikeouts, lb.league_at_bats),
         share(lb.league_walks, lb.league_plate_appearances)}};
    for (int32_t who = 0; who < 3; ++who)
        for (int32_t kind = 0; kind < 3; ++kind)
            engine_tallies.rate_sums[who][kind] += rates[who][kind];
    ++engine_tallies.rate_draws;
    last_chances.walk = O;
    last_chances.hit_by_pitch = Z;
    last_chances.strikeout = Q;
    last_chances.home_run = R;
    int32_t P = capped_draw_100000();
    if (P <= O) return PA_WALK;
    if (P <= O + Z) return PA_HIT_BY_PITCH;

    // 21. Strikeout and home run.
    P = capped_draw_100000();
    if (P <= Q) return PA_STRIKEOUT;
    if (P <= Q + R) return PA_HOME_RUN;

    // 22. The ball in play.
    b.babip = share(b.hits - b.home_runs, b.at_bats - b.strikeouts - b.home_runs);
    const double s = std::max(0.25, rules.hit_modifier * b.babip);
    const int32_t U = log5_chance(s, p.babip, lb.league_babip);
    last_chances.hit_in_play = U;
    engine_tallies.hit_chance_sum += U;
    engine_tallies.balls_in_play++;
    engine_tallies.batter_babip_sum += std::lround(s * 1000);
    engine_tallies.pitcher_babip_sum += std::lround(p.babip * 1000);
    if (U < random_1_to_n(100000)) return PA_OUT_IN_PLAY;
    engine_tallies.in_play_hits++;

    // 23. The kind of hit.
    const int32_t D = int32_t(std::lround(park_doubles_factor * share(b.doubles, b.hits) * 100000));
    const int32_t T = int32_t(std::lround(park_triples_factor * share(b.triples, b.hits) * 100000));
    const int32_t B = random_1_to_n(100000);
    int32_t outcome = PA_SINGLE;
    if (B <= D)
        outcome = PA_DOUBLE;
    else if (B <= D + T)
        outcome = PA_TRIPLE;

    // 24. A walk-off extra-base hit stops at first: the winning run scores either way.
    if ((outcome == PA_DOUBLE || outcome == PA_TRIPLE) && inning >= 9 && half == 1) {
        const bool decisive = runs(1) + count_runners() - runs(0) >= 2;
        const bool tied_runner_on_third = runner_on_third && runs(0) == runs(1);
        if (decisive || tied_runner_on_third) outcome = PA_SINGLE;
    }
    return outcome;
}

void GAME::clear_pitches() {
    if (!pitches.empty() && pitches.back()) last_pitch_speed = pitches.back()->speed;
    pitches.clear();
    current_pitch.reset();
    last_pitch = nullptr;
}
