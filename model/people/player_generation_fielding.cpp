// Fielding and running ratings of a new player: weighted ten-point buckets by position, a few
// versatile fielders, then shaping by age, a cap on outstanding fielders and the league's
// creation modifiers; experience at his own position and at the others his ratings allow.
#include <algorithm>
#include <initializer_list>

#include "number_text.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"

namespace {

int32_t u(int32_t n) {
    return random_1_to_n(n);
}

int32_t pct() {
    return random_percent();
}

// A bucket draw with the listed weights (the rest 0).
int32_t B(std::initializer_list<double> weights) {
    double w[RANDOM_RATING_BUCKETS] = {};
    int32_t i = 0;
    for (double weight : weights)
        if (i < RANDOM_RATING_BUCKETS) w[i++] = weight;
    return random_rating_from_buckets(w);
}

uint8_t clamp_byte(int32_t value, int32_t low, int32_t high) {
    return uint8_t(std::clamp(value, low, high));
}

// The outfield range and arm share one weight list in the pitcher block.
void pitcher_block(FIELDING_RATINGS& f) {
    f.infield_range = uint8_t(B({0, 10, 25, 30, 20, 10, 5, 1, 1, 1, 0.1, 0.1, 0.1, 0.1}));
    f.infield_error = uint8_t(B({5, 10, 15, 20, 20, 15, 10, 1, 1, 1, 1, 1, 0.5, 0.1}));
    f.infield_arm = uint8_t(B({0, 0, 0, 1, 2, 5, 10, 15, 20, 25, 20, 15, 10, 5, 2, 3, 1, 1}));
    f.turn_doubleplay = uint8_t(B({10, 20, 10, 5, 5, 5, 1, 1, 1, 1}));
    f.outfield_range =
        uint8_t(B({5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}));
    f.outfield_arm =
        uint8_t(B({5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}));
    f.outfield_error = uint8_t(B({5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1}));
    f.catcher_arm = uint8_t(B({100}));
    f.catcher_ability = uint8_t(B({100}));
}

uint8_t near_range(int32_t range, int32_t low_offset, int32_t spread) {
    return clamp_byte(range - low_offset + u(spread), 1, 200);
}

void catcher_block(FIELDING_RATINGS& f) {
    f.infield_range = uint8_t(B({5, 10, 20, 30, 40, 20, 10, 1, 1, 1, 1, 1, 0.5, 0.1}));
    f.infield_error = uint8_t(B({1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1}));
    f.turn_doubleplay = uint8_t(B({10, 30, 10, 5, 1, 1, 1, 1, 1, 1}));
    f.outfield_range = uint8_t(B({10, 20, 30, 30, 20, 15, 10, 5, 2, 1, 1, 0.5, 0.5}));
    f.outfield_error = uint8_t(B({10, 20, 30, 20, 10, 20, 20, 20, 20, 10, 10, 5, 5}));
    int32_t arm = B({0, 0, 0, 0, 5, 15, 20, 30, 40, 50, 50, 50, 35, 25, 15, 10, 2, 2, 1, 1});
    if (u(4) != 1) arm = round_to_int(arm * 0.8);
    f.catcher_arm = uint8_t(arm);
    f.infield_arm = uint8_t(std::max(1, arm - u(20) - 10));
    f.outfield_arm = uint8_t(std::max(1, arm - u(20) - 10));
    int32_t ability = B({0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 50, 40, 30, 20, 10, 5, 3, 2, 1, 1});
    if (ability < 125) ability += u(25);
    f.catcher_ability = uint8_t(ability);
    if (pct() < 50 && f.catcher_arm < 100 && f.catcher_ability < 120)
        f.catcher_arm = clamp_byte(f.catcher_ability - 20 + u(30), 1, 200);
}

void first_base_block(FIELDING_RATINGS& f) {
    f.infield_range = uint8_t(B({5, 5, 10, 20, 30, 25, 20, 10, 5, 2, 2, 1, 0.5, 0.1}));
    f.infield_error =
        uint8_t(B({1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}));
    f.infield_arm = uint8_t(B({5, 10, 20, 30, 30, 20, 10, 5, 1, 1, 0.1, 0.1}));
    f.turn_doubleplay = uint8_t(B({10, 20, 30, 20, 10, 5, 1, 1, 1, 1}));
    f.outfield_range = uint8_t(B({5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5}));
    f.outfield_arm = uint8_t(B({5, 10, 20, 30, 20, 15, 10, 5, 2, 1}));
    f.outfield_error = uint8_t(B({5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.1}));
    f.catcher_arm = uint8_t(B({100}));
    f.catcher_ability = uint8_t(B({100}));
}

void second_base_block(FIELDING_RATINGS& f) {
    f.infield_range = uint8_t(B({0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 40, 40, 30, 20, 10, 5, 2, 2, 1}));
    f.infield_error = uint8_t(B({0, 0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1}));
    f.infield_arm = uint8_t(B({0, 1, 2, 5, 10, 20, 30, 20, 10, 5, 2, 1, 1, 1, 1}));
    f.turn_doubleplay = uint8_t(B({0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 30, 20, 20, 10, 10, 10, 5}));
    if (pct() < 50) f.infield_error = near_range(f.infield_range, 20, 40);
    f.outfield_range = uint8_t(B({1, 5, 10, 15, 20, 30, 40, 30, 20, 10, 5, 5, 1, 1, 1}));
    f.outfield_arm = clamp_byte(f.infield_arm - 30 + u(10), 1, 180);
    f.outfield_error = uint8_t(B({0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 1}));
    f.catcher_arm = uint8_t(B({100}));
    f.catcher_ability = uint8_t(B({100}));
}

void third_base_block(FIELDING_RATINGS& f) {
    f.infield_range = uint8_t(B({0, 0, 0, 0, 1, 2, 5, 10, 20, 40, 40, 30, 20, 10, 5, 5, 2, 1}));
    f.infield_error = uint8_t(B({0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1}));
    f.infield_arm = uint8_t(B({0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 10, 15, 20, 25, 35, 35, 25, 25, 20, 10}));
    f.turn_doubleplay = uint8_t(B({0, 0, 5, 15, 25, 25, 10, 5, 1, 1, 1, 1, 1, 1, 1}));
    if (pct() < 50) {
        f.infield_error = near_range(f.infield_range, 20, 40);
        f.turn_doubleplay = near_range(f.infield_range, 20, 40);
    }
    f.outfield_range = uint8_t(B({1, 5, 10, 15, 20, 30, 40, 30, 20, 10, 5, 5, 1, 1, 1}));
    f.outfield_arm = clamp_byte(f.infield_arm - 20 + u(30), 1, 180);
    f.outfield_error = uint8_t(B({0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 1, 1, 1}));
    if (u(4) == 1) {
        f.catcher_arm = uint8_t(10 + u(20));
        f.catcher_ability = uint8_t(10 + u(20));
    } else {
        f.catcher_arm = uint8_t(u(9));
        f.catcher_ability = uint8_t(u(9));
    }
}

void shortstop_block(FIELDING_RATINGS& f) {
    f.infield_range = uint8_t(B({0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 10, 15, 25, 35, 45, 50, 40, 30, 20, 10}));
    f.infield_error = uint8_t(B({0, 0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1}));
    f.infield_arm = uint8_t(B({0, 0, 0, 0, 0, 0, 1, 5, 10, 15, 20, 30, 30, 20, 15, 10, 5, 3, 2, 1}));
    f.turn_doubleplay = uint8_t(B({0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 30, 20, 20, 10, 10, 10, 5}));
    if (pct() < 50) {
        f.infield_error = near_range(f.infield_range, 20, 40);
        f.turn_doubleplay = near_range(f.infield_range, 20, 40);
    }
    f.outfield_range = uint8_t(B({1, 5, 10, 15, 20, 20, 20, 20, 30, 40, 30, 20, 10, 10, 5, 2, 1, 1}));
    f.outfield_arm = clamp_byte(f.infield_arm - 15 + u(30), 1, 180);
    f.outfield_error = uint8_t(B({0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 1, 1, 1}));
    f.catcher_arm = uint8_t(B({100}));
    f.catcher_ability = uint8_t(B({100}));
}

void corner_outfield_block(FIELDING_RATINGS& f, int32_t W, bool two_way) {
    if (!two_way) {
        f.infield_range = uint8_t(B({5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1}));
        f.infield_error = clamp_byte(f.infield_range - 5 + u(10), 1, 200);
        f.turn_doubleplay = clamp_byte(f.infield_range - 20 + u(10), 1, 200);
    }
    f.outfield_range = uint8_t(B({0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1}));
    f.outfield_arm = uint8_t(B({0, 0, 0, 0, 1, 2, 5, 10, 20, 25, 30, 30, 25, 20, 15, 15, 10, 5, 2, 2}));
    if (W == 9 && f.outfield_arm < 61) f.outfield_arm = uint8_t(60 + u(60));
    if (!two_way) f.infield_arm = clamp_byte(f.outfield_arm - 60 + u(40), 1, 200);
    f.outfield_error = uint8_t(B({0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 1, 1, 1}));
    f.catcher_arm = uint8_t(B({100}));
    f.catcher_ability = uint8_t(B({100}));
}

void centre_field_block(FIELDING_RATINGS& f, bool two_way) {
    if (!two_way) {
        f.infield_range = uint8_t(B({0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 40, 40, 30, 20, 10, 5, 2, 2, 1}));
        f.infield_error = clamp_byte(f.infield_range - 30 + u(10), 1, 200);
        f.turn_doubleplay = clamp_byte(f.infield_range - 20 + u(10), 1, 200);
    }
    f.outfield_range = uint8_t(B({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 10, 20, 30, 40, 30, 30, 20, 10, 10}));
    f.outfield_arm = uint8_t(B({0, 0, 0, 0, 1, 2, 5, 10, 20, 25, 30, 30, 25, 20, 10, 10, 5, 5, 2, 2}));
    if (!two_way) f.infield_arm = clamp_byte(f.outfield_arm - 60 + u(40), 1, 200);
    f.outfield_error = uint8_t(B({0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 30, 30, 20, 15, 10, 10, 5, 2}));
    f.catcher_arm = uint8_t(B({100}));
    f.catcher_ability = uint8_t(B({100}));
}

uint8_t versatile(int32_t value, int32_t high) {
    return clamp_byte(value, 1, high);
}

void make_versatile(FIELDING_RATINGS& f, int32_t W, bool right_handed) {
    if (W == 2 && pct() < 50) {
        if (random_coin_flip()) {
            f.outfield_range = versatile(f.catcher_ability - 35 + u(10), 90);
            f.outfield_error = versatile(f.catcher_ability + u(10), 170);
            f.outfield_arm = versatile(f.catcher_arm - 15 + u(10), 170);
        } else {
            f.infield_range = versatile(f.catcher_ability - 50 + u(10), 120);
            f.infield_error = versatile(f.catcher_ability - 20 + u(10), 170);
            f.infield_arm = versatile(f.catcher_arm + u(10), 170);
            f.turn_doubleplay = versatile(f.catcher_ability - 30 + u(10), 100);
        }
    }
    if (W >= 2 && W <= 6 && right_handed) {
        f.outfield_range = versatile(f.infield_range - 15 + u(10), 170);
        f.outfield_error = versatile(f.infield_error + u(10), 170);
        f.outfield_arm = versatile(f.infield_arm - 15 + u(10), 170);
    }
    if (W >= 7) {
        const int32_t g = u(4) == 1 ? 2 : 3;
        f.infield_range = versatile(f.outfield_range / g + u(10), 170);
        f.infield_error = versatile(f.outfield_error / g + u(10), 170);
        f.infield_arm = versatile(f.outfield_arm - 20 + u(10), 170);
        f.turn_doubleplay = versatile(f.infield_range - 30 + u(30), 170);
    }
}

uint8_t times(uint8_t value, double factor) {
    return uint8_t(std::clamp(round_to_int(value * factor), 0, 255));
}

void shape_range(uint8_t& range) {
    if (range > 150) {
        if (u(50) != 1) range = times(range, 0.8);
    } else if (range < 150) {
        range = times(range, 1.1);
    }
}

// Exact age in years with the birthday's share of the year.
double exact_age(const PLAYER& player) {
    return player.age + player.date_of_birth.day_of_year() / 365.0;
}

void shape_by_age(PLAYER& player) {
    FIELDING_RATINGS& f = player.true_fielding_ratings;
    const double x = exact_age(player);
    if (player.age < 21 && u(30) != 1) {
        const double d = 21 - x;
        double m = 1 - 0.04 * d - 0.01 * u(5);
        double e = 1 - 0.06 * d - 0.01 * u(5);
        if (player.random_seed_3 % 8 == 1) {
            m = (m + 1) / 2;
            e = (e + 1) / 2;
        }
        const double k = (m + 1) / 2;
        auto scale = [](uint8_t& value, double factor) {
            value = uint8_t(std::clamp(int32_t(value * factor), 0, 255));
        };
        scale(f.catcher_arm, m);
        scale(f.catcher_ability, e);
        scale(f.infield_range, m);
        scale(f.infield_arm, k);
        scale(f.infield_error, e);
        scale(f.turn_doubleplay, e);
        scale(f.outfield_range, m);
        scale(f.outfield_error, e);
        scale(f.outfield_arm, k);
    } else if (player.age > 30 && player.random_seed_3 % 7 != 1) {
        const double factor = std::max(0.7, 1 - (x - 30) * 0.02 - 0.01 * u(5));
        for (uint8_t* value : {&f.catcher_ability, &f.infield_range, &f.outfield_range})
            if (*value > 50) *value = uint8_t(int32_t(*value * factor));
    }
}

// Floors of the scaled ratings by the player's own position.
int32_t floor_of(int32_t rating, int32_t P) {
    switch (rating) {
    case 0:
        return P == 4 || P == 5 ? 40 : P == 6 ? 80 : 0; // infield range
    case 1:
        return P == 4 || P == 6 ? 50 : P == 5 ? 40 : 0; // infield error
    case 2:
        return P == 4 ? 10 : P == 5 ? 80 : P == 6 ? 60 : 0; // infield arm
    case 3:
        return P == 7 ? 30 : P == 8 ? 90 : P == 9 ? 40 : 0; // outfield range
    case 4:
        return P == 7 ? 30 : P == 8 || P == 9 ? 40 : 0; // outfield error
    case 5:
        return P == 7 ? 30 : P == 8 ? 40 : P == 9 ? 60 : 0; // outfield arm
    default:
        return P == 2 ? 40 : 0; // catcher arm
    }
}

} // namespace

int32_t generate_fielding_ratings(PLAYER& player, PLAYER_GENERATION& g) {
    FIELDING_RATINGS& f = player.true_fielding_ratings;
    const int32_t P = player.position;
    const int32_t W = g.two_way ? g.two_way_batting_position : P;
    if (P == 1 || g.two_way) pitcher_block(f);
    switch (W) {
    case 2:
        catcher_block(f);
        break;
    case 3:
        first_base_block(f);
        break;
    case 4:
        second_base_block(f);
        break;
    case 5:
        third_base_block(f);
        break;
    case 6:
        shortstop_block(f);
        break;
    case 7:
    case 9:
        corner_outfield_block(f, W, g.two_way);
        break;
    case 8:
        centre_field_block(f, g.two_way);
        break;
    default:
        break;
    }

    g.versatile_fielder = u(6) == 1;
    if (g.versatile_fielder) make_versatile(f, W, player.throws != 2);
    if (u(4) != 1)
        for (uint8_t* value : {&f.catcher_ability, &f.infield_error, &f.turn_doubleplay, &f.outfield_error})
            *value = times(*value, 0.89);
    shape_range(f.infield_range);
    shape_range(f.outfield_range);
    if (f.outfield_range > 80) {
        if (W == 9 && u(20) != 1) f.outfield_range = times(f.outfield_range, 0.85);
        if (W == 7 && u(20) != 1) f.outfield_range = times(f.outfield_range, 0.6);
    }

    if (P == 1) {
        const int32_t r = player.get_position_rating(1, 0, 0);
        if (r > 150 && u(r - 150) != 1) f.infield_range = uint8_t(f.infield_range / 2);
    } else {
        const int32_t r = player.get_position_rating(P, 0, 0);
        if (r > 170 && u(r - 170) != 1) {
            auto cut = [](uint8_t& value) { value = times(value, 0.7 + u(10) / 100.0); };
            if (P == 2) {
                cut(f.catcher_ability);
                cut(f.catcher_arm);
            } else if (P >= 7) {
                cut(f.outfield_range);
                cut(f.outfield_arm);
            } else {
                cut(f.infield_range);
                cut(f.infield_arm);
                cut(f.turn_doubleplay);
            }
        }
    }
    shape_by_age(player);
    if (player.throws == 2) {
        f.turn_doubleplay = std::min<uint8_t>(f.turn_doubleplay, 5);
        f.catcher_ability = std::min<uint8_t>(f.catcher_ability, 20);
    }

    const double F = g.modifiers[MODIFIER_FIELDING] + 0.1;
    uint8_t* scaled[] = {&f.infield_range,  &f.infield_error, &f.infield_arm, &f.outfield_range,
                         &f.outfield_error, &f.outfield_arm,  &f.catcher_arm};
    for (int32_t i = 0; i < 7; ++i) {
        int32_t value = std::clamp(round_to_int(*scaled[i] * F), 1, 255);
        const int32_t floor = floor_of(i, P);
        if (value < floor) value = floor + u(5);
        *scaled[i] = uint8_t(value);
    }
    return f.catcher_arm;
}

namespace {

enum OUTCOME { NOTHING, FULL, SMALL, REGULAR };

int32_t experience_of(OUTCOME outcome) {
    switch (outcome) {
    case FULL:
        return 120 + u(80);
    case SMALL:
        return 30 + u(30);
    case REGULAR:
        return u(3) == 1 ? 100 + u(100) : 20 + u(130);
    default:
        return 0;
    }
}

bool in(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

OUTCOME decision_d(int32_t i, int32_t W) {
    if (W == 4 || W == 6) return u(20) == 1 ? SMALL : NOTHING;
    if (!(i == 3 && W == 5)) return FULL;
    if (u(3) == 1) return FULL;
    return u(2) == 1 ? SMALL : NOTHING;
}

OUTCOME decision_e(int32_t i, int32_t W) {
    return i == 3 ? decision_d(i, W) : FULL;
}

bool regular_route(int32_t i, int32_t W) {
    if (u(300) == 1) return true;
    if (u(6) == 1 && i == 3 && (W == 5 || W == 7 || W == 9)) return true;
    if (u(10) == 1 && i == 3 && W == 2) return true;
    if (u(10) == 1 && i == 5 && W == 2) return true;
    if (u(15) == 1 && i == 3 && in(W, 4, 6)) return true;
    if (in(W, 4, 6) && in(i, 4, 6) && random_coin_flip()) return true;
    if (in(W, 7, 9) && in(i, 7, 9) && (random_coin_flip() || i != 8)) return true;
    return W == 8 && in(i, 7, 9);
}

OUTCOME versatile_route(int32_t i, int32_t W) {
    if (i == 2 && u(2) == 1 && (W == 3 || W == 5)) return FULL;
    if (i == 3) {
        if (W == 5) return decision_d(i, W);
        if (W == 2 && u(4) == 1) return FULL;
        if (u(4) == 1 && (W == 7 || W == 9)) return decision_d(i, W);
    }
    if (in(W, 4, 6)) {
        if (i == 3) return decision_d(i, W);
        if (in(i, 4, 6)) return decision_e(i, W);
        if (in(i, 7, 9) && random_coin_flip()) return decision_e(i, W);
    }
    if (in(W, 7, 9)) {
        if (u(2) == 1) return decision_e(i, W);
        if (in(i, 7, 9)) return decision_e(i, W);
    }
    return regular_route(i, W) ? REGULAR : NOTHING;
}

} // namespace

void generate_fielding_experience(PLAYER& player, PLAYER_GENERATION& g) {
    const int32_t W = g.two_way ? g.two_way_batting_position : player.position;
    if (W >= 1 && W <= 9) player.fielding_experience[W] = 200;
    if (g.two_way) player.fielding_experience[1] = 150;
    if (W == 1) return;
    const int32_t v = u(5);
    if (v == 1 || v == 2) g.versatile_fielder = true;
    const bool left = player.throws == 2;
    for (int32_t i = 2; i <= 9; ++i) {
        if (i == W || player.get_position_rating(i, 0, 0) < 11) continue;
        OUTCOME outcome;
        if (g.versatile_fielder && !(in(i, 4, 6) && left)) {
            outcome = versatile_route(i, W);
        } else {
            outcome = regular_route(i, W) ? REGULAR : NOTHING;
            if (outcome == REGULAR && in(i, 4, 6) && left) outcome = NOTHING;
        }
        if (outcome != NOTHING)
            player.fielding_experience[i] = uint8_t(std::min(200, experience_of(outcome)));
    }
    if (player.age <= 21) {
        const double factor = std::max(0.1, 1 - (20 - player.age) * 0.15);
        for (int32_t i = 2; i <= 9; ++i)
            if (player.fielding_experience[i])
                player.fielding_experience[i] =
                    uint8_t(std::min(200, round_to_int(player.fielding_experience[i] * factor)));
    }
}

void generate_running_ratings(PLAYER& player, const PLAYER_GENERATION& g, bool speedster) {
    RUNNING_RATINGS& r = player.running_ratings;
    const int32_t W = g.two_way ? g.two_way_batting_position : player.position;
    const double X = std::max(exact_age(player), 20.0);
    int32_t speed = r.speed;
    switch (W) {
    case 1:
        speed = B({20, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
        break;
    case 2:
        speed = B({30, 30, 20, 15, 10, 10, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
        break;
    case 3:
        speed = B({10, 20, 30, 40, 30, 20, 10, 5, 5, 5, 5, 5, 2, 1, 1, 0.1, 0.1, 0.1, 0.1, 0.1});
        break;
    case 5:
        speed = B({0, 1, 2, 5, 10, 20, 30, 40, 20, 10, 10, 10, 5, 2, 2, 1, 1, 0.1, 0.1, 0.1});
        break;
    case 4:
    case 6:
        speed = B({0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 10, 10, 5, 5, 2});
        break;
    case 8:
        speed = std::clamp(player.true_fielding_ratings.outfield_range - u(40) + 20, 1, 210);
        break;
    case 7:
    case 9:
        u(40);
        speed = std::clamp(player.true_fielding_ratings.outfield_range - u(100) + 50, 1, 210);
        break;
    default:
        break;
    }
    if (player.age > 26 && u(10) != 1 && W != 8 && speed > 50 && !speedster) {
        speed = round_to_int((100 - (X - 26) * 5) * speed / 100);
        if (speed < 50) speed = 40 + u(10);
        speed = std::min(speed, 200);
    }
    int32_t s = player.age < 25 && speed < 170 ? round_to_int(speed * 1.3) : round_to_int(speed * 0.95);
    if (speedster && s < 160) s = 160 + u(50);
    s = std::min(s, 210);
    if (!speedster) {
        if (s > 150 && W != 8) s = 135 + u(20);
        if (s > 170) s = 150 + u(20);
    }
    if (X < 21) s = round_to_int(s * (1 - (21 - X) * 0.05));
    if (W == 1 && u(10) != 1) s = round_to_int(s * 0.65);
    speed = std::clamp(round_to_int(s * (g.modifiers[MODIFIER_SPEED] + 1) * 0.5), 1, 255);
    if (pct() < 50 && speed < 100) speed = round_to_int(speed * 0.8);

    int64_t t;
    if (W == 1 && u(10) != 1) {
        t = speed - u(80);
    } else if (u(3) == 1) {
        t = speed - u(80) + 40;
    } else if (u(3) == 1) {
        t = speed - u(100) + 50;
    } else if (u(3) == 1) {
        t = speed - 100 + u(50);
    } else {
        t = speed - u(60) + 30;
    }
    if (t > 200) t = 200;
    if (t < 1) t = u(5);
    if (X < 24) t = round_to_int(t * (1 - (24 - X) * 0.05));
    if (speed > 110 && u(3) != 1) {
        t = round_to_int(t * 1.2);
    } else if (u(2) != 1 && t < 150) {
        t = round_to_int(t * 1.3);
    } else if (pct() < 50) {
        speed = round_to_int(speed * 0.8);
    }
    if (speed < 120 && pct() < 50) speed = round_to_int(speed * 0.7);
    if (player.age < 30 && pct() < 50) t = round_to_int(t * 1.2);
    t = std::min<int64_t>(t, 210);
    r.speed = uint8_t(std::clamp(speed, 0, 255));
    r.stealing = uint8_t(std::clamp<int64_t>(t, 0, 255));
    int32_t base = r.stealing - u(80) + 40;
    if (pct() < 50) base -= 20;
    r.baserunning = uint8_t(std::clamp(base, 1, 200));
}
