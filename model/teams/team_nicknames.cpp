#include "team_nicknames.h"

#include <cstring>
#include <string>

#include "database_data_folder.h"
#include "folder.h"
#include "random.h"
#include "text_file.h"

namespace {

// Longest nickname line that is read.
constexpr size_t NICKNAME_LINE_LIMIT = 255;

void free_text(void* item) {
    delete static_cast<QELM_STRING*>(item);
}

bool find_nickname_file(const FOLDER* custom_database_folder, FOLDER& found) {
    const char* name = "team_nick_names.txt";
    return find_database_data_file(custom_database_folder, name, found);
}

} // namespace

TEAM_NICKNAME_POOL::TEAM_NICKNAME_POOL() : candidates(50, 500, free_text) {}

TEAM_NICKNAME_POOL::~TEAM_NICKNAME_POOL() = default;

void TEAM_NICKNAME_POOL::add(const char* nickname) {
    QELM_STRING* text = new QELM_STRING(nickname);
    if (!candidates.add(text)) delete text;
}

bool TEAM_NICKNAME_POOL::load(const FOLDER* custom_database_folder, const char* const* used,
                              int32_t used_count) {
    candidates.clear();
    FOLDER folder;
    if (!find_nickname_file(custom_database_folder, folder)) return false;
    TEXT_FILE file;
    if (!folder.open_text_file_into("team_nick_names.txt", TEXT_FILE_READ, file)) return false;
    std::string line;
    while (file.read_whole_line(line)) {
        if (line.size() > NICKNAME_LINE_LIMIT) line.resize(NICKNAME_LINE_LIMIT);
        if (line.empty()) continue;
        bool taken = false;
        for (int32_t i = 0; i < used_count && !taken; ++i)
            taken = used[i] && line == used[i];
        if (!taken) add(line.c_str());
    }
    file.close();
    return true;
}

bool TEAM_NICKNAME_POOL::draw(QELM_STRING& nickname) const {
    if (candidates.length == 0) return false;
    nickname = *candidates.get_as<QELM_STRING>(random_1_to_n(candidates.length) - 1);
    return true;
}

bool TEAM_NICKNAME_POOL::take(QELM_STRING& nickname) {
    if (candidates.length == 0) return false;
    int32_t index = random_1_to_n(candidates.length) - 1;
    nickname = *candidates.get_as<QELM_STRING>(index);
    candidates.remove_at(index);
    return true;
}

int32_t give_teams_nicknames(TEAM_NICKNAME_SLOT* slots, int32_t count, TEAM_NICKNAME_POOL& pool) {
    int32_t renamed = 0;
    for (int32_t i = 0; i < count; ++i) {
        TEAM_NICKNAME_SLOT& slot = slots[i];
        if (slot.identity && slot.identity[0] == TEAM_IDENTITY_KEEP_FIRST &&
            slot.identity[1] == TEAM_IDENTITY_KEEP_SECOND) {
            slot.identity[0] = 0;
            slot.identity[1] = 0;
            continue;
        }
        if (!slot.nickname) continue;
        QELM_STRING drawn;
        if (!pool.take(drawn)) continue;
        if (slot.saved_nickname && slot.saved_nickname->is_empty()) *slot.saved_nickname = *slot.nickname;
        *slot.nickname = drawn;
        ++renamed;
    }
    return renamed;
}
