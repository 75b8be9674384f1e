#include "roster_slot_model.h"

#include <algorithm>

#include "league.h"
#include "player.h"
#include "team.h"

namespace {

constexpr int32_t STARTER_CLASS = 3;
constexpr int32_t FIELDER_RATING = 26;
constexpr int32_t COVERAGE_RATING = 21;
constexpr int32_t LEFT_HANDED = 2;
constexpr int32_t HEALED_SOON_DAYS = 7;
constexpr int32_t HEALTHY_DAYS = 14;

int32_t key_of(const PLAYER& player, ROSTER_SORT_KEY key) {
    const VALUE_BLOCK& seen = player.staff_values();
    switch (key) {
    case ROSTER_SORT_OVERALL:
        return seen.overall_value;
    case ROSTER_SORT_TALENT:
        return seen.talent_value;
    case ROSTER_SORT_PITCHING:
        return seen.pitching_value;
    case ROSTER_SORT_PITCHING_TALENT:
        return seen.pitching_value_talent;
    case ROSTER_SORT_PITCHING_VS_LEFT:
        return seen.pitching_value_vsl;
    case ROSTER_SORT_OFFENCE:
        return seen.offensive_value;
    case ROSTER_SORT_OWN_OFFENSIVE_TALENT:
        return player.values.offensive_value_talent;
    default:
        return 0;
    }
}

bool is_pitcher(const PLAYER& player) {
    return player.position == 1;
}

int32_t slot_of(const PLAYER& player) {
    return player.get_best_position(false);
}

bool starter_material(const PLAYER& player, bool by_role) {
    return player.get_pitcher_role_class(0, false) >= STARTER_CLASS || (by_role && player.role == 11);
}

// One run of the passes: the selected list, the foreigners taken and the gate.
struct RUN {
    TEAM& team;
    const LEAGUE& league;
    ROSTER_SLOTS& slots;
    std::vector<PLAYER*> taken;
    int32_t foreign_pitchers = 0, foreign_hitters = 0;

    bool has(const PLAYER* player) const {
        return std::find(taken.begin(), taken.end(), player) != taken.end();
    }
    bool allowed(const PLAYER& player) const {
        return TEAM::foreigner_limit_allows(player, league, team, foreign_pitchers, foreign_hitters);
    }
    void take(PLAYER* player) {
        taken.push_back(player);
        if (league.is_foreign(*player, &team))
            (is_pitcher(*player) ? foreign_pitchers : foreign_hitters) += 1;
    }
};

void holders_pass(RUN& run, std::vector<PLAYER*>& c, const ROSTER_FILL_PLAN& plan) {
    int32_t* t = run.slots.target;
    int32_t* h = run.slots.filled;
    for (PLAYER* player : c) {
        if (run.has(player) || !plan.is_holder || !plan.is_holder(*player)) continue;
        const bool counts = !plan.short_injuries || player->injury_left < HEALED_SOON_DAYS ||
                            run.league.rules_active_roster_limit > 0;
        int32_t place = 0;
        if (is_pitcher(*player)) {
            if (starter_material(*player, plan.role) && h[SLOT_STARTERS] < t[SLOT_STARTERS])
                place = SLOT_STARTERS;
            else if (!starter_material(*player, false) && h[SLOT_RELIEVERS] < t[SLOT_RELIEVERS])
                place = SLOT_RELIEVERS;
        } else {
            const int32_t s = slot_of(*player);
            if (s >= 2 && s <= 10 && h[s] < t[s])
                place = s;
            else if (h[SLOT_DH] < t[SLOT_DH])
                place = SLOT_DH;
            else if (s >= 7 && h[SLOT_OUTFIELD_BENCH] < t[SLOT_OUTFIELD_BENCH])
                place = SLOT_OUTFIELD_BENCH;
            else if (s < 7 && h[SLOT_INFIELD_BENCH] < run.slots.infield_bench_limit)
                place = SLOT_INFIELD_BENCH;
        }
        if (place == 0) continue;
        if (counts) ++h[place];
        run.take(player);
    }
}

void pitcher_passes(RUN& run, std::vector<PLAYER*>& c, const ROSTER_FILL_PLAN& plan) {
    int32_t* t = run.slots.target;
    int32_t* h = run.slots.filled;
    for (PLAYER* player : c)
        if (!run.has(player) && is_pitcher(*player) && run.allowed(*player) &&
            starter_material(*player, false) && h[SLOT_STARTERS] < t[SLOT_STARTERS]) {
            ++h[SLOT_STARTERS];
            run.take(player);
        }
    if (h[SLOT_STARTERS] < t[SLOT_STARTERS]) t[SLOT_RELIEVERS] += t[SLOT_STARTERS] - h[SLOT_STARTERS];
    bool left_taken = false, resorted = false;
    for (size_t i = 0; i < c.size(); ++i) {
        PLAYER* player = c[i];
        if (h[SLOT_RELIEVERS] >= t[SLOT_RELIEVERS]) break;
        if (run.has(player) || !is_pitcher(*player) || !run.allowed(*player)) continue;
        ++h[SLOT_RELIEVERS];
        run.take(player);
        if (player->throws == LEFT_HANDED) left_taken = true;
        if (plan.lefty && !left_taken && !resorted && t[SLOT_RELIEVERS] - h[SLOT_RELIEVERS] == 1) {
            sort_roster_candidates(c, ROSTER_SORT_PITCHING_VS_LEFT);
            resorted = true;
            i = size_t(-1);
        }
    }
}

void fielder_pass(RUN& run, std::vector<PLAYER*>& c, bool list_at_place) {
    int32_t* t = run.slots.target;
    int32_t* h = run.slots.filled;
    for (int32_t place = 2; place <= 9; ++place)
        for (PLAYER* player : c) {
            if (h[place] >= t[place]) break;
            if (run.has(player) || is_pitcher(*player) || !run.allowed(*player)) continue;
            const bool rated = player->get_position_rating(place, false, false) >= FIELDER_RATING;
            if (slot_of(*player) != place && !rated) continue;
            ++h[place];
            run.take(player);
            if (list_at_place && rated) player->position = uint8_t(place);
        }
}

void dh_pass(RUN& run, std::vector<PLAYER*>& c) {
    int32_t* t = run.slots.target;
    int32_t* h = run.slots.filled;
    int32_t outfielders = 0;
    for (PLAYER* player : c) {
        if (h[SLOT_DH] >= t[SLOT_DH]) break;
        if (run.has(player) || is_pitcher(*player) || !run.allowed(*player)) continue;
        ++h[SLOT_DH];
        run.take(player);
        if (slot_of(*player) >= 7 && slot_of(*player) <= 9) ++outfielders;
    }
    if (outfielders == 1 && t[SLOT_OUTFIELD_BENCH] > 1) {
        --t[SLOT_OUTFIELD_BENCH];
        ++run.slots.infield_bench_limit;
    }
}

// A first baseman who plays fewer than two of the middle-infield places.
bool first_baseman_without_range(const PLAYER& player) {
    int32_t places = 0;
    for (int32_t place : {4, 5, 6})
        if (player.get_position_rating(place, false, false) >= FIELDER_RATING) ++places;
    return places < 2;
}

void bench_pass(RUN& run, std::vector<PLAYER*>& c) {
    int32_t* t = run.slots.target;
    int32_t* h = run.slots.filled;
    int32_t narrow_first_basemen = 0;
    for (PLAYER* player : c) {
        if (run.has(player) || is_pitcher(*player) || !run.allowed(*player)) continue;
        const int32_t s = slot_of(*player);
        bool taken = false;
        if (s >= 3 && s <= 6) {
            const bool narrow = s == 3 && first_baseman_without_range(*player);
            if (!(narrow && narrow_first_basemen >= 1) &&
                h[SLOT_INFIELD_BENCH] < run.slots.infield_bench_limit) {
                ++h[SLOT_INFIELD_BENCH];
                run.take(player);
                taken = true;
                if (narrow) ++narrow_first_basemen;
            }
        } else if (s >= 7 && s <= 9 && h[SLOT_OUTFIELD_BENCH] < t[SLOT_OUTFIELD_BENCH]) {
            ++h[SLOT_OUTFIELD_BENCH];
            run.take(player);
            taken = true;
        }
        if (!taken && h[SLOT_INFIELD_BENCH] >= run.slots.infield_bench_limit &&
            h[SLOT_OUTFIELD_BENCH] >= t[SLOT_OUTFIELD_BENCH])
            break;
    }
}

} // namespace

void sort_roster_candidates(std::vector<PLAYER*>& candidates, ROSTER_SORT_KEY key) {
    if (key == ROSTER_SORT_NONE) return;
    std::stable_sort(candidates.begin(), candidates.end(), [key](const PLAYER* a, const PLAYER* b) {
        const int32_t ka = key_of(*a, key), kb = key_of(*b, key);
        return ka != kb ? ka > kb : a->id > b->id;
    });
}

ROSTER_SLOTS roster_slot_targets(const TEAM& team, const LEAGUE& league) {
    ROSTER_SLOTS slots;
    int32_t* t = slots.target;
    t[2] = 2;
    for (int32_t place = 3; place <= 9; ++place)
        t[place] = 1;
    const bool dh = league.sub_league_uses_dh(team.sub_league_id);
    t[SLOT_DH] = dh ? 1 : 0;
    t[SLOT_STARTERS] = league.rotation_size;
    t[SLOT_RELIEVERS] = dh ? league.relievers_dh : league.relievers_non_dh;
    int32_t bench = dh ? league.position_players_dh - 10 : league.position_players_non_dh - 9;
    if (bench < 0) bench = 0;
    t[SLOT_INFIELD_BENCH] = bench / 2 + bench % 2;
    t[SLOT_OUTFIELD_BENCH] = bench / 2;
    slots.infield_bench_limit = t[SLOT_INFIELD_BENCH];
    slots.roster_size = league.rules_active_roster_limit > 0 ? league.rules_active_roster_limit : 25;
    return slots;
}

std::vector<PLAYER*> fill_roster_slots(TEAM& team, const LEAGUE& league, std::vector<PLAYER*>& candidates,
                                       const ROSTER_FILL_PLAN& plan, ROSTER_SLOTS& slots) {
    RUN run{team, league, slots, {}, 0, 0};
    if (plan.holder_sort != ROSTER_SORT_NONE) {
        sort_roster_candidates(candidates, plan.holder_sort);
        holders_pass(run, candidates, plan);
    }
    sort_roster_candidates(candidates, plan.pitcher_sort);
    pitcher_passes(run, candidates, plan);
    sort_roster_candidates(candidates, plan.fielder_sort);
    fielder_pass(run, candidates, plan.list_at_place);
    sort_roster_candidates(candidates, plan.dh_sort);
    dh_pass(run, candidates);
    sort_roster_candidates(candidates, plan.bench_sort);
    bench_pass(run, candidates);
    for (PLAYER* player : candidates) {
        if (int32_t(run.taken.size()) >= plan.fill_size) break;
        if (!run.has(player)) run.take(player);
    }
    return run.taken;
}

void count_position_coverage(const TEAM& team, const LEAGUE& league, const std::vector<PLAYER*>& players,
                             bool healthy_only, int32_t counts[ROSTER_SLOT_COUNT]) {
    for (int32_t i = 0; i < ROSTER_SLOT_COUNT; ++i)
        counts[i] = 0;
    std::vector<PLAYER*> left;
    for (PLAYER* player : players)
        if (!healthy_only || player->injury_left < HEALTHY_DAYS) left.push_back(player);
    ROSTER_SLOTS slots = roster_slot_targets(team, league);
    int32_t* t = slots.target;
    int32_t counted = 0;
    auto count_and_remove = [&](size_t& i, int32_t place) {
        ++counts[place];
        ++counted;
        left.erase(left.begin() + std::ptrdiff_t(i));
        --i;
    };
    sort_roster_candidates(left, ROSTER_SORT_PITCHING);
    for (size_t i = 0; i < left.size() && counts[SLOT_STARTERS] < t[SLOT_STARTERS]; ++i)
        if (is_pitcher(*left[i]) && left[i]->get_pitcher_role_class(0, false) > 2)
            count_and_remove(i, SLOT_STARTERS);
    if (counts[SLOT_STARTERS] < t[SLOT_STARTERS])
        t[SLOT_RELIEVERS] += t[SLOT_STARTERS] - counts[SLOT_STARTERS];
    for (size_t i = 0; i < left.size() && counts[SLOT_RELIEVERS] < t[SLOT_RELIEVERS]; ++i)
        if (is_pitcher(*left[i])) count_and_remove(i, SLOT_RELIEVERS);
    sort_roster_candidates(left, ROSTER_SORT_OVERALL);
    for (int32_t place = 2; place <= 9; ++place)
        for (size_t i = 0; i < left.size() && counts[place] < t[place]; ++i)
            if (!is_pitcher(*left[i]) &&
                (slot_of(*left[i]) == place ||
                 left[i]->get_position_rating(place, false, false) >= COVERAGE_RATING))
                count_and_remove(i, place);
    sort_roster_candidates(left, ROSTER_SORT_OFFENCE);
    int32_t outfielders = 0;
    for (size_t i = 0; i < left.size() && counts[SLOT_DH] < t[SLOT_DH]; ++i)
        if (!is_pitcher(*left[i])) {
            if (slot_of(*left[i]) >= 7 && slot_of(*left[i]) <= 9) ++outfielders;
            count_and_remove(i, SLOT_DH);
        }
    int32_t infield_limit = slots.infield_bench_limit;
    if (outfielders == 1 && t[SLOT_OUTFIELD_BENCH] > 1) {
        --t[SLOT_OUTFIELD_BENCH];
        ++infield_limit;
    }
    sort_roster_candidates(left, ROSTER_SORT_OVERALL);
    int32_t infield = 0, outfield = 0;
    for (size_t i = 0; i < left.size() && counted < slots.roster_size; ++i) {
        if (infield >= infield_limit && outfield >= t[SLOT_OUTFIELD_BENCH]) break;
        if (is_pitcher(*left[i])) continue;
        const int32_t s = slot_of(*left[i]);
        if (s >= 3 && s <= 6 && infield < infield_limit) {
            ++infield;
            count_and_remove(i, s);
        } else if (s >= 7 && s <= 9 && outfield < t[SLOT_OUTFIELD_BENCH]) {
            ++outfield;
            count_and_remove(i, s);
        }
    }
    while (counted < slots.roster_size && !left.empty()) {
        size_t first = 0;
        const PLAYER& player = *left[0];
        count_and_remove(first, is_pitcher(player)
                                    ? (player.role >= 11 && player.role <= 13 ? player.role : 12)
                                    : std::clamp<int32_t>(player.position, 2, 10));
    }
}
