#pragma once
// Stand-in for the draft-order work of the drafts code: which clubs pick, in which order.
#include <vector>

#include <cstdint>

class DRAFT;

// Default: the clubs given, in their order, as the first round's picks 1, 2, 3 ...
void draft_fill_team_order(DRAFT& draft, const std::vector<int32_t>& team_ids);
