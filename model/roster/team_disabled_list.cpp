// The disabled lists: placing an injured player on the short or the 60-day list (dated back to
// his injury), the transfer to the 60-day list, activation, and rehab on an affiliate.
#include <cstdio>
#include <cstring>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "roster_lists.h"
#include "roster_texts.h"
#include "standin_player_history.h"
#include "team.h"
#include "team_tasks.h"
#include "world.h"

namespace {

constexpr int32_t SIXTY_DAYS = 60;
constexpr int32_t DEFAULT_SHORT_LIST_DAYS = 15;
constexpr int32_t REHAB_AFTER_DAYS = 30;
constexpr int32_t MOST_REHAB_DAYS_PITCHER = 30;
constexpr int32_t MOST_REHAB_DAYS_HITTER = 20;
constexpr int32_t REGULAR_SEASON_ENDS_EVENT = 13;

int32_t short_list_days(const LEAGUE* league) {
    return league && league->disabled_list_days ? league->disabled_list_days : DEFAULT_SHORT_LIST_DAYS;
}

// Days since the injury when its date is valid and at least one day back; else 0.
int32_t days_since_injury(const PLAYER& player) {
    if (player.injury_date.year <= 1800) return 0;
    const int32_t days = world_current_date().days_since(player.injury_date);
    return days >= 1 ? days : 0;
}

// Games the team has left in its current playoff series; 0 when it plays in none.
int32_t remaining_playoff_games(const TEAM& team, const LEAGUE& league) {
    for (const PLAYOFF_SERIES& series : league.playoff_series)
        if (series.involves(team.team_id) && !series.finished)
            return series.best_of > series.played ? series.best_of - series.played : 0;
    return 0;
}

// A placement that opens a place on the playoff roster: in the playoffs, or late in a season
// of expanded rosters (a 60-day placement, or the season ends within the short list's days).
bool needs_playoff_replacement(const LEAGUE& league, bool sixty_day) {
    if (league.league_state == LEAGUE_STATE_PLAYOFFS) return true;
    if (league.league_state != LEAGUE_STATE_REGULAR_SEASON || !league.rosters_expanded) return false;
    if (sixty_day) return true;
    const WORLD* world = game_world();
    const LEAGUE_EVENT* end =
        world ? world->find_last_event(REGULAR_SEASON_ENDS_EVENT, league.league_id, true) : nullptr;
    return end && end->start_date.days_since(world_current_date()) < short_list_days(&league);
}

} // namespace

bool TEAM::place_on_disabled_list(PLAYER& player, bool sixty_day) {
    TEAM* own = player.team_id != team_id ? database_find_team(player.team_id) : nullptr;
    if (own && own != this && !(sixty_day && is_on_secondary_roster(player.id)))
        return own->place_on_disabled_list(player, sixty_day);
    if (is_on_dl60_list(player.id, false)) return false;
    const LEAGUE* league = database_find_league(league_id);
    const bool top = parent_team_id == 0;
    const bool keeps_secondary = top && !sixty_day && league && league->rules_secondary_roster_limit > 0;
    if (top && !sixty_day && !is_on_secondary_roster(player.id) && keeps_secondary &&
        count_secondary_roster() >= league->rules_secondary_roster_limit)
        return false;
    // Room first in every list the move writes.
    if (!id_list_can_take(disabled_list, player.id) || !id_list_can_take(roster, player.id) ||
        (keeps_secondary && !id_list_can_take(secondary_roster, player.id)))
        return false;
    remove_from_lists(player.id, false, true);
    if (own && own != this) {
        own->remove_from_lists(player.id, true, true);
        id_list_add(roster, player.id);
        player.set_team(team_id, team_id, league_id);
    }
    player.is_on_secondary = 0;
    if (keeps_secondary) {
        id_list_add(secondary_roster, player.id);
        player.is_on_secondary = 1;
    }
    if (league && league->postseason_roster_rules && needs_playoff_replacement(*league, sixty_day)) {
        ++playoff_roster_replacements;
        if (is_task_computer_controlled(TEAM_TASK_ACTIVE_ROSTER_MOVES, false))
            fill_playoff_vacancy(player.position == 1 ? (player.role ? player.role : 12) : player.position);
    }
    id_list_add(disabled_list, player.id);
    player.rehab_days_left = 0;
    player.is_on_dl = 1;
    const int32_t back = days_since_injury(player);
    if (sixty_day) {
        const int32_t left = SIXTY_DAYS - back;
        player.injury_dl_left = uint8_t(left < 1 ? 1 : left);
        player.is_on_dl60 = 1;
        player.injury_dl_playoff_round = 0;
        add_team_log_line(roster_move_text("Placed ", player, " on the 60-day disabled list.").c_str(), true,
                          true);
    } else {
        const int32_t length = short_list_days(league);
        int32_t left = length - back;
        player.injury_dl_playoff_round = 0;
        if (league && league->league_state == LEAGUE_STATE_PLAYOFFS) {
            // In the playoffs he sits out the team's remaining games and the round after this.
            left = remaining_playoff_games(*this, *league);
            int32_t round = league->round + 2;
            if (league->round + 1 >= league->max_round || !is_in_playoffs(true)) --round;
            player.injury_dl_playoff_round = uint8_t(round < 0 ? 0 : round);
        }
        player.injury_dl_left = uint8_t(left < 1 ? 1 : (left > 255 ? 255 : left));
        player.is_on_dl60 = 0;
        QELM_STRING rest;
        rest.assign(" on the %n-day disabled list");
        if (back > 0) {
            char date[16];
            std::snprintf(date, sizeof date, "%02d/%02d/%04d", player.injury_date.month,
                          player.injury_date.day, player.injury_date.year);
            rest.append(", retroactive to ");
            rest.append(date);
            rest.append(".");
        } else {
            rest.append(".");
        }
        QELM_STRING text = roster_move_text("Placed ", player, rest.c_str());
        int32_t offset = 0;
        text.replace_next("%n", std::to_string(length).c_str(), offset);
        add_team_log_line(text.c_str(), true, true);
        // The parent club's full log names the affiliate's league.
        if (TEAM* parent = get_parent_team(); parent && league) {
            QELM_STRING own_rest;
            own_rest.assign(" on the ");
            own_rest.append(league->name);
            own_rest.append(" ");
            own_rest.append(rest.c_str() + std::strlen(" on the "));
            QELM_STRING line = roster_move_text("Placed ", player, own_rest.c_str());
            offset = 0;
            line.replace_next("%n", std::to_string(length).c_str(), offset);
            parent->add_team_log_line(line.c_str(), false, false);
        }
    }
    player.designated_for_assignment = rehab_marker(player) = 0;
    return true;
}

bool TEAM::transfer_to_60_day_dl(PLAYER& player) {
    if (TEAM* parent = get_parent_team(); parent && parent != this)
        return parent->transfer_to_60_day_dl(player);
    TEAM* other = player.team_id != team_id ? database_find_team(player.team_id) : nullptr;
    if (!id_list_can_take(disabled_list, player.id) || (other && !id_list_can_take(roster, player.id)))
        return false;
    remove_from_secondary_roster(player);
    if (other) {
        other->remove_from_lists(player.id, true, true);
        id_list_add(roster, player.id);
        player.set_team(team_id, team_id, league_id);
    }
    id_list_add(disabled_list, player.id);
    player.is_on_dl = player.is_on_dl60 = 1;
    const int32_t left =
        player.injury_dl_left + SIXTY_DAYS - short_list_days(database_find_league(league_id));
    player.injury_dl_left = uint8_t(left < 0 ? 0 : (left > 255 ? 255 : left));
    add_team_log_line(roster_move_text("Transferred ", player, " to the 60-day DL.").c_str(), true, true);
    if (!player.no_history) player_add_history_entry(player, 0, "Transferred to the 60-day DL.");
    return true;
}

bool TEAM::activate_from_dl(PLAYER& player, bool no_rehab) {
    if (!id_list_holds(disabled_list, player.id)) return false;
    id_list_remove(disabled_list, player.id);
    player.is_on_dl = player.injury_dl_left = player.injury_dl_playoff_round = 0;
    add_team_log_line(
        roster_move_text("Activated ", player,
                         player.is_on_dl60 ? " from the 60-day disabled list." : " from the disabled list.")
            .c_str(),
        true, true);
    if (!no_rehab && is_task_computer_controlled(TEAM_TASK_ACTIVE_ROSTER_MOVES, false) &&
        player.injury_detail_days > REHAB_AFTER_DAYS)
        send_on_rehab(player);
    player.is_on_dl60 = 0;
    if (parent_team_id == 0) player.was_on_dl = 1;
    player.just_signed = 1;
    return true;
}

bool TEAM::send_on_rehab(PLAYER& player) {
    PTRARRAY affiliates;
    get_affiliates(affiliates, false);
    TEAM* chosen = nullptr;
    for (int32_t i = 0; i < affiliates.get_length() && !chosen; ++i) {
        TEAM* affiliate = affiliates.get_as<TEAM>(i);
        const LEAGUE* league = affiliate ? database_find_league(affiliate->league_id) : nullptr;
        if (!league || (league->league_state != LEAGUE_STATE_REGULAR_SEASON &&
                        league->league_state != LEAGUE_STATE_PLAYOFFS))
            continue;
        if (league->rules_active_roster_limit > 0 &&
            affiliate->count_active() < league->rules_active_roster_limit &&
            id_list_can_take(affiliate->roster, player.id))
            chosen = affiliate;
    }
    if (!chosen) return false;
    const bool pitcher = player.position == 1;
    int32_t days = pitcher ? MOST_REHAB_DAYS_PITCHER : MOST_REHAB_DAYS_HITTER;
    if (is_task_computer_controlled(TEAM_TASK_ACTIVE_ROSTER_MOVES, false)) {
        const int32_t by_length = (player.injury_detail_days - REHAB_AFTER_DAYS) / 14 + 5;
        if (by_length < days) days = by_length;
    }
    player.rehab_days_left = uint16_t(days < 0 ? 0 : days);
    chosen->add_to_active_roster(player);
    QELM_STRING rest;
    append_level_and_team(rest, " to ", *chosen);
    rest.append(" for injury rehab.");
    add_team_log_line(roster_move_text("Sent ", player, rest.c_str()).c_str(), true, true);
    remove_from_lists(player.id, true, false);
    QELM_STRING back;
    append_level_and_team(back, " from ", *this);
    back.append(" for injury rehab.");
    chosen->add_team_log_line(roster_move_text("Received ", player, back.c_str()).c_str(), true, true);
    return true;
}

namespace {

constexpr uint16_t NEVER_HEALS = 1000;

bool healthy(const PLAYER& player) {
    return !player.injury_is_injured || player.injury_left == 0;
}

} // namespace

void TEAM::handle_injured_players(const PTRARRAY* given) {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return;
    PTRARRAY own;
    if (!given || parent_team_id != 0) {
        build_roster_list(own);
        given = &own;
    }
    // The moves below change the lists: walk a copy of the players.
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < given->get_length(); ++i)
        if (PLAYER* player = given->get_as<PLAYER>(i); player && player->team_id == team_id)
            players.push_back(player);
    const int32_t d = short_list_days(league);
    const int32_t state = league->league_state;
    TEAM& top = parent_team_id > 0 && get_parent_team() ? *get_parent_team() : *this;
    for (PLAYER* player : players) {
        const bool listed = is_on_dl60_list(player->id, true);
        const bool pending =
            player->injury_dl_left > 0 || player->rehab_days_left > 0 || player->injury_dl_playoff_round != 0;
        if (healthy(*player) || pending) {
            if (listed && player->injury_dl_left == 0 &&
                (healthy(*player) || state == LEAGUE_STATE_OFFSEASON) &&
                (state != LEAGUE_STATE_PLAYOFFS || player->injury_dl_playoff_round <= league->round)) {
                activate_from_dl(*player, false);
                player->just_signed = 1;
            }
            continue;
        }
        if (player->injury_career_ending) {
            release_player(*player, true, false);
            if (league->postseason_roster_rules &&
                (state == LEAGUE_STATE_PLAYOFFS ||
                 (state == LEAGUE_STATE_REGULAR_SEASON && league->rosters_expanded)))
                ++playoff_roster_replacements;
            continue;
        }
        if (listed) {
            if (state == LEAGUE_STATE_OFFSEASON) activate_from_dl(*player, false);
            continue;
        }
        if (player->injury_left == NEVER_HEALS || state == LEAGUE_STATE_OFFSEASON) continue;
        const bool day_to_day = player->injury_dtd_injury != 0;
        bool place = false;
        if (state == LEAGUE_STATE_REGULAR_SEASON) {
            place = day_to_day ? player->injury_left > d : player->injury_left > d / 2;
        } else if (state == LEAGUE_STATE_PRESEASON || state == LEAGUE_STATE_SPRING_TRAINING) {
            place = !day_to_day && player->injury_left > league->start_date.days_since(world_current_date());
        } else if (state == LEAGUE_STATE_PLAYOFFS) {
            const int32_t games = remaining_playoff_games(*this, *league);
            place = !day_to_day && player->injury_left * 2 > games &&
                    (!is_playoff_roster_in_force() || is_on_playoff_roster(player->id)) &&
                    (league->round + 1 >= league->max_round || player->position == 2 ||
                     player->injury_left * 2 >= player->get_ability_level() + games);
        }
        if (!place) continue;
        const bool sixty = player->injury_left >= SIXTY_DAYS && parent_team_id == 0;
        if (parent_team_id == 0) {
            place_on_disabled_list(*player, sixty);
        } else {
            const bool parent_sixty = player->injury_left >= SIXTY_DAYS &&
                                      (top.is_on_secondary_roster(player->id) || player->contract.is_major);
            top.place_on_disabled_list(*player, parent_sixty);
        }
        player->just_signed = 1;
    }
}

bool TEAM::add_to_playoff_roster(PLAYER& player) {
    const LEAGUE* season = season_league_of(*this);
    if (season && season->rules_active_roster_limit > 0 &&
        count_playoff_roster() >= season->rules_active_roster_limit)
        return false;
    if (id_list_holds(playoff_roster, player.id)) return true;
    if (!id_list_can_take(playoff_roster, player.id)) return false;
    if (!playoff_eligible(player)) {
        if (playoff_roster_replacements < 1 || !replacement_eligible(player)) return false;
        --playoff_roster_replacements;
        playoff_eligible(player) = 1;
    }
    return id_list_add(playoff_roster, player.id);
}

void TEAM::reset_playoff_rosters() {
    for (int32_t& slot : playoff_roster)
        slot = 0;
    playoff_roster_replacements = 0;
    PTRARRAY list;
    build_organization_player_list(list, false);
    for (int32_t i = 0; i < list.get_length(); ++i)
        playoff_eligible(*list.get_as<PLAYER>(i)) = 0;
}

bool TEAM::fill_playoff_roster_from_active() {
    for (int32_t& slot : playoff_roster)
        slot = 0;
    const LEAGUE* league = database_find_league(league_id);
    const int32_t limit = league ? league->rules_active_roster_limit : 0;
    PTRARRAY list;
    build_active_roster_list(list, true);
    int32_t taken = 0;
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER& player = *list.get_as<PLAYER>(i);
        if (playoff_eligible(player) && (limit <= 0 || taken < limit) &&
            id_list_add(playoff_roster, player.id))
            ++taken;
        else
            remove_from_playoff_roster(player);
    }
    return taken > 0;
}
