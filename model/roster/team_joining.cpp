// Putting a player onto a club: receiving a signed free agent (also draft signings, waiver
// claims, returned Rule 5 picks), the plain list insertions, the international complex, and
// buying a player's contract from a club of another league.
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_contract.h"
#include "roster_lists.h"
#include "roster_texts.h"
#include "standin_player_services.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t KIND_PURCHASED = 11;
constexpr uint16_t SIGNING_MORALE = 150;
constexpr uint16_t PURCHASE_MORALE = 400;

// The player's offers are withdrawn: they are marked deleted and leave his list.
void withdraw_offers(PLAYER& player) {
    for (int32_t i = 0; i < player.contract_offers.get_length(); ++i)
        if (auto* offer = player.contract_offers.get_as<CONTRACT_OFFER>(i)) offer->deleted = 1;
    player.contract_offers.clear();
    player.best_contract_offer_id = 0;
}

void reset_status(PLAYER& player) {
    player.trade_status = player.was_traded = player.has_received_arbitration = 0;
    departure_effects_mark(player) = 0;
    player.days_on_dfa_left = player.designated_for_assignment = rehab_marker(player) = 0;
    player.is_on_waivers = player.days_on_waivers = player.days_on_waivers_left = player.irrevocable_waivers =
        0;
    player.claimed_team_id = 0;
    player.draft_eligible = player.hidden = 0;
}

// The league's one-year contract at its minimum salary with the team for the season.
void give_default_contract(PLAYER& player, const LEAGUE& league, int32_t contract_team, int32_t season_year) {
    player.contract = PLAYER_CONTRACT();
    player.contract.is_major = 1;
    player.contract.years = 1;
    player.contract.salary[0] = league.rules_minimum_salary;
    player.contract.player_id = player.id;
    player.contract.contract_team_id = contract_team;
    player.contract.contract_league_id = league.league_id;
    player.contract.season_year = season_year;
    player.set_keyed_value(contract_team, season_year, league.rules_minimum_salary);
}

} // namespace

bool TEAM::receive_signed_free_agent(PLAYER& player, const CONTRACT_OFFER* offer, int32_t season_year,
                                     bool force_active, bool no_affiliate_search, bool keep_at_team,
                                     bool skip_free_agent_bookkeeping) {
    const LEAGUE* league = database_find_league(league_id);
    const LEAGUE* season = season_league_of(*this);
    if (!league || !season) return false;
    if (season_year == 0)
        season_year = season->season_year + (season->league_state == LEAGUE_STATE_OFFSEASON);
    const bool has_secondary =
        league->rules_dfa_period_length > 0 && league->rules_secondary_roster_limit > 0;
    const bool international = player.international_amateur_free_agent != 0;
    const bool top = parent_team_id == 0;

    bool to_active = false, to_secondary = false;
    if (international) {
        if (!id_list_can_take(international_complex, player.id)) return false;
    } else {
        const bool minor_contract = offer ? !offer->is_major : !player.contract.is_major;
        if (!no_affiliate_search && !player.must_be_active &&
            (!keep_at_team ||
             (league->rules_secondary_roster_limit == 0 && offer && !offer->is_major && top)) &&
            top && minor_contract && (offer || !force_active)) {
            for (int32_t slot = TEAM_MAX_AFFILIATES - 1; slot >= 0; --slot) {
                TEAM* affiliate = affiliate_ids[slot] ? database_find_team(affiliate_ids[slot]) : nullptr;
                if (!affiliate || affiliate == this) continue;
                const LEAGUE* its_league = database_find_league(affiliate->league_id);
                if (its_league && its_league->rules_active_roster_limit > 0 &&
                    affiliate->count_active() >= its_league->rules_active_roster_limit)
                    continue;
                if (affiliate->receive_signed_free_agent(player, offer, season_year, false, false, false,
                                                         false))
                    return true;
            }
        }
        if (force_active || !top || !has_secondary) {
            if (league->parent_league_id > 0 || force_active || !has_secondary) {
                to_active = true;
                if (!has_affiliates() && league->rules_active_roster_limit > 0 &&
                    league->parent_league_id == 0 && !no_affiliate_search &&
                    count_active() >= league->rules_active_roster_limit)
                    to_active = false;
            }
            to_secondary = to_active && league->rules_secondary_roster_limit > 0;
        }
        // Room first in every list the move writes: a refused move changes nothing.
        if (!id_list_can_take(roster, player.id) ||
            (to_active && !id_list_can_take(active_roster, player.id)) ||
            (to_secondary && !id_list_can_take(secondary_roster, player.id)))
            return false;
    }
    if (international) {
        id_list_add(international_complex, player.id);
    } else {
        id_list_add(roster, player.id);
        if (to_active) id_list_add(active_roster, player.id);
        if (to_secondary) id_list_add(secondary_roster, player.id);
    }

    const bool free_agent_signing = player.free_agent && player.last_organization_id != 0 &&
                                    player.last_organization_id != team_id && top &&
                                    !skip_free_agent_bookkeeping;
    // Draft-pick compensation for the former club waits for the draft's compensation rules.
    player.compensation_type = 0;

    player.delete_team_strategy();
    attach_player(*this, player);
    withdraw_offers(player);
    reset_status(player);
    if (player.draft_league_id == 0) player.draft_league_id = league_id;
    player.just_signed = 1;
    if (!to_active && !international && top && has_secondary) {
        player.designated_for_assignment = 1;
        player.days_on_dfa_left = uint8_t(league->rules_dfa_period_length);
    }
    if (!player.no_history) assign_free_uniform_number(player);
    player.update_expectation();
    player.morale = SIGNING_MORALE;
    player.morale_team_transactions = player.morale_player_role = player.morale_team_performance = 0;

    const int32_t contract_team = organization_of(*this);
    if (offer) {
        player.contract = static_cast<const PLAYER_CONTRACT&>(*offer);
        player.contract.season_year = season_year;
        const PLAYER_CONTRACT& c = player.contract;
        const int32_t salary = c.is_major && c.current_year < 10 ? c.salary[c.current_year] : 0;
        if (c.is_major || c.signing_bonus >= 1)
            player.set_keyed_value(contract_team, season_year + c.current_year, salary + c.signing_bonus);
        player.contract.contract_team_id = contract_team;
        if (c.signing_bonus > 0) {
            finances.player_expenses += c.signing_bonus;
            // An international signing spends the year's bonus pool; money beyond the pool's cap
            // is charged a second time.
            const int32_t cap = season->international_fa_signing_cap;
            if (international && cap > 0) {
                int32_t& spent = international_values[0];
                const int32_t before = spent;
                spent += c.signing_bonus;
                if (spent > cap) finances.player_expenses += before >= cap ? c.signing_bonus : spent - cap;
            }
        }
        player.contract.signing_bonus = 0;
    } else {
        PLAYER_CONTRACT& c = player.contract;
        if (c.years == 0) c.is_major = 0;
        if (c.is_major && c.current_year < 10 && c.salary[c.current_year] < season->rules_minimum_salary &&
            season->rules_financials)
            give_default_contract(player, *season, contract_team, season_year);
    }
    player.international_amateur_free_agent = 0;
    if (free_agent_signing && !player.no_history)
        add_mail_line(players_received_text, "Received ", player, " (signed FA).");
    return true;
}

bool TEAM::add_to_roster_list(PLAYER& player) {
    const LEAGUE* league = database_find_league(league_id);
    const bool also_active = game_database_loaded() && league && league->reserve_roster_size == 0;
    const bool on_roster = id_list_add(roster, player.id);
    const bool on_active = also_active && id_list_add(active_roster, player.id);
    attach_player(*this, player);
    player.draft_eligible = player.hidden = 0;
    player.just_signed = 1;
    assign_free_uniform_number(player);
    return on_roster || on_active;
}

bool TEAM::add_to_international_complex(PLAYER& player) {
    if (!id_list_add(international_complex, player.id)) return false;
    player.set_team(team_id, organization_of(*this), league_id);
    player.draft_eligible = player.hidden = player.international_amateur_free_agent = 0;
    player.just_signed = 1;
    assign_free_uniform_number(player);
    return true;
}

bool TEAM::add_to_active_roster(PLAYER& player) {
    if (!id_list_add(roster, player.id)) return false;
    // A full active list is passed over: the player is still the team's.
    id_list_add(active_roster, player.id);
    attach_player(*this, player);
    player.draft_eligible = player.hidden = player.designated_for_assignment = 0;
    player.days_on_dfa_left = player.is_on_dl = rehab_marker(player) = 0;
    player.just_signed = 1;
    if (PLAYER_STRATEGY* settings = player.get_strategy(team_id)) settings->position = settings->role = 0;
    player.update_expectation();
    assign_free_uniform_number(player);
    return true;
}

bool TEAM::purchase_contract(PLAYER& player) {
    TEAM* seller = database_find_team(player.team_id);
    const LEAGUE* seller_league = seller ? database_find_league(seller->league_id) : nullptr;
    if (!seller || seller == this || !seller_league) return false;
    const int32_t price = seller_league->purchase_price;
    if (finances.cash < price) return false;
    seller->detach_player(player, true, false);
    if (!receive_signed_free_agent(player, nullptr, 0, false, false, false, false)) return false;
    QELM_STRING rest;
    rest.assign(" from the ");
    rest.append(seller->get_html_link(true));
    rest.append(" of the ");
    rest.append(seller_league->name);
    rest.append(".");
    add_team_log_line(roster_move_text("Purchased the contract of ", player, rest.c_str()).c_str(), false,
                      true);
    QELM_STRING history;
    history.assign("Contract was purchased by the ");
    history.append(get_html_link(true));
    history.append(" organization.");
    add_player_history(player, history.c_str());
    QELM_STRING sold;
    sold.assign(" to the ");
    sold.append(get_html_link(true));
    sold.append(".");
    seller->add_team_log_line(roster_move_text("Sold the contract of ", player, sold.c_str()).c_str(), true,
                              true);
    player.morale = PURCHASE_MORALE;
    player.morale_team_transactions = player.morale_player_role = player.morale_team_performance = 0;
    player.morale_player_performance = 0;
    seller->finances.cash += price;
    finances.cash -= price;
    if (LEAGUE* season = season_league_of(*this))
        season->add_transaction(player.id, team_id, KIND_PURCHASED, seller->team_id,
                                game_database() ? game_database()->format_money(price, false).c_str() : "");
    return true;
}
