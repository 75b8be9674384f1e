#include "txt_file_cache.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "calendar_date.h"
#include "text_file.h"
#include "trace_log.h"

int32_t max_txt_file_cache_size = default_txt_file_cache_size;
TXT_FILE_CACHE* txt_file_cache = nullptr;

namespace {

// The text logs of the game: kind, name prefix, name suffix and folder.
const TXT_FILE_TYPE txt_file_types[] = {
    {TXT_FILE_LEAGUE_TRANSACTIONS, "league_", "_transactions.txt", TXT_FOLDER_LEAGUES},
    {TXT_FILE_LEAGUE_ALL_TRANSACTIONS, "league_", "_all_transactions.txt", TXT_FOLDER_LEAGUES},
    {TXT_FILE_LEAGUE_NEWS, "league_", "_news.txt", TXT_FOLDER_LEAGUES},
    {TXT_FILE_LEAGUE_INJURIES, "league_", "_injuries.txt", TXT_FOLDER_LEAGUES},
    {TXT_FILE_LEAGUE_DRAFT_LOG, "league_", "_draft_log.txt", TXT_FOLDER_LEAGUES},
    {TXT_FILE_TEAM_TRANSACTIONS, "team_", "_transactions.txt", TXT_FOLDER_TEAMS},
    {TXT_FILE_TEAM_ALL_TRANSACTIONS, "team_", "_all_transactions.txt", TXT_FOLDER_TEAMS},
    {TXT_FILE_TEAM_NEWS, "team_", "_news.txt", TXT_FOLDER_TEAMS},
    {TXT_FILE_TEAM_INJURIES, "team_", "_injuries.txt", TXT_FOLDER_TEAMS},
    {TXT_FILE_TEAM_DEVELOPMENT, "team_", "_development.txt", TXT_FOLDER_TEAMS},
    {TXT_FILE_PLAYER_HISTORY, "player_", "_history.txt", TXT_FOLDER_PLAYERS},
};

// Made when the game sets them: a FOLDER built during static start-up would resolve its macro
// before the program has chosen its root folders.
FOLDER* txt_folders = nullptr;

} // namespace

const TXT_FILE_TYPE* find_txt_file_type(int32_t kind) {
    for (const TXT_FILE_TYPE& type : txt_file_types)
        if (type.kind == kind) return &type;
    return nullptr;
}

bool make_txt_file_name(int32_t kind, int32_t id, int32_t year, char* name, int32_t size) {
    const TXT_FILE_TYPE* type = find_txt_file_type(kind);
    if (!type || size <= 0) return false;
    int written;
    if (year != 0) {
        // The archive name: "_" and the year before the final ".txt".
        size_t stem = std::strlen(type->suffix) - 4;
        written = std::snprintf(name, size_t(size), "%s%d%.*s_%d.txt", type->prefix, id, int(stem),
                                type->suffix, year);
    } else {
        written = std::snprintf(name, size_t(size), "%s%d%s", type->prefix, id, type->suffix);
    }
    return written > 0 && written < size;
}

void set_txt_file_folders(const FOLDER& leagues, const FOLDER& teams, const FOLDER& players) {
    if (!txt_folders) txt_folders = new FOLDER[3];
    txt_folders[TXT_FOLDER_LEAGUES] = leagues;
    txt_folders[TXT_FOLDER_TEAMS] = teams;
    txt_folders[TXT_FOLDER_PLAYERS] = players;
}

void clear_txt_file_folders() {
    delete[] txt_folders;
    txt_folders = nullptr;
}

const FOLDER* get_txt_file_folder(int32_t kind) {
    const TXT_FILE_TYPE* type = find_txt_file_type(kind);
    if (!type || !txt_folders) return nullptr;
    return &txt_folders[type->folder];
}

void TXT_FILE_CACHE_ITEM::init(int32_t line_kind, int32_t owner_id, const CALENDAR_DATE* date,
                               const char* text) {
    kind = line_kind;
    id = owner_id;
    if (date)
        line.printf("%hd%02d%02d\t", date->year, date->month, date->day);
    else
        line.assign("\t");
    line.append(text);
    line.append("\n");
}

struct TXT_FILE_CACHE::STATE {
    std::vector<TXT_FILE_CACHE_ITEM*> items;
};

TXT_FILE_CACHE::TXT_FILE_CACHE() : state(new STATE) {}

TXT_FILE_CACHE::~TXT_FILE_CACHE() {
    flush_txt_file_cache();
    if (txt_file_cache == this) txt_file_cache = nullptr;
    delete state;
}

int32_t TXT_FILE_CACHE::get_length() const {
    return int32_t(state->items.size());
}

const TXT_FILE_CACHE_ITEM* TXT_FILE_CACHE::get(int32_t index) const {
    if (index < 0 || index >= get_length()) return nullptr;
    return state->items[size_t(index)];
}

bool TXT_FILE_CACHE::add_line_to_txt_file(int32_t kind, int32_t id, const CALENDAR_DATE* date,
                                          const char* text) {
    if (!text || !text[0]) {
        error_msgbox_printf("%s", "TXT_FILE_CACHE::add_line_to_txt_file - empty text");
        return false;
    }
    if (!find_txt_file_type(kind)) {
        char detail[32];
        std::snprintf(detail, sizeof detail, "%d", kind);
        trace_log("TXT_FILE_CACHE::add_line_to_txt_file - wrong txt file type", "ERROR", detail);
        return false;
    }
    int32_t limit = max_txt_file_cache_size > 0 ? max_txt_file_cache_size : default_txt_file_cache_size;
    if (get_length() >= limit) flush_txt_file_cache();
    TXT_FILE_CACHE_ITEM* item = new TXT_FILE_CACHE_ITEM;
    item->init(kind, id, date, text);
    state->items.push_back(item);
    return true;
}

bool TXT_FILE_CACHE::flush_txt_file_cache() {
    // Lines are grouped by file so every file is opened once; each file keeps its own order.
    std::vector<std::vector<TXT_FILE_CACHE_ITEM*>> files;
    std::unordered_map<int64_t, size_t> file_index;
    for (TXT_FILE_CACHE_ITEM* item : state->items) {
        int64_t key = (int64_t(item->kind) << 32) | uint32_t(item->id);
        auto found = file_index.find(key);
        if (found == file_index.end()) {
            file_index.emplace(key, files.size());
            files.emplace_back();
            files.back().push_back(item);
        } else {
            files[found->second].push_back(item);
        }
    }
    bool ok = true;
    for (const std::vector<TXT_FILE_CACHE_ITEM*>& lines : files) {
        char name[128];
        const FOLDER* folder = get_txt_file_folder(lines[0]->kind);
        make_txt_file_name(lines[0]->kind, lines[0]->id, 0, name, sizeof name);
        TEXT_FILE* file = folder ? TEXT_FILE::open(folder->file_path(name), TEXT_FILE_APPEND) : nullptr;
        bool written = file != nullptr;
        for (size_t i = 0; written && i < lines.size(); i++)
            written = file->write_text(lines[i]->line.c_str());
        if (file && !close_text_file(file)) written = false;
        if (!written) {
            trace_log("TXT_FILE_CACHE::flush_txt_file_cache - could not write text file", "ERROR", name);
            ok = false;
        }
    }
    for (TXT_FILE_CACHE_ITEM* item : state->items)
        delete item;
    state->items.clear();
    return ok;
}

void TXT_FILE_CACHE::drop_player_history(int32_t id) {
    std::vector<TXT_FILE_CACHE_ITEM*> kept;
    for (TXT_FILE_CACHE_ITEM* item : state->items) {
        if (item->kind == TXT_FILE_PLAYER_HISTORY && (id < 0 || item->id == id))
            delete item;
        else
            kept.push_back(item);
    }
    state->items.swap(kept);
}

bool rename_txt_file(int32_t kind, int32_t id, int32_t year) {
    const FOLDER* folder = get_txt_file_folder(kind);
    char name[128];
    char archive[160];
    if (!make_txt_file_name(kind, id, 0, name, sizeof name) ||
        !make_txt_file_name(kind, id, year, archive, sizeof archive)) {
        trace_log("rename_txt_file - unknown txt file type", "rename_txt_file");
        return false;
    }
    if (!folder) {
        trace_log("rename_txt_file - no text folder", "rename_txt_file", name);
        return false;
    }
    if (!folder->file_exists(name)) return true;
    if (folder->file_exists(archive) && !folder->delete_file(archive))
        trace_log("rename_txt_file - could not delete old/existing target file", "rename_txt_file", archive);
    if (!folder->move_file(name, *folder, archive)) {
        trace_log("rename_txt_file - could not rename text file", "rename_txt_file", name);
        return false;
    }
    return true;
}

bool delete_txt_file(int32_t kind, int32_t id, int32_t year) {
    const FOLDER* folder = get_txt_file_folder(kind);
    char name[160];
    if (kind == TXT_FILE_PLAYER_HISTORY) year = 0;
    if (!find_txt_file_type(kind) || !make_txt_file_name(kind, id, year, name, sizeof name)) {
        trace_log("delete_txt_file - wrong txt file type", "delete_txt_file");
        return false;
    }
    if (folder && folder->file_exists(name)) folder->delete_file(name);
    return true;
}
