// Folder macros and where they point on Linux.
//
// Four roots:
//   installation  read-only program data: $ZANTHE_DATA when set, else the first folder named
//                 "data" found walking upward from the program (/proc/self/exe) - the
//                 repository's data/ in a build tree - or <prefix>/share/zanthe beside a
//                 <prefix>/bin, else the program's own folder.
//   user data     $ZANTHE_ROOT/data when ZANTHE_ROOT is set, else $XDG_DATA_HOME/zanthe
//                 (~/.local/share/zanthe).
//   config        $ZANTHE_ROOT/config, else $XDG_CONFIG_HOME/zanthe (~/.config/zanthe).
//   temporary     $ZANTHE_ROOT/tmp, else a private folder made with mkdtemp in $TMPDIR (or
//                 /tmp); remove_temp_folder() deletes it at shutdown. When it cannot be made
//                 "$TEMP" does not resolve: the shared /tmp is never used in its place.
//   cache         $ZANTHE_ROOT/cache, else $XDG_CACHE_HOME/zanthe (~/.cache/zanthe): files
//                 the program can make again (compiled skins); goto_cache_folder.
// The user data, config and cache roots are made private (0700): they hold passwords and
// saved games.
// The roots are found again whenever these variables change. The user data root (with its
// saved_games) and the config root are made when a macro in them is first resolved. Nothing the
// program writes goes into the installation: relative paths handed to goto_absolute_path are
// looked up below $APP but never created there.
//
//   macro                                   folder
//   $APP $MYAPP $BASE $SYSAPP               installation
//   $MYAPPDATA $APPDATA $DATA $SYSDATA      installation
//   $FONTDATA                               installation/fonts
//   $MYCUSTDATA $MYUSERDATA $USERPREFS      user data
//   $USERAPP                                user data
//   $SAVEDGAMES $USERSAVES                  user data/saved_games
//   $HTML                                   user data/html until a loaded game sets it
//   $MYPREFDATA $USERDATA $SYSPREFS         config
//   $TEMP                                   temporary
//   $HERE                                   the base folder handed to FOLDER::set (else the
//                                           folder itself)
// set_folder_macro (start-up, a loaded game) overrides any of them; an unknown macro resolves
// to $APP and FOLDER::set reports false. get_macro_path writes paths with the longest macro
// that holds them ($HTML and $HERE excepted: they change with the game and the caller), so
// stored folders move between machines. Paths use "/" ("\" is read as "/"); reading falls back
// to a case-blind match of each path part, since installation names differ in case.
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "debug_stream.h"
#include "folder.h"
#include "folder_internal.h"

using namespace folder_detail;

namespace {

struct ROOTS {
    bool found = false;
    std::string environment; // the variables the roots were found from
    bool writable_made = false;
    std::string installation;
    std::string user_data;
    std::string config;
    std::string cache;
    std::string temporary;       // empty until first used
    std::string temporary_error; // why the private temporary folder could not be made
    bool temporary_is_private = false;
};

// Global FOLDER objects resolve $APP while the program's globals are built, so the table lives in
// one object made on first use and kept to the end (global destructors may still resolve).
struct MACRO_STATE {
    std::recursive_mutex lock;
    ROOTS roots;
    std::vector<FOLDER_MACRO*> list;
    std::string application_name;
};

MACRO_STATE& state() {
    static MACRO_STATE* kept = new MACRO_STATE;
    return *kept;
}

std::atomic<bool> path_dump_requested{false};

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
}

std::string home_folder() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    struct passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? std::string(entry->pw_dir) : std::string("/tmp");
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback below
// the home folder.
std::string xdg_folder(const char* variable, const char* fallback) {
    std::string value = environment(variable);
    if (!value.empty() && value[0] == '/') return value;
    return home_folder() + "/" + fallback;
}

std::string without_trailing_slash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string find_installation() {
    std::string data = environment("ZANTHE_DATA");
    if (!data.empty()) {
        char buffer[FOLDER_PATH_SIZE];
        copy_with_slashes(data.c_str(), buffer, sizeof buffer);
        return without_trailing_slash(buffer);
    }
    char program[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0) return "/";
    program[length] = 0;
    return installation_beside(program);
}

} // namespace

namespace folder_detail {

std::string installation_beside(const char* program) {
    std::string folder(program);
    drop_last_part(folder);
    std::string program_folder = folder;
    for (;;) {
        std::string candidate = folder == "/" ? "/data" : folder + "/data";
        if (folder != "/" && is_directory(candidate)) return candidate;
        std::string shared = folder + "/share/zanthe";
        if (folder != "/" && is_directory(shared)) return shared;
        if (folder == "/") break;
        drop_last_part(folder);
    }
    return program_folder;
}

} // namespace folder_detail

namespace {

// Drops the found roots but keeps a private temporary folder, which stays ours to remove.
void forget_roots() {
    ROOTS& roots = state().roots;
    ROOTS fresh;
    if (roots.temporary_is_private) {
        fresh.temporary = roots.temporary;
        fresh.temporary_is_private = true;
    }
    roots = fresh;
}

std::string environment_key() {
    std::string key;
    for (const char* name : {"ZANTHE_ROOT", "ZANTHE_DATA", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                             "XDG_CACHE_HOME", "HOME", "TMPDIR"})
        key += environment(name) + '\n';
    return key;
}

// The roots follow the environment: a global folder resolved before main must not pin them
// before the program (or a test) has set its variables.
void find_roots() {
    ROOTS& roots = state().roots;
    std::string key = environment_key();
    if (roots.found && roots.environment == key) return;
    forget_roots();
    roots.environment = key;
    roots.installation = find_installation();
    std::string root = environment("ZANTHE_ROOT");
    if (!root.empty()) {
        root = without_trailing_slash(root);
        roots.user_data = root + "/data";
        roots.config = root + "/config";
        roots.cache = root + "/cache";
    } else {
        roots.user_data = xdg_folder("XDG_DATA_HOME", ".local/share") + "/zanthe";
        roots.config = xdg_folder("XDG_CONFIG_HOME", ".config") + "/zanthe";
        roots.cache = xdg_folder("XDG_CACHE_HOME", ".cache") + "/zanthe";
    }
    roots.found = true;
}

// The writable roots are made when a macro that points into them is first resolved.
void make_writable_roots() {
    ROOTS& roots = state().roots;
    if (roots.writable_made) return;
    make_private_directory(roots.user_data);
    make_directories(roots.user_data + "/saved_games");
    make_private_directory(roots.config);
    roots.writable_made = true;
}

const std::string& temporary_folder() {
    if (!state().roots.temporary.empty()) return state().roots.temporary;
    std::string root = environment("ZANTHE_ROOT");
    if (!root.empty()) {
        state().roots.temporary = without_trailing_slash(root) + "/tmp";
        make_directories(state().roots.temporary);
        state().roots.temporary_is_private = false;
    } else {
        std::string pattern = without_trailing_slash(environment("TMPDIR"));
        if (pattern.empty() || pattern[0] != '/') pattern = "/tmp";
        std::string parent = pattern;
        pattern += "/zanthe-XXXXXX";
        if (mkdtemp(pattern.data())) {
            state().roots.temporary = pattern;
            state().roots.temporary_is_private = true;
            state().roots.temporary_error.clear();
        } else {
            // Files of a run in a folder others can reach could be read or replaced by them.
            state().roots.temporary_error =
                "cannot make a private folder in " + parent + ": " + std::strerror(errno);
            state().roots.temporary_is_private = false;
        }
    }
    return state().roots.temporary;
}

// The built-in folder of a macro; false for an unknown name.
bool default_macro(const char* name, std::string& resolved) {
    find_roots();
    struct MAPPING {
        const char* name;
        int root; // 0 installation, 1 user data, 2 config, 3 temporary
        const char* below;
    };
    static const MAPPING table[] = {
        {"$APP", 0, nullptr},
        {"$MYAPP", 0, nullptr},
        {"$BASE", 0, nullptr},
        {"$SYSAPP", 0, nullptr},
        {"$MYAPPDATA", 0, nullptr},
        {"$APPDATA", 0, nullptr},
        {"$DATA", 0, nullptr},
        {"$SYSDATA", 0, nullptr},
        {"$FONTDATA", 0, "fonts"},
        {"$MYCUSTDATA", 1, nullptr},
        {"$MYUSERDATA", 1, nullptr},
        {"$USERPREFS", 1, nullptr},
        {"$USERAPP", 1, nullptr},
        {"$SAVEDGAMES", 1, "saved_games"},
        {"$USERSAVES", 1, "saved_games"},
        {"$HTML", 1, "html"},
        {"$MYPREFDATA", 2, nullptr},
        {"$USERDATA", 2, nullptr},
        {"$SYSPREFS", 2, nullptr},
        {"$TEMP", 3, nullptr},
    };
    for (const MAPPING& row : table) {
        if (std::strcmp(row.name, name) != 0) continue;
        switch (row.root) {
        case 0:
            resolved = state().roots.installation;
            break;
        case 1:
            make_writable_roots();
            resolved = state().roots.user_data;
            break;
        case 2:
            make_writable_roots();
            resolved = state().roots.config;
            break;
        default:
            resolved = temporary_folder();
            if (resolved.empty()) return false;
            break;
        }
        if (row.below) append_part(resolved, row.below);
        return true;
    }
    return false;
}

// Macros that get_macro_path may write, in the order that wins a tie of equal length.
constexpr const char* stored_macros[] = {
    "$SAVEDGAMES", "$MYCUSTDATA", "$MYUSERDATA", "$MYPREFDATA", "$FONTDATA",  "$MYAPPDATA", "$APP",
    "$MYAPP",      "$TEMP",       "$USERPREFS",  "$USERDATA",   "$USERSAVES", "$USERAPP",   "$APPDATA",
    "$DATA",       "$BASE",       "$SYSAPP",     "$SYSDATA",    "$SYSPREFS",
};

} // namespace

namespace folder_detail {

bool lookup_macro(const char* name, std::string& resolved) {
    std::lock_guard<std::recursive_mutex> guard(state().lock);
    for (FOLDER_MACRO* entry : state().list) {
        if (std::strcmp(entry->name, name) == 0) {
            resolved = entry->folder->path;
            return true;
        }
    }
    return default_macro(name, resolved);
}

void macro_candidates(std::vector<std::string>& names, std::vector<std::string>& paths) {
    std::lock_guard<std::recursive_mutex> guard(state().lock);
    for (const char* name : stored_macros) {
        std::string resolved;
        bool defined = false;
        for (FOLDER_MACRO* entry : state().list)
            defined = defined || std::strcmp(entry->name, name) == 0;
        // Writing a path must not make the temporary folder as a side effect.
        if (!defined && std::strcmp(name, "$TEMP") == 0 && state().roots.temporary.empty()) continue;
        if (!lookup_macro(name, resolved)) continue;
        names.push_back(name);
        paths.push_back(resolved);
    }
    for (FOLDER_MACRO* entry : state().list) {
        bool known = std::strcmp(entry->name, "$HTML") == 0 || std::strcmp(entry->name, "$HERE") == 0;
        for (const char* name : stored_macros)
            known = known || std::strcmp(entry->name, name) == 0;
        if (known) continue;
        names.push_back(entry->name);
        paths.push_back(entry->folder->path);
    }
}

} // namespace folder_detail

namespace folder_detail {

void maybe_dump_default_paths() {
    if (path_dump_requested.load(std::memory_order_relaxed) && path_dump_requested.exchange(false))
        dump_default_paths();
}

} // namespace folder_detail

bool temporary_folder_ready(std::string& reason) {
    std::lock_guard<std::recursive_mutex> guard(state().lock);
    find_roots();
    reason = temporary_folder().empty() ? state().roots.temporary_error : std::string();
    return reason.empty();
}

bool goto_cache_folder(FOLDER& folder) {
    std::string path;
    {
        std::lock_guard<std::recursive_mutex> guard(state().lock);
        find_roots();
        path = state().roots.cache;
    }
    if (!make_private_directory(path) || path.size() >= size_t(FOLDER_PATH_SIZE)) return false;
    std::memcpy(folder.path, path.c_str(), path.size() + 1);
    return true;
}

bool installation_data_found(std::string& looked_in) {
    std::string data = environment("ZANTHE_DATA");
    if (!data.empty()) {
        looked_in = "ZANTHE_DATA=" + data;
        return is_directory(data);
    }
    char program[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0) {
        looked_in = "the program's folder (unknown)";
        return false;
    }
    program[length] = 0;
    std::string folder(program);
    drop_last_part(folder);
    looked_in = "\"data\" and \"share/zanthe\" in " + folder + " and every folder above it";
    return installation_beside(program) != folder;
}

void request_default_path_dump() {
    path_dump_requested = true;
}

void dump_default_paths() {
    static const char* const all_macros[] = {
        "$APP",     "$MYAPP",    "$MYCUSTDATA", "$MYAPPDATA", "$MYPREFDATA", "$MYUSERDATA", "$SAVEDGAMES",
        "$HTML",    "$APPDATA",  "$USERPREFS",  "$DATA",      "$FONTDATA",   "$TEMP",       "$BASE",
        "$USERAPP", "$USERDATA", "$USERSAVES",  "$SYSAPP",    "$SYSDATA",    "$SYSPREFS"};
    for (const char* name : all_macros) {
        std::string resolved;
        if (lookup_macro(name, resolved))
            debug_stream_printf(&debug_default_path_trace, "%s = %s", name, resolved.c_str());
    }
}

void set_folder_macro(const char* name, const FOLDER& folder) {
    if (!name || !*name) return;
    std::lock_guard<std::recursive_mutex> guard(state().lock);
    for (FOLDER_MACRO* entry : state().list) {
        if (std::strcmp(entry->name, name) == 0) {
            *entry->folder = folder;
            return;
        }
    }
    auto* entry = new FOLDER_MACRO;
    entry->name = strdup(name);
    entry->folder = new FOLDER(folder);
    state().list.push_back(entry);
}

void free_folder_macro(FOLDER_MACRO* entry) {
    if (!entry) return;
    std::free(entry->name);
    delete entry->folder;
    delete entry;
}

void reset_folder_macros() {
    std::lock_guard<std::recursive_mutex> guard(state().lock);
    for (FOLDER_MACRO* entry : state().list)
        free_folder_macro(entry);
    state().list.clear();
    forget_roots();
}

void remove_temp_folder() {
    std::lock_guard<std::recursive_mutex> guard(state().lock);
    if (state().roots.temporary.empty()) return;
    std::string path = state().roots.temporary;
    bool owned = state().roots.temporary_is_private || !environment("ZANTHE_ROOT").empty();
    state().roots.temporary.clear();
    if (!owned) return;
    FOLDER parent;
    std::string parent_path = path;
    drop_last_part(parent_path);
    std::strncpy(parent.path, parent_path.c_str(), FOLDER_PATH_SIZE - 1);
    parent.path[FOLDER_PATH_SIZE - 1] = 0;
    delete_tree(parent, path_file_part(path.c_str()), nullptr);
}

void FOLDER::set_base_path(const FOLDER& base, const char* name) {
    std::lock_guard<std::recursive_mutex> guard(state().lock);
    state().application_name = name ? name : "";
    debug_stream_printf(&debug_default_path_trace, "set_base_path: %s for \"%s\"", base.path,
                        state().application_name.c_str());
    set_folder_macro("$BASE", base);
    set_folder_macro("$SYSAPP", base);
    static const char* const per_user[] = {"$USERAPP",   "$USERDATA", "$USERPREFS",
                                           "$USERSAVES", "$SYSDATA",  "$SYSPREFS"};
    for (const char* macro : per_user) {
        std::string resolved;
        if (!default_macro(macro, resolved)) continue;
        FOLDER folder;
        std::strncpy(folder.path, resolved.c_str(), FOLDER_PATH_SIZE - 1);
        folder.path[FOLDER_PATH_SIZE - 1] = 0;
        set_folder_macro(macro, folder);
    }
}
