#pragma once
// Stand-in for a player's worth in a season (his value from that season's statistics) until the
// player's season code works it out. Until then every player is worth 0.
#include <cstdint>

class PLAYER;

double compute_player_worth(const PLAYER& player, int32_t year, int32_t flag);
