#include "standin_people_world.h"

#include <map>
#include <utility>

namespace {

PEOPLE_WORLD_FACTS world_facts;
std::map<std::pair<int32_t, int32_t>, PEOPLE_CITY_FACTS> cities;
std::map<int32_t, PEOPLE_NATION_FACTS> nations;
std::map<int32_t, std::pair<int32_t, int32_t>> scheduled_games;
std::vector<PEOPLE_BEARD_STYLE> beard_styles;

} // namespace

PEOPLE_WORLD_FACTS& people_world() {
    return world_facts;
}

bool people_world_find_city_in_nation(int32_t city_id, int32_t nation_id, PEOPLE_CITY_FACTS& facts) {
    auto found = cities.find({city_id, nation_id});
    if (found == cities.end()) return false;
    facts = found->second;
    return true;
}

bool people_world_find_nation(int32_t nation_id, PEOPLE_NATION_FACTS& facts) {
    auto found = nations.find(nation_id);
    if (found == nations.end()) return false;
    facts = found->second;
    return true;
}

void standin_people_add_city(int32_t city_id, int32_t nation_id, const PEOPLE_CITY_FACTS& facts) {
    cities[{city_id, nation_id}] = facts;
}

void standin_people_add_nation(int32_t nation_id, const PEOPLE_NATION_FACTS& facts) {
    nations[nation_id] = facts;
}

bool people_world_scheduled_game(int32_t game_id, int32_t& league_id, int32_t& game_type) {
    auto found = scheduled_games.find(game_id);
    if (found == scheduled_games.end()) return false;
    league_id = found->second.first;
    game_type = found->second.second;
    return true;
}

void standin_people_add_scheduled_game(int32_t game_id, int32_t league_id, int32_t game_type) {
    scheduled_games[game_id] = {league_id, game_type};
}

void standin_people_reset_world() {
    world_facts = PEOPLE_WORLD_FACTS();
    cities.clear();
    nations.clear();
    scheduled_games.clear();
    beard_styles.clear();
}

int32_t people_beard_style_count() {
    return int32_t(beard_styles.size());
}

const PEOPLE_BEARD_STYLE* people_beard_style_at(int32_t index) {
    if (index < 0 || index >= int32_t(beard_styles.size())) return nullptr;
    return &beard_styles[size_t(index)];
}

void standin_people_add_beard_style(int32_t id, int32_t weight) {
    beard_styles.push_back({id, weight});
}
