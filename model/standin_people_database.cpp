#include "standin_people_database.h"

#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "batting_stats.h"
#include "person_name.h"
#include "player.h"

namespace {

std::vector<std::unique_ptr<PERSON_NAME>> names;
std::map<int32_t, PEOPLE_TEAM_FACTS> teams;
std::map<int32_t, PEOPLE_LEAGUE_FACTS> leagues;
FOLDER* photo_folder = nullptr;
FOLDER* profile_folder = nullptr;
FOLDER* cards_folder = nullptr;
bool database_loaded = false;
std::map<int32_t, PLAYER*> players;
std::map<std::pair<int32_t, int32_t>, BATTING_STATS> league_lines;
std::map<std::pair<int32_t, int32_t>, double> league_eras;

PERSON_NAME* add_name(const char* text, uint8_t first, uint8_t nick) {
    auto name = std::make_unique<PERSON_NAME>();
    name->text = text;
    name->is_first_name = first;
    name->is_nick_name = nick;
    name->weight = 1;
    name->id = int32_t(names.size()) + 1;
    names.push_back(std::move(name));
    return names.back().get();
}

} // namespace

PERSON_NAME* people_database_find_name(const char* text) {
    if (!text) return nullptr;
    for (auto& name : names)
        if (name->text.equals(text)) return name.get();
    return nullptr;
}

PERSON_NAME* people_database_add_first_name(const char* text) {
    return add_name(text, 1, 0);
}

PERSON_NAME* people_database_add_last_name(const char* text) {
    return add_name(text, 0, 0);
}

PERSON_NAME* people_database_add_nick_name(const char* text) {
    return add_name(text, 0, 1);
}

int32_t people_database_name_count() {
    return int32_t(names.size());
}

PERSON_NAME* people_database_get_name(int32_t id) {
    if (id < 1 || id > int32_t(names.size())) return nullptr;
    return names[size_t(id - 1)].get();
}

bool people_database_team(int32_t team_id, PEOPLE_TEAM_FACTS& facts) {
    auto found = teams.find(team_id);
    if (found == teams.end()) return false;
    facts = found->second;
    return true;
}

bool people_database_league(int32_t league_id, PEOPLE_LEAGUE_FACTS& facts) {
    auto found = leagues.find(league_id);
    if (found == leagues.end()) return false;
    facts = found->second;
    return true;
}

void standin_people_add_team(const PEOPLE_TEAM_FACTS& facts) {
    teams[facts.team_id] = facts;
}

void standin_people_add_league(const PEOPLE_LEAGUE_FACTS& facts) {
    leagues[facts.league_id] = facts;
}

int32_t people_database_league_count() {
    return int32_t(leagues.size());
}

int32_t people_database_league_id_at(int32_t index) {
    if (index < 0 || index >= int32_t(leagues.size())) return 0;
    auto it = leagues.begin();
    std::advance(it, index);
    return it->first;
}

bool people_database_contract_league(int32_t league_id, PEOPLE_LEAGUE_FACTS& facts) {
    if (!people_database_league(league_id, facts)) return false;
    PEOPLE_LEAGUE_FACTS parent;
    if (facts.parent_league_id != 0 && people_database_league(facts.parent_league_id, parent)) facts = parent;
    return true;
}

FOLDER* people_database_photo_folder() {
    return photo_folder;
}

FOLDER* people_database_profile_folder() {
    return profile_folder;
}

FOLDER* people_database_cards_folder() {
    return cards_folder;
}

void standin_people_set_folders(FOLDER* photos, FOLDER* profiles, FOLDER* cards) {
    photo_folder = photos;
    profile_folder = profiles;
    cards_folder = cards;
}

bool people_database_loaded() {
    return database_loaded;
}

void standin_people_set_database_loaded(bool loaded) {
    database_loaded = loaded;
}

void standin_people_reset_database() {
    names.clear();
    teams.clear();
    leagues.clear();
    photo_folder = profile_folder = cards_folder = nullptr;
    database_loaded = false;
    players.clear();
    league_lines.clear();
    league_eras.clear();
}

PLAYER* people_database_find_player(int32_t player_id) {
    auto found = players.find(player_id);
    return found == players.end() ? nullptr : found->second;
}

void standin_people_add_player(PLAYER* player) {
    players[player->id] = player;
}

bool people_database_league_batting_line(int32_t league_id, int32_t year, BATTING_STATS& out) {
    auto found = league_lines.find({league_id, year});
    if (found == league_lines.end()) return false;
    out = found->second;
    return true;
}

double people_database_league_era(int32_t league_id, int32_t year) {
    auto found = league_eras.find({league_id, year});
    return found == league_eras.end() ? 4.2 : found->second;
}

void standin_people_set_league_batting_line(int32_t league_id, int32_t year, const BATTING_STATS& line) {
    league_lines[{league_id, year}] = line;
}

void standin_people_set_league_era(int32_t league_id, int32_t year, double era) {
    league_eras[{league_id, year}] = era;
}
