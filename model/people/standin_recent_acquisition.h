#pragma once
// Stand-in for the player's recent-acquisition counter (set to 90 when he joins a club and
// counted down daily) until the player record keeps it: every player reads 0, as if he had been
// with his club for months.
#include <cstdint>

class PLAYER;

int32_t recent_acquisition_counter(const PLAYER& player);
