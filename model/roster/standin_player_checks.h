#pragma once
// Stand-in for the player record operations the consistency pass calls before the player code
// has them: freeing a player's sub-records of a kind, his own check step, dropping entries of
// his league-indexed record lists that name no league of the world's list, and settling the
// flags of his contract offers. Until the player code replaces their bodies they change nothing.
#include <cstdint>

class PLAYER;
class CONTRACT_OFFER;

void player_delete_records_of_kind(PLAYER& player, int32_t kind);
void player_check_data(PLAYER& player);
void player_drop_entries_of_unknown_leagues(PLAYER& player, int32_t league_count);
void contract_offer_settle_flags(CONTRACT_OFFER& offer);
