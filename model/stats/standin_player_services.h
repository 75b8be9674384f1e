#pragma once
// Stand-in for the player accessors that contract talks call (star levels, service, contract
// status and stance; PLAYER members defined here).
#include <cstdint>

class PLAYER;
class PLAYER_CONTRACT;
class CONTRACT_OFFER;

// What contract talks ask of the player accessors and of the league's contract rules (service
// time thresholds, the arbitration contract): PLAYER members defined here and the functions
// below. A plain rule from the player's own fields and the league's thresholds answers until the
// player's contract code and the league's rules replace these bodies.
bool league_lets_player_sign(const PLAYER& player, int32_t league_id);
// The league's contract status of a player (league replaced by its parent league by the caller).
bool league_is_free_agency_eligible_after(const PLAYER& player, int32_t league_id, int32_t year);
bool league_is_free_agency_eligible(const PLAYER& player, int32_t league_id);
bool league_is_arbitration_eligible(const PLAYER& player, int32_t league_id);
bool league_is_pre_arbitration(const PLAYER& player, int32_t league_id);
bool league_is_early_arbitration_case(const PLAYER& player, int32_t league_id, int32_t flag);
// The league's one-year arbitration contract for the player.
void league_compute_auto_contract(const PLAYER& player, int32_t league_id, PLAYER_CONTRACT& out);

// The player's expectation code (1..9, from salary, service and role); the code stays as it is
// until the player's contract code replaces this body.
void player_update_expectation(PLAYER& player);
