// The pitch model: once the outcome of a plate appearance is known, each pitch's result comes
// from per-count tables of its outcome class, bent by the batter's patience and the ordered
// strategies; then its place in the zone, its kind and its speed.
#include <algorithm>
#include <cmath>

#include "engine_tallies.h"
#include "engine_tuning_values.h"
#include "game.h"
#include "pitch_tables.h"
#include "player.h"
#include "random.h"

namespace {

// 1 + trunc(rand() / 32767 x n): n + 1 only when the generator gives its top value.
int32_t uncapped_draw(int32_t n) {
    return 1 + int32_t(double(qelm_rand()) / QELM_RAND_MAX * n);
}

int32_t result_from_row(const PITCH_TABLE_ROW& row, int32_t d, int32_t last) {
    if (d <= row.ball) return PITCH_BALL;
    if (d <= row.swinging) return PITCH_SWINGING_STRIKE;
    if (d <= row.called) return PITCH_CALLED_STRIKE;
    if (d <= row.foul) return PITCH_FOUL;
    return last;
}

bool hitters_count(int32_t balls, int32_t strikes) {
    return (balls == 2 && strikes == 0) || balls == 3;
}

bool pitchers_count(int32_t balls, int32_t strikes) {
    return strikes == 2 && balls <= 2;
}

bool is_steal_order(int32_t strategy) {
    return strategy == 2 || (strategy >= 6 && strategy <= 10);
}

} // namespace

int32_t GAME::draw_pitch() {
    const int32_t cls = pitch_class_of(pa_outcome);
    const BATTING_RATINGS& batting = batter->true_batting_ratings_overall;
    const int32_t contact = batting.contact, power = batting.power;
    PLAYER_GAME_STATE& pitcher_state = pitcher->game_state();

    // 1. The result by table.
    int32_t result;
    if (cls == PITCH_CLASS_HIT_BATTER && pitching_strategy == 9) {
        result = PITCH_IN_PLAY;
    } else if (balls == 3 && strikes == 0 && cls == PITCH_CLASS_OUT) {
        qelm_rand();
        const int32_t n = power < 80 && contact < 130 ? 1433 : power < 140 ? 1800 : 2000;
        const int32_t d = uncapped_draw(n);
        result = d <= 25     ? PITCH_SWINGING_STRIKE
                 : d <= 1413 ? PITCH_CALLED_STRIKE
                 : d <= 1493 ? PITCH_FOUL
                             : PITCH_IN_PLAY;
    } else if (balls == 3 && strikes == 0 && cls == PITCH_CLASS_HIT) {
        qelm_rand();
        const int32_t n = power < 100 && contact < 130 ? 659 : power < 140 ? 770 : 870;
        const int32_t h = random_1_to_n(n);
        result = h <= 8     ? PITCH_SWINGING_STRIKE
                 : h <= 619 ? PITCH_CALLED_STRIKE
                 : h <= 659 ? PITCH_FOUL
                            : PITCH_IN_PLAY;
    } else {
        const PITCH_TABLE_ROW& row = PITCH_TABLES[cls][balls * 3 + strikes];
        const int32_t last =
            cls == PITCH_CLASS_STRIKEOUT || cls == PITCH_CLASS_WALK ? PITCH_FOUL : PITCH_IN_PLAY;
        result = result_from_row(row, uncapped_draw(row.n), last);
    }

    // 2. The batter's patience: a patient one takes pitches he could hit, an eager one swings
    // at pitches he should take.
    if (cls != PITCH_CLASS_STRIKEOUT && cls != PITCH_CLASS_WALK && !(balls == 3 && strikes == 2)) {
        const int32_t p = batter_patience();
        if (result == PITCH_IN_PLAY && p > 100) {
            if (random_1_to_n(170) <= p - 100) {
                if (balls == 3) {
                    const int32_t h = random_1_to_n(1500);
                    result = h < 272 ? PITCH_SWINGING_STRIKE : h < 986 ? PITCH_CALLED_STRIKE : PITCH_FOUL;
                } else if (strikes == 2) {
                    result = random_1_to_n(7699) < 5666 ? PITCH_BALL : PITCH_FOUL;
                } else {
                    random_1_to_n(20000);
                    result = PITCH_FOUL;
                }
            }
        } else if (result != PITCH_IN_PLAY && p < 100) {
            if (random_1_to_n(100) > p && random_1_to_n(6) == 1) result = PITCH_IN_PLAY;
        }
    }

    // 3. The ordered strategies.
    borderline_pitch = 0;
    if (batting_strategy == 12) {
        const PITCHING_RATINGS& pitching = pitcher_rating_block;
        int32_t v = 2 * contact + 150 - pitching.stuff + batting.strikeouts;
        if (result == PITCH_BALL) v -= 200;
        if (pitching_strategy == 10) v = 0;
        if (random_1_to_n(600) < v) {
            result = PITCH_IN_PLAY;
            if (pa_outcome < 3 || pa_outcome > 9) {
                pa_outcome = v > 0 && random_scaled_chance(2500, v, tuning_percent(GAME_HIT_RUN_SUCCESS))
                                 ? PA_SINGLE
                                 : PA_OUT_IN_PLAY;
                rerun_batted_ball_chain();
            }
        } else {
            if (pitching_strategy == 10)
                result = PITCH_SWINGING_STRIKE;
            else if (random_1_to_n(contact + batting.strikeouts) <= 50 && random_1_to_n(5) != 1)
                result = PITCH_SWINGING_STRIKE;
            else
                result = PITCH_FOUL;
            if (result == PITCH_SWINGING_STRIKE && strikes == 2) pa_outcome = PA_STRIKEOUT;
        }
    } else if (pitching_strategy == 10) {
        result = PITCH_BALL;
        if (balls == 3) pa_outcome = PA_WALK;
        engine_tallies.pitch_outs++;
    } else if (is_steal_order(batting_strategy) &&
               !(result == PITCH_IN_PLAY && pa_outcome == PA_HIT_BY_PITCH)) {
        if (result == PITCH_BALL) {
            if (balls == 3) pa_outcome = PA_WALK;
        } else {
            if ((result == PITCH_FOUL || result == PITCH_IN_PLAY) &&
                random_1_to_n(1000) > 2 * pitcher_rating_block.control + 400)
                result = PITCH_BALL;
            else
                result = PITCH_CALLED_STRIKE;
            if (result == PITCH_BALL && balls == 3) pa_outcome = PA_WALK;
            if (result == PITCH_CALLED_STRIKE && strikes == 2) pa_outcome = PA_STRIKEOUT;
        }
    }

    // 4. The pitch.
    current_pitch = std::make_unique<PITCH>();
    current_pitch->result = result;
    pitch_result = result;

    // 5. Its place, for games whose pitches are shown or kept.
    if (!auto_play || watched || keep_pitch_locations) choose_pitch_location();

    // 6. Its kind, 7. its speed.
    current_pitch->pitch_type = choose_pitch_type();
    current_pitch->speed = uint8_t(std::clamp(pitch_speed(current_pitch->pitch_type), 0, 255));
    (void)pitcher_state;
    return result;
}

int32_t GAME::batter_patience() const {
    // The ratings carry no patience of their own yet: every batter is neutral.
    return 100;
}

void GAME::choose_pitch_location() {
    PITCH& pitch = *current_pitch;
    const int32_t result = pitch.result;
    if (pitching_strategy == 10) {
        pitch.row = 7;
        pitch.column = batter_bats_left ? 6 : 0;
        borderline_pitch = pitch.place();
    } else if (balls == 3 && strikes == 0 && pitching_strategy != 2 && result != PITCH_BALL) {
        pitch.row = 4;
        pitch.column = 3;
        borderline_pitch = pitch.place();
    } else {
        const int32_t h = random_1_to_n(100);
        const int32_t c = pitcher_rating_block.control;
        const bool contact_strategy = pitching_strategy == 3;
        int32_t m;
        if (contact_strategy &&
            (result == PITCH_SWINGING_STRIKE || result == PITCH_CALLED_STRIKE || result == PITCH_FOUL)) {
            m = random_1_to_n(3) == 1 ? 3 : 4;
        } else if (result == PITCH_IN_PLAY && pa_outcome == PA_HIT_BY_PITCH) {
            m = 0;
        } else if ((result == PITCH_IN_PLAY && pa_outcome >= 6 && pa_outcome <= 8) || result == PITCH_FOUL) {
            m = contact_strategy ? 4 : h < 2 ? 0 : h < 6 ? 1 : h < 15 ? 2 : h >= 90 - (200 - c) / 7 ? 4 : 3;
        } else if (result == PITCH_IN_PLAY && pa_outcome == PA_HOME_RUN) {
            m = contact_strategy ? 4 : h < 6 ? 1 : h < 15 ? 2 : h >= 60 - (200 - c) / 10 ? 4 : 3;
        } else if (result == PITCH_IN_PLAY || result == PITCH_SWINGING_STRIKE) {
            m = h < 4 ? 0 : h < 10 ? 1 : h < 45 ? 2 : h < 80 ? 3 : 4;
        } else if (result == PITCH_CALLED_STRIKE) {
            if (hitters_count(balls, strikes))
                m = h < 60 ? 3 : 4;
            else if (h < 80)
                m = 3;
            else
                m = strikes == 2 ? (random_1_to_n(20) == 1 ? 4 : 3) : 4;
        } else {
            const PLAYER_GAME_STATE& state = pitcher->game_state();
            const int32_t e = std::max(0, state.pitches_thrown - state.pitch_limit + 5);
            const int32_t L = 200 - c;
            if (pitchers_count(balls, strikes))
                m = h < L / 10 + 20 + e ? 0 : h < L / 4 + 45 + e ? 1 : 2;
            else
                m = h < L / 10 + 4 + e ? 0 : h < L / 4 + 2 * e + 25 ? 1 : 2;
        }
        set_pitch_location(m);
    }
    if (running_from[0] || running_from[1] || running_from[2]) borderline_pitch = 0;
}

void GAME::set_pitch_location(int32_t location_class) {
    PITCH& pitch = *current_pitch;
    int32_t a = random_1_to_n(100);
    const int32_t b = random_1_to_n(100);
    const PLAYER_GAME_STATE& state = pitcher->game_state();
    const int32_t ground = pitcher->true_pitching_ratings_misc.ground_fly;
    const int32_t velocity = pitcher->true_pitching_ratings_misc.velocity;
    int32_t v = ground - velocity / 2;
    if (ground < 45) v += 30;
    const int32_t t = std::min(95, v + 40);
    int32_t t2 = t;
    if (const int32_t over = state.pitches_thrown - state.pitch_limit + 10; over > 0) t2 = t - over / 2;
    t2 = std::min(95, t2);
    const int32_t result = pitch.result;
    switch (location_class) {
    case 0:
        if (result == PITCH_SWINGING_STRIKE) {
            pitch.column = 1 + random_1_to_n(3);
            pitch.row = b < 40 ? 0 : 7;
        } else if (result == PITCH_IN_PLAY && pa_outcome == PA_HIT_BY_PITCH) {
            pitch.column = batter_bats_left ? 0 : 6;
            pitch.row = 1 + random_1_to_n(3);
        } else if (a < 50) {
            pitch.column = 1 + random_1_to_n(3);
            pitch.row = b < 40 ? 0 : b >= t ? 7 : 1;
        } else if (a < 80) {
            pitch.row = 1 + random_1_to_n(5);
            pitch.column = b < 50 ? 0 : 6;
        } else {
            pitch.row = b < 40 ? 0 : b >= 80 ? 7 : 1;
            pitch.column = random_1_to_n(100) < 50 ? 0 : 6;
        }
        break;
    case 1:
    case 2:
        if (location_class == 2) a = uncapped_draw(70);
        if (a < 40) {
            pitch.column = 1 + random_1_to_n(3);
            pitch.row = b >= t2 ? 6 : 2;
        } else if (a < 70) {
            pitch.row = 2 + random_1_to_n(3);
            pitch.column = b >= 50 ? 5 : 1;
        } else {
            pitch.row = b >= t2 ? 6 : 2;
            pitch.column = random_1_to_n(100) >= 50 ? 5 : 1;
        }
        break;
    default: {
        const bool wide = location_class == 4;
        if (wide) a = uncapped_draw(70);
        auto centre_again = [&]() { return random_1_to_n(20) == 1 || (wide && random_1_to_n(7) == 1); };
        auto side_column = [&]() {
            const bool right = batter_bats_left ? b >= 30 : b >= 70;
            pitch.column = right ? 4 : 2;
            if (centre_again()) pitch.column = 3;
        };
        if (a < 40) {
            pitch.column = 3;
            if (pa_outcome >= 7 && pa_outcome <= 9 && random_1_to_n(3) == 1)
                pitch.row = 5;
            else
                pitch.row = b >= t2 ? 5 : 3;
            if (centre_again()) pitch.row = 4;
        } else if (a < 70) {
            pitch.row = 4;
            side_column();
        } else {
            pitch.row = b >= t2 ? 5 : 3;
            side_column();
        }
        break;
    }
    }
    if (result == PITCH_IN_PLAY) fit_location_to_batted_ball();
    borderline_pitch = pitch.place();
}

void GAME::fit_location_to_batted_ball() {
    PITCH& pitch = *current_pitch;
    if (pa_outcome == PA_HIT_BY_PITCH || pa_outcome == PA_CATCHERS_INTERFERENCE) return;
    const bool consider = pa_outcome >= 6 || int32_t(double(qelm_rand()) / QELM_RAND_MAX * 100) < 50;
    const int32_t z = field_zone;
    if (consider) {
        bool mirror;
        if (batter_bats_left) {
            if (z <= 2 && pitch.column <= 2)
                mirror = random_1_to_n(7) != 1;
            else
                mirror = z >= 4 && pitch.column >= 5 && (random_1_to_n(3) == 1 || pitch.column == 6);
        } else {
            if (z >= 4 && pitch.column >= 4)
                mirror = random_1_to_n(7) != 1;
            else
                mirror = z <= 2 && pitch.column <= 1 && (random_1_to_n(3) == 1 || pitch.column == 0);
        }
        if (mirror) {
            static constexpr int32_t mirrored[PITCH_COLUMNS] = {5, 5, 4, 3, 2, 1, 1};
            pitch.column = mirrored[pitch.column];
        }
    }
    if (pa_outcome <= 9 && batted_ball_type == 0 && pitch.row >= 6) {
        if (pitch.row == 7)
            pitch.row = 1;
        else if (random_1_to_n(20) != 1)
            pitch.row = 2;
    }
}

int32_t GAME::choose_pitch_type() {
    const std::vector<GAME_PITCH>& repertoire = pitcher->game_repertoire;
    if (repertoire.empty() || pitching_strategy == 10) return 1;
    if (repertoire.size() == 1) return repertoire[0].kind;
    const int32_t velocity = pitcher->true_pitching_ratings_misc.velocity;
    int32_t k = int32_t(std::lround(velocity * 1.2)) + (pitchers_used(fielding_side) <= 1 ? 45 : 55);
    if (pitchers_count(balls, strikes)) k -= 15;
    if (hitters_count(balls, strikes)) k += 20;
    const int32_t v = random_1_to_n(100);
    if (v <= k || (current_pitch->row <= 5 && random_1_to_n(4) != 1)) return repertoire[0].kind;
    if (repertoire.size() == 2) return repertoire[1].kind;
    int32_t total = 0;
    for (size_t i = 1; i < repertoire.size(); ++i)
        total += int32_t(repertoire[i].rating);
    const int32_t r = random_1_to_n(total);
    int32_t running = 0;
    for (size_t i = 1; i < repertoire.size(); ++i) {
        running += int32_t(repertoire[i].rating);
        if (running >= r) return repertoire[i].kind;
    }
    return repertoire.back().kind;
}

int32_t GAME::pitch_speed(int32_t pitch_type) {
    const int32_t s = pitcher->true_pitching_ratings_misc.velocity;
    auto r = [](int32_t n) { return random_1_to_n(n); };
    int32_t speed;
    bool skip_top_rule = false;
    if (s == 0)
        speed = 70 + r(5);
    else if (s == 1)
        speed = 75 + r(5);
    else if (s == 2)
        speed = 79 + r(4);
    else if (s == 3)
        speed = 81 + r(3);
    else if (s <= 8)
        speed = 82 + (s - 4) + r(3);
    else if (s == 9)
        speed = 88 + r(2);
    else if (s <= 19)
        speed = 89 + (s - 10) + r(3);
    else if (s == 20)
        speed = 100 + r(3);
    else {
        speed = 75;
        skip_top_rule = true;
    }
    if (!skip_top_rule && speed > 97 && double(qelm_rand()) / QELM_RAND_MAX * 100 < 50) speed -= 2;
    const PLAYER_GAME_STATE& state = pitcher->game_state();
    const int32_t g = state.role_class;
    if (is_first_pitcher(pitcher)) {
        if (g != 4) speed = int32_t(std::lround(speed * (0.97 - (4 - g) * 0.02)));
    } else if (g > 2) {
        speed = int32_t(std::lround(speed * (1 + (g - 2) * 0.02)));
    }
    if (speed > 100 && random_1_to_n(20) != 1) speed = 100;
    const int32_t tiring = int32_t(std::lround(0.85 * state.pitch_limit));
    if (tiring < state.pitches_thrown) speed -= (state.pitches_thrown - tiring) / 5 + 1;
    const int32_t q = pitcher->random_seed_2;
    const auto fork_like = [&](int32_t base) {
        if (random_coin_flip()) return base - 2 + random_1_to_n(4);
        return random_1_to_n(2) == 1 ? base : base + 1;
    };
    const auto slider_like = [&](int32_t base) {
        return random_coin_flip() ? base - 2 + r(4) : base - 1 + r(2);
    };
    switch (pitch_type) {
    case 1:
        return random_coin_flip() ? speed - 2 + r(4) : speed - 3 + r(2);
    case 2:
        return slider_like(int32_t(std::lround(speed * (0.88 + (q % 6) / 100.0))));
    case 3:
    case 4:
        return slider_like(std::max(65, int32_t(std::lround(speed * (0.72 + (q % 8) / 100.0)))));
    case 5:
    case 8:
        return fork_like(int32_t(std::lround(speed * (0.90 + (q % 4) / 100.0))));
    case 7:
        return random_coin_flip() ? speed - 3 + r(2) : speed - 4 + r(2);
    case 9:
        return 64 + random_1_to_n(9);
    case 10:
        return random_coin_flip() ? speed - 1 - r(2) : speed - 2 - r(2);
    case 6:
    case 11:
    case 12: {
        int32_t base = int32_t(std::lround(speed * (0.76 + (q % 4) / 100.0)));
        if (base < 62) base = 65;
        return fork_like(base);
    }
    default:
        return speed;
    }
}
