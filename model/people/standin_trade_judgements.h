#pragma once
// Stand-in for the player judgement a trade asks until the contract-demand code works it out:
// the role he is expected to fill (whether he is overpaid shares the texts' stand-in). It
// answers with the plain default noted beside it.
#include <cstdint>

#include "standin_player_text_queries.h" // player_is_overpaid: one stand-in for texts and trades

class PLAYER;

// Default: a pitcher's role (11 when he has none), else his position.
int32_t player_projected_role(const PLAYER& player, int32_t league_id);
// Stand-in for the player judgement a trade asks until the contract-demand code works it out:
// the role he is expected to fill (whether he is overpaid shares the texts' stand-in). It
// answers with the plain default noted beside it.
