#pragma once
// Stand-in for the draft negotiations: the money a team has offered its unsigned draft picks
// and not yet had answered. Nothing tracks such offers until the draft is built.
#include <cstdint>

class TEAM;

// Offered salary plus offered bonus of every unsigned pick with a submitted, unanswered offer.
int32_t unsigned_draft_pick_offer_total(const TEAM& team);
