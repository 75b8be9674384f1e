// The location model of a ball in play: its type and spot from the empirical tables of the
// drawn outcome, moved by the batter's spray tendency and power; the zone, depth and infield
// area that follow from the spot; whether a ground-ball single stays in the infield; and the
// ball's strength once its fielder is known.
#include "engine_tallies.h"
#include "engine_tuning_values.h"
#include "game.h"
#include "league.h"
#include "location_codes.h"
#include "location_tables.h"
#include "number_text.h"
#include "player.h"
#include "random.h"

namespace {

// 1 + trunc(n x rand() / 32767) without the cap: n + 1 comes when the generator gives its top.
int32_t uncapped_draw(int32_t n) {
    return 1 + int32_t(double(n) * qelm_rand() / QELM_RAND_MAX);
}

// The type of a ball from a draw of 1..100,000 against the outcome's cumulative splits.
int32_t type_from_splits(const int32_t (&splits)[3], int32_t d) {
    for (int32_t i = 0; i < 3; ++i)
        if (d <= splits[i]) return i;
    return 3;
}

// Ground ball, fly ball, line drive, pop-up order for hits: the table splits name the type
// codes in the order the draw meets them.
int32_t hit_type(int32_t outcome, int32_t d) {
    static const int32_t single[3] = {41852, 55159, 98989};
    static const int32_t two_base[3] = {14612, 40561, 98431};
    static const int32_t three_base[3] = {8994, 48757, 99171};
    static const int32_t order[4] = {0, 2, 1, 3}; // ground, fly, liner, pop-up
    const int32_t(&splits)[3] = outcome == PA_SINGLE ? single : outcome == PA_DOUBLE ? two_base : three_base;
    return order[type_from_splits(splits, d)];
}

} // namespace

int32_t GAME::draw_batted_ball(int32_t forced_location, bool skip_placement) {
    infield_hit = 0;
    grounder_pushed = 0;
    if (forced_location != 0) {
        hit_location = forced_location;
    } else {
        const int32_t side = batter_bats_left ? 1 : 0;
        bool drawn = true;
        switch (pa_outcome) {
        case PA_OUT_IN_PLAY:
        case PA_GROUND_OUT:
        case PA_FLY_OUT: {
            const double modifier = league ? league->stat_modifier_groundball : 1.0;
            const int32_t rating = pitcher ? pitcher->true_pitching_ratings_misc.ground_fly : 0;
            const int32_t g =
                round_to_int(rating * modifier * tuning_percent(GAME_GROUNDBALL_FLYBALL_FACTOR) / 100.0);
            const int32_t h = random_1_to_n(runner_on_third ? 125 : 100);
            if (h <= g) {
                pa_outcome = PA_GROUND_OUT;
                batted_ball_type = 0;
            } else {
                pa_outcome = PA_FLY_OUT;
                const int32_t d = random_1_to_n(LOCATION_ROW_TOTAL);
                batted_ball_type = d <= 58450 ? 2 : d <= 74766 ? 1 : 3;
            }
            break;
        }
        case PA_SINGLE:
        case PA_DOUBLE:
        case PA_TRIPLE:
            batted_ball_type = hit_type(pa_outcome, random_1_to_n(LOCATION_ROW_TOTAL));
            break;
        case PA_HOME_RUN:
            batted_ball_type = random_1_to_n(LOCATION_ROW_TOTAL) <= 83608 ? 2 : 1;
            break;
        default:
            drawn = false;
            break;
        }
        if (drawn) {
            engine_tallies.batted_ball_types[pa_outcome][batted_ball_type]++;
            if (const LOCATION_ROW* row = find_location_row(pa_outcome, side, batted_ball_type)) {
                hit_location = location_for_draw(*row, random_1_to_n(LOCATION_ROW_TOTAL));
                if (hit_location >= 0 && hit_location < LOCATION_COUNT)
                    engine_tallies.location_row_draws[row - LOCATION_ROWS][hit_location]++;
            }
            if (pa_outcome == PA_SINGLE && batted_ball_type == 0 && !check_infield_hit())
                push_grounder_through();

            // The batter's spray tendency and power move a drawn ball, never a forced one.
            const int32_t batter_type = batter ? batter->true_batting_ratings_misc.hitter_type : 0;
            const bool low = batted_ball_type == 0 || batted_ball_type == 1;
            const int32_t t = uncapped_draw(100);
            if (batter_type == 1) {
                if (t < 30) spray_location();
            } else if (batter_type == 2) {
                if (low ? t < 60 : random_1_to_n(100) < 25) pull_location();
            } else if (batter_type == 3) {
                if (low ? t < 95 : random_1_to_n(100) < 50) pull_location();
            }
            const int32_t power = batter ? batter->true_batting_ratings_overall.power : 100;
            if (power < 70) {
                const int32_t c = std::min(uncapped_draw(80), 80);
                if (c >= power && pa_outcome != PA_HOME_RUN) hit_location = shorten_location(hit_location);
            }
        }
    }
    const LOCATION_CODE* code = location_code(hit_location);
    field_zone = code ? code->zone : 3;
    ball_depth = location_depth_class();
    if (ball_depth > 2 && batted_ball_type == 3) batted_ball_type = 2;
    set_infield_area();
    if (skip_placement) return hit_location;
    place_ball_on_diagram(false, 0);
    return hit_location;
}

void GAME::pull_location() {
    const bool opposite = batter_bats_left ? in_left_side_set(hit_location) : in_right_side_set(hit_location);
    if (opposite) hit_location = mirror_location(hit_location);
}

void GAME::spray_location() {
    const bool pull_side =
        batter_bats_left ? in_right_side_set(hit_location) : in_left_side_set(hit_location);
    if (pull_side) hit_location = mirror_location(hit_location);
}

bool GAME::check_infield_hit() {
    const int32_t speed = batter ? batter->running_ratings.speed : 100;
    const int32_t threshold = std::max((batter_bats_left ? 240 : 200) + 2 * (speed - 100), 10);
    const int32_t d = std::min(uncapped_draw(2000), 2000);
    infield_hit = d < threshold || hit_location <= 11;
    return infield_hit;
}

void GAME::push_grounder_through() {
    const LOCATION_CODE* code = location_code(hit_location);
    if (code && code->through >= 0) hit_location = code->through;
    fielding_reach = 4;
    grounder_pushed = 1;
}

void GAME::set_batted_ball_strength() {
    batted_ball_strength = 1;
    const LOCATION_CODE* code = location_code(hit_location);
    switch (batted_ball_type) {
    case 2:
        return;
    case 3:
        batted_ball_strength = ball_depth >= 3 ? 1 : 0;
        return;
    case 1:
        batted_ball_strength = uncapped_draw(3) != 1 || ball_depth >= 3 ? 2 : 1;
        return;
    default:
        break;
    }
    if (code && code->soft) {
        batted_ball_strength = 0;
    } else if (infield_depth == 4) {
        batted_ball_strength = 2;
    } else if (infield_depth == 3) {
        batted_ball_strength = random_coin_flip() ? 2 : 1;
    } else if (pa_outcome == PA_SINGLE) {
        batted_ball_strength = fielding_reach < 3 ? 2 : random_1_to_n(3) == 1 ? 1 : 2;
    } else if (pa_outcome == PA_DOUBLE || pa_outcome == PA_TRIPLE) {
        batted_ball_strength = 2;
    } else {
        batted_ball_strength = random_1_to_n(3) == 1 ? 2 : 1;
    }
}

void GAME::run_batted_ball_chain() {
    draw_batted_ball(0, false);
    choose_fielder();
    // The reach class of this ball comes before its strength, which reads it.
    set_fielding_reach();
    set_batted_ball_strength();
    set_backup_fielders();
}

void GAME::rerun_batted_ball_chain() {
    if (pa_outcome == PA_STRIKEOUT || pa_outcome == PA_WALK || pa_outcome == PA_HIT_BY_PITCH ||
        pa_outcome == PA_CATCHERS_INTERFERENCE)
        return;
    run_batted_ball_chain();
}
