#include "standin_database.h"

#include <memory>
#include <vector>

#include "folder.h"
#include "park.h"
#include "player.h"
#include "ptrarray.h"
#include "school_weather.h"
#include "standin_team_world.h"
#include "team.h"

namespace {

FOLDER* custom_folder = nullptr;

// The records made by the two adding helpers; the world's lists show them.
std::vector<std::unique_ptr<TEAM>>& added_teams() {
    static std::vector<std::unique_ptr<TEAM>> list;
    return list;
}
std::vector<std::unique_ptr<PLAYER>>& added_players() {
    static std::vector<std::unique_ptr<PLAYER>> list;
    return list;
}

void facts_of(TEAM& team, TEAM_FACTS& facts) {
    facts.team_id = team.team_id;
    facts.league_id = team.league_id;
    facts.park_id = team.park_id;
    facts.city_id = team.city_id;
    facts.nation_id = team.nation_id;
    facts.inactive = team.deleted;
    facts.name = team.name;
    facts.nickname = team.nickname;
    facts.logo_file_name = team.logo_file_name;
}

template <typename RECORD>
void forget_added(std::vector<std::unique_ptr<RECORD>>& added, std::vector<RECORD*>& shown) {
    for (const auto& record : added)
        std::erase(shown, record.get());
    added.clear();
}

} // namespace

FOLDER* database_custom_folder() {
    return custom_folder;
}

bool standin_set_database_custom_folder(const char* absolute_path) {
    delete custom_folder;
    custom_folder = nullptr;
    if (!absolute_path || !*absolute_path) return true;
    auto* folder = new FOLDER;
    if (!folder->set_existing_path(absolute_path)) {
        delete folder;
        return false;
    }
    custom_folder = folder;
    return true;
}

int32_t database_team_count() {
    return int32_t(team_world().teams.size());
}

bool database_team_facts(int32_t team_id, TEAM_FACTS& facts) {
    for (TEAM* team : team_world().teams)
        if (team && team->team_id == team_id) {
            facts_of(*team, facts);
            return true;
        }
    return false;
}

bool database_team_at(int32_t index, TEAM_FACTS& facts) {
    if (index < 0 || index >= database_team_count() || !team_world().teams[size_t(index)]) return false;
    facts_of(*team_world().teams[size_t(index)], facts);
    return true;
}

void standin_add_team(const TEAM_FACTS& facts) {
    auto team = std::make_unique<TEAM>(facts.name.c_str(), nullptr, facts.nickname.c_str());
    team->team_id = facts.team_id ? facts.team_id : database_team_count() + 1;
    team->league_id = facts.league_id;
    team->park_id = facts.park_id;
    team->city_id = facts.city_id;
    team->nation_id = facts.nation_id;
    team->deleted = facts.inactive;
    team->logo_file_name = facts.logo_file_name;
    team_world().teams.push_back(team.get());
    added_teams().push_back(std::move(team));
}

void standin_clear_teams() {
    forget_added(added_teams(), team_world().teams);
}

int32_t database_player_count() {
    return int32_t(team_world().players.size());
}

bool database_player_at(int32_t index, PLAYER_ORIGIN_FACTS& facts) {
    if (index < 0 || index >= database_player_count()) return false;
    const PLAYER* player = team_world().players[size_t(index)];
    if (!player) return false;
    facts.player_id = player->id;
    facts.nation_id = player->nation_id;
    facts.second_nation_id = player->second_nation_id;
    facts.city_of_birth_id = player->city_of_birth_id;
    facts.retired = player->retired;
    return true;
}

void standin_add_player(const PLAYER_ORIGIN_FACTS& facts) {
    auto player = std::make_unique<PLAYER>();
    player->id = facts.player_id;
    player->nation_id = facts.nation_id;
    player->second_nation_id = facts.second_nation_id;
    player->city_of_birth_id = facts.city_of_birth_id;
    player->retired = facts.retired;
    team_world().players.push_back(player.get());
    added_players().push_back(std::move(player));
}

void standin_clear_players() {
    forget_added(added_players(), team_world().players);
}

PTRARRAY& database_weather_list() {
    static PTRARRAY list(10, 0, ptrarray_delete_item<WEATHER>);
    return list;
}

PTRARRAY& database_park_list() {
    static PTRARRAY list(10, 50, [](void* item) { delete static_cast<PARK*>(item); });
    return list;
}

int32_t standin_database_add_park(PARK* park) {
    if (!park) return 0;
    PTRARRAY& list = database_park_list();
    if (!list.add(park)) {
        delete park;
        return 0;
    }
    park->park_id = list.length;
    return park->park_id;
}
