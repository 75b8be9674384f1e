// The age, hands and two-way steps of a new player: when he was born (by kind, age class and
// the league's limits), whether he both pitches and plays a position, and how he throws and bats.
#include "database.h"
#include <algorithm>

#include "league.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"
#include "trace_log.h"
#include "world.h"

namespace {

// The bound loops move the birth year one year at a time; a date with an unset field keeps the
// age at 0, so a minimum could never be met. No sensible bound lies further away than this.
constexpr int32_t most_bound_steps = 120;

int32_t draw_to(int32_t n) {
    return random_1_to_n(n);
}

bool below(int32_t n, int32_t x) {
    return draw_to(n) < x;
}

CALENDAR_DATE today() {
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->current_date : CALENDAR_DATE(1, 1, 2015);
}

void compute_age(PLAYER& player, const CALENDAR_DATE& now) {
    player.age = uint16_t(player.date_of_birth.years_until(now));
}

void month_and_year(PLAYER& player, int32_t year) {
    player.date_of_birth.set_month_and_year(random_1_to_n(12), year);
}

void year_then_month(PLAYER& player, int32_t year) {
    player.date_of_birth.set_year(year);
    player.date_of_birth.set_month_and_year(random_1_to_n(12), year);
}

// The default kind's age: a weighted index of years past 18.
int32_t default_age_index() {
    static constexpr int32_t weights[25] = {0,  1,  1,  5,  25, 41, 70, 100, 110, 100, 100, 90, 95,
                                            75, 70, 55, 55, 48, 45, 30, 25,  20,  15,  10,  5};
    const int32_t t = random_1_to_n(1191);
    int32_t sum = 0;
    for (int32_t i = 0; i < 25; ++i) {
        sum += weights[i];
        if (sum >= t) return i;
    }
    return 24;
}

// A too old player of a minor league is made younger by the league's level.
void fit_minor_league_age(PLAYER& player, const LEAGUE& league, int32_t year) {
    struct ROW {
        int32_t level, above, base, spread;
    };
    static constexpr ROW rows[] = {
        {2, 34, 26, 4}, {3, 26, 22, 4}, {4, 24, 20, 4}, {5, 22, 19, 3}, {6, 21, 18, 2}};
    for (const ROW& row : rows)
        if (league.league_level == row.level && player.age > row.above)
            player.date_of_birth.set_year(year - row.base - random_1_to_n(row.spread));
}

void draw_birth_day(PLAYER& player) {
    const int32_t days = days_in_month(player.date_of_birth.month, player.date_of_birth.year);
    int32_t day = random_1_to_n(days);
    if (player.date_of_birth.month == 2 && day == 29) day = 27;
    player.date_of_birth.day = uint8_t(day);
}

} // namespace

void generate_birth_date(PLAYER& player, PLAYER_GENERATION& g) {
    const CALENDAR_DATE now = today();
    const int32_t Y = now.year;
    const LEAGUE_CREATION_SETTINGS own = get_creation_settings(*g.league);
    const LEAGUE_CREATION_SETTINGS ref = get_creation_settings(*g.reference);
    g.min_age = own.age_limit_min ? own.age_limit_min : ref.age_limit_min;
    g.max_age = own.age_limit_max ? own.age_limit_max : ref.age_limit_max;
    if (g.min_age && g.max_age && g.min_age > g.max_age) std::swap(g.min_age, g.max_age);

    switch (g.kind) {
    case PLAYER_KIND_AMATEUR:
        player.experience = 0;
        if (g.min_age > 0) {
            month_and_year(player, Y - g.min_age);
        } else if (player.college) {
            const int32_t n = random_coin_flip() ? 3 : 4;
            year_then_month(player, Y - 19 - random_1_to_n(n));
            g.min_age = 20;
        } else {
            year_then_month(player, random_1_to_n(3) == 1 ? Y - 19 : Y - 17 - random_1_to_n(2));
            if (random_coin_flip()) g.min_age = 18;
        }
        player.draft_eligible = 1;
        break;
    case PLAYER_KIND_INTERNATIONAL_AMATEUR:
        g.min_age = 16;
        g.max_age = 0;
        if (random_1_to_n(4) == 1)
            year_then_month(player, Y - 16 - random_1_to_n(2));
        else
            month_and_year(player, Y - 16);
        break;
    case PLAYER_KIND_INTERNATIONAL_FA:
        year_then_month(player,
                        random_1_to_n(4) == 1 ? Y - 20 - random_1_to_n(15) : Y - 25 - random_1_to_n(5));
        break;
    case PLAYER_KIND_INDEPENDENT:
        year_then_month(player,
                        random_1_to_n(4) == 1 ? Y - 20 - random_1_to_n(15) : Y - 23 - random_1_to_n(4));
        break;
    default: {
        if (g.min_age && g.max_age) {
            const int32_t month = random_1_to_n(12);
            player.date_of_birth.set_month_and_year(month, Y - g.max_age - 2 +
                                                               random_1_to_n(g.max_age - g.min_age + 1));
        } else {
            const int32_t i = default_age_index();
            month_and_year(player, Y - 18 - i);
            if (random_1_to_n(3) != 1 && 18 + i < 37)
                year_then_month(player, player.date_of_birth.year - random_1_to_n(2));
            if (random_coin_flip()) month_and_year(player, player.date_of_birth.year - 1);
        }
        compute_age(player, now);
        const int32_t drawn_age = player.age;
        fit_minor_league_age(player, *g.league, Y);
        if (drawn_age < 18 && g.min_age == 0) player.date_of_birth.set_year(Y - 18 - random_1_to_n(3));
        compute_age(player, now);
        break;
    }
    }

    if (g.age_class > 0) {
        if (g.min_age && g.max_age) {
            if (g.age_class == 1) month_and_year(player, Y - g.min_age);
            if (g.age_class == 6) month_and_year(player, Y - g.max_age);
        } else {
            static constexpr int32_t base[7] = {0, 15, 17, 21, 25, 29, 33};
            if (g.age_class > 6) g.age_class = 6;
            const int32_t spread = g.age_class == 1 ? 2 : g.age_class >= 6 ? 8 : 4;
            year_then_month(player, Y - base[g.age_class] - random_1_to_n(spread));
            if (g.age_class == 1 && g.min_age == 0) g.min_age = 16;
        }
    }
    draw_birth_day(player);
    compute_age(player, now);
    if (g.kind == PLAYER_KIND_INTERNATIONAL_FA && player.age < 20) {
        month_and_year(player, Y - 21 - random_1_to_n(4));
        draw_birth_day(player);
        compute_age(player, now);
    }

    int32_t steps = 0;
    while (g.min_age > 0 && player.age < g.min_age && steps++ < most_bound_steps) {
        player.date_of_birth.set_year(player.date_of_birth.year - 1);
        compute_age(player, now);
    }
    while (g.max_age > 0 && player.age > g.max_age && steps++ < most_bound_steps) {
        player.date_of_birth.set_year(player.date_of_birth.year + 1);
        compute_age(player, now);
    }
    if (steps > most_bound_steps)
        trace_log("The age bounds cannot be met (is today's date complete?); the age stays unbounded",
                  "generate_birth_date");
}

void make_two_way(PLAYER& player, PLAYER_GENERATION& g) {
    g.two_way = true;
    if (player.position == 1) {
        const int32_t d = draw_to(100);
        g.two_way_batting_position = d < 10   ? 2
                                     : d < 15 ? 3
                                     : d < 25 ? 5
                                     : d < 30 ? 4
                                     : d < 35 ? 7
                                     : d < 40 ? 9
                                     : d < 70 ? 6
                                              : 8;
    } else {
        g.two_way_batting_position = player.position;
        const int32_t d = draw_to(120);
        player.role = d < 55 ? ROLE_STARTER : d < 114 ? ROLE_RELIEVER : ROLE_CLOSER;
    }
}

void generate_bats_and_throws(PLAYER& player, const PLAYER_GENERATION& g) {
    player.throws = 1;
    const int32_t at = g.two_way ? g.two_way_batting_position : player.position;
    bool right = true;
    switch (at) {
    case 1:
        if (player.role == ROLE_STARTER)
            right = below(3003, 2192);
        else if (player.role == ROLE_RELIEVER)
            right = below(4043, 2732);
        else if (player.role == ROLE_CLOSER)
            right = below(452, 388);
        break;
    case 2:
        right = below(1351, 1348);
        break;
    case 3:
        right = below(1032, 652);
        break;
    case 7:
        right = below(1215, 899);
        break;
    case 8:
        right = below(866, 627);
        break;
    case 9:
        right = below(1043, 233);
        break;
    default:
        break;
    }
    player.throws = right ? 1 : 2;
    if (right) {
        const int32_t d = draw_to(12500);
        player.bats = d < 9500 ? 1 : d < 11000 ? 2 : 3;
    } else {
        const int32_t d = draw_to(3400);
        player.bats = d < 500 ? 1 : d < 3250 ? 2 : 3;
    }
}

int32_t PLAYER_GENERATION::batting_position(const PLAYER& player) const {
    return two_way ? two_way_batting_position : player.position;
}

bool PLAYER_GENERATION::is_pitcher(const PLAYER& player) const {
    return player.position == 1 || two_way;
}

int32_t& personal_random(PLAYER& player, int32_t k) {
    switch (k) {
    case 1:
        return player.personality_value_1;
    case 2:
        return player.personality_value_2;
    case 3:
        return player.random_seed_1;
    case 4:
        return player.random_seed_2;
    case 5:
        return player.random_seed_3;
    case 6:
        return player.pitch_seed;
    default:
        return player.random_seeds[std::clamp(k, 7, 16) - 7];
    }
}

void copy_equivalencies(const LEAGUE& league, double out[EQUIVALENCY_COUNT]) {
    out[EQ_AVG] = league.ml_equivalencies_avg;
    out[EQ_HR] = league.ml_equivalencies_hr;
    out[EQ_EB] = league.ml_equivalencies_eb;
    out[EQ_BB] = league.ml_equivalencies_bb;
    out[EQ_K] = league.ml_equivalencies_k;
    out[EQ_HP] = league.ml_equivalencies_hp;
}
