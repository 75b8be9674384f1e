// How the rest of the game reaches a league's teams: its structure walked in one fixed order
// (sub-league, division, id list), with ids resolved through the current database, and the
// small name and relation queries that go with the structure.
#include "league.h"

#include "database.h"
#include "ptrarray.h"
#include "team.h"
#include "world.h"

SUB_LEAGUE* LEAGUE::get_list_item(int32_t position) {
    return position >= 0 && size_t(position) < sub_leagues.size() ? &sub_leagues[size_t(position)] : nullptr;
}

const SUB_LEAGUE* LEAGUE::get_list_item(int32_t position) const {
    return position >= 0 && size_t(position) < sub_leagues.size() ? &sub_leagues[size_t(position)] : nullptr;
}

QELM_STRING LEAGUE::get_list_item_name(int32_t position) const {
    const SUB_LEAGUE* sub = get_list_item(position);
    return QELM_STRING(sub ? sub->name.c_str() : "");
}

const DIVISION* LEAGUE::get_division(int32_t sub_league, int32_t division) const {
    const SUB_LEAGUE* sub = get_list_item(sub_league);
    if (!sub || division < 0 || size_t(division) >= sub->divisions.size()) return nullptr;
    return &sub->divisions[size_t(division)];
}

void LEAGUE::get_teams(PTRARRAY& list, bool clear_first) const {
    if (clear_first) list.free_all();
    collect_structure_teams(sub_leagues, list, -1, -1);
}

void LEAGUE::get_sub_league_teams(PTRARRAY& list, int16_t sub_league) const {
    list.free_all();
    if (sub_league >= -1) collect_structure_teams(sub_leagues, list, sub_league, -1);
}

void LEAGUE::get_division_teams(PTRARRAY& list, int32_t sub_league, int32_t division) const {
    list.free_all();
    if (get_division(sub_league, division)) collect_structure_teams(sub_leagues, list, sub_league, division);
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

QELM_STRING LEAGUE::get_division_name(int32_t division, int32_t sub_league) const {
    const DIVISION* found = get_division(sub_league, division);
    if (!found) return QELM_STRING("");
    return QELM_STRING(found->name.is_empty() ? sub_leagues[size_t(sub_league)].name.c_str()
                                              : found->name.c_str());
}

QELM_STRING LEAGUE::get_team_division_name(int32_t team_id) const {
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    if (!team) return QELM_STRING("");
    const int32_t division = find_team_division(team_id, team->sub_league_id);
    const SUB_LEAGUE* sub = get_list_item(team->sub_league_id);
    const DIVISION* found = get_division(team->sub_league_id, division);
    if (found && !found->name.is_empty()) {
        if (!sub || sub->name.is_empty()) return QELM_STRING(found->name.c_str());
        std::string text = sub->abbr.c_str();
        text += ' ';
        text += found->name.c_str();
        return QELM_STRING(text.c_str());
    }
    return QELM_STRING(sub ? sub->name.c_str() : "");
}

bool LEAGUE::is_fed_by_other_league(const WORLD& world) const {
    for (const LEAGUE* other : records_of<LEAGUE>(world.leagues)) {
        if (other->inactive) continue;
        if (other->feeding_league_id == league_id || int16_t(other->feeding_league_choice) == league_id)
            return true;
    }
    return false;
}

bool LEAGUE::has_active_child_league(const WORLD& world) const {
    for (const LEAGUE* other : records_of<LEAGUE>(world.leagues))
        if (!other->inactive && other->parent_league_id == league_id && other->feeding_league_id == 0)
            return true;
    return false;
}
