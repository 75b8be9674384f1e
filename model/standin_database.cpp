#include "standin_database.h"

#include <vector>

#include "folder.h"
#include "park.h"
#include "ptrarray.h"
#include "school_weather.h"

namespace {
FOLDER* custom_folder = nullptr;
std::vector<TEAM_FACTS>& teams() {
    static std::vector<TEAM_FACTS> list;
    return list;
}
std::vector<PLAYER_ORIGIN_FACTS>& players() {
    static std::vector<PLAYER_ORIGIN_FACTS> list;
    return list;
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
    return int32_t(teams().size());
}

bool database_team_facts(int32_t team_id, TEAM_FACTS& facts) {
    for (const TEAM_FACTS& team : teams())
        if (team.team_id == team_id) {
            facts = team;
            return true;
        }
    return false;
}

bool database_team_at(int32_t index, TEAM_FACTS& facts) {
    if (index < 0 || index >= database_team_count()) return false;
    facts = teams()[std::size_t(index)];
    return true;
}

void standin_add_team(const TEAM_FACTS& facts) {
    teams().push_back(facts);
    if (teams().back().team_id == 0) teams().back().team_id = database_team_count();
}

void standin_clear_teams() {
    teams().clear();
}

PTRARRAY& database_weather_list() {
    static PTRARRAY list(10, 0, ptrarray_delete_item<WEATHER>);
    return list;
}

int32_t database_player_count() {
    return int32_t(players().size());
}

bool database_player_at(int32_t index, PLAYER_ORIGIN_FACTS& facts) {
    if (index < 0 || index >= database_player_count()) return false;
    facts = players()[std::size_t(index)];
    return true;
}

void standin_add_player(const PLAYER_ORIGIN_FACTS& facts) {
    players().push_back(facts);
}

void standin_clear_players() {
    players().clear();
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
