// Moves inside an organisation: the active, 40-man and reserve rosters, promotions, demotions,
// options, recalls and camp cuts between the levels, and promotion out of the international
// complex, each with the texts of both sides.
#include "database.h"
#include "database_records.h"
#include "enum_text.h"
#include "league.h"
#include "player.h"
#include "roster_lists.h"
#include "roster_texts.h"
#include "standin_player_services.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t CLOSER = 13;
constexpr int32_t RELIEVER = 12;
constexpr int32_t MOST_OPTIONS = 3;

const char* level_of(const TEAM& team) {
    return get_league_level_string(team.level, false);
}

QELM_STRING received_text(PLAYER& player, TEAM& from, const char* ending) {
    QELM_STRING rest;
    append_level_and_team(rest, " from ", from);
    rest.append(ending);
    return roster_move_text("Received ", player, rest.c_str());
}

QELM_STRING sent_text(const char* verb, PLAYER& player, TEAM& to, const char* ending) {
    QELM_STRING rest;
    append_level_and_team(rest, " to ", to);
    rest.append(ending);
    return roster_move_text(verb, player, rest.c_str());
}

bool today_is_season_start(const LEAGUE& league) {
    return world_current_date().is_same_day(league.start_date);
}

} // namespace

int32_t TEAM::get_active_roster_limit() const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return 0;
    if (league->league_state == LEAGUE_STATE_SPRING_TRAINING)
        return league->spring_training_roster_size ? league->spring_training_roster_size
                                                   : league->rules_secondary_roster_limit;
    if (!league->rosters_expanded) return league->rules_active_roster_limit;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS && !league->keeps_expanded_rosters_in_playoffs &&
        is_in_playoffs(true))
        return league->rules_active_roster_limit;
    return league->rules_expanded_roster_limit;
}

bool TEAM::place_on_active_roster(PLAYER& player) {
    const bool already = id_list_holds(active_roster, player.id);
    TEAM* from = player.team_id != team_id ? database_find_team(player.team_id) : nullptr;
    if (!already) {
        const int32_t limit = parent_team_id == 0 ? get_active_roster_limit() : 0;
        if (limit > 0 && count_active() >= limit) return false;
        if (!id_list_can_take(roster, player.id) || !id_list_can_take(active_roster, player.id)) return false;
        id_list_add(roster, player.id);
        id_list_add(active_roster, player.id);
    } else if (!id_list_holds(roster, player.id)) {
        // Already written to the active list (the roster pass writes it first): the roster list
        // must hold him too, or he would be active at a club that does not list him.
        if (!id_list_add(roster, player.id)) return false;
    }
    if (player.team_id == 0 || player.team_id == team_id || !from) {
        add_team_log_line(roster_move_text("Placed ", player, " on the active roster.").c_str(), true, true);
    } else {
        if (player.role == CLOSER) player.role = RELIEVER;
        log_level_move(player, from->team_id, team_id);
        from->remove_from_lists(player.id, true, true);
        attach_player(*this, player);
    }
    assign_free_uniform_number(player);
    player.update_expectation();
    player.designated_for_assignment = rehab_marker(player) = player.days_on_dfa_left = 0;
    player.injury_dl_left = player.injury_dl_playoff_round = 0;
    player.rehab_days_left = 0;
    if (player.is_on_waivers && !player.irrevocable_waivers && player.claimed_team_id != 0) {
        // The claim lapses: the claimant's mail waits for the mail composers.
        player.is_on_waivers = player.days_on_waivers = player.days_on_waivers_left = 0;
        player.claimed_team_id = 0;
        player.irrevocable_waivers = 0;
    }
    player.is_active = 1;
    const LEAGUE* league = database_find_league(league_id);
    const LEAGUE* season = season_league_of(*this);
    const bool in_season = league && (league->league_state == LEAGUE_STATE_REGULAR_SEASON ||
                                      league->league_state == LEAGUE_STATE_PLAYOFFS);
    if (in_season && player.contract.guaranteed_flag) player.contract.is_major = 1;
    const PLAYER_CONTRACT& c = player.contract;
    const bool unpaid = !c.is_major || c.current_year >= 10 || c.salary[c.current_year] < 1;
    if (season && in_season && unpaid && season->rules_financials && !season->stops_default_contracts &&
        !today_is_season_start(*league)) {
        player.contract = PLAYER_CONTRACT();
        player.contract.is_major = 1;
        player.contract.years = 1;
        player.contract.salary[0] = season->rules_minimum_salary;
        player.contract.player_id = player.id;
        player.contract.contract_team_id = team_id;
        player.contract.contract_league_id = season->league_id;
        player.contract.season_year = season->season_year;
        player.set_keyed_value(team_id, season->season_year, season->rules_minimum_salary);
    }
    return true;
}

bool TEAM::place_on_secondary_roster(PLAYER& player) {
    if (id_list_holds(secondary_roster, player.id)) return false;
    const LEAGUE* season = season_league_of(*this);
    if (season && season->rules_secondary_roster_limit > 0 &&
        count_secondary_roster() >= season->rules_secondary_roster_limit)
        return false;
    if (!id_list_add(secondary_roster, player.id)) return false;
    player.is_on_secondary = 1;
    add_team_log_line(roster_move_text("Placed ", player, " on the 40-man roster.").c_str(), false, true);
    return true;
}

void TEAM::place_on_reserve_roster(PLAYER& player) {
    add_team_log_line(roster_move_text("Placed ", player, " on the reserve roster.").c_str(), false, true);
    remove_from_lists(player.id, false, true);
    player.is_on_secondary = 0;
}

void TEAM::log_level_move(PLAYER& player, int32_t from_team_id, int32_t to_team_id) {
    TEAM* from = database_find_team(from_team_id);
    TEAM* to = database_find_team(to_team_id);
    if (!from || !to) return;
    const LEAGUE* league = database_find_league(from->league_id);
    const char* verb = "Sent ";
    if (from->level < to->level) {
        verb = "Demoted ";
        if (from->parent_team_id == 0 && player.designated_for_assignment)
            verb = "Assigned ";
        else if (from->parent_team_id == 0 && league && league->rules_minor_league_options &&
                 (player.options_used < MOST_OPTIONS || player.option_used_this_year))
            verb = "Optioned ";
    } else if (from->level > to->level) {
        verb = "Promoted ";
    }
    from->add_team_log_line(sent_text(verb, player, *to, ".").c_str(), true, true);
    if (from->level > to->level && to->parent_team_id == 0) {
        const bool recalled = to->is_on_secondary_roster(player.id);
        QELM_STRING rest;
        TEAM* current = database_find_team(player.team_id);
        append_level_and_team(rest, " from ", current ? *current : *from);
        rest.append(".");
        to->add_team_log_line(
            roster_move_text(recalled ? "Recalled " : "Purchased the contract of ", player, rest.c_str())
                .c_str(),
            true, true);
    } else {
        to->add_team_log_line(received_text(player, *from, ".").c_str(), true, true);
    }
    QELM_STRING ending;
    ending.assign(" from ");
    ending.append(level_of(*from));
    ending.append(" ");
    ending.append(from->name);
    ending.append(".");
    add_mail_line(to->players_received_text, "Received ", player, ending.c_str());
    ending.assign(" to ");
    ending.append(level_of(*to));
    ending.append(" ");
    ending.append(to->name);
    ending.append(".");
    add_mail_line(from->players_lost_text, "Lost ", player, ending.c_str());
    if (from->parent_team_id != 0 && from->parent_team_id == to->parent_team_id)
        if (TEAM* parent = from->get_parent_team()) {
            const char* summary = from->level < to->level   ? "Demoted "
                                  : from->level > to->level ? "Promoted "
                                                            : "Sent ";
            QELM_STRING rest;
            append_level_and_team(rest, " from ", *from);
            append_level_and_team(rest, " to ", *to);
            rest.append(".");
            parent->add_team_log_line(roster_move_text(summary, player, rest.c_str()).c_str(), false, false);
        }
}

bool TEAM::promote_to_team(PLAYER& player, int32_t to_team_id) {
    if (to_team_id == team_id) return place_on_active_roster(player);
    TEAM* from = database_find_team(player.team_id);
    TEAM* to = database_find_team(to_team_id);
    if (!from || !to || from == to) return false;
    if (!id_list_can_take(to->roster, player.id)) return false;
    from->add_team_log_line(sent_text("Promoted ", player, *to, ".").c_str(), true, true);
    from->remove_from_lists(player.id, true, true);
    to->add_team_log_line(received_text(player, *from, ".").c_str(), true, true);
    to->add_to_active_roster(player);
    return true;
}

bool TEAM::demote_to_team(PLAYER& player, int32_t to_team_id) {
    TEAM* to = database_find_team(to_team_id);
    if (!to) return false;
    if (to_team_id == player.team_id) {
        to->add_team_log_line(roster_move_text("Activated ", player, " from the DL.").c_str(), true, true);
        return true;
    }
    TEAM* from = database_find_team(player.team_id);
    if (!from || !id_list_can_take(to->roster, player.id)) return false;
    const LEAGUE* league = database_find_league(from->league_id);
    const bool camp =
        from->parent_team_id == 0 && league && league->league_state == LEAGUE_STATE_SPRING_TRAINING;
    if (camp) {
        QELM_STRING rest;
        append_level_and_team(rest, " from spring training camp to ", *to);
        rest.append(".");
        from->add_team_log_line(roster_move_text("Sent ", player, rest.c_str()).c_str(), true, true);
    } else {
        from->add_team_log_line(sent_text("Demoted ", player, *to, ".").c_str(), true, true);
    }
    from->remove_from_lists(player.id, true, false);
    to->add_team_log_line(received_text(player, *from, ".").c_str(), true, true);
    to->add_to_active_roster(player);
    return true;
}

TEAM* TEAM::get_lowest_affiliate() {
    PTRARRAY list;
    get_affiliates(list, false);
    return list.get_length() > 0 ? list.get_as<TEAM>(list.get_length() - 1) : nullptr;
}

bool TEAM::promote_from_international_complex(PLAYER& player, TEAM* target) {
    if (!id_list_holds(international_complex, player.id)) return false;
    if (has_affiliates()) {
        if (!target) target = get_lowest_affiliate();
        if (!target || !id_list_can_take(target->roster, player.id) || !target->add_to_active_roster(player))
            return false;
        id_list_remove(international_complex, player.id);
        QELM_STRING rest;
        append_level_and_team(rest, " to ", *target);
        rest.append(".");
        add_team_log_line(
            roster_move_text("Promoted international complex member", player, rest.c_str()).c_str(), false,
            true);
        target->add_team_log_line(
            roster_move_text("Received ", player, " from the international complex.").c_str(), true, true);
        return true;
    }
    if (!id_list_add(roster, player.id)) return false;
    id_list_remove(international_complex, player.id);
    add_team_log_line(
        roster_move_text("Promoted international complex member", player, " to the reserve roster.").c_str(),
        true, true);
    return true;
}
