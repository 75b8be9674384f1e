#pragma once
// The folder form of the random template pick: pick_random_file(folder, prefix).
#include <string>

#include "folder.h"
#include "random.h"

inline std::string pick_random_file(const FOLDER& folder, const char* prefix) {
    return pick_random_file_in_path(folder.file_path(), prefix);
}
