// The smaller traits of a new player: bunting and hitter type, a pitcher's stamina and hold,
// height and weight, and how prone he is to injuries.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "database.h"
#include "generation_draws.h"
#include "number_text.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"
#include "world.h"

namespace {

using namespace generation_draws;

int32_t buckets(const double (&weights)[RANDOM_RATING_BUCKETS]) {
    double copy[RANDOM_RATING_BUCKETS];
    std::copy(std::begin(weights), std::end(weights), copy);
    return random_rating_from_buckets(copy);
}

} // namespace

void generate_bunting_and_hitter_type(PLAYER& player, const PLAYER_GENERATION& g) {
    BATTING_MISC_RATINGS& misc = player.true_batting_ratings_misc;
    const int32_t speed = player.running_ratings.speed;
    const int32_t power = player.true_batting_ratings_overall.power;
    if (g.batting_position(player) == 1) {
        misc.bunt = uint8_t(player.role == ROLE_STARTER ? 50 + r(150) : 20 + r(180));
        misc.bunt_for_hit = uint8_t(r(25));
    } else {
        int32_t for_hit;
        if (speed > 120 && one_in(4))
            for_hit = 80 + r(120);
        else
            for_hit = power <= 120 ? r(120) : r(20);
        int32_t bunt;
        if (for_hit > 120) {
            bunt = 120 + r(80);
        } else {
            static constexpr double weights[RANDOM_RATING_BUCKETS] = {1, 1, 5, 15, 25, 25, 10, 5, 1, 1,
                                                                      1, 1, 1, 1,  1,  1,  1,  1, 1, 1};
            bunt = buckets(weights);
        }
        const int32_t talent_power = player.true_batting_ratings_talent.power;
        if (talent_power > 120 && bunt > 100 && !one_in(10)) bunt = r(30);
        if (talent_power < 50 && bunt < 100 && !one_in(10)) bunt = 90 + r(30);
        for_hit = std::min(for_hit, speed + 20);
        misc.bunt = uint8_t(std::clamp(bunt, 0, 255));
        misc.bunt_for_hit = uint8_t(std::clamp(for_hit, 0, 255));
    }
    const int32_t t = r(500);
    if (t >= power && !one_in(6) && (power <= 120 || !one_in(4))) {
        if (one_in(7))
            misc.hitter_type = 1;
        else if (power >= 60)
            misc.hitter_type = 0;
        else
            misc.hitter_type = one_in(4) ? 1 : 0;
        return;
    }
    misc.hitter_type = 2;
    const bool extreme = one_in(5) || (player.bats != 1 && one_in(4));
    if (extreme && power > 120) misc.hitter_type = 3;
}

void generate_stamina_and_hold(PLAYER& player, const PLAYER_GENERATION& g, bool generate) {
    PITCHING_MISC_RATINGS& misc = player.true_pitching_ratings_misc;
    if (player.position != 1 && !g.two_way && generate) {
        misc.stamina = 1;
        misc.hold = 1;
        return;
    }
    if (generate) {
        const bool knuckler = player.true_pitching_ratings_pitches[PITCH_KNUCKLEBALL] != 0;
        const double modifier = g.modifiers[MODIFIER_STAMINA];
        if (player.role == ROLE_STARTER) {
            static constexpr double weights[RANDOM_RATING_BUCKETS] = {0,  0,  0,  0,  20, 30, 30, 30, 30, 30,
                                                                      30, 38, 20, 30, 40, 30, 30, 20, 10, 10};
            int32_t stamina = buckets(weights);
            if (knuckler && stamina < 150) stamina = 150 + r(20);
            if (stamina < 100 && g.quality >= 4 && coin()) stamina = 100 + r(20);
            misc.stamina = uint8_t(std::clamp(round_to_int(stamina * modifier), 1, 255));
        } else if (player.role == ROLE_RELIEVER || player.role == ROLE_CLOSER) {
            static constexpr double weights[RANDOM_RATING_BUCKETS] = {10, 20, 20, 20, 20, 20, 20, 20, 20, 20,
                                                                      10, 10, 10, 10, 10, 10, 5,  5,  5,  5};
            int32_t stamina = buckets(weights);
            if (knuckler && stamina < 150) stamina = 150 + r(20);
            misc.stamina = uint8_t(std::clamp(round_to_int(stamina * modifier), 5, 200));
        }
        bool reduced = false;
        auto reduce = [&] {
            int32_t stamina = round_to_int(misc.stamina * 0.75);
            if (stamina > 80) stamina = 70 + r(20);
            misc.stamina = uint8_t(stamina);
            reduced = true;
        };
        if (player.height < 172 && !one_in(4))
            reduce();
        else if (player.height < 178 && !one_in(2))
            reduce();
        if (!reduced && misc.stamina < 150 && coin()) misc.stamina = uint8_t(misc.stamina + 5);
    }
    const bool closer = player.role == ROLE_CLOSER;
    if (player.throws == 2) {
        misc.hold = uint8_t(closer ? 50 + r(100) : 100 + r(100));
    } else {
        int32_t hold = closer ? r(50) : r(150);
        if (coin()) hold += r(50);
        misc.hold = uint8_t(hold);
    }
    if (player.true_pitching_ratings_pitches[PITCH_SINKER] > 0)
        misc.ground_fly = uint8_t(std::min(255, misc.ground_fly + 5));
}

namespace {

struct HEIGHT_STEP {
    int32_t feet, inches, from;
};

// Heights by batting position: each row applies from its percentile on.
constexpr HEIGHT_STEP pitcher_heights[] = {{5, 8, 1},   {5, 9, 5},   {5, 10, 30},  {5, 11, 80},
                                           {6, 0, 150}, {6, 1, 250}, {6, 2, 450},  {6, 3, 650},
                                           {6, 4, 750}, {6, 5, 850}, {6, 6, 900},  {6, 7, 940},
                                           {6, 8, 995}, {6, 9, 997}, {6, 10, 999}, {6, 11, 1000}};
constexpr HEIGHT_STEP catcher_heights[] = {{5, 9, 1},   {5, 10, 30}, {5, 11, 80}, {6, 0, 150}, {6, 1, 450},
                                           {6, 2, 650}, {6, 3, 750}, {6, 4, 850}, {6, 5, 950}, {6, 6, 999}};
constexpr HEIGHT_STEP first_base_heights[] = {{5, 11, 1},  {6, 0, 20},  {6, 1, 150}, {6, 2, 250},
                                              {6, 3, 650}, {6, 4, 750}, {6, 5, 850}, {6, 6, 930},
                                              {6, 7, 970}, {6, 8, 995}};
constexpr HEIGHT_STEP second_base_heights[] = {{5, 9, 1},   {5, 10, 50}, {5, 11, 150}, {6, 0, 250},
                                               {6, 1, 550}, {6, 2, 750}, {6, 3, 900},  {6, 4, 980}};
constexpr HEIGHT_STEP middle_heights[] = {{5, 9, 1},   {5, 10, 30}, {5, 11, 80}, {6, 0, 120},
                                          {6, 1, 350}, {6, 2, 650}, {6, 3, 850}, {6, 4, 950}};
constexpr HEIGHT_STEP corner_outfield_heights[] = {{5, 10, 1},  {5, 11, 80}, {6, 0, 130},
                                                   {6, 1, 200}, {6, 2, 450}, {6, 3, 650},
                                                   {6, 4, 750}, {6, 5, 900}, {6, 6, 980}};

template <size_t N>
const HEIGHT_STEP& height_at(const HEIGHT_STEP (&rows)[N], int32_t p) {
    const HEIGHT_STEP* found = &rows[0];
    for (const HEIGHT_STEP& row : rows)
        if (row.from <= p) found = &row;
    return *found;
}

} // namespace

void generate_height_and_weight(PLAYER& player, const PLAYER_GENERATION& g) {
    const int32_t at = g.batting_position(player);
    int32_t p = r(1000);
    if (player.true_batting_ratings_overall.power >= 130) p += 100;
    const HEIGHT_STEP* step;
    switch (at) {
    case 1:
        step = &height_at(pitcher_heights, p);
        break;
    case 2:
        step = &height_at(catcher_heights, p);
        break;
    case 4:
        step = &height_at(second_base_heights, p);
        break;
    case 5:
    case 6:
    case 8:
        step = &height_at(middle_heights, p);
        break;
    case 7:
    case 9:
        step = &height_at(corner_outfield_heights, p);
        break;
    default:
        step = &height_at(first_base_heights, p);
        break;
    }
    int32_t height = round_to_int(step->feet * 12 * 2.54 + step->inches * 2.54 + r(3) - 2);
    if (player.age < 18) height += player.age - 17 + r(2);

    static constexpr double bmi_by_position[10] = {26.75, 26.75, 28.66, 28.94, 26.34,
                                                   27.26, 25.77, 27.42, 26.5,  27.02};
    double b = at >= 0 && at <= 9 ? bmi_by_position[at] : 26.75;
    b += (r(10) - 6) * 0.1;
    const double a = player.age + player.date_of_birth.day_of_year() / 365.0;
    if (a < 24) b *= 1 - (24 - a) * 0.02;
    if (a > 28) b *= 1 + (a - 28) * 0.005;
    const int32_t speed = player.running_ratings.speed;
    if (speed < 90 && at != 1) b += (90 - speed) * 0.01;
    if (speed > 120) b -= (speed - 120) * 0.007;
    if (!one_in(3)) {
        const FIELDING_RATINGS& f = player.true_fielding_ratings;
        if (at >= 7 && at <= 9) b += (100 - f.outfield_range) * 0.01;
        if (at >= 3 && at <= 6) b += (100 - f.infield_range) * 0.01;
        if (at == 2) b -= f.catcher_ability * 0.01;
    }
    if (at == 1)
        b -= (10 - player.true_pitching_ratings_misc.velocity) * 0.07;
    else
        b += (100 - player.true_batting_ratings_talent.power) * 0.01;
    int32_t weight = int32_t(b * (height / 100.0) * (height / 100.0) / 0.453592);

    const WORLD* world = current_database ? current_database->world : nullptr;
    const int32_t year = world ? world->current_date.year : 2015;
    if (year < 2000) {
        height -= round_to_int(std::min(15.0, (2000 - year) * 0.1));
        weight -= round_to_int(std::min(30.0, (2000 - year) * 0.25));
    }
    player.height = uint16_t(std::max(height, 0));
    player.weight = uint16_t(std::max(weight, 0));
}

namespace {

int32_t prone_value(int32_t a, bool low) {
    if (a < 5 || low) return r(5);
    if (a < 10) return r(10);
    if (a < 20) return 10 + r(20);
    if (a < 50) return 30 + r(30);
    if (a < 85) return 60 + r(30);
    if (a < 98) return 90 + r(60);
    return 150 + r(50);
}

} // namespace

void generate_injury_proneness(PLAYER& player, bool bias) {
    const int32_t extra = bias ? 15 : 0;
    const int32_t leg_draw = r(100) + extra;
    const bool low = one_in(10) || one_in(5);
    int32_t leg = prone_value(leg_draw, low);
    int32_t back_draw = r(100);
    if (player.position == 1 && coin()) back_draw += 25;
    int32_t back = prone_value(back_draw + extra, low);
    int32_t arm_draw = r(100);
    if (player.position == 1 && coin()) arm_draw += 25;
    int32_t arm = prone_value(arm_draw + extra, low);
    if (player.age > 28 && !one_in(5)) {
        const int32_t more = 5 * (player.age - 28);
        leg = std::min(200, leg + more);
        back = std::min(200, back + more);
        arm = std::min(200, arm + more);
    }
    player.prone_leg = uint8_t(leg);
    player.prone_back = uint8_t(back);
    player.prone_arm = uint8_t(arm);
    player.prone_overall = uint8_t((leg + arm + back) / 3);
    if (bias) return;
    bool reset = one_in(25) && player.position != 1;
    if (!reset) reset = one_in(40) && player.position == 1;
    if (reset) player.prone_leg = player.prone_back = player.prone_arm = player.prone_overall = 1;
}
