// A club's player-id lists read as working lists of players, membership tests and counts, the
// organisation as far as the lists reach across it, and uniform numbers.
#include "association.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "team.h"
#include "team_records.h"
#include "world.h"

namespace {

// An organisation tree deeper than this is a loop of affiliate links; the walk stops there.
constexpr int32_t MOST_ORGANISATION_DEPTH = 8;

bool holds(const int32_t* list, int32_t player_id) {
    if (player_id <= 0) return false;
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] == player_id) return true;
    return false;
}

int32_t count_filled(const int32_t* list) {
    int32_t count = 0;
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] > 0) ++count;
    return count;
}

void append_players(PTRARRAY& out, const int32_t* list) {
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] > 0)
            if (PLAYER* player = database_find_player(list[slot])) out.add(player);
}

bool dl_in_tree(const TEAM& team, int32_t player_id, int32_t depth) {
    if (holds(team.disabled_list, player_id)) return true;
    if (depth >= MOST_ORGANISATION_DEPTH) return false;
    for (int32_t affiliate_id : team.affiliate_ids)
        if (affiliate_id != 0)
            if (const TEAM* affiliate = database_find_team(affiliate_id))
                if (affiliate != &team && dl_in_tree(*affiliate, player_id, depth + 1)) return true;
    return false;
}

// Foreign players of a list, pitchers or not; with `paired`, slot k counts only while slot k of
// `paired` is filled.
int32_t count_foreign(const TEAM& team, const int32_t* list, bool pitchers, const int32_t* paired) {
    const LEAGUE* league = database_find_league(team.league_id);
    if (!league) return 0;
    int32_t count = 0;
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot) {
        if (list[slot] <= 0 || (paired && paired[slot] == 0)) continue;
        const PLAYER* player = database_find_player(list[slot]);
        if (player && (player->position == 1) == pitchers && league->is_foreign(*player, &team)) ++count;
    }
    return count;
}

} // namespace

void TEAM::build_roster_list(PTRARRAY& out) const {
    out.clear();
    append_players(out, roster);
}

void TEAM::build_active_roster_list(PTRARRAY& out, bool keep_active) const {
    out.clear();
    append_players(out, !keep_active && is_playoff_roster_in_force() ? playoff_roster : active_roster);
}

void TEAM::build_playoff_roster_list(PTRARRAY& out) const {
    out.clear();
    append_players(out, playoff_roster);
}

void TEAM::build_active_and_dl60_list(PTRARRAY& out) const {
    out.clear();
    append_players(out, active_roster);
    append_players(out, disabled_list);
}

void TEAM::build_reserve_list(PTRARRAY& out) const {
    out.clear();
    for (int32_t id : roster)
        if (id > 0 && !holds(active_roster, id) && !is_on_dl60_list(id, false))
            if (PLAYER* player = database_find_player(id)) out.add(player);
}

void TEAM::build_secondary_roster_list(PTRARRAY& out) const {
    out.clear();
    append_players(out, secondary_roster);
}

void TEAM::build_dl60_list(PTRARRAY& out) const {
    out.clear();
    append_players(out, disabled_list);
}

void TEAM::build_international_complex_list(PTRARRAY& out) const {
    out.clear();
    append_players(out, international_complex);
}

void TEAM::build_affiliates_player_list(PTRARRAY& out) const {
    out.clear();
    for (int32_t affiliate_id : affiliate_ids)
        if (affiliate_id != 0)
            if (const TEAM* affiliate = database_find_team(affiliate_id))
                append_players(out, affiliate->roster);
}

void TEAM::build_organization_player_list(PTRARRAY& out, bool with_complex) const {
    out.clear();
    append_players(out, roster);
    for (int32_t affiliate_id : affiliate_ids)
        if (affiliate_id != 0)
            if (const TEAM* affiliate = database_find_team(affiliate_id))
                append_players(out, affiliate->roster);
    if (with_complex) append_players(out, international_complex);
}

bool TEAM::is_in_playoffs(bool with_association) const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return false;
    if (league->is_team_in_playoff_series(team_id)) return true;
    if (!with_association || league->association_id <= 0 || !game_database()) return false;
    const ASSOCIATION* association = game_database()->get_association(league->association_id);
    return association && association->is_team_in_playoff_series(team_id);
}

bool TEAM::is_playoff_roster_in_force() const {
    const LEAGUE* league = database_find_league(league_id);
    return league && league->postseason_roster_rules && league->parent_league_id == 0 &&
           league->rules_expanded_roster_limit > 0 && league->league_state == LEAGUE_STATE_PLAYOFFS &&
           league->rules_active_roster_limit > 0 && is_in_playoffs(true);
}

bool TEAM::is_on_roster(int32_t player_id) const {
    return holds(roster, player_id);
}

bool TEAM::is_on_active_roster(int32_t player_id) const {
    return holds(active_roster, player_id);
}

bool TEAM::is_on_secondary_roster(int32_t player_id) const {
    return holds(secondary_roster, player_id);
}

bool TEAM::is_on_playoff_roster(int32_t player_id) const {
    return holds(playoff_roster, player_id);
}

bool TEAM::is_in_international_complex(int32_t player_id) const {
    return holds(international_complex, player_id);
}

bool TEAM::is_on_dl60_list(int32_t player_id, bool own_team_only) const {
    if (own_team_only) return holds(disabled_list, player_id);
    return dl_in_tree(*this, player_id, 0);
}

bool TEAM::is_in_organization(int32_t player_id) const {
    if (holds(roster, player_id)) return true;
    for (int32_t affiliate_id : affiliate_ids)
        if (affiliate_id != 0)
            if (const TEAM* affiliate = database_find_team(affiliate_id))
                if (holds(affiliate->roster, player_id)) return true;
    return false;
}

bool TEAM::is_active_or_playoff(int32_t player_id) const {
    if (player_id == 0) return true;
    return holds(is_playoff_roster_in_force() ? playoff_roster : active_roster, player_id);
}

int32_t TEAM::count_roster() const {
    return count_filled(roster);
}

int32_t TEAM::count_active() const {
    return count_filled(active_roster);
}

int32_t TEAM::count_secondary_roster() const {
    return count_filled(secondary_roster);
}

int32_t TEAM::count_playoff_roster() const {
    return count_filled(playoff_roster);
}

int32_t TEAM::count_international_complex() const {
    return count_filled(international_complex);
}

int32_t TEAM::count_dl60(bool only_unflagged) const {
    if (!only_unflagged) return count_filled(disabled_list);
    int32_t count = 0;
    for (int32_t id : disabled_list)
        if (id > 0)
            if (const PLAYER* player = database_find_player(id); player && !player->is_on_dl60) ++count;
    return count;
}

int32_t TEAM::count_reserve() const {
    int32_t count = 0;
    for (int32_t id : roster)
        if (id > 0 && !holds(active_roster, id) && !is_on_dl60_list(id, false)) ++count;
    return count;
}

int32_t TEAM::count_foreign_active_hitters() const {
    return count_foreign(*this, active_roster, false, nullptr);
}

int32_t TEAM::count_foreign_active_pitchers() const {
    return count_foreign(*this, active_roster, true, nullptr);
}

int32_t TEAM::count_foreign_playoff_hitters() const {
    return count_foreign(*this, playoff_roster, false, nullptr);
}

int32_t TEAM::count_foreign_playoff_pitchers() const {
    return count_foreign(*this, playoff_roster, true, active_roster);
}

int32_t TEAM::count_protected_players() const {
    PTRARRAY list;
    build_organization_player_list(list, false);
    int32_t count = 0;
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (list.get_as<PLAYER>(i)->draft_protected) ++count;
    return count;
}

TEAM* TEAM::get_parent_team() const {
    return parent_team_id > 0 ? database_find_team(parent_team_id) : nullptr;
}

TEAM* TEAM::find_organization_team_in_league(int32_t in_league_id) {
    if (league_id == in_league_id) return this;
    for (int32_t affiliate_id : affiliate_ids)
        if (affiliate_id != 0)
            if (TEAM* affiliate = database_find_team(affiliate_id);
                affiliate && affiliate->league_id == in_league_id)
                return affiliate;
    return nullptr;
}

int32_t TEAM::count_at_position(const PTRARRAY& list, int32_t code) {
    int32_t count = 0;
    for (int32_t i = 0; i < list.get_length(); ++i) {
        const PLAYER* player = list.get_as<PLAYER>(i);
        if (player && (player->position == 1 ? player->role : player->position) == code) ++count;
    }
    return count;
}

bool TEAM::is_number_retired(int32_t number) const {
    for (const auto& entry : retired_numbers)
        if (entry && entry->number == number) return true;
    return false;
}

bool TEAM::is_uniform_number_free(int32_t number, const PLAYER* self) const {
    if (is_number_retired(number)) return false;
    for (int32_t id : roster) {
        if (id <= 0) continue;
        const PLAYER* other = database_find_player(id);
        if (other && other != self && other->uniform_number == number) return false;
    }
    return true;
}

void TEAM::assign_free_uniform_number(PLAYER& player) const {
    const int32_t own = player.uniform_number;
    if (is_uniform_number_free(own, &player) || own >= 100) return;
    // Upward from the number to 99, then once more from 1 up to the number itself.
    for (int32_t step = 1; step <= 99; ++step) {
        const int32_t candidate = (own + step - 1) % 99 + 1;
        if (candidate == own) break;
        if (is_uniform_number_free(candidate, &player)) {
            player.uniform_number = uint8_t(candidate);
            return;
        }
    }
}
