#pragma once
// The world's retired players who may become coaches (WORLD::coach_candidates, filled by
// WORLD::collect_coach_candidates while the coaches' retirement runs): the coach generation
// draws a new coach's person from them.
#include <cstdint>

class PLAYER;
class WORLD;

int32_t count_coaching_candidates(const WORLD& world);
// A candidate drawn at random for a staff position and taken off the list; null when none.
PLAYER* take_coaching_candidate(WORLD& world, int32_t position);
