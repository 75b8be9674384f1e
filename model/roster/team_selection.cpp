// The small queries the computer's roster, trade and expansion code pick players with: the
// n-th best player of a role, foreigner gates, ranked collections of a kind, the roster weight
// of a player and the split of an expansion protection count.
#include <algorithm>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "random.h"
#include "roster_slot_model.h"
#include "standin_player_rankings.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t STARTER_CLASS = 3;
constexpr int32_t PRIME_AGE = 25;
constexpr int32_t PROSPECT_AGE = 25;
constexpr int32_t PROSPECT_SERVICE_DAYS = 44;
constexpr uint8_t TRADE_AVAILABLE = 2;

// A draw of 1..n from the program's generator, capped at n (0 for n of 0 or less).
int32_t draw_up_to(int32_t n) {
    if (n <= 0) return 0;
    const int32_t k = int32_t(double(qelm_rand()) / QELM_RAND_MAX * n) + 1;
    return k > n ? n : k;
}

bool of_kind(const PLAYER& player, int32_t kind) {
    const bool pitcher = player.position == 1;
    const int32_t role_class = pitcher ? player.get_pitcher_role_class(0, false) : 0;
    switch (kind) {
    case 10:
        return !pitcher;
    case 11:
        return pitcher && role_class >= STARTER_CLASS;
    case 12:
    case 13:
        return pitcher && role_class < STARTER_CLASS;
    case 19:
        return pitcher && role_class < STARTER_CLASS;
    default:
        return !pitcher && player.position == kind;
    }
}

std::vector<PLAYER*> by_value(const PTRARRAY& list) {
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (PLAYER* player = list.get_as<PLAYER>(i)) players.push_back(player);
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value != b->values.overall_value
                   ? a->values.overall_value > b->values.overall_value
                   : a->id > b->id;
    });
    return players;
}

PLAYER* nth_of_kind(const std::vector<PLAYER*>& players, int32_t kind, int32_t n, int32_t min_age) {
    for (PLAYER* player : players)
        if (of_kind(*player, kind) && player->age >= min_age && --n == 0) return player;
    return nullptr;
}

} // namespace

PLAYER* TEAM::pick_player_for_role_random_rank(const PTRARRAY& list, int32_t kind) const {
    const int32_t n = kind == 11 || kind == 12 ? draw_up_to(3) : 1;
    return nth_of_kind(by_value(list), kind, n, 0);
}

PLAYER* TEAM::pick_prime_player_for_role(const PTRARRAY& list, int32_t kind) const {
    const int32_t n = kind == 11 || kind == 12 ? draw_up_to(2) + 2 : 2;
    return nth_of_kind(by_value(list), kind, n, PRIME_AGE);
}

PLAYER* TEAM::find_first_player_of_kind(const PTRARRAY& list, bool pitcher) const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return nullptr;
    for (PLAYER* player : by_value(list))
        if ((player->position == 1) == pitcher && league->is_foreign(*player, this)) return player;
    return nullptr;
}

bool TEAM::foreigner_limit_allows(const PLAYER& player, const LEAGUE& league, const TEAM& team,
                                  int32_t foreign_pitchers, int32_t foreign_hitters) {
    if (league.rules_foreigner_limit == 0 || !league.is_foreign(player, &team)) return true;
    if (league.rules_foreigner_limit == -1) return false;
    const bool pitcher = player.position == 1;
    if (pitcher && league.rules_foreigner_pitcher_limit > 0)
        return foreign_pitchers < league.rules_foreigner_pitcher_limit;
    if (!pitcher && league.rules_foreigner_hitter_limit > 0)
        return foreign_hitters < league.rules_foreigner_hitter_limit;
    return foreign_pitchers + foreign_hitters < league.rules_foreigner_limit;
}

void TEAM::collect_players(std::vector<PLAYER*>& out, int32_t scope, int32_t kind, int32_t count) const {
    PTRARRAY list;
    if (scope == 1)
        build_organization_player_list(list, false);
    else if (scope == 3)
        build_active_and_dl60_list(list);
    else
        build_active_roster_list(list, true);
    std::vector<PLAYER*> kept;
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER* player = list.get_as<PLAYER>(i);
        if (scope == 1 && (player->retired || player->no_history || player->prospect_rank == 0 ||
                           player->age > PROSPECT_AGE || player->mlb_service_days > PROSPECT_SERVICE_DAYS))
            continue;
        bool keep = of_kind(*player, kind);
        if ((kind == 12 || kind == 13) && keep) keep = player->role == kind;
        if (keep) kept.push_back(player);
    }
    if (kept.empty() && (kind == 12 || kind == 13))
        for (int32_t i = 0; i < list.get_length(); ++i)
            if (PLAYER* player = list.get_as<PLAYER>(i); player->position == 1 && player->role > 11)
                kept.push_back(player);
    if (scope == 1)
        rank_top_prospects(kept);
    else
        rank_by_season_value(kept);
    for (size_t i = 0; i < kept.size() && int32_t(i) < count; ++i) {
        kept[i]->working_value = kept[i]->position == 1 ? kept[i]->staff_values().pitching_value
                                                        : kept[i]->staff_values().overall_value;
        out.push_back(kept[i]);
    }
}

PLAYER* TEAM::get_best_collected_player(int32_t scope, int32_t kind) const {
    std::vector<PLAYER*> out;
    collect_players(out, scope, kind, 1);
    return out.empty() ? nullptr : out[0];
}

int32_t TEAM::sum_collected_values(int32_t scope, int32_t kind) const {
    if (scope == 2) return sum_collected_values(1, kind) + sum_collected_values(0, kind);
    const LEAGUE* league = database_find_league(league_id);
    const int32_t rotation = league ? league->rotation_size : 5;
    int32_t n = kind == 11 ? rotation - 1 : kind == 12 ? 10 - rotation : 1;
    if (scope == 1) ++n;
    std::vector<PLAYER*> out;
    collect_players(out, scope, kind, n);
    int32_t sum = 0;
    for (const PLAYER* player : out)
        sum += int32_t(player->working_value);
    return sum;
}

PLAYER* TEAM::pick_random_available_player(const PTRARRAY& list) const {
    std::vector<PLAYER*> available;
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (PLAYER* player = list.get_as<PLAYER>(i); player && player->trade_status == TRADE_AVAILABLE)
            available.push_back(player);
    const int32_t k = draw_up_to(int32_t(available.size()));
    return k == 0 ? nullptr : available[size_t(k - 1)];
}

double TEAM::get_roster_weight_modifier(const PLAYER& player) const {
    const LEAGUE* league = database_find_league(league_id);
    const int32_t years = player.mlb_service_years;
    double modifier = 0;
    if (mode == TEAM_MODE_WIN_NOW) {
        const int32_t slot = player.position == 1 ? (player.role ? player.role : 11) : player.position;
        const int32_t average = league && slot >= 0 && slot <= 12 ? league->group_avg_overall[slot] : 0;
        const bool below = player.values.talent_value < average;
        if (years >= 6)
            modifier = 0.03;
        else if (years >= 4)
            modifier = 0;
        else if (years == 0 && below)
            modifier = -0.07;
        else if (years < 2 && below)
            modifier = -0.05;
        else if (below)
            modifier = -0.03;
    } else if (mode != TEAM_MODE_NEUTRAL) {
        const int32_t age = player.age;
        if (age <= 26)
            modifier = years > 0 ? 0.12 : 0.1;
        else if (age >= 38)
            modifier = -0.08;
        else if (age >= 34)
            modifier = -0.05;
        else if (age >= 31)
            modifier = -0.03;
    }
    // Clubhouse types are not kept yet, so the chemistry terms add nothing.
    return modifier;
}

void TEAM::split_protection_count(int32_t count, int32_t rotation_size, int32_t& quarter, int32_t& hitters,
                                  int32_t& relievers, int32_t& starters) {
    quarter = count / 4;
    hitters = (count - quarter) / 2;
    const int32_t pitchers = count - quarter - hitters;
    relievers = pitchers / 2;
    starters = pitchers - relievers;
    if (hitters < 1) hitters = 1;
    if (starters > rotation_size && starters > 3) {
        starters = rotation_size - 1;
        ++hitters;
    }
    if (relievers > 4) {
        --relievers;
        ++hitters;
    }
}

namespace {

constexpr int32_t BAND_AGE = 25;
constexpr int32_t YOUNG_PROSPECT_AGE = 26;
constexpr int32_t PROSPECT_PLAYING_TIME = 45;
constexpr int32_t FULL_OPTIONS = 3;

int32_t average_for(const PLAYER& player, const LEAGUE& league) {
    const int32_t slot = player.position == 1 ? (player.role ? player.role : 11) : player.position;
    return slot >= 0 && slot <= 12 ? league.group_avg_overall[slot] : 0;
}

} // namespace

double get_roster_weight(const PLAYER& player, const LEAGUE& league) {
    double weight = 0;
    const PLAYER_CONTRACT& c = player.contract;
    if (league.rules_financials) {
        const int32_t s = c.current_year < 10 ? c.salary[c.current_year] : 0;
        const int32_t* band = league.rules_player_salary;
        static const double weights[8] = {0, 0.02, 0.05, 0.1, 0.2, 0.35, 0.7, 1};
        for (int32_t level = 7; level >= 1; --level)
            if (s >= band[level]) {
                weight = weights[level];
                break;
            }
        if (s >= band[3] && c.years - c.current_year > 1) weight += 0.1;
        if (player.contract_extension().years > 0 && player.contract_extension().salary[0] >= band[1])
            weight += 0.3;
    }
    if (player.mlb_service_days_this_year > 0) weight += 0.02;
    const int32_t y = player.mlb_service_years;
    if (y >= 1) weight += 0.02;
    if (y > 2) weight += 0.05;
    if (y > 4) weight += 0.02;
    if (y > 8) weight += 0.02;
    weight /= 2;
    const int32_t since_draft = league.season_year - player.draft_year;
    if (player.draft_year > 0 && since_draft < 4) weight -= 0.01 * (4 - since_draft);
    if (league.rules_minor_league_options && player.options_used >= FULL_OPTIONS &&
        !player.option_used_this_year && !player.is_on_waivers) {
        weight += 0.02;
        if (player.age < 26 && player.values.talent_value > average_for(player, league)) weight += 0.1;
    }
    if (player.must_be_active) weight += 0.15;
    return weight;
}

PLAYER* TEAM::pick_player_by_value_band(const PTRARRAY& list, int32_t band) const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return nullptr;
    std::vector<PLAYER*> young;
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER* player = list.get_as<PLAYER>(i);
        if (!player || player->age >= BAND_AGE) continue;
        const int32_t value = player->values.overall_value;
        if (value >= round_to_int(0.6 * player->values.talent_value) &&
            value >= 0.7 * average_for(*player, *league))
            continue;
        if (player->trade_status == 1) continue;
        int32_t rating = player->get_rating_vs_league(league_id, 0, 1);
        if (player->position == 1 && player->get_pitcher_role_class(0, false) < STARTER_CLASS) rating -= 10;
        player->working_value = rating;
        young.push_back(player);
    }
    static const int32_t lows[5] = {0, 70, 50, 35, 22};
    static const int32_t highs[5] = {0, 1000000, 69, 49, 34};
    for (int32_t b = band < 1 ? 1 : band; b <= 4; ++b) {
        std::vector<PLAYER*> in_band;
        for (PLAYER* player : young)
            if (player->working_value >= lows[b] && player->working_value <= highs[b])
                in_band.push_back(player);
        if (const int32_t k = draw_up_to(int32_t(in_band.size())); k > 0) return in_band[size_t(k - 1)];
    }
    return nullptr;
}

PLAYER* TEAM::find_young_prospect() const {
    PTRARRAY list;
    build_organization_player_list(list, false);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < list.get_length(); ++i)
        players.push_back(list.get_as<PLAYER>(i));
    rank_top_prospects(players);
    for (PLAYER* player : players)
        if (!player->retired && !player->no_history && player->prospect_rank > 0 &&
            player->age < YOUNG_PROSPECT_AGE && player->playing_time_share(0, 0) < PROSPECT_PLAYING_TIME)
            return player;
    return nullptr;
}

void TEAM::mark_protected_players(bool only_once) {
    const LEAGUE* league = database_find_league(league_id);
    if (!league || expansion_team || expansion_flag_2 || league->expansion_protected_players <= 0) return;
    PTRARRAY list;
    build_organization_player_list(list, false);
    std::vector<PLAYER*> pool;
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER* player = list.get_as<PLAYER>(i);
        player->draft_protected = 0;
        if (league->expansion_auto_protect_years > 0 &&
            player->pro_service_years <= league->expansion_auto_protect_years)
            continue;
        player->staff_values() = player->values; // the general manager's view: the true values meanwhile
        pool.push_back(player);
    }
    const int32_t n = league->expansion_protected_players;
    int32_t quarter = 0, hitters = 0, relievers = 0, starters = 0;
    split_protection_count(n, league->rotation_size, quarter, hitters, relievers, starters);
    int32_t chosen = 0;
    auto pass = [&](auto key, auto wanted, int32_t up_to) {
        std::vector<PLAYER*> sorted = pool;
        std::stable_sort(sorted.begin(), sorted.end(), [&](const PLAYER* a, const PLAYER* b) {
            return key(*a) != key(*b) ? key(*a) > key(*b) : a->id > b->id;
        });
        int32_t taken = 0;
        for (PLAYER* player : sorted) {
            if (chosen >= n || taken >= up_to) break;
            if (player->draft_protected || !wanted(*player)) continue;
            player->draft_protected = 1;
            ++taken;
            ++chosen;
        }
    };
    auto overall = [](const PLAYER& p) { return int32_t(p.staff_values().overall_value); };
    auto pitching = [](const PLAYER& p) { return int32_t(p.staff_values().pitching_value); };
    auto talent = [](const PLAYER& p) { return int32_t(p.staff_values().talent_value); };
    pass(
        overall, [](const PLAYER& p) { return p.position != 1; }, hitters);
    pass(
        pitching, [](const PLAYER& p) { return p.position == 1 && p.role == 11; }, starters);
    pass(
        pitching, [](const PLAYER& p) { return p.position == 1 && (p.role == 12 || p.role == 13); },
        relievers);
    pass(
        talent, [](const PLAYER& p) { return p.age <= 25; }, quarter);
    pass(
        overall, [](const PLAYER&) { return true; }, n);
    if (only_once) expansion_flag_2 = 1;
}
