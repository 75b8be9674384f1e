#pragma once
// Stand-in for the player memory's descriptive phrases ("the veteran", ", a fan favourite,")
// until that subsystem lands: it chooses nothing.
#include <cstdint>
#include <string>

class PLAYER;

// Mode 0 any placement, 1 after the name only, 2 before the name only. True when a phrase was
// chosen: `phrase` holds it with its own blanks and `before` says where it goes.
bool choose_player_descriptor(const PLAYER& player, int32_t mode, std::string& phrase, bool& before);
