// The team's strategy matrix as a file of its own ("<name> <nickname>.str" in the game's
// exchange folder), and whether the team plays with the designated hitter.
#include <string>

#include "data_file.h"
#include "database.h"
#include "folder.h"
#include "league.h"
#include "team.h"
#include "world.h"

namespace {

// The file's value order within a cell; the team record stores cells the same way.
constexpr int32_t strategy_value_order[23] = {10, 9,  7, 20, 17, 11, 12, 16, 6,  5,  18, 15,
                                              8,  19, 4, 3,  2,  14, 1,  21, 22, 13, 0};

// The team's name made safe as a file name: path separators cannot lead out of the folder.
std::string strategy_file_name(TEAM& team) {
    std::string name = team.get_name(true).c_str();
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    if (name.empty() || name == "." || name == "..") name = "team_" + std::to_string(team.team_id);
    return name + ".str";
}

} // namespace

bool TEAM::export_strategy_file(const FOLDER* exchange_folder, QELM_STRING* written_name) {
    if (!exchange_folder && current_database)
        exchange_folder = current_database->get_folder(DB_FOLDER_IMPORT_EXPORT);
    if (!exchange_folder) return false;
    const std::string name = strategy_file_name(*this);
    if (exchange_folder->file_exists(name.c_str())) exchange_folder->delete_file(name.c_str());
    DATA_FILE* file = exchange_folder->open_data_file(name.c_str(), DATA_FILE_WRITE);
    if (!file) return false;
    bool ok = true;
    for (auto& row : strategy)
        for (auto& cell : row)
            for (int32_t number : strategy_value_order)
                if (ok && !file->write_int(cell[number])) ok = false;
    ok = close_data_file(&file) && ok;
    if (written_name) *written_name = name.c_str();
    return ok;
}

bool TEAM::import_strategy_file(const FOLDER& folder, const char* file_name) {
    if (!file_name) return false;
    DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_READ);
    if (!file) return false;
    bool ok = true;
    for (auto& row : strategy)
        for (auto& cell : row)
            for (int32_t number : strategy_value_order)
                if (ok && !file->read_int(cell[number])) ok = false;
    close_data_file(&file);
    return ok;
}

bool TEAM::uses_dh() const {
    const LEAGUE* league = current_database && current_database->world
                               ? current_database->world->get_league_by_id(league_id)
                               : nullptr;
    if (!league || sub_league_id < 0 || size_t(sub_league_id) >= league->sub_leagues.size()) return false;
    return league->sub_leagues[size_t(sub_league_id)].designated_hitter;
}
