#pragma once
// Stand-in for the player judgements a trade asks until the player condition and memory code
// works them out: the role he is expected to fill, the salary burden he is to a club, whether
// he is overpaid, how much he wants to stay with a club, and whether his contract bars a trade.
// Each answers with the plain default noted beside it.
#include <cstdint>

#include "standin_player_text_queries.h" // player_is_overpaid: one stand-in for texts and trades

class PLAYER;

// Default: a pitcher's role (11 when he has none), else his position.
int32_t player_projected_role(const PLAYER& player, int32_t league_id);
// Default: 0, no burden beyond his salary.
int32_t player_salary_burden(const PLAYER& player);
// Default: 50 for every club, so no club is preferred.
int32_t player_team_interest(const PLAYER& player, int32_t team_id, int32_t salary);
// Default: false.
bool player_is_trade_restricted(const PLAYER& player);
