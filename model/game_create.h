#pragma once
// Making a new, empty game folder as the command-line tool's "make-game" does: a world dated
// 1 January 2015 with the default geography, saved through the save transaction so that the
// game opens and resaves like any other.
#include "game_generate.h"

class DATABASE;
class QELM_STRING;

// `path` names a game folder ending in ".lg"; its parent is created when missing and the folder
// must not hold a game yet. "world_default.xml" is taken from "$MYCUSTDATA/database", else from
// the installation's "database" folder. False with a reason in `error`.
bool make_new_game(const char* path, QELM_STRING& error);
// The same with generated players (none by default) drawn after seeding the program's generator
// with `generation.seed`: one seed always gives the same files, apart from the times of writing
// in their headers. The names file holds the whole names database the players draw from.
bool make_new_game(const char* path, const GAME_GENERATION& generation, QELM_STRING& error);

// Reads "world_default.xml" into the database's world (which is given a geography when it has
// none): the custom database folder first, then "$MYCUSTDATA/database", then the installation's
// "database" folder. False when no file is found or it does not read.
bool load_default_world_geography(DATABASE& database);
