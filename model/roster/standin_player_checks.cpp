#include "standin_player_checks.h"

void player_delete_records_of_kind(PLAYER&, int32_t) {}

void player_check_data(PLAYER&) {}

void player_drop_entries_of_unknown_leagues(PLAYER&, int32_t) {}

void contract_offer_settle_flags(CONTRACT_OFFER&) {}
