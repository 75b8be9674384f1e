// How the rest of the game reaches a league's teams: its structure walked in one fixed order
// (sub-league, division, id list), with ids resolved through the current database, and the
// small name and relation queries that go with the structure.
#include "league.h"

#include <algorithm>
#include <cmath>

#include "database.h"
#include "league_structure.h"
#include "player.h"
#include "player_cursor.h"
#include "ptrarray.h"
#include "team.h"
#include "text_helpers.h"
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

void LEAGUE::get_teams_in_import_database(PTRARRAY& list) const {
    list.free_all();
    if (!new_game_database) return;
    for (int32_t id : structure_team_ids(sub_leagues))
        if (TEAM* team = id > 0 ? new_game_database->get_team(id) : nullptr) list.add(team);
}

bool LEAGUE::has_active_child_league_in_import_database() const {
    return new_game_database && new_game_database->world &&
           has_active_child_league(*new_game_database->world);
}

namespace {

// The first letter of the name, lower-cased, against an initial already lower-cased; accents
// fold, so "Ávila" is under "a".
bool starts_with_initial(const char* name, const QELM_STRING& initial) {
    const char first[2] = {name && *name ? latin1_to_lower(*name) : '\0', '\0'};
    return compare_text_folded(first, initial.c_str(), false) == 0;
}

} // namespace

void LEAGUE::get_players_by_initial(PTRARRAY& list, const char* initial) const {
    list.free_all();
    QELM_STRING wanted(initial ? initial : "");
    wanted.to_lower();
    const bool filter = !wanted.is_empty();
    auto take = [&](PLAYER* player) {
        if (player && (!filter || starts_with_initial(player->get_last_name(), wanted))) list.add(player);
    };
    if (report_cache) {
        PLAYER_CURSOR& cursor = *report_cache;
        cursor.position = -1;
        cursor.last_id = -1;
        for (int32_t n = cursor.count(); n > 0; --n)
            take(cursor.next());
        return;
    }
    if (!current_database) return;
    for (int32_t i = 0; i < current_database->players.length; ++i)
        take(current_database->players.get_as<PLAYER>(i));
}

int32_t LEAGUE::get_season_progress_percent() const {
    if (rules_schedule_games_per_team <= 0) return 0;
    PTRARRAY teams;
    get_teams(teams, true);
    int32_t most = 0;
    for (int32_t i = 0; i < teams.length; ++i)
        most = std::max<int32_t>(most, teams.get_as<TEAM>(i)->record.g);
    return int32_t(std::lround(most * 100.0 / rules_schedule_games_per_team));
}
