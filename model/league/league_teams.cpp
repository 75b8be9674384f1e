// The league's structure look-ups and team queries: how the rest of the game reaches a league's
// sub-leagues, divisions and teams.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "database.h"
#include "league.h"
#include "ptrarray.h"
#include "team.h"
#include "world.h"

namespace {

// Display texts stay valid for the next two calls of the same query, so that a caller can put
// two of them side by side in one line.
const char* ring_text(QELM_STRING (&ring)[3], int32_t& next, const std::string& text) {
    QELM_STRING& slot = ring[next];
    next = (next + 1) % 3;
    slot.assign(text.c_str());
    return slot.c_str();
}

TEAM* resolve_team(int32_t team_id) {
    return current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
}

void add_division_teams(PTRARRAY& list, const DIVISION& division) {
    for (int32_t id : division.team_ids)
        if (TEAM* team = resolve_team(id)) list.add(team);
}

bool is_active(const LEAGUE* league) {
    return league && !league->deleted && !league->inactive;
}

} // namespace

const SUB_LEAGUE* LEAGUE::get_list_item(int32_t position) const {
    return position >= 0 && size_t(position) < sub_leagues.size() ? &sub_leagues[size_t(position)] : nullptr;
}

const char* LEAGUE::get_list_item_name(int32_t position) const {
    const SUB_LEAGUE* sub = get_list_item(position);
    return sub ? sub->name.c_str() : "";
}

DIVISION* LEAGUE::get_division(int32_t sub_league, int32_t division) {
    return const_cast<DIVISION*>(std::as_const(*this).get_division(sub_league, division));
}

const DIVISION* LEAGUE::get_division(int32_t sub_league, int32_t division) const {
    const SUB_LEAGUE* sub = get_list_item(sub_league);
    if (!sub || division < 0 || size_t(division) >= sub->divisions.size()) return nullptr;
    return &sub->divisions[size_t(division)];
}

void LEAGUE::get_teams(PTRARRAY& list, bool clear_first) const {
    if (clear_first) list.free_all();
    for (const SUB_LEAGUE& sub : sub_leagues)
        for (const DIVISION& division : sub.divisions)
            add_division_teams(list, division);
}

void LEAGUE::get_sub_league_teams(PTRARRAY& list, int16_t sub_league) const {
    list.free_all();
    for (size_t i = 0; i < sub_leagues.size(); ++i) {
        if (sub_league != -1 && size_t(sub_league) != i) continue;
        for (const DIVISION& division : sub_leagues[i].divisions)
            add_division_teams(list, division);
    }
}

void LEAGUE::get_division_teams(PTRARRAY& list, int32_t sub_league, int32_t division) const {
    list.free_all();
    if (const DIVISION* found = get_division(sub_league, division)) add_division_teams(list, *found);
}

int32_t LEAGUE::find_team_division(int32_t team_id, int32_t sub_league) const {
    const SUB_LEAGUE* sub = get_list_item(sub_league);
    if (!sub) return 0;
    for (size_t d = 0; d < sub->divisions.size(); ++d)
        for (int32_t id : sub->divisions[d].team_ids)
            if (id == team_id) return int32_t(d);
    return 0;
}

bool LEAGUE::sub_league_uses_dh(int32_t sub_league_id) const {
    for (const SUB_LEAGUE& sub : sub_leagues)
        if (sub.sub_league_id == sub_league_id && sub.designated_hitter) return true;
    return false;
}

const char* LEAGUE::get_division_name(int32_t division, int32_t sub_league) const {
    static QELM_STRING ring[3];
    static int32_t next = 0;
    const DIVISION* found = get_division(sub_league, division);
    if (!found) return ring_text(ring, next, "");
    return ring_text(ring, next,
                     found->name.is_empty() ? sub_leagues[size_t(sub_league)].name.c_str()
                                            : found->name.c_str());
}

const char* LEAGUE::get_team_division_name(int32_t team_id) const {
    static QELM_STRING ring[3];
    static int32_t next = 0;
    const TEAM* team = resolve_team(team_id);
    if (!team) return ring_text(ring, next, "");
    const SUB_LEAGUE* sub = get_list_item(team->sub_league_id);
    const DIVISION* division =
        get_division(team->sub_league_id, find_team_division(team_id, team->sub_league_id));
    if (!division || division->name.is_empty()) return ring_text(ring, next, sub ? sub->name.c_str() : "");
    if (!sub || sub->name.is_empty()) return ring_text(ring, next, division->name.c_str());
    return ring_text(ring, next, std::string(sub->abbr.c_str()) + " " + division->name.c_str());
}

bool LEAGUE::is_fed_by_other_league(const DATABASE& database) const {
    if (!database.world) return false;
    const PTRARRAY& leagues = database.world->leagues;
    for (int32_t i = 0; i < leagues.length; ++i) {
        const LEAGUE* other = leagues.get_as<LEAGUE>(i);
        if (!is_active(other)) continue;
        // The choice is a 16-bit field read with its sign, as the feeding setting stores it.
        if (other->feeding_league_id == league_id || int16_t(other->feeding_league_choice) == league_id)
            return true;
    }
    return false;
}

bool LEAGUE::has_active_child_league() const {
    if (!current_database || !current_database->world) return false;
    const PTRARRAY& leagues = current_database->world->leagues;
    for (int32_t i = 0; i < leagues.length; ++i) {
        const LEAGUE* other = leagues.get_as<LEAGUE>(i);
        if (is_active(other) && other->parent_league_id == league_id && other->feeding_league_id == 0)
            return true;
    }
    return false;
}

int32_t LEAGUE::get_season_progress_percent() const {
    if (rules_schedule_games_per_team <= 0) return 0;
    PTRARRAY teams;
    get_teams(teams, true);
    int32_t most = 0;
    for (int32_t i = 0; i < teams.length; ++i)
        if (const TEAM* team = teams.get_as<TEAM>(i)) most = std::max(most, int32_t(team->record.g));
    return int32_t(std::lround(100.0 * most / rules_schedule_games_per_team));
}
