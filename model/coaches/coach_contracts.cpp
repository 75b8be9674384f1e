// How a coach rates a team, whether he takes a job, what he asks for it and how he weighs the
// offers he holds. Money is in the world's base currency; remainders keep the dividend's sign.
#include <algorithm>
#include <cmath>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "geo_places.h"
#include "geography.h"
#include "human_manager.h"
#include "league.h"
#include "number_text.h"
#include "team.h"
#include "world.h"

namespace {

const HUMAN_MANAGER* human_manager_of(const TEAM& team) {
    if (!team.human_team || team.human_id <= 0) return nullptr;
    const DATABASE* db = game_database();
    const HUMAN_MANAGER* manager = db ? db->get_human_manager(team.human_id) : nullptr;
    return manager && !manager->deleted ? manager : nullptr;
}

// The job of his preferred type: the staff role that goes with his position.
int32_t role_of_position(int32_t position) {
    static constexpr int32_t roles[] = {0, 2, 3, 1, 4, 5, 6, 6, 12, 13};
    return position >= 1 && position <= 9 ? roles[position] : 0;
}

int32_t round_down_to_step(int32_t amount, int32_t unit) {
    if (unit <= 5) return amount;
    const int32_t step = unit / 5;
    return amount / step * step;
}

int32_t clamp_to_int(double value) {
    return int32_t(std::clamp(value, double(INT32_MIN), double(INT32_MAX)));
}

} // namespace

int32_t COACH::rate_team_attractiveness(int32_t for_team_id) const {
    const TEAM* team = database_find_team(for_team_id);
    if (!team) return 0;
    const int32_t loyalty = personality_loyalty / 2;

    // The team's success as a share of wins, measured against how much he wants to win.
    double shares = 0;
    int32_t taken = 0;
    const int32_t last = team->get_last_winning_pct();
    if (last > 0) {
        shares += last / 1000.0;
        ++taken;
    }
    if (team->record.g > 20) {
        shares += team->record.pct;
        ++taken;
    }
    int32_t success = 50;
    if (taken > 0) {
        // The seasons taken are averaged: a sum of two shares would rate every team a winner.
        const double s = shares / taken;
        const double h = personality_play_for_winner / 1000.0;
        int32_t l = 0;
        if (s >= h + 0.45)
            l = 100;
        else if (s > h + 0.35)
            l = round_to_int((s - (h + 0.35)) * 1000);
        const int32_t status = team->get_playoff_status();
        success = std::clamp(status == 2 ? 100 : status == 1 ? l + 50 : l, 0, 100);
    }
    const int32_t home = team->nation_id == nation_id ? 80 : 20;

    const LEAGUE* league = database_find_league(team->league_id);
    DATABASE* db = game_database();
    const LEAGUE* main = db ? db->get_main_league() : nullptr;
    if (!league || !main) return 50;
    int32_t strength = 50;
    // A main league without a strength of its own leaves the league part neutral.
    if (main->avg_rating_overall > 0 && main->league_reputation > 0)
        strength = std::clamp(round_to_int(double(league->league_reputation) / main->league_reputation * 100),
                              0, 100);

    int32_t r = round_to_int((home + 2 * strength + success + loyalty) / 5.0);
    if ((free_agent && last_team_id == for_team_id) || last_organization_id == for_team_id) r /= 3;
    const bool managed_recently = has_managed_in_active_league_recently();
    const bool seasoned_for_minors = managed_recently && team->level != 1 && experience >= 10;
    if (free_agent && last_team_id != 0) {
        const TEAM* last_team = database_find_team(last_team_id);
        if (last_team_id == for_team_id) return 0;
        if (seasoned_for_minors) return r / 3;
        if (last_team && last_team->level != 1 && team->level == 1) return 100;
        return r;
    }
    if (!free_agent) {
        const TEAM* current = database_find_team(team_id);
        if (!current) return r;
        if (seasoned_for_minors) return r / 3;
        if (current->level != 1 && team->level == 1) return 100;
    }
    return r;
}

bool COACH::is_willing_to_join(int32_t for_team_id, int32_t role) {
    refusal_reason = 0;
    const int32_t a = rate_team_attractiveness(for_team_id);
    auto refuse = [this](int32_t reason) {
        refusal_reason = reason;
        return false;
    };
    const TEAM* team = database_find_team(for_team_id);
    if (!team || (free_agent && last_team_id == for_team_id && a < 50)) return refuse(1);

    const HUMAN_MANAGER* human = human_manager_of(*team);
    const bool managed_here = has_managed_in_league(team->league_id, true);
    const bool managed_here_refusal = managed_here && (a < 75 || reputation >= 100);
    switch (role) {
    case STAFF_ROLE_GENERAL_MANAGER:
        if (human && human->has_gm_duties() && reputation - a / 3 >= 120) return refuse(2);
        break;
    case STAFF_ROLE_MANAGER:
        if (management_style == 0) return refuse(2);
        if (human && human->has_manager_duties() && ((managed_here && a < 75) || reputation >= 140))
            return refuse(2);
        break;
    case STAFF_ROLE_BENCH_COACH:
        if (management_style == 0 || managed_here_refusal) return refuse(2);
        break;
    case STAFF_ROLE_PITCHING_COACH:
        if ((position != COACH_TYPE_PITCHING_COACH && pitching_coach_value < 100) || managed_here_refusal)
            return refuse(2);
        break;
    case STAFF_ROLE_HITTING_COACH:
        if ((position != COACH_TYPE_HITTING_COACH && hitting_coach_value < 100) || managed_here_refusal)
            return refuse(2);
        break;
    case STAFF_ROLE_TEAM_TRAINER:
        if (position != COACH_TYPE_TEAM_TRAINER) return refuse(2);
        break;
    case STAFF_ROLE_TEAM_OWNER:
        return true;
    default:
        if (role >= STAFF_ROLE_SCOUTING_DIRECTOR && role <= STAFF_ROLE_LAST_SCOUT &&
            position != COACH_TYPE_SCOUTING_DIRECTOR && position != COACH_TYPE_SCOUT) {
            if (scout_value < 50) return refuse(2);
            if ((position == COACH_TYPE_MANAGER || position == COACH_TYPE_GENERAL_MANAGER) &&
                reputation >= 100)
                return refuse(2);
        }
        break;
    }
    if (experience < 4 || a > 50) return true;
    if (a < 20 && (int64_t(random_seed_2) + for_team_id) % 4 != 1) return refuse(1);
    if ((int64_t(random_seed_1) + for_team_id) % 100 < a) return true;
    return refuse(1);
}

int32_t COACH::home_preference(const TEAM& team) const {
    WORLD* world = game_world();
    GEOGRAPHY* geography = world ? world->geography : nullptr;
    int32_t d = 0;
    if (geography) {
        const CITY* home = geography->find_city_in_nation(team.city_id, team.nation_id);
        const CITY* birth = geography->find_city_in_nation(city_of_birth_id, nation_id);
        if (home && birth) d = home->distance_to(birth);
        if (d < 250) d = 0;
    }
    return std::clamp(100 - round_to_int(personality_extra_1 / 200.0 * ((d - 250) / 20)), 0, 100);
}

COACH_DEMAND COACH::compute_contract_demand(int32_t for_team_id, int32_t role, bool is_extension) const {
    COACH_DEMAND demand;
    const TEAM* team = database_find_team(for_team_id);
    const LEAGUE* league = team ? database_contract_league(team->league_id) : nullptr;
    if (!league || !league->rules_financials) return demand;

    if (role == 0) role = role_of_position(position);
    double base = double(league->rules_average_coach_salary);
    double k = 0;
    switch (role) {
    case STAFF_ROLE_MANAGER:
        base *= 2;
        k = (manager_value - 50) / 200.0;
        break;
    case STAFF_ROLE_GENERAL_MANAGER: {
        base *= 2;
        const HUMAN_MANAGER* human = human_manager_of(*team);
        if (human && human->has_gm_duties()) base = std::trunc(base / 2);
        k = experience * 0.01;
        break;
    }
    case STAFF_ROLE_BENCH_COACH:
        base = std::trunc(base * 0.5);
        k = (manager_value - 50) / 200.0 * 0.5;
        break;
    case STAFF_ROLE_PITCHING_COACH:
    case STAFF_ROLE_HITTING_COACH:
        base = std::trunc(base * 0.5);
        k = ((role == STAFF_ROLE_PITCHING_COACH ? pitching_coach_value : hitting_coach_value) - 50) / 200.0;
        break;
    case STAFF_ROLE_TEAM_TRAINER:
        base = std::trunc(base * 0.5);
        k = (doctor_value - 50) / 100.0;
        break;
    default:
        k = (scout_value - 50) / 100.0;
        break;
    }
    double m = k + 3;
    if ((position == COACH_TYPE_GENERAL_MANAGER || position == COACH_TYPE_MANAGER) &&
        role != STAFF_ROLE_GENERAL_MANAGER && role != STAFF_ROLE_MANAGER)
        m += 1;
    const int64_t team_draw = int64_t(random_seed_1) + team->seed_a;
    double x = m + round_to_int((reputation - 100) / 20.0) / 2.5 + (personality_greed - 100) / 200.0 +
               (team_draw % 10 - 5) / 20.0 + (std::min<int32_t>(team->finances.market, 10) - 5) / 20.0 -
               (home_preference(*team) - 50) / 200.0 + experience * 0.02;
    if (is_extension) x -= count_seasons_with_team(for_team_id) / 25.0;
    double f = std::min(x / 3, 3.0);
    if (f < 0.3) f = 0.2 + (team_draw % 100) / 1000.0;
    if (team->level >= 2 && team->level <= 6 && team->parent_team_id != 0)
        base = std::trunc((0.6 - team->level / 20.0) * base);
    const int32_t unit = league->salary_rounding_step;
    const int32_t market_value = round_down_to_step(clamp_to_int(std::round(base * f)), unit);

    int32_t years = 0;
    if (f < 0.7)
        years = int32_t((int64_t(age) + random_seed_1 + for_team_id) % 2) + 1;
    else
        years = rate_team_attractiveness(for_team_id) / 20;
    if (years == 0) {
        years = 1;
    } else {
        years += int32_t((int64_t(age) + random_seed_2 + for_team_id) % 2);
        years = std::min(years, 5);
        const bool halved = role == STAFF_ROLE_BENCH_COACH || role == STAFF_ROLE_PITCHING_COACH ||
                            role == STAFF_ROLE_HITTING_COACH || team->level > 1;
        if (years > 1 && halved) years = round_to_int(years * 0.5);
    }
    if (league->contract_years_max > 0) years = std::min(years, league->contract_years_max);
    demand.years = uint8_t(std::max(years, 0));

    if (is_extension) {
        const double current = contract_salary;
        int32_t salary = market_value;
        if (market_value < 1.05 * current)
            salary = market_value > 0.75 * current ? clamp_to_int(std::trunc(1.05 * current))
                                                   : clamp_to_int(std::trunc((current + market_value) * 0.5));
        demand.salary = round_down_to_step(salary, unit);
        return demand;
    }
    demand.salary = market_value;
    if (contract_offers.empty()) return demand;

    COACH_CONTRACT own;
    own.salary = market_value;
    own.years = demand.years;
    own.team_id = for_team_id;
    own.job_team_id = for_team_id;
    own.coach_id = id;
    own.role = role;
    const double own_value = own.get_value(this);
    if (own_value <= 0) return demand;
    if (const COACH_CONTRACT* best = get_best_offer(false)) {
        if (best->value > own_value)
            demand.salary = round_up_to_amount_step(
                clamp_to_int(std::trunc(double(best->value) * market_value / own_value)), false);
        return demand;
    }
    const int32_t organisation = team->parent_team_id ? team->parent_team_id : for_team_id;
    const COACH_CONTRACT* previous = find_offer_from_team(organisation);
    if (!previous || !previous->answered) return demand;
    const double previous_value = previous->get_value(this);
    if (previous_value > own_value)
        demand.salary =
            round_up_to_amount_step(clamp_to_int(std::trunc((personality_greed / 2000.0 + 1) * market_value *
                                                            previous_value / own_value)),
                                    false);
    return demand;
}

int32_t COACH_CONTRACT::get_value(const COACH* coach) const {
    if (!coach) {
        const DATABASE* db = game_database();
        coach = db ? db->get_coach(coach_id) : nullptr;
    }
    double v = salary + round_to_int(years * 0.1 * salary);
    const int32_t liking = coach ? coach->rate_team_attractiveness(team_id) : 0;
    v += round_to_int(liking * 0.002 * v);
    const TEAM* team = database_find_team(team_id);
    const HUMAN_MANAGER* human = team ? human_manager_of(*team) : nullptr;
    if (human && ((role == STAFF_ROLE_MANAGER && human->has_manager_duties()) ||
                  (role == STAFF_ROLE_GENERAL_MANAGER && human->has_gm_duties())))
        v = round_to_int((0.5 + (coach ? coach->personality_greed : 0) / 500.0) * v);
    int32_t r = role;
    if (r > 4) r -= 1;
    if (r > 6) r -= 5;
    return clamp_to_int(v * (round_to_int((10 - r) / 3.0) + 1));
}

COACH_CONTRACT* COACH::get_best_offer(bool include_pending) const {
    std::vector<COACH_CONTRACT*> candidates;
    for (const auto& offer : contract_offers) {
        if (offer->answered ? offer->reaction != 0 : !include_pending) continue;
        offer->value = offer->get_value(this);
        candidates.push_back(offer.get());
    }
    // A stable sort: offers of equal value keep their list order, so a seeded run replays.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const COACH_CONTRACT* a, const COACH_CONTRACT* b) { return a->value > b->value; });
    return candidates.empty() ? nullptr : candidates.front();
}

COACH_CONTRACT* COACH::find_offer_from_team(int32_t for_team_id) const {
    for (const auto& offer : contract_offers)
        if (offer->team_id == for_team_id) return offer.get();
    return nullptr;
}

double COACH::rate_hiring_value(const TEAM& team, int32_t role) const {
    const LEAGUE* league = database_contract_league(team.league_id);
    if (!league || !league->rules_financials) return 0;
    const COACH_DEMAND demand = compute_contract_demand(team.team_id, role, false);
    COACH_CONTRACT offer;
    offer.salary = demand.salary;
    offer.years = demand.years;
    offer.team_id = team.team_id;
    offer.job_team_id = team.team_id;
    offer.coach_id = id;
    offer.role = role;
    double value = offer.get_value(this);
    if (demand.salary == 0 || value == 0) return 0;
    const double average = league->rules_average_coach_salary;
    value = std::max(value, average / 4);
    int32_t q = 0;
    if (role == STAFF_ROLE_GENERAL_MANAGER)
        q = reputation < 40 ? 80 : reputation;
    else if (role == STAFF_ROLE_MANAGER || role == STAFF_ROLE_BENCH_COACH)
        q = manager_value;
    else if (role == STAFF_ROLE_PITCHING_COACH)
        q = pitching_coach_value;
    else if (role == STAFF_ROLE_HITTING_COACH)
        q = hitting_coach_value;
    else if (role >= STAFF_ROLE_SCOUTING_DIRECTOR && role <= STAFF_ROLE_LAST_SCOUT)
        q = scout_value;
    else if (role == STAFF_ROLE_TEAM_TRAINER)
        q = doctor_value;
    const DATABASE* db = game_database();
    if (const COACH* owner = db ? db->get_coach(team.owner) : nullptr)
        value = std::trunc(((5 - owner->owner_priority) * 0.5 / 10 + 1) * value);
    if (q <= 50 || value <= 0) return 0;
    return double(q - 50) * (q - 50) * average / value;
}

bool COACH::is_foreign_to_league(int32_t for_league_id, int32_t for_team_id) const {
    const LEAGUE* league = database_find_league(for_league_id);
    if (!league || nation_id == 0) return false;
    if (league->foreigner_limit_by_team_nation) {
        const TEAM* team = database_find_team(for_team_id);
        return team && team->nation_id != nation_id;
    }
    // A league keeps no continent of its own, so its nation alone is home.
    return nation_id != league->nation_id;
}
