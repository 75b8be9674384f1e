// Pointing folders at places: absolute paths, the saved games, relative references, drives,
// and the write test of the start-up.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "folder.h"
#include "folder_internal.h"
#include "qelm_string.h"

using namespace folder_detail;

namespace {

bool point_at(FOLDER& folder, const std::string& path) {
    if (path.size() >= size_t(FOLDER_PATH_SIZE)) return false;
    std::memcpy(folder.path, path.c_str(), path.size() + 1);
    return true;
}

std::string without_trailing_slashes(const char* text) {
    std::string path(text);
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// A relative path below $APP, then below $MYAPP; only existing folders count.
bool find_below_program(const char* relative, FOLDER& folder) {
    for (const char* macro : {"$APP", "$MYAPP"}) {
        FOLDER base;
        if (!base.set(macro)) continue;
        if (base.enter(relative, false)) {
            folder = base;
            return true;
        }
    }
    return false;
}

} // namespace

bool copy_folder_path(const FOLDER& source, FOLDER& target) {
    std::memcpy(target.path, source.path, FOLDER_PATH_SIZE);
    return true;
}

bool goto_absolute_path(const char* path, FOLDER& folder, bool create) {
    if (!path || !*path) return false;
    char copy[FOLDER_PATH_SIZE];
    if (!copy_with_slashes(path, copy, sizeof copy)) return false;
    if (copy[0] != '/') return find_below_program(copy, folder); // never created in the installation
    FOLDER probe;
    if (probe.set_existing_path(copy)) {
        folder = probe;
        return true;
    }
    if (!create) return false;
    std::string disk("/");
    for (const std::string& piece : split_parts(copy)) {
        if (piece == ".") continue;
        if (piece == "..") {
            drop_last_part(disk);
        } else if (!append_part(disk, disk_name(piece.c_str()))) {
            return false;
        }
    }
    if (!make_directories(disk)) return false;
    return point_at(folder, disk);
}

bool goto_absolute_path(const char* path, FOLDER& folder) {
    return goto_absolute_path(path, folder, false);
}

bool goto_absolute_path(FOLDER& folder, const char* path, bool create) {
    return goto_absolute_path(path, folder, create);
}

bool goto_saved_games_folder(FOLDER& folder) {
    return folder.set("$SAVEDGAMES");
}

bool saved_game_exists(const char* name) {
    if (!name || !*name || std::strpbrk(name, "/\\:") || !std::strcmp(name, "..") || !std::strcmp(name, "."))
        return false;
    std::string game(name);
    if (!name_passes_filter(name, ".lg", FOLDER_FILTER_ENDS_NOCASE)) game += ".lg";
    FOLDER folder;
    return goto_saved_games_folder(folder) && folder.folder_exists(game.c_str());
}

bool saved_games_folder_has_league() {
    FOLDER folder;
    if (!goto_saved_games_folder(folder)) return false;
    FOLDER_SEARCH* search = folder.find_first(".lg", false, FOLDER_FILTER_ENDS_NOCASE, true);
    if (!search) return false;
    bool found = false;
    FOLDER_ENTRY* entry = new FOLDER_ENTRY;
    while (!found && folder_find_next(search, entry)) {
        if (!entry->is_folder) continue;
        FOLDER game = folder;
        found = game.enter(entry->name, false) && game.file_exists("world.dat");
    }
    delete entry;
    folder_find_close(search);
    return found;
}

bool enter_relative_path(FOLDER& folder, const char* relative) {
    if (!relative) return false;
    const char* p = relative;
    for (;;) {
        if (*p == '/' || *p == '\\') {
            ++p;
        } else if (p[0] == '.' && (p[1] == '/' || p[1] == '\\')) {
            p += 2;
        } else {
            break;
        }
    }
    for (const std::string& piece : split_parts(p)) {
        if (piece == ".") continue;
        if (piece == "..") {
            folder.go_up();
        } else if (!folder.enter(piece.c_str(), false)) {
            return false;
        }
    }
    return true;
}

bool folder_enter_relative_path(FOLDER& folder, const char* relative) {
    return enter_relative_path(folder, relative);
}

bool resolve_file_reference(const char* reference, FOLDER& folder, QELM_STRING& name,
                            QELM_STRING& extension) {
    if (!reference) reference = "";
    const char* directory = path_directory_part(reference);
    if (*directory) enter_relative_path(folder, directory);
    const char* file = path_file_part(reference);
    name.assign(file);
    const char* dot = std::strrchr(file, '.');
    extension.assign(dot ? dot + 1 : "");
    return true;
}

bool test_folder_writable(const char* macro, QELM_STRING& message) {
    FOLDER folder;
    bool resolved = macro && folder.set(macro);
    bool written = false;
    if (resolved) {
        if (FILE* file = folder.fopen("test.test", "wb")) {
            bool put = std::fputs("test", file) >= 0;
            written = std::fclose(file) == 0 && put;
        }
        written = folder.delete_file("test.test") && written;
    }
    if (written) return true;
    message.append("Could not write to the following folder:\n");
    message.append(without_trailing_slashes(folder.path).c_str());
    message.append("\n(");
    message.append(macro ? macro : "");
    message.append(")\n");
    message.append(
        "Please re-install ZANT. If that doesn't help, start ZANT as user with admin permissions, "
        "or install the game to a custom folder. Visit our tech support site for more information.");
    return false;
}

int32_t get_logical_drive_count() {
    return 2;
}

const char* get_logical_drive_name(int32_t index) {
    static thread_local char buffer[FOLDER_PATH_SIZE];
    if (index == 0) return "/";
    if (index != 1) return nullptr;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/' || std::strlen(home) + 2 > sizeof buffer) return nullptr;
    std::snprintf(buffer, sizeof buffer, "%s/", without_trailing_slashes(home).c_str());
    if (!std::strcmp(buffer, "//")) return "/";
    return buffer;
}
