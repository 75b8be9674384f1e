#pragma once
// Shared by the harnesses that work on a game: the process gets a private root (ZANTHE_ROOT in a
// new temporary folder), a small file window pool, and message boxes answered quietly with their
// defaults. Called once, before the first game is made.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data_file.h"
#include "folder.h"
#include "message_boxes.h"

namespace fuzz_support {

inline int32_t answer_quietly(const char*, const char*, int32_t kind, const char*, const char*) {
    return msgbox_default_answer(kind);
}

inline void set_up_game_root() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zanthe-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    setenv("ZANTHE_ROOT", pattern.c_str(), 1);
    reset_folder_macros();
    data_file_cache_pool_init(4);
    set_msgbox_handler(answer_quietly);
}

} // namespace fuzz_support
