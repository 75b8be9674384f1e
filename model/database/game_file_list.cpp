#include "game_file_list.h"

#include <strings.h>

#include <memory>
#include <vector>

namespace {

struct GAME_FILE_ROW {
    const char* name;
    bool league_file;
    bool critical;
};

constexpr GAME_FILE_ROW game_file_rows[] = {
    {"world.dat", true, true},       {"coaches.dat", true, true},
    {"faces.dat", true, false},      {"players.dat", true, true},
    {"retired.dat", true, true},     {"teams.dat", true, true},
    {"names.dat", true, true},       {"human_managers.dat", true, true},
    {"parks.dat", true, true},       {"weather.dat", true, true},
    {"messages.dat", true, true},    {"offers.dat", true, true},
    {"trades.dat", true, true},      {"scouting.dat", true, true},
    {"storylines.dat", true, false}, {"games_in_progress.dat", false, false},
};

std::vector<std::unique_ptr<GAME_FILE_ENTRY>>& game_files() {
    static std::vector<std::unique_ptr<GAME_FILE_ENTRY>> files = [] {
        std::vector<std::unique_ptr<GAME_FILE_ENTRY>> made;
        for (const GAME_FILE_ROW& row : game_file_rows)
            made.push_back(std::make_unique<GAME_FILE_ENTRY>(row.name, row.league_file, row.critical));
        return made;
    }();
    return files;
}

} // namespace

GAME_FILE_ENTRY::GAME_FILE_ENTRY(const char* file_name, bool league_file, bool critical)
    : name(file_name), is_league_file(league_file ? 1 : 0), is_critical(critical ? 1 : 0) {}

int32_t count_game_files() {
    return int32_t(game_files().size());
}

GAME_FILE_ENTRY& get_game_file(int32_t index) {
    return *game_files()[size_t(index)];
}

int32_t compare_pronunciation_entries(const PRONUNCIATION_ENTRY& a, const PRONUNCIATION_ENTRY& b) {
    if (!a.word || !b.word) return a.word ? 1 : b.word ? -1 : 0;
    const int order = strcasecmp(a.word, b.word);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}
