// Least bodies of the draft and player-pool steps (see the header).
#include "standin_draft_days.h"

void draft_make_computer_picks(DRAFT&) {}
void draft_fill_team_order(DRAFT&) {}
void draft_order_by_standings(DRAFT&) {}
void draft_build_pick_list(DRAFT&, int32_t) {}
int32_t draft_build_pool(DRAFT&) {
    return 0;
}
void rule5_make_computer_picks(RULE5_DRAFT&) {}
void rule5_order_by_record(RULE5_DRAFT&) {}
void league_create_draft_pool(LEAGUE&) {}
void league_rank_draft_pool(LEAGUE&) {}
void team_make_protection_list(TEAM&, int32_t) {}
bool team_protection_list_done(const TEAM&) {
    return true;
}
