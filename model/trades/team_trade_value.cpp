// How strong a club would be with a set of players, now, in a few years and as prospects: every
// candidate valued against the league, the roster the club would field built place by place,
// each place weighted, a replacement charged for every place left empty.
#include <algorithm>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "ptrarray.h"
#include "roster_slot_model.h"
#include "standin_trade_judgements.h"
#include "team.h"
#include "trade_value.h"
#include "world.h"

namespace {

constexpr int32_t CURRENT = 0, FUTURE = 1, PROSPECTS = 2;

struct CANDIDATE {
    PLAYER* player = nullptr;
    int32_t value = 0; // this run's trade value
    int32_t slot = 0;  // his best position
    int32_t role = 0;  // his trade role: a position, 11 starter or 12 reliever
    bool taken = false;
};

// The league's average of a role; a role nobody plays (or averages not yet worked out) falls
// back on the average of all players, and 0 still means "not known".
int32_t role_average(const uint16_t (&table)[LEAGUE::position_value_slots], int32_t role) {
    const int32_t value = role >= 0 && role < LEAGUE::position_value_slots ? table[role] : 0;
    return value != 0 ? value : table[0];
}

// K x value / average, or the floor when the average is not known.
int32_t scaled(double k, double value, int32_t average, int32_t floor) {
    if (average == 0) return floor;
    return std::max(round_to_int(k * value / average), floor);
}

// His age in years with the fraction of the year since his birthday.
double exact_age(const PLAYER& player) {
    const WORLD* world = game_world();
    int32_t days = 0;
    if (world && player.date_of_birth.day_of_year() > 0) {
        days = world->current_date.day_of_year() - player.date_of_birth.day_of_year();
        if (days < 0) days += 365;
    }
    return player.age + days / 365.0;
}

} // namespace

int32_t player_trade_mode_value(PLAYER& p, const LEAGUE& league, int32_t mode, int32_t& role) {
    VALUE_BLOCK& seen = p.staff_values();
    if (mode == FUTURE) {
        double career = seen.career_value;
        if (p.age >= 32) career = round_to_int((1 - (p.age - 31) * 0.05) * career);
        const double k = role == 12 ? 600 : 1100;
        return scaled(k, career, role_average(league.group_avg_overall, role), round_to_int(0.47 * k));
    }
    if (mode == PROSPECTS) {
        double k = 1100;
        if (p.position == 1) {
            role = p.get_pitcher_role_class(league.league_id, true) >= 3 ? 11 : 12;
            if (role == 12) k = 600;
        }
        double v = scaled(k, seen.talent_value, role_average(league.group_avg_ratings, role),
                          round_to_int(0.72 * k));
        const double age = exact_age(p);
        if (p.age > 24) v -= round_to_int((age - 24) * v / 10);
        if (v > 1100) v = double(int64_t(v * (1 + (v - 1100) / 1000)));
        if (seen.overall_value < round_to_int(0.9 * seen.talent_value) && p.age > 22) {
            const double g = (age - 22) * 20;
            v = g > 100 ? seen.overall_value
                        : double(int64_t(((100 - g) * v + g * seen.overall_value) / 100));
        }
        v = std::clamp(v, 0.0, 2500.0);
        const int32_t result = std::max(int32_t(v), round_to_int(0.75 * k));
        seen.talent_value = int16_t(result);
        return result;
    }
    if (p.position == 1) {
        const double k = role == 12 ? 1000 : 1200;
        const int32_t base = (seen.ratings_value + seen.pitching_value) / 2;
        return scaled(k, base, role_average(league.group_avg_overall, 1), round_to_int(0.62 * k));
    }
    const double k = role == 12 ? 600 : 1100;
    const int32_t base = (seen.ratings_value + seen.overall_value) / 2;
    return scaled(k, base, role_average(league.group_avg_overall, role), round_to_int(0.62 * k));
}

namespace {

enum SORT_FIELD { BY_PITCHING, BY_OVERALL, BY_OFFENCE, BY_PITCHING_VS_LEFT };

void sort_by(std::vector<CANDIDATE*>& list, int32_t mode, SORT_FIELD field) {
    auto key = [mode, field](const CANDIDATE* c) -> int32_t {
        const VALUE_BLOCK& seen = c->player->staff_values();
        if (mode == FUTURE) return seen.career_value;
        if (mode == PROSPECTS) return seen.talent_value;
        switch (field) {
        case BY_PITCHING:
            return seen.pitching_value;
        case BY_OFFENCE:
            return seen.offensive_value;
        case BY_PITCHING_VS_LEFT:
            return seen.pitching_value_vsl;
        default:
            return seen.overall_value;
        }
    };
    std::sort(list.begin(), list.end(), [&key](const CANDIDATE* a, const CANDIDATE* b) {
        const int32_t ka = key(a), kb = key(b);
        return ka != kb ? ka > kb : a->player->id > b->player->id;
    });
}

struct VALUATION {
    TEAM& club;
    const LEAGUE& league;
    int32_t mode;
    ROSTER_SLOTS slots;
    std::vector<CANDIDATE*> healthy;
    int32_t taken = 0;
    int32_t foreign_pitchers = 0, foreign_hitters = 0;
    double sum = 0;

    bool allowed(const CANDIDATE& c, bool pitchers) const {
        return !c.taken && TEAM::foreigner_limit_allows(*c.player, league, club, foreign_pitchers,
                                                        pitchers ? 0 : foreign_hitters);
    }
    void take(CANDIDATE& c, bool pitcher) {
        c.taken = true;
        ++taken;
        if (league.is_foreign(*c.player, &club)) ++(pitcher ? foreign_pitchers : foreign_hitters);
    }
    int32_t* target() { return slots.target; }
    int32_t* filled() { return slots.filled; }

    void starters(int32_t rotation) {
        sort_by(healthy, mode, BY_PITCHING);
        for (CANDIDATE* c : healthy) {
            if (filled()[SLOT_STARTERS] >= target()[SLOT_STARTERS]) break;
            if (c->player->position != 1 || !allowed(*c, true)) continue;
            if (c->player->get_pitcher_role_class(league.league_id, mode == PROSPECTS) < 3) continue;
            ++filled()[SLOT_STARTERS];
            take(*c, true);
            sum += filled()[SLOT_STARTERS] >= rotation ? round_to_int(0.9 * c->value) : c->value;
        }
    }
    double reliever_weight(const CANDIDATE& c, int32_t n) const {
        if (mode == PROSPECTS)
            return c.player->get_pitcher_role_class(league.league_id, true) < 3 ? 0.6 : 0.4;
        double w = n == 1 ? 0.8 : n == 2 ? 0.65 : n <= 4 ? 0.55 : 0.4;
        if (mode == FUTURE && c.player->get_pitcher_role_class(league.league_id, false) >= 3) w *= 0.7;
        return w;
    }
    void relievers() {
        bool lefty = false, restarted = false;
        for (size_t i = 0; i < healthy.size(); ++i) {
            CANDIDATE& c = *healthy[i];
            if (filled()[SLOT_RELIEVERS] >= target()[SLOT_RELIEVERS]) break;
            if (c.player->position != 1 || !allowed(c, true)) continue;
            const int32_t n = ++filled()[SLOT_RELIEVERS];
            take(c, true);
            sum += round_to_int(reliever_weight(c, n) * c.value);
            lefty = lefty || c.player->throws == 2;
            if (n == target()[SLOT_RELIEVERS] - 1 && !lefty && !restarted) {
                // One place is kept for a left-hander: the walk starts over, the best against
                // left-handed batters first.
                restarted = true;
                if (mode == CURRENT) sort_by(healthy, mode, BY_PITCHING_VS_LEFT);
                i = size_t(-1);
            }
        }
    }
    void fielders() {
        sort_by(healthy, mode, BY_OVERALL);
        for (int32_t place = 2; place <= 9; ++place)
            for (CANDIDATE* c : healthy) {
                if (filled()[place] >= target()[place]) break;
                if (c->player->position == 1 || !allowed(*c, false)) continue;
                if (c->slot != place && c->player->get_position_rating(place, true, false) < 26) continue;
                const bool first = filled()[place]++ == 0;
                take(*c, false);
                if (mode == PROSPECTS)
                    sum += c->value;
                else if (first)
                    sum += place == 3 ? round_to_int(0.85 * c->value) : c->value;
                else
                    sum += round_to_int(0.3 * c->value);
            }
    }
    void designated_hitter() {
        sort_by(healthy, mode, BY_OFFENCE);
        for (CANDIDATE* c : healthy) {
            if (filled()[SLOT_DH] >= target()[SLOT_DH]) break;
            if (c->player->position == 1 || !allowed(*c, false)) continue;
            ++filled()[SLOT_DH];
            take(*c, false);
            sum += c->value;
        }
    }
    void bench() {
        sort_by(healthy, mode, BY_OVERALL);
        int32_t* f = filled();
        const int32_t* t = target();
        for (CANDIDATE* c : healthy) {
            if (f[SLOT_INFIELD_BENCH] >= t[SLOT_INFIELD_BENCH] &&
                f[SLOT_OUTFIELD_BENCH] >= t[SLOT_OUTFIELD_BENCH])
                break;
            if (c->player->position == 1 || !allowed(*c, false)) continue;
            if (c->slot >= 3 && c->slot <= 6 && f[SLOT_INFIELD_BENCH] < t[SLOT_INFIELD_BENCH])
                ++f[SLOT_INFIELD_BENCH];
            else if (c->slot >= 7 && c->slot <= 9 && f[SLOT_OUTFIELD_BENCH] < t[SLOT_OUTFIELD_BENCH])
                ++f[SLOT_OUTFIELD_BENCH];
            else
                continue;
            take(*c, false);
            const bool full = mode == PROSPECTS || f[SLOT_INFIELD_BENCH] + f[SLOT_OUTFIELD_BENCH] <= 1;
            sum += full ? c->value : c->value / 3;
        }
    }
    int32_t replacements() {
        const double t = mode == CURRENT ? 0.6 : mode == FUTURE ? 0.45 : 0.73;
        int32_t missing_total = 0;
        for (int32_t k = 2; k <= 14; ++k) {
            const int32_t missing = target()[k] - filled()[k];
            if (missing <= 0) continue;
            missing_total += missing;
            double x = t * (k == SLOT_RELIEVERS ? 600 : 1100);
            if ((filled()[k] > 0 || k >= SLOT_INFIELD_BENCH) && mode != PROSPECTS && k != SLOT_STARTERS &&
                k != SLOT_RELIEVERS)
                x /= 3;
            sum += missing * round_to_int(x);
        }
        return missing_total;
    }
    void fill(int32_t replaced, int32_t roster_size) {
        sort_by(healthy, mode, BY_OVERALL);
        for (CANDIDATE* c : healthy) {
            if (taken + replaced >= roster_size) break;
            if (c->taken) continue;
            c->taken = true;
            ++taken;
            sum += mode == PROSPECTS ? c->value : c->value / 4;
        }
    }
};

} // namespace

int32_t TEAM::get_trade_value(PTRARRAY& candidates, int32_t mode) {
    const LEAGUE* league = database_find_league(league_id);
    if (!league || mode < CURRENT || mode > PROSPECTS) return 0;
    evaluate_players(general_manager, &candidates, false);
    std::vector<CANDIDATE> all;
    all.reserve(size_t(candidates.get_length()));
    for (int32_t i = 0; i < candidates.get_length(); ++i) {
        auto* player = candidates.get_as<PLAYER>(i);
        if (!player) continue;
        CANDIDATE c;
        c.player = player;
        c.slot = player->get_best_position(false);
        int32_t role = player_projected_role(*player, league->league_id);
        if (role >= 12) {
            role = 12;
            if (player->get_pitcher_role_class(league->league_id, false) >= 3 && player->role == 11)
                role = 11;
        }
        player->was_on_active = std::find(active_roster, active_roster + TEAM_ID_SLOTS, player->id) !=
                                active_roster + TEAM_ID_SLOTS;
        c.value = player_trade_mode_value(*player, *league, mode, role);
        c.role = role;
        if (player->organization_id == team_id && player->trade_status == 2)
            c.value = round_to_int(0.8 * c.value);
        all.push_back(c);
    }
    VALUATION run{*this, *league, mode, roster_slot_targets(*this, *league), {}};
    for (CANDIDATE& c : all)
        if (std::max<int32_t>(c.player->injury_dl_left, c.player->injury_left) < 30)
            run.healthy.push_back(&c);
    const int32_t rotation = run.slots.target[SLOT_STARTERS];
    int32_t roster_size = run.slots.roster_size + 2;
    if (mode == PROSPECTS) {
        run.slots.target[SLOT_STARTERS] += 4;
        run.slots.target[SLOT_RELIEVERS] += 3;
        run.slots.target[SLOT_INFIELD_BENCH] += 3;
        run.slots.target[SLOT_OUTFIELD_BENCH] += 3;
        roster_size += 13;
    }
    run.starters(rotation);
    run.relievers();
    run.fielders();
    run.designated_hitter();
    run.bench();
    const int32_t replaced = run.replacements();
    run.fill(replaced, roster_size);
    // The candidates in the order of the last sort, as the caller's list.
    for (int32_t i = 0; i < int32_t(run.healthy.size()) && i < candidates.get_length(); ++i)
        candidates.items[i] = run.healthy[size_t(i)]->player;
    int32_t at = int32_t(run.healthy.size());
    for (CANDIDATE& c : all)
        if (std::find(run.healthy.begin(), run.healthy.end(), &c) == run.healthy.end() &&
            at < candidates.get_length())
            candidates.items[at++] = c.player;
    return round_to_int(run.sum * 25 / roster_size);
}
