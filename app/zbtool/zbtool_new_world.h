#pragma once
// The new-world options that make-game and season share: --major-league or --fictional SxDxT,
// --levels, --year and --seed, read into a request the same way for both.
#include "game_new_world.h"
#include "zbtool.h"

// False, with a line naming the command and the fault on standard error, for an option that
// does not read.
bool zbtool_new_world_request(const ZBTOOL_ARGUMENTS& arguments, const char* command,
                              NEW_WORLD_REQUEST& request);
