// Taking a player off a club: list removals, detaching him (he becomes a free agent), the
// pay-out of a released contract, releases (with the return of a Rule 5 pick to his first
// organisation) and free agency at the end of a contract.
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "person_face.h"
#include "player.h"
#include "roster_lists.h"
#include "roster_texts.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t FREE_AGENCY_FILINGS_EVENT = 17;
constexpr int32_t LAST_OBLIGATION = 9;
constexpr int32_t KIND_RETIRED = 6;
constexpr int32_t KIND_RELEASED = 7;

bool filings_ahead(int32_t league_id) {
    const WORLD* world = game_database() ? game_database()->world : nullptr;
    return world && world->has_event_ahead(FREE_AGENCY_FILINGS_EVENT, league_id, 0);
}

bool career_ending(const PLAYER& player, bool either_form) {
    if (player.injury_career_ending) return true;
    return either_form && player.injury_detail_days != 0 && player.injury_detail_value != 0;
}

// Adds one later year's amount to the total and, when applied, to the obligation entry.
void owe(TEAM& team, int64_t amount, int32_t& entry, bool apply_later, int64_t& total) {
    total += amount;
    if (apply_later) {
        const int32_t at = entry < LAST_OBLIGATION ? entry : LAST_OBLIGATION;
        team.finances.released_salaries[at] = int32_t(team.finances.released_salaries[at] + amount);
    }
    ++entry;
}

// The later years of one contract, each its salary or, for an option year with a team option,
// the buyout.
void owe_later_years(TEAM& team, const PLAYER_CONTRACT& c, double share, bool apply_later, int32_t& entry,
                     int64_t& total) {
    for (int32_t year = c.current_year + 1; year < c.years && year < 10; ++year) {
        int64_t amount = c.salary[year];
        if (year == c.years - 1 && c.option_kind[1] == OPTION_TEAM)
            amount = c.option_buyout[1];
        else if (year == c.years - 2 && c.option_kind[0] == OPTION_TEAM)
            amount = c.option_buyout[0];
        owe(team, share < 0 ? amount : round_to_int(double(amount) * share), entry, apply_later, total);
    }
}

} // namespace

void TEAM::remove_from_lists(int32_t player_id, bool from_roster, bool from_secondary) {
    if (player_id <= 0) return;
    id_list_remove(active_roster, player_id);
    id_list_remove(disabled_list, player_id);
    id_list_remove(playoff_roster, player_id);
    id_list_remove(international_complex, player_id);
    if (from_secondary) id_list_remove(secondary_roster, player_id);
    if (from_roster) id_list_remove(roster, player_id);
    remove_from_lineups(player_id);
}

void TEAM::remove_from_playoff_roster(PLAYER& player) {
    id_list_remove(playoff_roster, player.id);
    remove_from_lineups(player.id);
}

void TEAM::remove_from_secondary_roster(PLAYER& player) {
    id_list_remove(secondary_roster, player.id);
    player.is_on_secondary = 0;
}

void TEAM::detach_player(PLAYER& player, bool reset_contract, bool fan_reaction) {
    remove_from_lists(player.id, true, true);
    if (player.team_id != team_id)
        if (TEAM* other = database_find_team(player.team_id)) other->remove_from_lists(player.id, true, true);
    // The departure effects on the club belong to the arrival-effects code; the mark keeps a
    // later signing from applying them a second time.
    if (fan_reaction && parent_team_id == 0 && !player.injury_career_ending && player.team_id == team_id)
        departure_effects_mark(player) = 1;
    player.leave_team();
    for (int32_t i = 0; i < player.contract_offers.get_length(); ++i)
        if (auto* offer = player.contract_offers.get_as<CONTRACT_OFFER>(i)) offer->deleted = 1;
    player.contract_offers.clear();
    player.best_contract_offer_id = 0;
    player.is_on_waivers = player.designated_for_assignment = rehab_marker(player) = 0;
    player.days_on_waivers = player.days_on_waivers_left = player.days_on_dfa_left = 0;
    player.trade_status = player.irrevocable_waivers = player.was_traded = 0;
    player.is_on_dl = player.is_on_dl60 = player.injury_dl_left = player.injury_dl_playoff_round = 0;
    player.rehab_days_left = 0;
    // He leaves listed at the place he projects to: a pitching role makes him a pitcher of that
    // role; a fielder takes his projected position unless he rates below 100 there.
    const int32_t projected = player.get_season_position(player.last_league_id);
    if (projected >= 11) {
        player.position = 1;
        player.role = uint8_t(projected);
    } else if (player.position != 1 && projected >= 2) {
        player.position = uint8_t(projected);
        if (player.get_position_rating(projected, false, false) < 100)
            player.position = uint8_t(player.get_best_position(false));
    }
    if (reset_contract) {
        player.draft_protected = 0;
        player.claimed_team_id = 0;
        player.contract = PLAYER_CONTRACT();
        player.contract.is_major = 0;
        player.drop_contract_extension();
        player.morale = player.morale_player_performance = player.morale_team_performance = 0;
        player.morale_team_transactions = player.morale_player_role = 0;
        player.must_be_active = 0;
        player.rule_5_return_team_id = 0;
    }
}

int32_t TEAM::pay_out_player_contract(const PLAYER& player, bool apply, bool charge_now) {
    const PLAYER_CONTRACT& c = player.contract;
    const LEAGUE* league = season_league_of(*this);
    if (!league || !c.is_major || c.current_year >= 10 || c.salary[c.current_year] <= 0) return 0;
    const bool offseason = league->league_state == LEAGUE_STATE_OFFSEASON;
    const bool filings = filings_ahead(league_id);
    if (offseason && filings && league->season_year >= c.season_year && c.current_year == c.years - 1)
        return 0;
    const int64_t salary = c.salary[c.current_year];
    const int32_t games = league->rules_schedule_games_per_team;
    const int32_t played = record.g;
    // A league without games leaves the whole salary owed.
    int64_t share =
        games > 0 ? round_to_int(double(salary) * double(games - played) / double(games)) : salary;
    if (offseason && !filings) share += salary;
    double percent = -1;
    // "Remaining Salary owed if Player is cut": a set share replaces the whole remainder.
    if (league->cut_salary_owed_percent) {
        percent = league->cut_salary_owed_percent / 100.0;
        share = round_to_int(double(share) * percent);
    }
    const bool apply_later = apply && !charge_now;
    int64_t total = share;
    if (apply_later) finances.released_salaries[0] = int32_t(finances.released_salaries[0] + share);
    int32_t entry = 1;
    owe_later_years(*this, c, percent, apply_later, entry, total);
    owe_later_years(*this, player.contract_extension(), percent, apply_later, entry, total);
    if (apply && charge_now) finances.player_expenses = int32_t(finances.player_expenses + total);
    return total > INT32_MAX ? INT32_MAX : int32_t(total);
}

void TEAM::release_player(PLAYER& player, bool write_logs, bool charge_now) {
    bool was_active = is_on_active_roster(player.id);
    TEAM* original =
        player.rule_5_return_team_id > 0 ? database_find_team(player.rule_5_return_team_id) : nullptr;
    if (parent_team_id == 0 && player.must_be_active && player.rule_5_return_team_id > 0 &&
        player.rule_5_return_team_id != team_id) {
        pay_out_player_contract(player, true, true);
        detach_player(player, true, false);
        QELM_STRING rest;
        rest.assign(", returned to original Organization %n.");
        int32_t offset = 0;
        rest.replace_next("%n", original ? original->get_name(true).c_str() : "", offset);
        add_team_log_line(roster_move_text("Released former Rule 5 draft pick", player, rest.c_str()).c_str(),
                          true, true);
        if (original && original->receive_signed_free_agent(player, nullptr, 0, false, false, true, false)) {
            QELM_STRING from;
            from.assign(" from the %n.");
            offset = 0;
            from.replace_next("%n", get_name(true).c_str(), offset);
            original->add_team_log_line(
                roster_move_text("Received former Rule 5 draft pick", player, from.c_str()).c_str(), true,
                false);
            QELM_STRING history;
            history.assign("Released by the ");
            history.append(get_html_link(false));
            history.append(" organization, returned to the ");
            history.append(original->get_name(true));
            history.append(".");
            add_player_history(player, history.c_str());
            player.acquired_how = 255;
        }
        return;
    }
    QELM_STRING text = roster_move_text("Released ", player, ".");
    bool ending = false;
    if (parent_team_id == 0) {
        if (player.team_id != team_id && player.team_id != 0) {
            if (TEAM* other = database_find_team(player.team_id); other && other != this)
                other->release_player(player, true, false);
            else
                remove_from_lists(player.id, true, true);
            return;
        }
        ending = career_ending(player, false);
        if (ending)
            text.append("(Career-ending injury)");
        else
            pay_out_player_contract(player, true, charge_now);
        detach_player(player, true, true);
    } else {
        TEAM* parent = get_parent_team();
        if (parent) parent->remove_from_lists(player.id, true, true);
        ending = career_ending(player, true);
        if (ending)
            text.append("(Career-ending injury)");
        else if (parent)
            parent->pay_out_player_contract(player, true, charge_now);
        detach_player(player, true, true);
        if (write_logs && parent) parent->add_team_log_line(text.c_str(), false, true);
        was_active = true;
    }
    player.compensation_type = 0;
    player.has_received_arbitration = 0;
    if (write_logs) add_team_log_line(text.c_str(), was_active, true);
    QELM_STRING history;
    history.assign("Released by the ");
    if (TEAM* parent = get_parent_team()) {
        history.append(parent->get_html_link(false));
        history.append(" organization");
    } else {
        history.append(get_html_link(true));
    }
    history.append(".");
    add_player_history(player, history.c_str());
    add_mail_line(players_lost_text, "Lost ", player, " (released).");
    if (write_logs && parent_team_id == 0)
        if (LEAGUE* league = database_find_league(league_id))
            league->add_transaction(player.id, 0, ending ? KIND_RETIRED : KIND_RELEASED, team_id, "");
}

void TEAM::make_free_agent(PLAYER& player, bool not_offered_arbitration) {
    const bool was_active = is_on_active_roster(player.id);
    const char* history = !player.contract.is_major ? "Became a minor league free agent."
                          : not_offered_arbitration ? "Was not offered arbitration and became a free agent."
                                                    : "Became a free agent.";
    if (player.team_id == team_id) add_player_history(player, history);
    const QELM_STRING text =
        roster_move_text("", player,
                         not_offered_arbitration ? " was not offered arbitration, becomes a free agent."
                                                 : " becomes a free-agent.");
    const char* body = text.c_str();
    if (parent_team_id == 0) {
        if (player.team_id == team_id) {
            detach_player(player, true, false);
            add_team_log_line(body, was_active, true);
        } else if (TEAM* other = database_find_team(player.team_id); other && other != this) {
            other->make_free_agent(player, false);
        }
        return;
    }
    if (TEAM* parent = get_parent_team()) {
        parent->remove_from_lists(player.id, true, true);
        parent->add_team_log_line(body, false, true);
    }
    detach_player(player, true, false);
    add_team_log_line(body, true, true);
}
