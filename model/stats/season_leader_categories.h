#pragma once
// The season leader boards' categories: 60 leader-list codes whose position in the table is the
// category index that a player's leader entries store. Batting values are read for indices 0 to
// 26 and 58, pitching values for the others.
#include <cstdint>

constexpr int32_t SEASON_LEADER_CATEGORY_COUNT = 60;

// The leader-list code of an index; 0 outside the table.
int32_t season_leader_category_code(int32_t index);
// The index of a code; -1 when the code is not in the table.
int32_t season_leader_category_index(int32_t code);
// Indices whose best value is the lowest (ERA and its kin).
bool season_leader_category_lower_is_better(int32_t index);
