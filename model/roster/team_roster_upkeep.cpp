// The small routines that keep the players' roster flags, contracts and running instructions in
// step with a club's lists, and the two event-day moves of spring training camp (the 40-man
// roster called up, the non-roster invitees sent back).
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "roster_lists.h"
#include "team.h"
#include "team_tasks.h"
#include "world.h"

namespace {

bool league_pays_salaries_now(const LEAGUE& league) {
    if (!league.rules_financials) return false;
    if (league.league_state != LEAGUE_STATE_REGULAR_SEASON && league.league_state != LEAGUE_STATE_PLAYOFFS)
        return false;
    return !world_current_date().is_same_day(league.start_date);
}

int32_t current_year_salary(const PLAYER& player) {
    const PLAYER_CONTRACT& c = player.contract;
    return c.current_year < 10 ? c.salary[c.current_year] : 0;
}

// One season, major league, the league's minimum, with the team.
void give_minimum_contract(PLAYER& player, const LEAGUE& league, int32_t team_id, int32_t season_year) {
    player.contract = PLAYER_CONTRACT();
    player.contract.is_major = 1;
    player.contract.years = 1;
    player.contract.salary[0] = league.rules_minimum_salary;
    player.contract.contract_team_id = team_id;
    player.contract.contract_league_id = league.league_id;
    player.contract.season_year = season_year;
    player.contract.player_id = player.id;
}

} // namespace

void TEAM::drop_flagged_players() {
    if (parent_team_id != 0) return;
    const LEAGUE* league = database_find_league(league_id);
    PTRARRAY list;
    build_organization_player_list(list, false);
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER* player = list.get_as<PLAYER>(i);
        if (!player) continue;
        if (player->free_agent) {
            // Released or his contract ended elsewhere: out of every list of the organisation.
            remove_from_lists(player->id, true, true);
            for (int32_t slot : affiliate_ids)
                if (TEAM* affiliate = slot > 0 ? database_find_team(slot) : nullptr)
                    affiliate->remove_from_lists(player->id, true, true);
            player->leave_team();
            continue;
        }
        player->is_active = is_on_active_roster(player->id) ? 1 : 0;
        if (player->is_active && league && league->rules_financials) {
            PLAYER_CONTRACT& c = player->contract;
            if (c.is_major && current_year_salary(*player) > 0) {
                for (int32_t y = 0; y < c.years && y < 10; ++y)
                    if (c.salary[y] < league->rules_minimum_salary)
                        c.salary[y] = league->rules_minimum_salary;
            } else if (league_pays_salaries_now(*league)) {
                give_minimum_contract(*player, *league, team_id, league->season_year);
                player->record_salary_for_year(0);
            }
        }
        player->is_on_secondary = is_on_secondary_roster(player->id) ? 1 : 0;
        player->is_on_dl = is_on_dl60_list(player->id, false) ? 1 : 0;
        player->was_on_dl = 0;
        if (player->designated_for_assignment) {
            const bool own = player->team_id == team_id;
            if (!own || player->is_active || player->is_on_dl) {
                player->designated_for_assignment = 0;
                player->roster_flag_3 = 0; // the rehab-interrupted mark
            }
        }
    }
}

void TEAM::ensure_major_contracts() {
    const LEAGUE* league = database_find_league(league_id);
    if (!league || parent_team_id != 0 || !league_pays_salaries_now(*league)) return;
    PTRARRAY active, secondary;
    build_active_roster_list(active, false);
    build_secondary_roster_list(secondary);
    for (const PTRARRAY* list : {&active, &secondary})
        for (int32_t i = 0; i < list->get_length(); ++i) {
            PLAYER* player = list->get_as<PLAYER>(i);
            if (!player) continue;
            if (!player->contract.is_major || current_year_salary(*player) < league->rules_minimum_salary) {
                give_minimum_contract(*player, *league, team_id, league->season_year);
                if (player->team_id > 0)
                    player->set_keyed_value(player->team_id,
                                            league->season_year + player->contract.current_year,
                                            current_year_salary(*player));
            }
            player->contract.player_id = player->id;
        }
}

void TEAM::set_running_instructions() {
    const TEAM* parent = get_parent_team();
    const LEAGUE* league = database_find_league(parent ? parent->league_id : league_id);
    if (!league) return;
    PTRARRAY list;
    build_roster_list(list);
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER* player = list.get_as<PLAYER>(i);
        if (!player) continue;
        PLAYER_STRATEGY* settings = player->get_strategy(team_id);
        if (!settings) continue;
        const int32_t s = player->values.stealing_value;
        const int32_t r = player->values.running_value;
        if (league->historical_league) {
            const int32_t level = s > 120 ? 5 : s > 100 ? 4 : s > 80 ? 3 : s > 60 ? 2 : s > 45 ? 1 : -1;
            if (level >= 0) settings->stealing = uint8_t(level);
            if (s > 45) settings->extra_1 = 1; // the steal permission
        } else {
            const int32_t level = s > 80 ? 2 : s > 65 ? 1 : -1;
            if (level >= 0) settings->stealing = uint8_t(level);
        }
        const int32_t running = r > 220 ? 4 : r > 200 ? 3 : r > 190 ? 2 : r > 170 ? 1 : -1;
        if (running >= 0) settings->running = uint8_t(running);
    }
}

void TEAM::call_up_secondary_roster_to_camp() {
    if (!has_affiliates()) return;
    PTRARRAY list;
    build_secondary_roster_list(list);
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER* player = list.get_as<PLAYER>(i);
        if (!player || player->team_id == team_id) continue;
        TEAM* other = database_find_team(player->team_id);
        if (!other) {
            remove_from_lists(player->id, true, true);
            continue;
        }
        if (!id_list_can_take(active_roster, player->id) || !id_list_can_take(roster, player->id)) continue;
        other->remove_from_lists(player->id, true, false);
        log_level_move(*player, other->team_id, team_id);
        player->designated_for_assignment = 0;
        player->roster_flag_3 = 0;
        add_to_active_roster(*player);
    }
}

void TEAM::return_camp_invitees() {
    const LEAGUE* league = season_league_of(*this);
    if (!has_affiliates() || !is_task_computer_controlled(TEAM_TASK_TRANSACTIONS, false) || !league ||
        league->rules_secondary_roster_limit <= 0)
        return;
    PTRARRAY list;
    build_active_roster_list(list, true);
    PTRARRAY affiliates;
    get_affiliates(affiliates, false);
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER* player = list.get_as<PLAYER>(i);
        if (!player || is_on_secondary_roster(player->id)) continue;
        bool placed = false;
        for (int32_t slot : affiliate_ids)
            if (slot > 0 && slot == player->last_team_id) placed = demote_to_team(*player, slot);
        for (int32_t k = 0; k < affiliates.get_length() && !placed; ++k)
            placed = demote_to_team(*player, affiliates.get_as<TEAM>(k)->team_id);
        if (!placed) designate_for_assignment(*player);
    }
}
