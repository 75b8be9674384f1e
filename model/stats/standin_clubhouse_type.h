#pragma once
// Stand-in for a player's clubhouse type (1 Captain, 2 Cancer, 4 Humble, 5 Fan Fav, 6 Hustler,
// 7 Outspoken, 8 Prankster; 0 none) until the player's season code works it out. Until then
// every player has none.
#include <cstdint>

class PLAYER;

int32_t get_clubhouse_type(const PLAYER& player);
