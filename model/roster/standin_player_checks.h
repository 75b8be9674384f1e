#pragma once
// Stand-in for the player record operations the consistency pass calls before the player code
// has them: freeing a player's sub-records of a kind, his own check step, dropping entries of
// his league-indexed record lists that name no league of the world's list, and settling the
// flags of his contract offers. A null hook does nothing.
#include <cstdint>

class PLAYER;
class CONTRACT_OFFER;

struct PLAYER_CHECK_SERVICES {
    void (*delete_records_of_kind)(PLAYER& player, int32_t kind) = nullptr;
    void (*check_data)(PLAYER& player) = nullptr;
    void (*drop_entries_of_unknown_leagues)(PLAYER& player, int32_t league_count) = nullptr;
    void (*settle_offer_flags)(CONTRACT_OFFER& offer) = nullptr;
};

PLAYER_CHECK_SERVICES& player_check_services();
void standin_reset_player_check_services();
