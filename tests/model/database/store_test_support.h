#pragma once
// Helpers of the collection store tests: a game with a world and its folder tree, records of
// every stored kind made in a line each, and a guard that restores the program-wide versions and
// stand-ins the stores touch.
#include <memory>
#include <string>

#include "coach.h"
#include "data_versions.h"
#include "database.h"
#include "human_manager.h"
#include "mail_message.h"
#include "names_database.h"
#include "player.h"
#include "player_contract.h"
#include "scouting_report.h"
#include "team.h"
#include "trade_log.h"
#include "world.h"

namespace store_test {

struct VERSION_GUARD {
    VERSION_GUARD() {
        set_current_data_versions();
        world_data_version = CURRENT_WORLD_DATA_VERSION;
    }
    ~VERSION_GUARD() {
        set_current_data_versions();
        world_data_version = CURRENT_WORLD_DATA_VERSION;
        contract_data_version = CURRENT_CONTRACT_VERSION;
        scouting_template_loading = 0;
        mail_message_folder = nullptr;
        game_names_database().clear_names();
    }
};

// A database with its folder tree and a world dated `date`; not loaded, not current.
inline std::unique_ptr<DATABASE> make_game(const char* name, CALENDAR_DATE date = CALENDAR_DATE(1, 6, 2015)) {
    auto database = std::make_unique<DATABASE>(name);
    if (!database->create_folder_tree()) return nullptr;
    database->world = new WORLD(database.get());
    database->world->current_date = date;
    world_data_version = CURRENT_WORLD_DATA_VERSION; // a new world starts without one
    return database;
}

inline PLAYER* add_player(DATABASE& database, uint8_t retired = 0, uint8_t deleted = 0) {
    auto* player = new PLAYER;
    player->retired = retired;
    player->deleted = deleted;
    // Slots are taken from deleted players, so a deleted one is appended by hand.
    if (deleted) {
        database.players.add(player);
        player->id = database.players.get_length();
    } else {
        database.add_player(player);
    }
    return player;
}

inline TEAM* add_team(DATABASE& database, int32_t parent = 0) {
    auto* team = new TEAM;
    database.teams.add(team);
    team->team_id = database.teams.get_length();
    team->parent_team_id = parent;
    return team;
}

inline COACH* add_coach(DATABASE& database, int32_t team_id) {
    auto* coach = new COACH;
    coach->team_id = team_id;
    database.add_coach(coach);
    return coach;
}

inline SCOUTING_REPORT* report(int32_t player_id, int32_t scout_id, uint8_t stale = 0) {
    auto* r = new SCOUTING_REPORT;
    r->player_id = player_id;
    r->scout_id = scout_id;
    r->deleted = stale;
    return r;
}

inline std::string file_bytes(const FOLDER& folder, const char* name) {
    FILE* file = folder.fopen(name, "rb");
    std::string bytes;
    if (!file) return bytes;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

inline bool put_file(const FOLDER& folder, const char* name, const std::string& bytes) {
    FILE* file = folder.fopen(name, "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

} // namespace store_test
