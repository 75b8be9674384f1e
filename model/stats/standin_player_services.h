#pragma once
// Stand-in for the player accessors that contract talks call (service, contract status, loyalty
// and preferences; PLAYER members defined here).
#include <cstdint>

class PLAYER;
class PLAYER_CONTRACT;
class CONTRACT_OFFER;

// What contract talks ask of the league's contract rules: the arbitration contract. A plain rule
// from the league's salary scale answers until the league's contract rules replace this body.
// The league's one-year arbitration contract for the player.
void league_compute_auto_contract(const PLAYER& player, int32_t league_id, PLAYER_CONTRACT& out);
