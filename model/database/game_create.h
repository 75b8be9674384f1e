#pragma once
// Making a new, empty game folder as the command-line tool's "make-game" does: a world dated
// 1 January 2015 with the default geography, saved through the save transaction so that the
// game opens and resaves like any other.
#include "game_generate.h"

class DATABASE;
class QELM_STRING;

// `path` names a game folder ending in ".lg"; its parent is created when missing and the folder
// must not hold a game yet. The new game's reference data comes from the user's "database"
// folder, else from the installation's. False with a reason in `error`.
bool make_new_game(const char* path, QELM_STRING& error);
// The same with generated players (none by default) drawn after seeding the program's generator
// with `generation.seed`: one seed always gives the same files, apart from the times of writing
// in their headers. The names file holds the whole names database the players draw from.
// `made`, when given, learns how many of the generated players are retired.
struct GAME_MADE {
    int32_t retired_players = 0;
};
bool make_new_game(const char* path, const GAME_GENERATION& generation, QELM_STRING& error,
                   GAME_MADE* made = nullptr);
