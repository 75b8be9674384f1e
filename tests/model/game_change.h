#pragma once
// Opens a game folder made by zbtool in this process, lets a test change it and saves it, so a
// tool run can then be checked against a game with exactly the record the test needs.
#include <string>

#include "database.h"
#include "game_place.h"
#include "message_boxes.h"
#include "saved_games.h"

namespace game_change_detail {
inline int32_t answer_quietly(const char*, const char*, int32_t kind, const char*, const char*) {
    return msgbox_default_answer(kind);
}
} // namespace game_change_detail

// False when the game does not open or does not save.
template <typename CHANGE>
bool change_game(const std::string& path, CHANGE change) {
    std::string parent, name;
    if (!split_game_path(path.c_str(), parent, name)) return false;
    install_game_tool_hooks();
    set_msgbox_handler(game_change_detail::answer_quietly);
    create_saved_games_list();
    bool ok = false;
    {
        SAVED_GAMES_PLACE place;
        DATABASE database(name.c_str());
        if (place.point_at(parent, false) && database.open_game(1)) {
            change(database);
            ok = database.save_database(1);
        }
        database.loaded = 0;
    }
    delete_saved_games_list();
    set_msgbox_handler(nullptr);
    return ok;
}
