#pragma once
// The arithmetic of how contract talks stand, apart from the player record: the appeal gap
// between two teams in steps, and the weight of one answered offer on his mood.
#include <cstdint>

// The gap between two teams' appeals in steps of 15, one further from zero when not zero,
// limited to -5..5.
int32_t appeal_difference_from_gap(int32_t gap);
