// The favourites list of the file chooser: the standard folder shortcuts followed by the
// folders the user saved.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "folder.h"

namespace {

std::vector<NAMED_FOLDER*> favorites;
FOLDER* shortcut_game_folder = nullptr;

struct SHORTCUT {
    const char* label;
    const char* macro_path; // null: below the loaded game's folder
    const char* game_part;
    bool separator;
};

const SHORTCUT shortcut_table[] = {
    {"Data Folder", "$MYCUSTDATA", nullptr, false},
    {"Program Folder", "$MYAPP", nullptr, false},
    {"Saved Games", "$SAVEDGAMES", nullptr, false},
    {"Quickstart Games", "$MYCUSTDATA/quickstart_games", nullptr, false},
    {"Schedules", "$MYCUSTDATA/schedules", nullptr, true},
    {"Logos", "$MYCUSTDATA/logos", nullptr, false},
    {"Logo Templates", "$MYCUSTDATA/logo_templates", nullptr, false},
    {"Caps", "$MYCUSTDATA/ballcaps", nullptr, false},
    {"Jerseys", "$MYCUSTDATA/jerseys", nullptr, false},
    {"League Images", nullptr, "news/html/images", true},
    {"League Caps", nullptr, "ballcaps", false},
    {"League Jerseys", nullptr, "jerseys", false},
};

char* copy_label(const char* text) {
    return strdup(text ? text : "");
}

} // namespace

NAMED_FOLDER::NAMED_FOLDER() : label(copy_label(nullptr)) {}

NAMED_FOLDER::NAMED_FOLDER(const FOLDER& source, const char* text)
    : folder(source), label(copy_label(text)) {}

NAMED_FOLDER::NAMED_FOLDER(const NAMED_FOLDER& other)
    : folder(other.folder), label(copy_label(other.label)), shortcut(other.shortcut),
      separator(other.separator) {}

NAMED_FOLDER& NAMED_FOLDER::operator=(const NAMED_FOLDER& other) {
    if (this == &other) return *this;
    char* text = copy_label(other.label);
    std::free(label);
    label = text;
    folder = other.folder;
    shortcut = other.shortcut;
    separator = other.separator;
    return *this;
}

NAMED_FOLDER::~NAMED_FOLDER() {
    std::free(label);
}

void set_shortcut_game_folder(const FOLDER* game_folder) {
    delete shortcut_game_folder;
    shortcut_game_folder = game_folder ? new FOLDER(*game_folder) : nullptr;
}

void build_folder_shortcuts() {
    std::vector<NAMED_FOLDER*> kept;
    for (NAMED_FOLDER* entry : favorites) {
        if (entry->shortcut)
            delete entry;
        else
            kept.push_back(entry);
    }
    std::vector<NAMED_FOLDER*> shortcuts;
    bool pending_separator = false;
    for (const SHORTCUT& row : shortcut_table) {
        pending_separator = pending_separator || row.separator;
        FOLDER folder;
        bool found;
        if (row.macro_path) {
            found = folder.set(row.macro_path, false);
        } else {
            found = shortcut_game_folder != nullptr;
            if (found) {
                folder = *shortcut_game_folder;
                found = folder.enter(row.game_part, false);
            }
        }
        if (!found) continue;
        auto* entry = new NAMED_FOLDER(folder, row.label);
        entry->shortcut = 1;
        entry->separator = pending_separator;
        pending_separator = false;
        shortcuts.push_back(entry);
    }
    shortcuts.insert(shortcuts.end(), kept.begin(), kept.end());
    favorites.swap(shortcuts);
}

void add_favorite_folder(const FOLDER& folder, const char* label) {
    favorites.push_back(new NAMED_FOLDER(folder, label));
}

int32_t favorite_folder_count() {
    return int32_t(favorites.size());
}

const NAMED_FOLDER* get_favorite_folder(int32_t index) {
    return index >= 0 && index < int32_t(favorites.size()) ? favorites[size_t(index)] : nullptr;
}

void clear_favorites_list() {
    for (NAMED_FOLDER* entry : favorites)
        delete entry;
    favorites.clear();
}
