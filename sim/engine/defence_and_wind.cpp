// The defence and the weather acting on a drawn ball in play: a fielder's range turns a hit
// into an out or lets an out fall in, the alignments open and close holes, an outfielder
// robs a home run over a low wall, and the wind holds a drive in or carries a fly out.
#include <algorithm>

#include "engine_tallies.h"
#include "engine_tuning_values.h"
#include "game.h"
#include "league.h"
#include "location_codes.h"
#include "number_text.h"
#include "park.h"
#include "player.h"
#include "random.h"

namespace {

// Wind directions that blow against (in) and along (out) a ball of each direction zone.
struct WIND_ROW {
    int8_t in[2], out[2];
};
const WIND_ROW WIND_TABLE[7] = {
    {{3, 4}, {0, 7}}, {{4, 4}, {0, 0}}, {{4, 5}, {0, 1}}, {{5, 5}, {1, 1}},
    {{5, 6}, {1, 2}}, {{6, 6}, {2, 2}}, {{6, 7}, {2, 3}},
};

bool wind_matches(const int8_t (&directions)[2], int32_t direction) {
    return directions[0] == direction || directions[1] == direction;
}

} // namespace

bool GAME::wind_blows_in() const {
    if (wind_speed == 0 || field_zone < 0 || field_zone > 6) return false;
    return wind_matches(WIND_TABLE[field_zone].in, wind_direction);
}

bool GAME::wind_blows_out() const {
    if (wind_speed == 0 || field_zone < 0 || field_zone > 6) return false;
    return wind_matches(WIND_TABLE[field_zone].out, wind_direction);
}

bool GAME::fielder_playing_in(int32_t position) const {
    switch (position) {
    case 3:
        return infield_alignment == 2 || infield_alignment == 3 || infield_alignment == 5;
    case 5:
        return infield_alignment == 2 || infield_alignment == 3 || infield_alignment == 4;
    case 4:
    case 6:
        return infield_alignment == 2;
    case 9:
        return outfield_alignment == 2;
    default:
        return false;
    }
}

bool GAME::apply_defence_to_outcome() {
    outcome_before_defence = pa_outcome;
    range_test_made = 0;
    const int32_t p = fielder;
    if (p < 1 || p > 9) return false;

    int32_t x = 0;
    if (PLAYER* player = fielder_at(p)) {
        const double modifier = league ? league->position_range_modifier[p] : 1.0;
        x = round_to_int(player->get_position_rating(p, true, true) * modifier);
    }
    if (league && league->historical_league && league->season_year < 2014) x = round_to_int((x + 20) * 1.15);
    engine_tallies.range_value_sums[p] += x;
    ++engine_tallies.range_value_counts[p];
    int32_t y = std::max(1000 + 10 * (100 - tuning_percent(GAME_DEFENSE_INFLUENCE)), 1);
    const int32_t strength = batted_ball_strength;

    // Holes the hit and run opens.
    if (pa_outcome == PA_GROUND_OUT) {
        if (running_from[0] && p == 4 && (infield_area == 7 || (infield_area == 6 && strength == 2))) {
            pa_outcome = PA_SINGLE;
            return true;
        }
        if (running_from[1] && p == 5 && infield_area == 3 && strength >= 1) {
            pa_outcome = PA_SINGLE;
            return true;
        }
    }
    const bool shifted = infield_alignment == 7 || infield_alignment == 8;
    // A shift stands where a single would have gone.
    if (shifted && pa_outcome == PA_SINGLE && !infield_hit && batted_ball_type <= 1 &&
        location_covered_by_shift()) {
        if (batted_ball_type == 0 && (strength < 2 || random_1_to_n(100) < 50)) {
            pa_outcome = PA_GROUND_OUT;
            fielding_reach = 2;
            return true;
        }
        if (batted_ball_type == 1 && random_1_to_n(3) == 1) {
            pa_outcome = PA_FLY_OUT;
            fielding_reach = 3;
            return true;
        }
    }
    // ... and leaves holes where it does not.
    if (shifted &&
        (pa_outcome == PA_GROUND_OUT || (pa_outcome == PA_FLY_OUT && batted_ball_type == 1 && p < 7)) &&
        infield_area != 5 && hit_location >= 12 && hit_location <= 43 && !location_covered_by_shift()) {
        const bool third_base_spot = hit_location == 32 || hit_location == 35 || hit_location == 36;
        if (!(infield_alignment == 8 && third_base_spot && (runner_on_second || runner_on_third))) {
            pa_outcome = PA_SINGLE;
            fielding_reach = 4;
            set_backup_fielders();
            return true;
        }
    }

    if (pa_outcome >= PA_SINGLE && pa_outcome <= PA_TRIPLE) {
        // (a) A fielder's range turns the hit into an out.
        const bool bypassed = bypassed_infielder >= 1 && bypassed_infielder <= 6;
        if (bypassed) {
            PLAYER* infielder = fielder_at(bypassed_infielder);
            x = infielder ? infielder->get_position_rating(bypassed_infielder, true, true) : 0;
        }
        int32_t q = round_to_int(1.3 * y);
        if (p >= 7 && batted_ball_type >= 1 &&
            ((outfield_alignment == 3 && ball_depth > 2) || (outfield_alignment == 2 && ball_depth < 2)) &&
            (random_coin_flip() || batted_ball_type == 3)) {
            pa_outcome = PA_FLY_OUT;
            fielding_reach = 3;
            return true;
        }
        int32_t u = fielding_reach;
        if (pa_outcome == PA_SINGLE && batted_ball_type == 0 && (p == 1 || fielder_playing_in(p)) &&
            infield_depth < 2)
            u -= 2;
        else
            range_test_made = 1;
        u = std::max(u, 0);
        if (x < 100 && u > 2) q = round_to_int(((99 - x) / 20.0 + 1) * q);
        static const int32_t multiplier[3] = {5, 3, 1};
        const int32_t bound = u <= 2 ? multiplier[u] * x : u == 3 ? x / 3 : x / 5;
        ++engine_tallies.range_tests[1][std::min(u, 4)];
        if (random_1_to_n(q) >= bound) return false;
        ++engine_tallies.range_changes[1][std::min(u, 4)];
        pa_outcome = batted_ball_type == 0 ? PA_GROUND_OUT : PA_FLY_OUT;
        if (bypassed) {
            fielder = bypassed_infielder;
            bypassed_infielder = 0;
        }
        return true;
    }

    if (pa_outcome == PA_GROUND_OUT || pa_outcome == PA_FLY_OUT) {
        // (b) A poor fielder lets the out fall in.
        if (pa_outcome == PA_FLY_OUT) {
            if (is_foul_location()) return false;
            if ((p == 1 || fielder_playing_in(p)) && ball_depth > 2) {
                pa_outcome = PA_DOUBLE;
                fielding_reach = 4;
                return true;
            }
            if (outfield_alignment == 3 && ball_depth < 2) {
                pa_outcome = PA_SINGLE;
                fielding_reach = 4;
                return true;
            }
            if (wind_speed > 3) {
                const int32_t power = batter ? batter->true_batting_ratings_overall.power : 100;
                const int32_t w = std::max(200 - power, 70);
                if (random_1_to_n(w + 10) <= wind_speed - 3 && wind_blows_out() && ball_depth >= 3) {
                    pa_outcome = PA_HOME_RUN;
                    fielding_reach = 4;
                    wind_play = 1;
                    return true;
                }
            }
        } else if (infield_alignment == 6 &&
                   ((p == 3 && infield_area == 7) || (p == 5 && infield_area == 3)) && strength >= 1) {
            pa_outcome = PA_SINGLE;
            fielding_reach = 4;
            return true;
        }
        int32_t r = fielding_reach;
        if (pa_outcome == PA_GROUND_OUT && (p == 1 || fielder_playing_in(p)) && infield_depth >= 2)
            r += 3;
        else
            range_test_made = 1;
        r = std::min(r, 4);
        if (x >= 100 && r <= 2) y = round_to_int(((x - 99) / 20.0 + 1) * y);
        x = std::min(x, 199);
        const int32_t room = 200 - x;
        const int32_t bound = r <= 0   ? room / 10
                              : r == 1 ? room / 5
                              : r == 2 ? room / 2
                              : r == 3 ? round_to_int(room * 1.25)
                                       : round_to_int(room * 2.5);
        ++engine_tallies.range_tests[0][std::max(r, 0)];
        if (random_1_to_n(y) >= bound) return false;
        ++engine_tallies.range_changes[0][std::max(r, 0)];
        const bool in_air = batted_ball_type != 0;
        pa_outcome = PA_SINGLE;
        const bool down_the_lines =
            !in_air && (hit_location == 16 || hit_location == 17 || hit_location == 32 || hit_location == 33);
        if (down_the_lines || (in_air && ball_depth > 2)) {
            const int32_t speed = batter ? batter->running_ratings.speed : 0;
            if (speed > 100 && random_1_to_n(in_air ? 2000 : 3000) == 1)
                pa_outcome = PA_HOME_RUN;
            else
                pa_outcome = random_1_to_n(1500) < speed ? PA_TRIPLE : PA_DOUBLE;
        }
        return true;
    }

    if (pa_outcome == PA_HOME_RUN) {
        // (c) Robbed at a low wall, or held in by the wind.
        const int32_t wall = park && field_zone >= 0 && field_zone <= 6 ? park->wall_heights[field_zone] : 99;
        if (random_1_to_n(y) < (x - 50) / 20 && wall < 9) {
            pa_outcome = PA_FLY_OUT;
            range_test_made = 1;
            return true;
        }
        if (wind_speed > 3 && random_1_to_n(50) <= wind_speed - 3 && wind_blows_in()) {
            pa_outcome = PA_FLY_OUT;
            wind_play = 1;
            fielding_reach = 2;
            return true;
        }
    }
    return false;
}
