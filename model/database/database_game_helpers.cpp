// Small services of the game database that the text conditions, the player lists and the
// online league use: the parent league, the checked players, league file names, the clubs of
// the top-level leagues and where a club stands in its league.
#include <algorithm>
#include <string>

#include "database.h"
#include "folder.h"
#include "league.h"
#include "league_structure.h"
#include "player.h"
#include "team.h"
#include "world.h"

namespace {

int32_t compare_teams_by_name(const void* first, const void* second, int32_t) {
    const auto* a = static_cast<const TEAM*>(first);
    const auto* b = static_cast<const TEAM*>(second);
    const int order = a->name.compare(b->name.c_str());
    if (order != 0) return order < 0 ? -1 : 1;
    return a->team_id < b->team_id ? -1 : a->team_id > b->team_id ? 1 : 0;
}

} // namespace

LEAGUE* DATABASE::get_parent_league(int32_t league_id) const {
    if (!world) return nullptr;
    LEAGUE* league = world->get_league_by_id(league_id);
    if (league && league->parent_league_id > 0) return world->get_league_by_id(league->parent_league_id);
    return league;
}

void DATABASE::clear_checked_players() {
    checked_players.forget_items();
}

void DATABASE::check_player(PLAYER* player) {
    if (player && !is_player_checked(player)) checked_players.add(player);
}

void DATABASE::check_players(const PTRARRAY& players) {
    for (int32_t i = 0; i < players.get_length(); ++i)
        check_player(static_cast<PLAYER*>(players.get(i)));
}

void DATABASE::uncheck_player(const PLAYER* player) {
    for (int32_t i = checked_players.get_length() - 1; i >= 0; --i)
        if (checked_players.get(i) == player) checked_players.remove_at(i);
}

bool DATABASE::is_player_checked(const PLAYER* player) const {
    for (int32_t i = 0; i < checked_players.get_length(); ++i)
        if (checked_players.get(i) == player) return true;
    return false;
}

bool DATABASE::get_league_file_base_name(QELM_STRING& out) const {
    out.assign("");
    if (!world) return false;
    std::string name =
        world->league_file_names[0].is_empty() ? game_name.c_str() : world->league_file_names[0].c_str();
    name.push_back(0);
    make_valid_file_name(name.data(), false);
    out.assign(name.c_str());
    return true;
}

bool DATABASE::get_league_archive_name(QELM_STRING& out, int32_t version) const {
    if (!get_league_file_base_name(out)) return false;
    out.append_printf(".%d.tar.gz", int(version));
    return true;
}

void DATABASE::get_top_level_teams(PTRARRAY& out, bool only_without_human_manager) const {
    out.forget_items();
    if (!world) return;
    for (int32_t i = 0; i < world->leagues.get_length(); ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (!league || league->inactive || league->parent_league_id != 0) continue;
        PTRARRAY teams(32, 32);
        league->get_teams(teams, true);
        for (int32_t t = 0; t < teams.get_length(); ++t) {
            auto* team = static_cast<TEAM*>(teams.get(t));
            if (!team || team->deleted || team->allstar_team || team->parent_team_id != 0) continue;
            if (only_without_human_manager && team->human_id != 0) continue;
            out.add(team);
        }
    }
    out.sort(compare_teams_by_name, 0);
}

int32_t DATABASE::count_top_level_teams() const {
    PTRARRAY teams(32, 32);
    get_top_level_teams(teams, false);
    return teams.get_length();
}

int32_t DATABASE::count_open_teams() const {
    PTRARRAY teams(32, 32);
    get_top_level_teams(teams, true);
    return teams.get_length();
}

bool DATABASE::locate_team(int32_t team_id, DIVISION** division, SUB_LEAGUE** sub_league,
                           LEAGUE** league) const {
    if (team_id < 1 || team_id > teams.get_length()) return false;
    const auto* team = static_cast<const TEAM*>(teams.get(team_id - 1));
    if (!team || !world) return false;
    LEAGUE* found = world->get_league_by_id(team->league_id);
    if (!found) return false;
    for (SUB_LEAGUE& sub : found->sub_leagues)
        for (DIVISION& d : sub.divisions)
            if (std::find(d.team_ids.begin(), d.team_ids.end(), team_id) != d.team_ids.end()) {
                if (division) *division = &d;
                if (sub_league) *sub_league = &sub;
                if (league) *league = found;
                return true;
            }
    return false;
}

void PLAYER::clear_waivers() {
    is_on_waivers = 0;
    days_on_waivers = 0;
    days_on_waivers_left = 0;
    claimed_team_id = 0;
    irrevocable_waivers = 0;
}
