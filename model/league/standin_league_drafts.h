#pragma once
// Stand-in for what a draft asks of its league before the league record holds its drafts: the
// pooled first-year draft of an association whose members draft together, and the league's
// recommended signing bonus of a slot.
#include <cstdint>

class DRAFT;

// The first-year player draft of the association's first member league when the association's
// members draft together; null otherwise (no association drafts together yet).
DRAFT* association_pooled_first_year_draft(int32_t association_id);
// The league's recommended signing bonus of the slot; 0 until the slot scale exists.
int32_t league_slot_bonus(int32_t league_id, int32_t round, int32_t pick);
