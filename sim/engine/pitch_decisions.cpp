// The fielding side's decisions before a pitch: walk or pitch around the batter, pitch out, hold
// the runner or throw over, and the alignment of the infield and outfield.
#include <algorithm>
#include <cmath>

#include "coach.h"
#include "database.h"
#include "engine_tuning_values.h"
#include "game.h"
#include "league.h"
#include "manager_helpers.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

int32_t round_int(double v) {
    return int32_t(std::lround(v));
}

} // namespace

namespace manager {

// The count factor of pick-off throws and steals (C x O), with two strikes its own scale.
double count_and_outs_factor(int32_t balls, int32_t strikes, int32_t outs, int32_t runner_speed) {
    if (strikes == 2) {
        if (runner_speed < 80) return 0;
        static constexpr double by_outs[3] = {0.25, 0.5, 1.0};
        return 0.8 * by_outs[std::clamp(outs, 0, 2)];
    }
    static constexpr double by_count[4][2] = {{1.0, 0.4}, {0.5, 0.33}, {0.15, 0.2}, {1.0, 0.05}};
    static constexpr double by_outs[3] = {1.0, 1.6, 1.8};
    return by_count[std::clamp(balls, 0, 3)][std::clamp(strikes, 0, 1)] * by_outs[std::clamp(outs, 0, 2)];
}

// A runner's steal-or-hold step: his own setting, plus the club's unless he overrides it.
int32_t runner_step(PLAYER& runner, const TEAM& team, int32_t club_value, bool halve_own) {
    const PLAYER_STRATEGY& own = settings(runner, team);
    const int32_t mine = step(own.stealing);
    const int32_t part = halve_own ? mine / 2 : mine;
    return own.override_team ? part : part + club_value;
}

} // namespace manager

PLAYER* GAME::peek_next_batter(int32_t side) const {
    return slot_player(side, (batting_slot[side] + 1) % 9);
}

bool GAME::batter_outclasses_next(int32_t k) {
    const PLAYER* next = peek_next_batter(half);
    if (!next || !batter) return false;
    if (next->game_position == 1 && (get_inning() >= 7 || pitchers_used(half) >= 2)) return false;
    const bool versus_left = pitcher && pitcher->throws == 2;
    const int32_t mine =
        versus_left ? batter->values.offensive_value_vsl : batter->values.offensive_value_vsr;
    const int32_t theirs = versus_left ? next->values.offensive_value_vsl : next->values.offensive_value_vsr;
    return mine > round_int((1.15 - 0.025 * k) * theirs);
}

bool GAME::wants_intentional_walk() {
    const int32_t inning = get_inning(), r = count_runners(), f = fielding_side;
    const bool tied = runs(0) == runs(1);
    if (half == 1 && inning >= 9 && runner_on_third && tied && outs == 1 && !runner_on_first) return true;
    if (strikes > balls || (balls == 2 && strikes == 2)) return false;
    int32_t iw = get_situation_strategy(f).intentional_walk;
    if (iw <= -5) return false;
    const bool pitcher_next = (batting_slot[half] + 1) % 9 == pitcher_slot[half];
    if (outs < 2 && r == 1 && pitcher_next) return false;
    if (inning >= 9 && tied && runner_on_third && !runner_on_second && outs == 0) return false;
    const int32_t lead = lead_of(f);
    if (lead > r) return false;
    if (pitcher_next) iw += 4;
    if (runner_on_first || r == 0) return false;
    if (outs == 2 && iw <= 1 && !pitcher_next) return false;
    if (!is_close(iw / 2 + 4)) return false;
    if (lead > 0 && !(lead - r - 2 > 0 || pitcher_next)) return false;
    if (inning < 6 - round_int(iw / 1.5)) return false;
    return batter_outclasses_next(iw);
}

bool GAME::wants_pitch_around() {
    const int32_t pa = get_situation_strategy(fielding_side).pitch_around, inning = get_inning();
    if (pa <= -5) return false;
    if (rules.historical && rules.season_year < 2011) {
        if (!runner_on_first && !bases_empty() && is_close(1) && inning >= 7 - round_int(pa / 1.5) &&
            batter_outclasses_next(pa))
            return true;
    } else if (!runner_on_first && (runner_on_second || runner_on_third) && is_close(2) &&
               inning >= 6 - round_int(pa / 1.5) && batter_outclasses_next(pa - 2)) {
        return true;
    }
    const BASIC_BATTING_STATS* line =
        batter && batter->has_game_state() ? batter->game_state().game_batting_line : nullptr;
    return line && line->hr >= 2;
}

void GAME::choose_pitching_strategy() {
    TEAM* team = teams[fielding_side];
    TEAM* batting_team = teams[half];
    if (!team || !batting_team || !batter) return;
    const int32_t inning = get_inning(), r = count_runners(), lead = lead_of(fielding_side);
    const double league_stealing = league ? league->stealing_bases : 0;
    pitching_strategy = 1;
    if (wants_intentional_walk())
        pitching_strategy = 8;
    else if (wants_pitch_around())
        pitching_strategy = 2;

    // Pitch out against a runner who will go.
    if (PLAYER* runner = runner_on_first;
        runner && !runner_on_second &&
        runner->running_ratings.speed + runner->running_ratings.stealing > 250) {
        const bool early_count = (balls == 0 && strikes <= 2) || (balls == 1 && strikes == 1);
        if (early_count) {
            const int32_t k =
                manager::runner_step(*runner, *batting_team, get_situation_strategy(half).stealing, true);
            const int32_t t = int32_t((k * 0.15 + 1) * runner->running_ratings.speed);
            if (is_close(3)) {
                const int32_t d = std::min(1000, 1 + int32_t(1000LL * qelm_rand() / 32767));
                if (d < t) pitching_strategy = 10;
            }
        }
    }
    // Hold a fast runner on.
    if (pitching_strategy == 1 && runner_on_first && !runner_on_second && strikes != 2 &&
        runner_on_first->running_ratings.speed + runner_on_first->running_ratings.stealing > 300)
        pitching_strategy = 4;

    // A pick-off throw.
    PLAYER* target = nullptr;
    bool at_second = false;
    if (runner_on_second && !runner_on_third && !(balls == 3 && strikes == 0)) {
        target = runner_on_second;
        at_second = true;
    } else if (runner_on_first && !runner_on_second) {
        target = runner_on_first;
    }
    if (target) {
        int32_t h = get_situation_strategy(fielding_side).hold_runner;
        if (inning > 7 && ((lead >= 1 && lead <= 3 && h < 4) || lead >= r + 1)) h = -5;
        const int32_t speed = target->running_ratings.speed;
        double x = 1 + 0.15 * h;
        x += speed > 180   ? 2.0
             : speed > 160 ? 1.5
             : speed > 140 ? 1.0
             : speed > 120 ? 0.5
             : speed >= 80 ? 0
             : speed >= 60 ? -0.3
             : speed >= 40 ? -0.4
             : speed >= 20 ? -0.5
                           : -0.7;
        if (target->position == 1 && speed < 100) x = 0;
        const double v = x * (1 + 0.3 * league_stealing) *
                         manager::count_and_outs_factor(balls, strikes, outs, speed) *
                         (at_second ? 0.06 : 0.95) * (150 + 2 * target->running_ratings.stealing);
        const int32_t p = std::min(1000, round_int(v));
        if (p > 0 && random_scaled_chance(3000, p, tuning_percent(GAME_PICKOFF_FREQUENCY)))
            pitching_strategy = at_second ? 6 : 5;
    }
    // A throw to third.
    if (runner_on_third && runner_on_third->running_ratings.speed > 150 && outs >= 1 &&
        !(balls == 3 && strikes == 0)) {
        const int32_t d = 1 + int32_t(2000LL * qelm_rand() / 32767);
        if (d <= 3) pitching_strategy = 7;
    }
}

void GAME::choose_defense() {
    TEAM* team = teams[fielding_side];
    if (!team || !batter) return;
    const int32_t inning = get_inning(), r = count_runners(), lead = lead_of(fielding_side);
    const int32_t slot = batting_slot[half];
    const bool heart_of_order = slot >= 2 && slot <= 4;
    const TEAM_STRATEGY strategy = get_situation_strategy(fielding_side);
    const BATTING_MISC_RATINGS& misc = batter->batting_ratings_misc;
    const bool first = runner_on_first, second = runner_on_second, third = runner_on_third;
    infield_alignment = outfield_alignment = 1;

    // Bunt defence.
    if (outs < 2 && batter->game_position == 1 &&
        ((first && !second && !third) || (!first && second && !third) || (first && second && !third) ||
         (first && !second && third)))
        infield_alignment = 3;
    const int32_t c = strategy.corners_in;
    if (first && !third && outs < 2 && is_close(1) && !heart_of_order && misc.bunt > 80 &&
        inning >= 6 - round_int(c / 1.5))
        infield_alignment = 3;
    if (bases_empty() && outs < 2 && is_close(3) && !heart_of_order && misc.bunt_for_hit > 150 &&
        inning >= 5 - (misc.bunt_for_hit - 150) / 8 - c)
        infield_alignment = 4;
    if (bunt_play_follow && strikes != 2) infield_alignment = bases_empty() ? 4 : 3;

    // The shift.
    const int32_t s = league ? int16_t(league->infield_shifts) : 0;
    const int32_t t = misc.hitter_type;
    struct SHIFT_ROW {
        int32_t inning_base;
        double power_factor;
        int32_t chance_2, chance_3, window;
    };
    SHIFT_ROW row = s == -2   ? SHIFT_ROW{11 - t, 2.0, 10, 30, 1}
                    : s == -1 ? SHIFT_ROW{11 - t, 1.6, 15, 40, 1}
                    : s == 0  ? SHIFT_ROW{7 - t, 1.5, 20, 70, 2}
                    : s == 1  ? SHIFT_ROW{7 - 2 * t, 1.3, 25, 80, 2}
                    : s == 2  ? SHIFT_ROW{5 - 2 * t, 1.2, 40, 90, 3}
                              : SHIFT_ROW{3 - t, 1.0, 70, 100, 10};
    const bool last_row = s < -2 || s > 2;
    int32_t chance_0 = last_row ? 10 : 0;
    int32_t power_bar = round_int(row.power_factor * (league ? league->avg_rating_power : 0));
    if (bases_empty()) row.inning_base -= 2;
    if (s >= 2 && t == 3) {
        row.inning_base = 0;
        row.window += 3;
        power_bar = 0;
    }
    const int32_t sh = strategy.shift_if;
    chance_0 += round_int(chance_0 * sh / 15.0);
    power_bar -= round_int(power_bar * sh / 25.0);
    row.inning_base -= sh / 2;
    const COACH* manager = current_database && teams[half] && teams[half]->manager
                               ? current_database->get_coach(teams[half]->manager)
                               : nullptr;
    const int32_t fixed = batter->random_seed_1 + (manager ? manager->random_seed_1 : teams[half]->team_id);
    const int32_t chance = t == 0 ? chance_0 : t == 2 ? row.chance_2 : t == 3 ? row.chance_3 : 0;
    if (sh > -5 && t != 1 && is_close(row.window) && batter->true_batting_ratings_overall.power > power_bar &&
        inning >= row.inning_base && !bases_loaded() && (!first || outs == 2) && (bases_empty() || s >= 0) &&
        (heart_of_order || s >= 0) && ((fixed % 100) + 100) % 100 < chance)
        infield_alignment = batter_bats_left ? 8 : 7;

    // Guard the lines and draw the infield in.
    auto window_of = [](int32_t v) { return v == 5 ? 3 : v > 1 ? 2 : 1; };
    const int32_t g = strategy.guard_lines;
    if (second && lead == r && outs != 2 && !(first && outs == 1) && is_close(window_of(g)) &&
        inning >= 7 - round_int(g / 1.5))
        infield_alignment = 6;
    const int32_t i = strategy.infield_in;
    if (third && !(first && outs == 1) && outs != 2 &&
        (is_close(window_of(i)) || is_trailing_by(fielding_side, 3)) && inning >= 6 - round_int(i / 1.5))
        infield_alignment = 2;
    if (third && inning >= 9 && outs != 2 && is_close(1))
        infield_alignment = first && outs == 1 && !bases_loaded() ? 3 : 2;

    // The outfield, when the home team bats late.
    if (half == 1 && inning >= 9 && outs != 2) {
        if (third && runs(0) == runs(1)) outfield_alignment = 2;
        if (first && lead_of(0) == r) outfield_alignment = 3;
    }
}
