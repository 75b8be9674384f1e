#pragma once
// Stand-in for the world's list of retired players who may become coaches, until the world
// keeps it. Until then the list is empty, so staff are always made up.
#include <cstdint>

class PLAYER;
class WORLD;

// Default: 0.
int32_t count_coaching_candidates(const WORLD& world);
// A candidate drawn for a staff position and taken off the list. Default: none.
PLAYER* take_coaching_candidate(WORLD& world, int32_t position);
