#include "standin_team_pictures.h"

#include <string>

#include "folder.h"

bool find_picture_file(const char* name, const char* suffix, int32_t, FOLDER* found) {
    if (!name || !*name) return false;
    std::string file = std::string(name) + (suffix ? suffix : "") + ".png";
    FOLDER folder;
    if (!folder.set("$MYCUSTDATA") || !folder.enter("database") || !folder.enter("logos")) return false;
    if (!folder.file_exists(file.c_str())) return false;
    if (found) *found = folder;
    return true;
}
