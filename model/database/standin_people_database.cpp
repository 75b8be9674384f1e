#include "standin_people_database.h"

#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "batting_stats.h"
#include "database.h"
#include "database_records.h"
#include "names_database.h"
#include "person_name.h"
#include "player.h"
#include "standin_team_world.h"
#include "team.h"

namespace {

std::map<int32_t, PEOPLE_TEAM_FACTS> teams;
std::map<int32_t, PEOPLE_LEAGUE_FACTS> leagues;
FOLDER* photo_folder = nullptr;
FOLDER* profile_folder = nullptr;
FOLDER* cards_folder = nullptr;
bool database_loaded = false;
std::vector<PLAYER*> added_players; // shown in the world's list, owned by their callers
std::map<std::pair<int32_t, int32_t>, BATTING_STATS> league_lines;
std::map<std::pair<int32_t, int32_t>, double> league_eras;

} // namespace

// The names are the loaded game's names database.
PERSON_NAME* people_database_find_name(const char* text) {
    return text ? game_names_database().find_name(text, false, -1) : nullptr;
}

PERSON_NAME* people_database_add_first_name(const char* text) {
    return game_names_database().add_first_name(text);
}

PERSON_NAME* people_database_add_last_name(const char* text) {
    return game_names_database().add_last_name(text);
}

PERSON_NAME* people_database_add_nick_name(const char* text) {
    return game_names_database().add_nick_name(text);
}

int32_t people_database_name_count() {
    return game_names_database().count();
}

PERSON_NAME* people_database_get_name(int32_t id) {
    return game_names_database().get_name(id);
}

bool people_database_team(int32_t team_id, PEOPLE_TEAM_FACTS& facts) {
    auto found = teams.find(team_id);
    if (found != teams.end()) {
        facts = found->second;
        return true;
    }
    // A team of the game: what its record holds (its beard rule is the teams' default).
    const TEAM* team = team_world().find_team(team_id);
    if (!team) return false;
    facts = PEOPLE_TEAM_FACTS();
    facts.team_id = team->team_id;
    facts.parent_team_id = team->parent_team_id;
    facts.league_id = team->league_id;
    facts.games_played = team->record.g;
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
    game_names_database().clear_names();
    teams.clear();
    leagues.clear();
    photo_folder = profile_folder = cards_folder = nullptr;
    database_loaded = false;
    for (PLAYER* player : added_players)
        std::erase(team_world().players, player);
    added_players.clear();
    league_lines.clear();
    league_eras.clear();
}

PLAYER* people_database_find_player(int32_t player_id) {
    return database_find_player(player_id);
}

void standin_people_add_player(PLAYER* player) {
    if (!player) return;
    team_world().players.push_back(player);
    added_players.push_back(player);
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
