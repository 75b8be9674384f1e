#include "user_files_move.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "folder.h"

bool move_user_files_to_current_places(std::string& problem) {
    problem.clear();
    FOLDER data;
    FOLDER preferences;
    if (!data.set("$MYCUSTDATA") || !preferences.set("$MYPREFDATA")) return true;
    bool ok = true;
    if (data.file_exists("app.cfg") && !preferences.file_exists("app.cfg")) {
        std::string from = data.file_path("app.cfg");
        std::string to = preferences.file_path("app.cfg");
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            problem = "cannot move " + from + " to " + to + ": " + std::strerror(errno);
            ok = false;
        }
    }
    // Up to 10 MB of compiled skins that the cache folder now holds.
    if (data.folder_exists("skin_cache")) delete_tree(data, "skin_cache", nullptr);
    return ok;
}
