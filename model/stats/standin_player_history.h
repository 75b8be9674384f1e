#pragma once
// Stand-in for the player memory's history entries until that subsystem keeps them: a roster
// move's line goes straight to the player's history file with its tag ("[G]" for kind 0).
#include <cstdint>

class PLAYER;

// Nothing for a missing text or a player without history; else marks him changed and writes
// "[G" + "]" + text to his history file (kinds 1 to 4 take "[A", "[W", "[I", "[S").
void player_add_history_entry(PLAYER& player, int32_t kind, const char* text);
