// A club's money queries: the organisation's payroll for this or the coming season, the money
// bound in open offers and in offers to unsigned draft picks, the average salary and the
// balances of its finance records. They read and change nothing.
#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "database_stores.h"
#include "human_manager.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_contract.h"
#include "standin_player_services.h"
#include "team.h"
#include "world.h"

namespace {

// A minimum-salary major leaguer in the minors costs this share when asked for reduced pay.
constexpr double MINORS_SHARE = 0.165;

int32_t current_salary_of(const PLAYER_CONTRACT& c) {
    return c.current_year < 10 ? c.salary[c.current_year] : 0;
}

int32_t clamp_to_int(int64_t amount) {
    if (amount > INT32_MAX) return INT32_MAX;
    if (amount < INT32_MIN) return INT32_MIN;
    return int32_t(amount);
}

// The player of an offer that counts for the team, or null. An answered offer, or one of the
// team that also holds the player's best offer, counts only as that best offer: bids already
// turned down are no longer money the team owes.
const PLAYER* counted_offer_player(const TEAM& team, CONTRACT_OFFER& offer) {
    if (offer_deleted(offer) || offer.contract_team_id != team.team_id || !offer_visible(offer) ||
        offer.extension_offer || !game_database())
        return nullptr;
    const PLAYER* player = game_database()->get_player(offer.player_id);
    if (!player) return nullptr;
    if (player->best_contract_offer_id == offer.id) return player;
    const CONTRACT_OFFER* best = game_database()->get_contract_offer(player->best_contract_offer_id);
    const bool best_is_ours = best && best->contract_team_id == team.team_id;
    return offer.tentative || best_is_ours ? nullptr : player;
}

bool binds_money(const CONTRACT_OFFER& offer) {
    return offer.is_major || offer.guaranteed_flag || offer.signing_bonus > 0;
}

template <typename VISIT>
void each_counted_offer(const TEAM& team, VISIT visit) {
    if (!game_database()) return;
    for (int32_t i = 0; i < game_database()->contract_offers.get_length(); ++i) {
        CONTRACT_OFFER* offer = game_database()->contract_offers.get_as<CONTRACT_OFFER>(i);
        if (!offer) continue;
        if (const PLAYER* player = counted_offer_player(team, *offer)) visit(*offer, *player);
    }
}

// What a player costs next season, and whether he is counted at all.
bool coming_season_amount(const LEAGUE& league, const TEAM& team, PLAYER& player, int64_t& amount) {
    const PLAYER_CONTRACT& c = player.contract;
    if (!c.is_major || current_salary_of(c) == 0) return false;
    amount = 0;
    if (c.current_year < 9 && c.current_year + 1 < c.years) amount = c.salary[c.current_year + 1];
    if (amount == 0 && player.contract_extension().years >= 1) amount = player.contract_extension().salary[0];
    if (amount != 0) return true;
    if (league.rules_fa_minimum_years != 0) {
        if (league.is_arbitration_eligible(player.id)) {
            PLAYER_CONTRACT arbitration;
            league_compute_auto_contract(player, league.league_id, arbitration);
            amount = arbitration.salary[0];
        } else if (league.is_pre_arbitration(player.id) &&
                   !league.is_free_agency_eligible_after(player.id, 0) &&
                   (team.is_on_active_roster(player.id) || team.is_on_dl60_list(player.id, true) ||
                    team.is_on_secondary_roster(player.id))) {
            amount = league.rules_minimum_salary;
        }
    } else {
        int32_t salary = 0, years = 0;
        player.compute_contract_demand(league.league_id, true, salary, years);
        amount = salary;
    }
    return true;
}

} // namespace

int32_t TEAM::get_payroll(bool include_offers, bool minors_reduced) const {
    // A club without a league pays its contracts under the rules of a new league.
    const LEAGUE* found = database_find_league(league_id);
    const LEAGUE& rules = found ? *found : default_league();
    const LEAGUE* league = &rules;
    PTRARRAY list;
    build_organization_player_list(list, false);
    int64_t sum = 0;
    int32_t count = 0;
    const bool coming_season =
        found && league->league_state == LEAGUE_STATE_OFFSEASON && !league->contracts_rolled_over;
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER& player = *list.get_as<PLAYER>(i);
        const PLAYER_CONTRACT& c = player.contract;
        if (coming_season) {
            int64_t amount = 0;
            if (!coming_season_amount(*league, *this, player, amount)) continue;
            sum += amount;
            ++count;
            continue;
        }
        const bool up = is_on_active_roster(player.id) || is_on_dl60_list(player.id, true);
        if (minors_reduced && c.is_major && !up && current_salary_of(c) == league->rules_minimum_salary) {
            sum += round_to_int(current_salary_of(c) * MINORS_SHARE);
            ++count;
        } else if (c.is_major) {
            if (c.years >= 1) {
                sum += current_salary_of(c);
                ++count;
            }
        } else if (is_on_active_roster(player.id) && league->league_state >= LEAGUE_STATE_REGULAR_SEASON) {
            sum += league->rules_minimum_salary;
            ++count;
        }
    }
    if (!include_offers) return clamp_to_int(sum);
    each_counted_offer(*this, [&](const CONTRACT_OFFER& offer, const PLAYER& player) {
        if (!player.free_agent || !binds_money(offer)) return;
        sum += offer.salary[0];
        ++count;
    });
    if (found && league->rules_active_roster_limit != 0 && count < league->rules_active_roster_limit)
        sum += int64_t(league->rules_active_roster_limit - count) * league->rules_minimum_salary;
    return clamp_to_int(sum);
}

int32_t TEAM::get_open_offer_total() const {
    int64_t total = 0, international = 0;
    each_counted_offer(*this, [&](const CONTRACT_OFFER& offer, const PLAYER& player) {
        if (offer.signing_bonus <= 0 || !player.free_agent || player.international_amateur_free_agent) return;
        total += offer.signing_bonus;
    });
    each_counted_offer(*this, [&](const CONTRACT_OFFER& offer, const PLAYER& player) {
        if (offer.signing_bonus <= 0 || !player.free_agent || !player.international_amateur_free_agent)
            return;
        total += offer.signing_bonus;
        if (player.best_contract_offer_id == offer.id) international += offer.signing_bonus;
    });
    // Money over the international signing cap counts twice.
    const LEAGUE* league = database_find_league(league_id);
    if (league && league->international_fa_signing_cap > 0 &&
        international > league->international_fa_signing_cap)
        total += international - league->international_fa_signing_cap;
    return clamp_to_int(total);
}

int32_t TEAM::get_open_international_bonus_total() const {
    int64_t total = 0;
    each_counted_offer(*this, [&](const CONTRACT_OFFER& offer, const PLAYER& player) {
        if (offer.signing_bonus > 0 && player.free_agent && player.international_amateur_free_agent)
            total += offer.signing_bonus;
    });
    return clamp_to_int(total);
}

int32_t TEAM::get_open_offer_salary() const {
    int64_t total = 0;
    each_counted_offer(*this, [&](const CONTRACT_OFFER& offer, const PLAYER& player) {
        if (player.free_agent && binds_money(offer)) total += offer.salary[0];
    });
    return clamp_to_int(total);
}

int32_t TEAM::get_extra_salary_total() const {
    int64_t total = 0;
    for (int32_t id : unsigned_draft_picks) {
        const PLAYER* pick = database_find_player(id);
        if (!pick) continue;
        const DRAFT_SIGNING_OFFER& offer = pick->draft_signing_offer;
        if (offer.offer_flag && !offer.rejected) total += int64_t(offer.salary) + offer.signing_bonus;
    }
    return clamp_to_int(total);
}

int32_t TEAM::get_draft_pick_bonus_demand_total() const {
    int64_t total = 0;
    for (int32_t id : unsigned_draft_picks)
        if (const PLAYER* pick = database_find_player(id)) total += pick->bonus_demand;
    return clamp_to_int(total);
}

int32_t TEAM::get_average_salary() const {
    PTRARRAY list;
    build_organization_player_list(list, false);
    int64_t sum = 0;
    int32_t count = 0;
    for (int32_t i = 0; i < list.get_length(); ++i) {
        const PLAYER_CONTRACT& c = list.get_as<PLAYER>(i)->contract;
        if (!c.is_major || c.years < 1) continue;
        sum += current_salary_of(c);
        ++count;
    }
    return count == 0 ? 0 : round_to_int(double(sum) / count);
}

int32_t TEAM::get_financial_balance() const {
    return clamp_to_int(finances.financial_balance());
}

int32_t TEAM::get_last_season_financial_balance() const {
    return clamp_to_int(finances_other.financial_balance());
}

int32_t TEAM::get_effective_fan_interest() const {
    const int32_t interest = finances.fan_interest + finances.fan_modifier;
    return interest <= 0 ? 1 : (interest > 100 ? 100 : interest);
}

namespace {

constexpr int32_t MOST_STAFF_DEPTH = 8;

int64_t staff_salaries(const TEAM& team, int32_t year_offset, int32_t depth) {
    const DATABASE* game = game_database();
    const WORLD* world = game ? game->world : nullptr;
    if (!world || (!world->settings.use_coaches && !world->use_scouts)) return 0;
    int64_t total = 0;
    auto pay = [&](int32_t coach_id, bool counted) {
        const COACH* coach = counted ? game->get_coach(coach_id) : nullptr;
        if (coach && coach->contract_years >= year_offset + 1) total += coach->contract_salary;
    };
    const bool coaches = world->settings.use_coaches, scouts = world->use_scouts;
    for (int32_t id : {team.general_manager, team.manager, team.bench_coach, team.hitting_coach,
                       team.pitching_coach, team.doctor})
        pay(id, coaches);
    pay(team.head_scout, scouts);
    for (int32_t id : team.scouts)
        pay(id, scouts);
    if (team.human_team)
        if (const HUMAN_MANAGER* human = game->get_human_manager(team.human_id))
            total += human->contract_salary;
    if (depth < MOST_STAFF_DEPTH)
        for (int32_t affiliate_id : team.affiliate_ids)
            if (affiliate_id != 0)
                if (const TEAM* affiliate = database_find_team(affiliate_id); affiliate && affiliate != &team)
                    total += staff_salaries(*affiliate, year_offset, depth + 1);
    return total;
}

int64_t seven_expenses(const TEAM_FINANCES& f) {
    return int64_t(f.released_salaries[0]) + f.development_budget + f.scouting_budget + f.draft_expenses +
           f.stadium_expenses + f.player_expenses + f.staff_expenses;
}

} // namespace

int32_t TEAM::get_staff_salary_total(int32_t year_offset) const {
    return clamp_to_int(staff_salaries(*this, year_offset, 0));
}

int32_t TEAM::get_available_budget(bool allow_negative, int32_t extra_payroll, int32_t extra_one_time) const {
    TEAM_FINANCES projected;
    get_finance_projection(
        projected, clamp_to_int(int64_t(extra_payroll) + get_open_offer_salary()),
        clamp_to_int(int64_t(extra_one_time) + get_open_offer_total() + get_extra_salary_total()));
    const int64_t room = int64_t(projected.cash) + projected.budget - seven_expenses(projected);
    if (room < 0 && !allow_negative) return 0;
    const LEAGUE* league = database_find_league(league_id);
    const int64_t cap_room = league && league->rules_salary_cap > 0
                                 ? int64_t(league->rules_salary_cap) - get_payroll(true, false)
                                 : room;
    if (cap_room < 0 && !allow_negative) return 0;
    return clamp_to_int(cap_room < room ? cap_room : room);
}

int32_t TEAM::get_projected_balance(bool include_offers, bool with_all_items) const {
    const int64_t one_time =
        include_offers ? int64_t(get_open_offer_total()) + get_open_offer_salary() + get_extra_salary_total()
                       : 0;
    TEAM_FINANCES f;
    get_finance_projection(f, 0, clamp_to_int(one_time));
    int64_t balance = int64_t(f.other_revenue) + f.season_ticket_revenue + f.playoff_revenue +
                      f.gate_revenue + f.merchandising_revenue + f.media_revenue + f.cash - seven_expenses(f);
    if (!with_all_items) balance -= int64_t(f.previous_balance) + f.revenue_sharing + f.cash_owner;
    return clamp_to_int(balance);
}

int32_t TEAM::get_next_season_balance() const {
    const LEAGUE* league = database_find_league(league_id);
    const int32_t season =
        league ? league->season_year + (league->league_state == LEAGUE_STATE_OFFSEASON ? 1 : 0) : 0;
    TEAM_FINANCES f;
    get_finance_projection_for(f, season, false, true);
    return clamp_to_int(f.financial_balance());
}
