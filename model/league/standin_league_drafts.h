#pragma once
// Stand-in for the league's recommended signing bonus of a draft slot until the drafts work
// brings the slot scale.
#include <cstdint>

// The league's recommended signing bonus of the slot; 0 until the slot scale exists.
int32_t league_slot_bonus(int32_t league_id, int32_t round, int32_t pick);
