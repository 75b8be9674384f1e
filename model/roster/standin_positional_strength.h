#pragma once
// Stand-in for a club's strength at a kind of position (the summed values of its best players
// there), which the roster code works out; until it does every club is as strong as any other.
#include <cstdint>

class TEAM;

// Type 0 or 1, 2 both; position_kind as the roster code numbers them.
double team_positional_strength(const TEAM& team, int32_t type, int32_t position_kind);
